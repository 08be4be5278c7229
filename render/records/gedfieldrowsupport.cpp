/*
 * Writes the rows of one structure, picking tag paths or display words from the context's flag
 * bits. A writer is built with the rows to fill and the structure's marks; each row takes whatever
 * marks are left, so the first row carries them and later ones get an empty list. Nested notes,
 * citations and multimedia links go through the list builders under a descended context. Finish
 * belongs at the end, since it hands over the marks that no row took.
 */
#include "render/records/gedfieldrowsupport.h"

#include "gedcom/gedcitation.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "pages/gedrecordreference.h"
#include "render/records/gedfieldrowlists.h"

using namespace GedRenderFlags;
using namespace GedRefFlags;

// The context and the rows are kept by reference, so both must outlive the writer. The marks are
// the writer's own copy, so taking them leaves the caller's list as it was.
CGedRowWriter::CGedRowWriter(const CGedRenderContext &theContext, CGedFieldRows &theRows,
                             const CGedMarkerList &theMarks)
    : context(theContext), rows(theRows), marks(theMarks)
{
}

bool CGedRowWriter::TagForm() const
{
    return context.flags & GedcomTags;
}

bool CGedRowWriter::AttachmentsOnly() const
{
    // The qualifier is needed: inside the class the bare name means this method, not the flag bit.
    // The tag-path form wins, so there the bit has no effect.
    return !TagForm() && (context.flags & GedRenderFlags::AttachmentsOnly);
}

CGedMarkerList CGedRowWriter::TakeMarks()
{
    CGedMarkerList taken;
    taken.Take(marks);
    return taken;
}

void CGedRowWriter::Row(const QString &tagLabel, const QString &displayLabel, const QString &value,
                        const QString &html)
{
    RowIn(context, TagForm() ? tagLabel : displayLabel, value, html);
}

namespace {

// A value of several lines keeps its line breaks in HTML, where a bare line
// feed would read as a blank and run the lines together.
QString htmlOf(const QString &value, const QString &html)
{
    // Markup built by the caller wins over the value, and a value of one line passes its empty
    // html on unchanged.
    if (!html.isEmpty() || !value.contains(QLatin1Char('\n')))
        return html;
    return CmnHtmlEscapeMultiline(value);
}

} // namespace

void CGedRowWriter::TagRow(const QString &tagLabel, const QString &value, const QString &html)
{
    context.AddFieldRow(rows, tagLabel, value, htmlOf(value, html), TakeMarks());
}

void CGedRowWriter::DisplayRow(const QString &displayLabel, const QString &value, const QString &html)
{
    RowIn(context, displayLabel, value, html);
}

// The flags of the context passed in decide the form of the row, while the rows and the marks
// remain the writer's own.
void CGedRowWriter::RowIn(const CGedRenderContext &where, const QString &label, const QString &value,
                          const QString &html)
{
    // The tag-path form labels every row, whatever RenderLabelled says.
    if ((where.flags & GedcomTags) || (where.flags & Labelled))
        where.AddFieldRow(rows, label, value, htmlOf(value, html), TakeMarks());
    else
        where.AddTextRow(rows, value, htmlOf(value, html), TakeMarks());
}

void CGedRowWriter::Notes(const TGedOwnedList<CGedNoteStructure> &notes)
{
    // A plain Descend is enough in the tag-path form, which ignores AttachmentsOnly; the display
    // branch would otherwise pass that bit down to the notes.
    if (TagForm())
        rows += BuildNoteListRows(notes, context.Descend(QStringLiteral("NOTE"), QStringLiteral("Note")));
    else if (context.refFlags & NoteEmbedded)
        rows += BuildNoteListRows(notes, GedEmbeddedContext(context, QStringLiteral("Note")));
}

void CGedRowWriter::Citations(const TGedOwnedList<CGedSourceCitation> &citations)
{
    if (TagForm())
        rows += BuildSourceCitationListRows(citations,
                                            context.Descend(QStringLiteral("SOUR"), QStringLiteral("Citation")));
    else if (context.refFlags & CitationEmbedded)
        rows += BuildSourceCitationListRows(citations, GedEmbeddedContext(context, QStringLiteral("Citation")));
}

void CGedRowWriter::Multimedia(const TGedOwnedList<CGedMultimediaLink> &links)
{
    if (TagForm())
        rows += BuildMultimediaLinkListRows(links,
                                            context.Descend(QStringLiteral("OBJE"), QStringLiteral("Multimedia")));
    else if (context.refFlags & MultimediaEmbedded)
        rows += BuildMultimediaLinkListRows(links, GedEmbeddedContext(context, QStringLiteral("Multimedia")));
}

void CGedRowWriter::Finish()
{
    context.AddCitationFootnoteRow(rows, TakeMarks());
}

CGedRenderContext GedEmbeddedContext(const CGedRenderContext &context, const QString &label)
{
    // Works on a descended copy, so the caller's flags stay. With flags 0x21C, which is
    // DisplayTable plus AttachmentsOnly, the nested list gets 0x1C.
    CGedRenderContext embedded = context.Descend(label, label);
    embedded.flags &= ~GedRenderFlags::AttachmentsOnly;
    return embedded;
}

CGedMarkerList GedPendingMarks(const CGedRenderContext &context)
{
    return context.markers ? context.markers->BuildMarkerList(context.document) : CGedMarkerList();
}

QString GedXrefHtml(const CGedRenderContext &context, const CGedXref &xref, int style, quint32 options)
{
    return RenderXrefReference(xref, context.document, style, options, QString(), QString(), CmnHtmlAttributes(),
                               CmnHtmlAttributes());
}
