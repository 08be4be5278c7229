// Links to other records, notes, citations, multimedia and user references
// as field rows. A pointer to a NOTE, OBJE or SOUR record shows that record
// as the reference flags of its kind ask: expanded inline (the record's own
// rows, its kind's expand bit cleared below it, so a chain of records shows
// each kind at most once), as a bracketed link row, or both. Other pointers
// show the linked record's reference.
#include "gedcom/gedcitation.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/geddocument.h"
#include "model/gedsourrec.h"
#include "pages/gedcitationwords.h"
#include "pages/gedhtmlhelpers.h"
#include "render/records/gedfieldrowlists.h"
#include "render/records/gedfieldrowsupport.h"

using namespace GedRenderFlags;
using namespace GedRefFlags;

namespace {

// Both the plain and the HTML form of a citation's entry date are made with this one calendar, so
// the two texts of a row agree.
constexpr int kCalendar = CCmnDate::Gregorian;

// The linked record's own rows in place of the link, its kind's expand bit
// cleared for everything below; the link's marks go to the record's first
// row. Nothing for a missing record or one of the wrong type.
void expandLinkedRecord(CGedRowWriter &writer, const CGedXref &xref, quint32 expandBit)
{
    const CGedRec *record = GedResolveXref(xref, writer.context.document);
    // This return comes before TakeMarks is called, so a pointer that leads nowhere leaves the
    // marks with the writer.
    if (!record)
        return;
    // Works on a copy, because the writer's own context must keep the bit for the rows that
    // follow. With NoteRecords and CitationRecords both set, expanding a note leaves only
    // CitationRecords below it: a citation in that note may still expand its source, but a further
    // note pointer may not expand.
    CGedRenderContext below = writer.context;
    below.refFlags &= ~expandBit;
    // The record appends straight to the writer's row list, so its rows land between those already
    // written and those still to come. The reduced flags are passed twice, as the argument and
    // inside the context, and the two must agree.
    record->BuildFieldRows(writer.rows, below.refFlags, below, writer.TakeMarks());
}

// "[N1]", shown as the bracketed kind caption linked to the record.
void linkRow(CGedRowWriter &writer, const CGedXref &xref)
{
    // The plain text carries the raw id in brackets, while the HTML carries the link. The label is
    // empty, so the row reads as a continuation of the structure.
    writer.DisplayRow(QString(), QStringLiteral("[%1]").arg(xref.id), GedXrefHtml(writer.context, xref, 4, 2));
}

// The first row of a structure that points to another record: its id, shown
// as the record's reference ending in its kind caption.
void pointerRow(CGedRowWriter &writer, const CGedXref &xref, const QString &displayLabel)
{
    // The tag form uses an empty tag, since the row stands for the structure's own line, and
    // ignores the label. The display form needs OwnRows; when that is false no pointer row is
    // written, and the callers still go on to their notes and citations.
    const QString html = GedXrefHtml(writer.context, xref, 0, 4);
    if (writer.TagForm())
        writer.TagRow(QString(), xref.id, html);
    else if (writer.OwnRows())
        writer.DisplayRow(displayLabel, xref.id, html);
}

// Gives the label only to a structure rendered by itself. With an empty path "Family" is returned
// as it is; below any other structure the path is filled and the label is an empty string.
QString topLabel(const CGedRenderContext &context, const char *label)
{
    return context.path.isEmpty() ? QLatin1String(label) : QString();
}

} // namespace

// ---- Pointers to records ---------------------------------------------------------

CGedFieldRows CGedAssociation::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    // The writer fills this list, so the list is declared first and returned only after Finish.
    // The other builders here follow the same order.
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    pointerRow(writer, xref, topLabel(context, "Individual"));
    // Row takes the tag and the caption together, so this value needs no separate branch for the
    // tag form and the display form.
    if (relation && writer.OwnRows())
        writer.Row(QStringLiteral("RELA"), QStringLiteral("Relation"), relation->value);
    writer.Citations(citations);
    writer.Notes(notes);
    writer.Finish();
    return rows;
}

