// The overview tabs of notes, multimedia objects, repositories, sources,
// submitters and submissions: one labelled table of the record's data.
#include "foundation/cmnhtmltable.h"
#include "foundation/cmntext.h"
#include "gedcom/gedlinks.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"
#include "pages/gedfieldrows.h"
#include "pages/gedhtmlhelpers.h"
#include "render/records/geddetailrows.h"
#include "render/records/gedfieldrowsupport.h"
#include "render/records/gedhtmlcells.h"
#include "render/records/gedrecordtable.h"

QString CGedNoteRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CRecordTable table(context, refFlags);
    // The text is what a note is: its row stands even when it is empty.
    table.Simple(QStringLiteral("Text"), CmnHtmlFromLines(text));
    // Takes the references through the sorting accessor, whereas BuildFieldRows lists the same
    // references as they stand in the record.
    table.UserReferences(SortedUserReferences());
    table.OneLine("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Citations(citations);
    return table.Html();
}

QString CGedObjeRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CRecordTable table(context, refFlags);
    // The descended context gets an empty label because the renderer receives its label, "Item",
    // as a separate argument.
    table.List(RenderMultimediaFileRows(files, table.ctx.Descend(QString(), QStringLiteral("Multimedia Item")),
                                        QStringLiteral("Item")));
    table.UserReferences(SortedUserReferences());
    table.OneLine("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Notes(notes);
    table.Citations(citations);
    return table.Html();
}

QString CGedRepoRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CRecordTable table(context, refFlags);
    table.OneLine("Name", name);
    table.Address(address);
    table.UserReferences(SortedUserReferences());
    table.OneLine("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Notes(notes);
    return table.Html();
}

// The sequence differs from BuildFieldRows for the same record: events, agency and data notes come
// first here, and the title follows the originator instead of leading.
QString CGedSourRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CRecordTable table(context, refFlags);
    {
        // The sorted list is a named local in its own block: it lasts until its rows are rendered
        // and ends at the brace, so code that reads its items belongs inside.
        const CBorrowedList<CGedSourceDataEvent> events(SortedDataEvents());
        table.List(table.ctx.RenderSourceDataEventRows(events.Items(), QStringLiteral("Source Event")));
    }
    table.OneLine("Agency", agency);
    // The notes on the recorded events belong to the data, not to the
    // record: they follow the fields' flags, whatever the record's say.
    if (dataNotes && !dataNotes->isEmpty()) {
        CGedRenderContext notesContext = table.ctx.Descend(QString(), QStringLiteral("Source Event Note"));
        // Clears the bit on the descended copy alone, so the notes show their own values while
        // table.ctx keeps its flags for the rows that follow.
        notesContext.flags &= ~GedRenderFlags::AttachmentsOnly;
        table.List(RenderNoteRows(*dataNotes, notesContext, QStringLiteral("Source Event Note")));
    }
    table.Lines("Originator", originator);
    table.Lines("Title", title);
    table.OneLine("Abbr", abbreviation);
    table.Lines("Publication Facts", publicationFacts);
    table.Lines("Text", text);
    {
        const CBorrowedList<CGedRepositoryCitation> citations(SortedRepositoryCitations());
        table.List(table.ctx.RenderRepositoryCitationRows(citations.Items(), QStringLiteral("Repository Citation")));
    }
    table.UserReferences(SortedUserReferences());
    table.OneLine("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Multimedia(multimediaLinks);
    table.Notes(notes);
    return table.Html();
}

QString CGedSubmRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CRecordTable table(context, refFlags);
    table.OneLine("Name", name);
    table.Address(address);
    // The label helper gets the count and the zero-based index, so three languages pass 3 with 0,
    // 1 and 2; an empty list adds no row. Simple is handed HTML, hence the escaping of each name.
    for (int i = 0; i < languages.size(); ++i)
        table.Simple(CmnNumberedLabel(QStringLiteral("Language"), languages.size(), i),
                     CmnHtmlEscape(languages.at(i)));
    table.OneLine("Record File Number", permanentRecordFileNumber);
    table.OneLine("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Multimedia(multimediaLinks);
    table.Notes(notes);
    return table.Html();
}

QString CGedSubnRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CRecordTable table(context, refFlags);
    // The submitter's reference, or the missing-record text for a pointer
    // that names no submitter.
    if (submitter)
        table.Simple(QStringLiteral("Submitter"), GedXrefHtml(table.ctx, submitter->value, 0, 4));
    table.OneLine("Family File", familyFileName);
    table.OneLine("Temple", templeCode);
    table.OneLine("#Generations Ancestors", ancestorGenerations);
    // One blank before "Descendants" here, two in BuildFieldRows, so a search for either spelling
    // misses the other.
    table.OneLine("#Generations Descendants", descendantGenerations);
    table.OneLine("Ordinance Process Flag", ordinanceProcessFlag);
    table.OneLine("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Notes(notes);
    return table.Html();
}
