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

namespace {

// A sorted list of a record's structures as the list type the detail rows
// take, without copying them: the footnotes know a structure by its
// address. The structures still belong to the record.
template <class T>
class CBorrowedList
{
public:
    explicit CBorrowedList(const QList<const T *> &items)
    {
        for (const T *item : items)
            list.append(const_cast<T *>(item), nullptr);
    }
    ~CBorrowedList()
    {
        while (!list.isEmpty())
            list.takeAt(list.size() - 1);
    }
    CBorrowedList(const CBorrowedList &) = delete;
    CBorrowedList &operator=(const CBorrowedList &) = delete;

    const TGedOwnedList<T> &Items() const { return list; }

private:
    TGedOwnedList<T> list;
};

// One record table under construction: a label cell and a value cell
// spanning two columns per row, or a label cell spanning a block of rows.
// Row classes alternate row by row; all rows of one list item share one.
class CRecordTable
{
public:
    CRecordTable(const CGedRenderContext &context, quint32 recordFlags)
        : flags(recordFlags), rowClasses(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"))
    {
        ctx = context;
        ctx.flags = GedRenderFlags::DisplayTable;
        ctx.rowClasses = &rowClasses;
    }
    CRecordTable(const CRecordTable &) = delete;
    CRecordTable &operator=(const CRecordTable &) = delete;

    void Simple(const QString &label, const QString &html)
    {
        rows.append(HtmlCellAndSpanCellWithAttrs(rowClasses.Next(), HtmlLabel(label), html));
    }
    void OneLine(const char *label, const TGedOwnedPtr<CGedValue> &field)
    {
        if (field)
            Simple(QLatin1String(label), CmnHtmlEscape(field->value));
    }
    void Lines(const char *label, const TGedOwnedPtr<CGedLinesValue> &field)
    {
        if (field)
            Simple(QLatin1String(label), CmnHtmlFromLines(field->value));
    }
    // The label cell spans the block's rows, in the class its first row
    // takes; a block without rows is its label alone, across the table.
    void Address(const CGedAddress &address)
    {
        const CmnHtmlAttributes firstClass = rowClasses.Current();
        CGedFieldRows block;
        ctx.BuildAddressRows(block, address, QString(), QStringLiteral("Address"));
        Block(firstClass, QStringLiteral("Address"), block);
    }
    void ChangeDate(const TGedOwnedPtr<CGedChangeDateField> &changeDate)
    {
        if (!changeDate)
            return;
        const CmnHtmlAttributes firstClass = rowClasses.Current();
        CGedFieldRows block;
        ctx.BuildChangeDateRows(block, changeDate->value, QString(), QStringLiteral("Change Date"));
        Block(firstClass, QStringLiteral("Change Date"), block);
    }
    void List(const CmnHtmlRowBlock &block) { rows += block.rows; }
    void UserReferences(const QList<const CGedUserReference *> &sorted)
    {
        const CBorrowedList<CGedUserReference> items(sorted);
        List(ctx.RenderUserReferenceRows(items.Items(), QStringLiteral("User Reference")));
    }
    // The record's own attachments of a kind stand here only when the
    // record's flags embed that kind; as footnotes they go under the tab.
    void Multimedia(const TGedOwnedList<CGedMultimediaLink> &links)
    {
        if (flags & GedRefFlags::MultimediaEmbedded) {
            const QString label = QStringLiteral("Multimedia");
            List(RenderMultimediaLinkRows(links, GedEmbeddedContext(ctx, label), label));
        }
    }
    void Notes(const TGedOwnedList<CGedNoteStructure> &notes)
    {
        if (flags & GedRefFlags::NoteEmbedded) {
            const QString label = QStringLiteral("Note");
            List(RenderNoteRows(notes, GedEmbeddedContext(ctx, label), label));
        }
    }
    void Citations(const TGedOwnedList<CGedSourceCitation> &citations)
    {
        if (flags & GedRefFlags::CitationEmbedded) {
            const QString label = QStringLiteral("Citation");
            List(RenderSourceCitationRows(citations, GedEmbeddedContext(ctx, label), label));
        }
    }

    QString Html() const
    {
        return CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-rd-overview")}},
                            CmnHtmlTableOfRows(rows, {{QStringLiteral("class"), QStringLiteral("c-rd-table")}}));
    }

    const quint32 flags;
    CmnHtmlAlternatingClass rowClasses;
    // Its row classes are this table's.
    CGedRenderContext ctx;
    QStringList rows;

private:
    void Block(const CmnHtmlAttributes &firstClass, const QString &label, const CGedFieldRows &block)
    {
        CmnHtmlRowBlock labelled(block.tableRows, block.columnCount);
        labelled.PrependCell(firstClass, HtmlLabel(label));
        rows += labelled.rows;
    }
};

} // namespace

QString CGedNoteRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CRecordTable table(context, refFlags);
    // The text is what a note is: its row stands even when it is empty.
    table.Simple(QStringLiteral("Text"), CmnHtmlFromLines(text));
    table.UserReferences(SortedUserReferences());
    table.OneLine("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Citations(citations);
    return table.Html();
}

QString CGedObjeRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CRecordTable table(context, refFlags);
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

QString CGedSourRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CRecordTable table(context, refFlags);
    {
        const CBorrowedList<CGedSourceDataEvent> events(SortedDataEvents());
        table.List(table.ctx.RenderSourceDataEventRows(events.Items(), QStringLiteral("Source Event")));
    }
    table.OneLine("Agency", agency);
    // The notes on the recorded events belong to the data, not to the
    // record: they follow the fields' flags, whatever the record's say.
    if (dataNotes && !dataNotes->isEmpty()) {
        CGedRenderContext notesContext = table.ctx.Descend(QString(), QStringLiteral("Source Event Note"));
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
    table.OneLine("#Generations Descendants", descendantGenerations);
    table.OneLine("Ordinance Process Flag", ordinanceProcessFlag);
    table.OneLine("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Notes(notes);
    return table.Html();
}