// The pointer row comes first, then the optional pedigree and status, then the notes. The notes
// stand outside the form test, so they are written even when the link gives no rows of its own.
CGedFieldRows CGedChildFamilyLink::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    pointerRow(writer, xref, topLabel(context, "Family"));
    if (writer.TagForm()) {
        if (pedigree)
            writer.TagRow(QStringLiteral("PEDI"), pedigree->value);
        if (status)
            writer.TagRow(QStringLiteral("STAT"), status->value);
    } else if (writer.OwnRows()) {
        // The presence of a pedigree value decides whether there is a row, but the text comes from
        // ParentsHeading and not from the raw value that the tag form shows.
        if (pedigree)
            writer.DisplayRow(QStringLiteral("Pedigree Linkage Type"), ParentsHeading());
        if (status)
            writer.DisplayRow(QStringLiteral("Status"), status->value);
    }
    writer.Notes(notes);
    writer.Finish();
    return rows;
}

// A spouse link has only its pointer and notes, so nothing here depends on the form beyond what
// pointerRow decides.
CGedFieldRows CGedSpouseFamilyLink::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    pointerRow(writer, xref, topLabel(context, "Family"));
    writer.Notes(notes);
    writer.Finish();
    return rows;
}

CGedFieldRows CGedRepositoryCitation::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    // The label is fixed here, not passed through topLabel, so a repository citation keeps its
    // caption in the display form even when nested in another structure.
    pointerRow(writer, xref, QStringLiteral("Repository"));
    writer.Notes(notes);
    for (int i = 0; i < callNumbers.size(); ++i) {
        // The two lists are matched by position. QList::value gives an empty string past the end,
        // so the list of media may be shorter than the list of call numbers.
        const QString medium = callNumberMedia.value(i);
        if (writer.TagForm()) {
            writer.TagRow(QStringLiteral("CALN"), callNumbers.at(i));
            writer.TagRow(QStringLiteral("CALN.MEDI"), medium);
        } else if (writer.OwnRows()) {
            // One row holds both parts: call number "13B" with medium "Book" reads "13B (Book)",
            // and without a medium just "13B". The two-argument arg fills both places in one pass,
            // so a "%2" inside a call number stays as text.
            writer.DisplayRow(QStringLiteral("Call Number"),
                              medium.isEmpty() ? callNumbers.at(i)
                                               : QStringLiteral("%1 (%2)").arg(callNumbers.at(i), medium));
        }
    }
    writer.Finish();
    return rows;
}

CGedFieldRows CGedUserReference::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    if (writer.TagForm()) {
        // The tag form passes on the value even when it is empty, because this is the structure's
        // own line and TYPE belongs below it. The display form leaves an empty value out.
        writer.TagRow(QString(), value);
        if (type)
            writer.TagRow(QStringLiteral("TYPE"), type->value);
    } else if (writer.OwnRows()) {
        if (!value.isEmpty())
            writer.DisplayRow(QStringLiteral("Ref"), value);
        if (type)
            writer.DisplayRow(QStringLiteral("Type"), type->value);
    }
    writer.Finish();
    return rows;
}

// ---- Notes --------------------------------------------------------------------

CGedFieldRows CGedNoteStructure::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    // The tag form shows what the structure itself holds, its text or its pointer, and does not
    // look at the reference flags. Only the display form can expand the note record.
    if (writer.TagForm()) {
        if (xref.IsEmpty())
            writer.TagRow(QString(), context.JoinValueLines(lines, false));
        else
            writer.TagRow(QString(), xref.id, GedXrefHtml(context, xref, 0, 4));
    } else if (!xref.IsEmpty()) {
        // This test and the next are independent: with both bits set the record's rows come first
        // and the link row after them, and with neither the pointer gives no row. Expansion does
        // not ask for OwnRows, so the linked record gets its turn even when this structure writes
        // nothing itself.
        if (context.refFlags & NoteRecords)
            expandLinkedRecord(writer, xref, NoteRecords);
        if ((context.refFlags & NoteRecordLinks) && writer.OwnRows())
            linkRow(writer, xref);
    } else if (writer.OwnRows()) {
        // NoteSentences reaches the formatter only for notes; the source texts formatted further
        // down pass false.
        writer.DisplayRow(QString(), context.FormatMultiLineValue(lines, context.flags & NoteSentences));
    }
    writer.Finish();
    return rows;
}

