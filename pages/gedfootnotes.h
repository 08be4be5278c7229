#pragma once
// Footnotes: the reference display flag words, the marks a fact carries
// (small numbered links to its footnotes), the second collection pass that
// numbers attachments nested inside attachments, and the footnote block.
// The marker set's and reference list's own operations are their members
// (model/gedreferencelist.h); this header holds the free helpers.
#include "model/gedreferencelist.h"

#include <QString>

class CGedDocument;
class CGedFieldRows;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedRenderContext;
class CGedSourceCitation;

// The bits of a reference display flag word, per kind.
namespace GedRefFlags {
constexpr quint32 NoteFootnotes = 0x1;
constexpr quint32 NoteEmbedded = 0x2;
constexpr quint32 NoteRecordLinks = 0x4;
constexpr quint32 NoteRecords = 0x8;
constexpr quint32 MultimediaFootnotes = 0x10;
constexpr quint32 MultimediaEmbedded = 0x20;
constexpr quint32 MultimediaRecordLinks = 0x40;
constexpr quint32 MultimediaRecords = 0x80;
constexpr quint32 CitationFootnotes = 0x100;
constexpr quint32 CitationEmbedded = 0x200;
constexpr quint32 CitationRecordLinks = 0x400;
constexpr quint32 CitationRecords = 0x800;
} // namespace GedRefFlags

// The option bits of a footnote block (its low bits are render flags of the
// entries).
namespace GedFootnoteOptions {
constexpr quint32 Html = 0x4;
constexpr quint32 AttachedTo = 0x40;
constexpr quint32 MultimediaTable = 0x1000;
constexpr quint32 NotesTable = 0x2000;
constexpr quint32 CitationsTable = 0x4000;
constexpr quint32 SmallHeadings = 0x8000;
} // namespace GedFootnoteOptions

// A footnote number in a numbering style: 1 lower-case roman, 2 upper-case
// roman, 3 lower-case letters, 4 upper-case letters, anything else decimal.
QString FormatNumberInStyle(int number, int style);

// The kind letters of mark keys and anchor ids.
QString MultimediaMarkKey();
QString NoteMarkKey();
QString CitationMarkKey();
// A mark's link in the span of its kind.
QString HtmlMultimediaMark(CGedDocument *document, const QString &linkHtml);
QString HtmlNoteMark(CGedDocument *document, const QString &linkHtml);
QString HtmlCitationMark(CGedDocument *document, const QString &linkHtml);
// The footnote number of an entry's group in its kind's numbering style.
QString MultimediaFootnoteNumber(const CGedReferenceEntry &entry, const CGedDocument *document);
QString NoteFootnoteNumber(const CGedReferenceEntry &entry, const CGedDocument *document);
QString CitationFootnoteNumber(const CGedReferenceEntry &entry, const CGedDocument *document);

// One "Attached To" label: its HTML, then " (n)" when it stands for more
// than one place.
QString HtmlAttachedToLabel(const CGedPathElement &element);
// The "Attached To" text of a group: labels merged by label, sorted, joined
// with "; ".
QString HtmlAttachedToList(const CGedPath &labels);

// One collected entry seen as the attachment it holds, one view per kind:
// what its mark links with, the number its footnote starts with and the
// rows of its footnote. A view borrows the entry, which must outlive it;
// the entry's structure must be of the view's kind (the list it came from
// says which).
class CGedMultimediaFootnoteEntry
{
public:
    explicit CGedMultimediaFootnoteEntry(const CGedReferenceEntry &entry) : m_entry(entry) {}
    // The link to this entry's footnote on the page being built (the
    // current page with the footnote's anchor as fragment).
    QString MarkLink(CGedDocument *document, const QString &idPrefix) const;
    // The camera image, then the footnote number in the numbering style.
    QString MarkLinkText(CGedDocument *document) const;
    // The escaped footnote number followed by ".".
    QString FootnoteNumberText(const CGedDocument *document) const;
    // The multimedia link's own rows.
    CGedFieldRows BuildFieldRows(const CGedRenderContext &context, const CGedMarkerList &marks) const;
    const CGedMultimediaLink &Link() const;

private:
    const CGedReferenceEntry &m_entry;
};

class CGedNoteFootnoteEntry
{
public:
    explicit CGedNoteFootnoteEntry(const CGedReferenceEntry &entry) : m_entry(entry) {}
    QString MarkLink(CGedDocument *document, const QString &idPrefix) const;
    // The escaped footnote number in the numbering style.
    QString MarkLinkText(CGedDocument *document) const;
    QString FootnoteNumberText(const CGedDocument *document) const;
    CGedFieldRows BuildFieldRows(const CGedRenderContext &context, const CGedMarkerList &marks) const;
    const CGedNoteStructure &Note() const;

private:
    const CGedReferenceEntry &m_entry;
};

class CGedCitationFootnoteEntry
{
public:
    explicit CGedCitationFootnoteEntry(const CGedReferenceEntry &entry) : m_entry(entry) {}
    QString MarkLink(CGedDocument *document, const QString &idPrefix) const;
    QString MarkLinkText(CGedDocument *document) const;
    QString FootnoteNumberText(const CGedDocument *document) const;
    CGedFieldRows BuildFieldRows(const CGedRenderContext &context, const CGedMarkerList &marks) const;
    const CGedSourceCitation &Citation() const;

private:
    const CGedReferenceEntry &m_entry;
};
