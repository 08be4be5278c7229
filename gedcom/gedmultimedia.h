#pragma once
#include "gedcom/gedvalues.h"

class CGedDocument;
class CGedFieldRows;
class CGedMarkerList;
class CGedRenderContext;

// One file reference of an embedded multimedia object. It has no line of its
// own; each of its four texts is absent when its line is.
class CGedMultimediaFile
{
public:
    void SetFile(const QString &text) { file.reset(new QString(text)); }
    void SetFormat(const QString &text) { format.reset(new QString(text)); }
    void SetMedium(const QString &text) { medium.reset(new QString(text)); }
    void SetTitle(const QString &text) { title.reset(new QString(text)); }

    // The four texts FILE, FORM, MEDI and TITL as signature fields, an absent
    // text counting as empty.
    QString Signature() const;
    // The file's thumbnail at a pixel extent, as HTML; never empty (body in
    // render/indexes).
    QString Thumbnail(CGedDocument *document, int extent) const;
    // Title, file, format, medium and picture as field rows in display words
    // (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    TGedOwnedPtr<QString> file;
    TGedOwnedPtr<QString> format;
    TGedOwnedPtr<QString> medium;
    TGedOwnedPtr<QString> title;
};

// An OBJE link: a pointer to a multimedia record, or an embedded object with
// its file references. It claims no lines: the OBJE line and everything below
// it stay in the tree as they are.
class CGedMultimediaLink
{
public:
    CGedMultimediaLink() = default;
    explicit CGedMultimediaLink(CGedNode *node) { SetFromNode(node); }

    // Reads both the older layout (FORM, FILE and TITL directly under OBJE)
    // and the newer one (FILE lines each with FORM and MEDI, TITL under OBJE).
    CGedMultimediaLink &SetFromNode(CGedNode *node);
    // The link itself is added first.
    void WalkStructures(CGedDocument *document, const QList<CGedPathElement> &path, CGedMarkerSet &set) const;

    // "@M1@" for a pointer, "=" and the files for an embedded object, empty
    // for an embedded object without files.
    QString Signature() const;
    // The link as field rows in the context's form, its own attachments
    // registered in the context's marker set (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;
    // The thumbnail of the link's first file, or of the linked record's;
    // empty when there is none or the record is missing (body in pages/).
    QString FirstThumbnail(CGedDocument *document, int extent) const;

    QString tag;
    CGedXref xref;
    TGedOwnedList<CGedMultimediaFile> files;
};