// ---- Multimedia ------------------------------------------------------------------

CGedFieldRows CGedMultimediaLink::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    if (writer.TagForm()) {
        if (!xref.IsEmpty()) {
            writer.TagRow(QString(), xref.id, GedXrefHtml(context, xref, 0, 4));
        } else {
            // Each part is optional and gets a row only if present. The title waits until after
            // the loop: two files with formats give FILE, FILE.FORM, FILE, FILE.FORM and then one
            // TITL.
            for (const CGedMultimediaFile &file : files) {
                if (file.file)
                    writer.TagRow(QStringLiteral("FILE"), *file.file);
                if (file.format)
                    writer.TagRow(QStringLiteral("FILE.FORM"), *file.format);
                if (file.medium)
                    writer.TagRow(QStringLiteral("FILE.FORM.MEDI"), *file.medium);
            }
            // Every file of a link carries the link's one TITL.
            if (!files.isEmpty() && files.at(0).title)
                writer.TagRow(QStringLiteral("TITL"), *files.at(0).title);
        }
    } else if (!xref.IsEmpty()) {
        if (context.refFlags & MultimediaRecords)
            expandLinkedRecord(writer, xref, MultimediaRecords);
        if ((context.refFlags & MultimediaRecordLinks) && writer.OwnRows()) {
            // The separator goes directly into the row list, ahead of the link row, whether or not
            // the record was expanded above.
            context.AddSeparatorRow(rows);
            linkRow(writer, xref);
        }
    } else if (writer.OwnRows()) {
        writer.Append(BuildMultimediaFileListRows(files, context));
    }
    writer.Finish();
    return rows;
}

CGedFieldRows CGedMultimediaFile::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    CGedDocument *document = context.document;
    // Either flag drops the descriptive rows. The picture has its own test below, so Html with
    // PictureOnly gives the image alone, AttachmentsOnly gives neither, and without Html only the
    // details can appear.
    const bool details = !(context.flags & (PictureOnly | GedRenderFlags::AttachmentsOnly));
    if (details) {
        // The third argument is finished HTML, so the title must be escaped here before the span
        // is put round it.
        if (title)
            writer.DisplayRow(QStringLiteral("Title"), *title, HtmlClassSpan(QStringLiteral("c-q"), CmnHtmlEscape(*title)));
        // An exported site has its own copies of the files: where they are
        // on this computer means nothing there.
        if (!document->webExport) {
            if (file)
                writer.DisplayRow(QStringLiteral("File"), *file);
            if (format)
                writer.DisplayRow(QStringLiteral("Format"), *format);
            if (medium)
                writer.DisplayRow(QStringLiteral("Media Type"), *medium);
        }
    }
    if ((context.flags & Html) && !(context.flags & GedRenderFlags::AttachmentsOnly)) {
        // Turns an absent part into an empty string, since RenderThumbnail takes strings and not
        // the optional pointers.
        const auto text = [](const TGedOwnedPtr<QString> &value) { return value ? *value : QString(); };
        const CGedDocumentSettings &settings = document->Settings();
        // The plain text is empty because the row's whole content is the thumbnail markup.
        writer.DisplayRow(QStringLiteral("Image"), QString(),
                          document->RenderThumbnail(settings.miscSettings.largeThumbnailPixelExtent, text(file),
                                                    text(format), text(title),
                                                    settings.miscStyles.multimediaItemDetailsThumbnailWidth));
    }
    writer.Finish();
    return rows;
}

// ---- Source citations --------------------------------------------------------------

