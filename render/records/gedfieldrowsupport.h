#pragma once
// What every field-row renderer of the record content shares: the render and
// reference flag bits it reads beyond those of the row operations, and the
// row writer that applies the common rules (which row operation a form
// takes, the structure's marks on its first row only, "See Footnote" for
// marks no row took, the nested lists of notes, citations and multimedia
// links).
#include "model/gedreferencelist.h"
#include "pages/gedfieldrows.h"
#include "pages/gedfootnotes.h"
#include "pages/gedrendercontext.h"

#include <QString>

class CGedMultimediaLink;
class CGedNoteStructure;
class CGedSourceCitation;
template <class T>
class TGedOwnedList;

// Render flag bits the structure renderers read; the row operations pass
// them through.
namespace GedRenderFlags {
// A multimedia file shows its picture without its detail rows (footnotes).
constexpr quint32 PictureOnly = 0x100;
// Display words: a structure's own value rows are left out; its embedded
// attachments and its "See Footnote" row still come.
constexpr quint32 AttachmentsOnly = 0x200;
// Display words: an event's TYPE gets its row.
constexpr quint32 EventType = 0x400;
// A note's lines are trimmed and each ended with "." (narratives).
constexpr quint32 NoteSentences = 0x10000;

// The flag words callers build: labelled two-column table rows in display
// words (Overview and detail tables); the same as tag paths (the GEDCOM
// fields tab); value-only inline items of narrative prose.
constexpr quint32 DisplayTable = 0x1C;
constexpr quint32 GedcomTable = 0x3C;
constexpr quint32 Narrative = 0x10204;
} // namespace GedRenderFlags

// Writes the rows of one structure into rows under context. The structure's
// marks go to the first row written (or to whatever takes them first) and
// are gone after that; Finish adds "See Footnote" for marks nothing took.
class CGedRowWriter
{
public:
    CGedRowWriter(const CGedRenderContext &context, CGedFieldRows &rows, const CGedMarkerList &marks);

    // The tag-path form (the GEDCOM fields tab) rather than display words.
    bool TagForm() const;
    // Display words with the structure's own value rows left out.
    bool AttachmentsOnly() const;
    // Whether a display-word row is written: not under AttachmentsOnly.
    bool OwnRows() const { return !AttachmentsOnly(); }

    // One row: in the tag-path form a field row labelled with the tag path;
    // in display words a field row with the display label when the context
    // asks for labelled rows, else the value alone.
    void Row(const QString &tagLabel, const QString &displayLabel, const QString &value,
             const QString &html = QString());
    void TagRow(const QString &tagLabel, const QString &value, const QString &html = QString());
    void DisplayRow(const QString &displayLabel, const QString &value, const QString &html = QString());
    // The same rules under another context (a descended one).
    void RowIn(const CGedRenderContext &where, const QString &label, const QString &value,
               const QString &html = QString());

    // What is left of the marks; afterwards none are left.
    CGedMarkerList TakeMarks();
    bool HasMarks() const { return !marks.marks.isEmpty(); }

    void Append(const CGedFieldRows &nested) { rows += nested; }

    // The nested list of a kind, where the form shows it: always in the
    // tag-path form (under NOTE, SOUR, OBJE), in display words only when the
    // reference flags embed the kind (AttachmentsOnly cleared below it).
    void Notes(const TGedOwnedList<CGedNoteStructure> &notes);
    void Citations(const TGedOwnedList<CGedSourceCitation> &citations);
    void Multimedia(const TGedOwnedList<CGedMultimediaLink> &links);

    // "See Footnote" for marks that no row took.
    void Finish();

    const CGedRenderContext &context;
    CGedFieldRows &rows;
    CGedMarkerList marks;
};

// The context of a nested list of attachments in display words: descended,
// with AttachmentsOnly cleared.
CGedRenderContext GedEmbeddedContext(const CGedRenderContext &context, const QString &label);

// The marks of what was collected into the context's marker set since marks
// were last built; none without a marker set.
CGedMarkerList GedPendingMarks(const CGedRenderContext &context);

// The escaped reference of the record a cross-reference names (its title in
// the style, with the given reference options), or "[missing record @id@]".
QString GedXrefHtml(const CGedRenderContext &context, const CGedXref &xref, int style, quint32 options);
