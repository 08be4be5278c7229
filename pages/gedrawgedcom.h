#pragma once
// The GEDCOM lines behind a document as they were read: indented by level,
// long values split into the CONC and CONT lines of the file, pointers
// linked to the records they name, and the lines the program did not use
// coloured. Everything a line links to or names is looked up in the
// document given, which need not be the one that owns the node tree (a web
// export passes its prepared copy).
#include <QSet>
#include <QString>

class CGedDocument;
class CGedNode;
class CGedRec;

struct RawGedcomOptions
{
    // A pointer value links to the record it names, and on the whole-file
    // page each record's lines get an anchor.
    bool linkPointers = true;
    // A pointer value is followed by the reference of the record it names,
    // in this title style.
    bool showReferences = true;
    int referenceStyle = 0;
    // The anchors written so far: a file that repeats a record id gets one
    // anchor, at the first record.
    QSet<QString> anchors;
};

// The node's lines and those of all its descendants, separated by line
// feeds; a level below 0 renders the children alone, at level 0. A record
// whose "gedcomtext" tab is off is left out with all its lines.
QString RenderRawGedcom(const CGedNode *node, CGedDocument *document, RawGedcomOptions *options, int level);
// A record's lines as its "gedcomtext" tab shows them: the file's own, or in
// a web export the lines the GEDCOM writer gives for the record in the
// prepared copy, so nothing the preparation removed reaches a page.
QString RenderRecordRawGedcom(const CGedRec *record, CGedDocument *document, RawGedcomOptions *options);
// One value part: escaped, or for a pointer to a record of the document a
// link and the record's reference.
QString RenderRawGedcomValue(CGedDocument *document, RawGedcomOptions *options, const QString &value);

// The in-page anchor of a record's lines on the whole-file page, and the
// fragment that links to it. A record id that is already a plain HTML name
// without lower-case letters (I1, F23, S-4) is its own anchor; any other id
// is written as "x-" and the hex digits of its UTF-8 bytes, so no id can add
// markup, break a page address or clash with another id once a browser or
// validator ignores letter case.
QString RawGedcomAnchorId(const QString &xref);