CGedFieldRows CGedSourceCitation::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    const CGedCitationRareParts &parts = rare.Get();
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    const QString &pattern = context.document->Settings().miscStyles.dateFormat;
    // Stands in for a missing description, so that an inline citation still gets its first row,
    // with no lines in it.
    const QStringList noLines;
    // The tag form is complete in itself and returns early. Its order differs from the display
    // form: QUAY comes after the multimedia and notes here, while the certainty row comes before
    // them below.
    if (writer.TagForm()) {
        if (IsInline()) {
            writer.TagRow(QString(), context.JoinValueLines(parts.description ? *parts.description : noLines, false));
            if (parts.text)
                writer.TagRow(QStringLiteral("TEXT"), context.JoinValueLines(parts.text->value, false));
        } else {
            writer.TagRow(QString(), xref.id, GedXrefHtml(context, xref, 0, 4));
            if (page)
                writer.TagRow(QStringLiteral("PAGE"), page->value);
            if (parts.event)
                writer.TagRow(QStringLiteral("EVEN"), parts.event->value);
            // The role is tested by itself, not inside the event test, so it is shown even if the
            // event is absent.
            if (parts.role)
                writer.TagRow(QStringLiteral("EVEN.ROLE"), parts.role->value);
            if (parts.dataDate) {
                writer.TagRow(QStringLiteral("DATA.DATE"), parts.dataDate->value.Format(pattern, kCalendar),
                              parts.dataDate->value.ToHtml(pattern, kCalendar));
            }
            if (parts.dataText)
                writer.TagRow(QStringLiteral("DATA.TEXT"), context.JoinValueLines(parts.dataText->value, false));
        }
        writer.Multimedia(multimediaLinks);
        writer.Notes(notes);
        if (quality)
            writer.TagRow(QStringLiteral("QUAY"), quality->value);
        writer.Finish();
        return rows;
    }

    if (IsInline()) {
        if (writer.OwnRows()) {
            writer.DisplayRow(QString(),
                              context.FormatMultiLineValue(parts.description ? *parts.description : noLines, false));
            if (parts.text)
                writer.DisplayRow(QStringLiteral("Text"), context.FormatMultiLineValue(parts.text->value, false));
        }
    } else {
        // The cast gives null both for a pointer that finds no record and for a record of another
        // type. In either case there are no expanded rows and no title, but the page, event and
        // other details below are still written.
        const auto *source = dynamic_cast<const CGedSourRec *>(GedResolveXref(xref, context.document));
        if (source && (context.refFlags & CitationRecords)) {
            // The expanded record takes the place of the title row; without the expand bit the
            // joined title alone stands for the source.
            expandLinkedRecord(writer, xref, CitationRecords);
        } else if (source && writer.OwnRows()) {
            const QString title = source->JoinedTitle();
            if (!title.isEmpty())
                writer.DisplayRow(QString(), title);
        }
        if (writer.OwnRows()) {
            if (page)
                writer.DisplayRow(QStringLiteral("Page"), page->value);
            if (parts.event) {
                const QString title = context.document->phrases.Title(parts.event->value);
                // An event type without a phrase keeps its raw value visible: "XYZ" would read
                // "Unknown ('XYZ')".
                writer.DisplayRow(QStringLiteral("Event"),
                                  title.isEmpty() ? QStringLiteral("Unknown ('%1')").arg(parts.event->value) : title);
            }
            if (parts.role)
                writer.DisplayRow(QStringLiteral("Role"), RoleInEventText(parts.role->value));
            if (parts.dataDate) {
                writer.DisplayRow(QStringLiteral("Entry Date"), parts.dataDate->value.Format(pattern, kCalendar),
                                  parts.dataDate->value.ToHtml(pattern, kCalendar));
            }
            if (parts.dataText)
                writer.DisplayRow(QStringLiteral("Text"), context.FormatMultiLineValue(parts.dataText->value, false));
            // The link row closes the citation's details and does not depend on the source having
            // been found.
            if (context.refFlags & CitationRecordLinks)
                linkRow(writer, xref);
        }
    }
    // Applies to inline and pointer citations alike, so it stands after both branches. The raw
    // value is turned into words here, while the tag form keeps it as it is.
    if (quality && writer.OwnRows())
        writer.DisplayRow(QStringLiteral("Certainty"), CertaintyText(quality->value));
    writer.Multimedia(multimediaLinks);
    writer.Notes(notes);
    writer.Finish();
    return rows;
}
