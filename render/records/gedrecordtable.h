#pragma once
// The labelled tables of record data that the overview tabs and the key
// details share: simple rows of a label and a value spanning two columns,
// blocks of rows under one label cell, detail rows of lists, and the
// record's own embedded attachments last.
#include "foundation/cmnhtmltable.h"
#include "gedcom/gedaddress.h"
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "pages/gedfieldrows.h"
#include "pages/gedhtmlhelpers.h"
#include "render/records/geddetailrows.h"
#include "render/records/gedfieldrowsupport.h"
#include "render/records/gedhtmlcells.h"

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

    QString Table() const
    {
        return CmnHtmlTableOfRows(rows, {{QStringLiteral("class"), QStringLiteral("c-rd-table")}});
    }
    // The table as an overview tab shows it.
    QString Html() const { return CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-rd-overview")}}, Table()); }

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

