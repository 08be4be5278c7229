#pragma once
// What record and structure renderers pass along while they render: the
// document, how rows are shaped (render flags), which attachments show how
// (reference display flags), the caption path and structure path built up
// while descending, where footnote marks are collected and which row classes
// a table alternates. A plain value: copying it copies the texts and the
// path and shares the pointers, none of which it owns.
//
// Renderers never shape rows themselves: they hand a label, a value and the
// fact's marks to the row operations here, so one value gives the same row
// everywhere.
#include "model/gedgalleryitem.h"

#include <QList>
#include <QString>
#include <QStringList>

class CGedAddress;
class CGedAssociation;
class CGedChangeDate;
class CGedDocument;
class CGedPlace;
class CGedRepositoryCitation;
class CGedSourceDataEvent;
class CGedUserReference;
struct CmnHtmlRowBlock;
template <class T>
class TGedOwnedList;
class CGedFieldRows;
class CGedMarkerList;
class CGedMarkerSet;
class CmnHtmlAlternatingClass;

// The render flag bits the row operations read; every other bit is the
// renderers' own and passes through.
namespace GedRenderFlags {
// A separator is an empty text row.
constexpr quint32 Text = 0x2;
// Rows are HTML; without it plain text.
constexpr quint32 Html = 0x4;
// "See Footnote" is a labelled field row rather than a text row.
constexpr quint32 Labelled = 0x8;
// Caption and value in two columns (text) or two cells of a table row.
constexpr quint32 TwoColumn = 0x10;
// Captions are GEDCOM tag paths joined with ".".
constexpr quint32 GedcomTags = 0x20;
// With TwoColumn: the lines of a value joined by two blanks.
constexpr quint32 SpaceJoinedLines = 0x80;
} // namespace GedRenderFlags

class CGedRenderContext
{
public:
    // A copy with label added to the caption path and, when element is not
    // empty, one more structure path element named element.
    CGedRenderContext Descend(const QString &label, const QString &element) const;

    // The caption a field row with label gets under this context; empty when
    // both the label and the path are.
    QString Caption(const QString &label) const;

    // One labelled value: htmlValue (empty: plainValue escaped) with the
    // marks, as a table row, an inline item, a two-column text row or one
    // text row, as the flags say.
    void AddFieldRow(CGedFieldRows &rows, const QString &label, const QString &plainValue, const QString &htmlValue,
                     const CGedMarkerList &marks) const;
    // One value without caption: an inline item in HTML, else a text row.
    void AddTextRow(CGedFieldRows &rows, const QString &plainValue, const QString &htmlValue,
                    const CGedMarkerList &marks) const;
    // "See Footnote" carrying marks that no row took; nothing without marks.
    void AddCitationFootnoteRow(CGedFieldRows &rows, const CGedMarkerList &marks) const;
    // The border between two groups of rows, where the form has one.
    void AddSeparatorRow(CGedFieldRows &rows) const;

    // Value lines as one value: JoinValueLines in the two-column form, else
    // the lines trimmed (each ended with "." when asked) and joined by
    // single blanks.
    QString FormatMultiLineValue(const QStringList &lines, bool endWithPeriod) const;
    // The lines trimmed (each ended with "." when asked), the empty ones at
    // the ends left out, joined by line breaks; with SpaceJoinedLines every
    // empty line is left out and the lines are joined by two blanks.
    QString JoinValueLines(const QStringList &lines, bool endWithPeriod) const;

    // ---- Record content (bodies in render/records) ----------------------

    // The rows of an address, a change date or a place, appended to rows
    // under this context descended by label and element; the change date's
    // and the place's notes are collected first, so their marks are theirs.
    void BuildAddressRows(CGedFieldRows &rows, const CGedAddress &address, const QString &label,
                          const QString &element) const;
    void BuildChangeDateRows(CGedFieldRows &rows, const CGedChangeDate &changeDate, const QString &label,
                             const QString &element) const;
    void BuildPlaceRows(CGedFieldRows &rows, const CGedPlace &place, const QString &label,
                        const QString &element) const;
    // Detail rows of a list: each item under a numbered label cell spanning
    // its rows (render/records/geddetailrows.h has the rest of the family).
    CmnHtmlRowBlock RenderAssociationRows(const TGedOwnedList<CGedAssociation> &items, const QString &label) const;
    CmnHtmlRowBlock RenderSourceDataEventRows(const TGedOwnedList<CGedSourceDataEvent> &items,
                                              const QString &label) const;
    CmnHtmlRowBlock RenderRepositoryCitationRows(const TGedOwnedList<CGedRepositoryCitation> &items,
                                                 const QString &label) const;
    CmnHtmlRowBlock RenderUserReferenceRows(const TGedOwnedList<CGedUserReference> &items,
                                            const QString &label) const;

    CGedDocument *document = nullptr;
    quint32 flags = 0;
    quint32 refFlags = 0;
    // The caption prefix built up while descending.
    QString path;
    // Appended after a blank to every caption of a row in word mode.
    QString captionSuffix;
    QList<CGedPathElement> pathElements;
    // Null: no footnote marks are collected.
    CGedMarkerSet *markers = nullptr;
    // Null: table rows get no class.
    CmnHtmlAlternatingClass *rowClasses = nullptr;
};
