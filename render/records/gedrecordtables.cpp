// Event, attribute, LDS and chronology tables of the record pages: one group
// of rows per fact, its date and kind (and in a chronology its origin) in
// cells of their own spanning the group, the fact's other details as
// labelled rows beside them. The fact's footnote marks follow its kind word,
// never a value.
#include "foundation/cmnhtmltable.h"
#include "gedcom/gedevent.h"
#include "model/gedchronitem.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedattachmentwalk.h"
#include "pages/gedhtmlhelpers.h"
#include "render/records/gedfieldrowsupport.h"
#include "render/records/gedhtmlcells.h"

#include <initializer_list>

using namespace GedRenderFlags;

namespace {

constexpr int kCalendar = CCmnDate::Gregorian;

// One table under construction. Every table has its own alternation, so its
// first fact is always "c-rd-std"; all cells of one fact share its class.
class CFactTable
{
public:
    CFactTable(const CGedRenderContext &caller, const QString &theDivClass)
        : divClass(theDivClass), rowClasses(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"))
    {
        // Whatever form the caller renders in, these rows are labelled
        // two-column HTML in display words.
        context = caller;
        context.flags = DisplayTable;
        context.rowClasses = &rowClasses;
    }
    CFactTable(const CFactTable &) = delete;
    CFactTable &operator=(const CFactTable &) = delete;

    void Header(const QString &cells) { rows.append(cells); }

    // The facts' kind word: its title, "Unknown" for a tag without one.
    QString KindWord(const QString &tag) const
    {
        const QString title = GedEventTitle(context.document, tag);
        return title.isEmpty() ? QStringLiteral("Unknown") : title;
    }

    // The marks of what collect adds to the page's marker set; none
    // without a marker set.
    template <class Collect>
    CGedMarkerList Marks(Collect collect) const
    {
        if (!context.markers)
            return CGedMarkerList();
        collect(*context.markers);
        return context.markers->BuildMarkerList(context.document);
    }

    // One fact: render gets the fact's context (its class fixed) and gives
    // its field rows; the cells nearest the details are prepended first.
    template <class Render>
    void Fact(Render render, quint32 extraFlags, const QString &kindHtml, const QString &originHtml,
              bool withOrigin, const QString &dateHtml)
    {
        const CmnHtmlAttributes cellClass = rowClasses.Current();
        CmnHtmlAlternatingClass factClasses = rowClasses.ForRow();
        CGedRenderContext factContext = context;
        factContext.rowClasses = &factClasses;
        factContext.flags |= extraFlags;
        const CGedFieldRows fields = render(factContext);
        CmnHtmlRowBlock block(fields.tableRows, fields.columnCount);
        if (withOrigin)
            block.PrependCell(cellClass, originHtml);
        block.PrependCell(cellClass, kindHtml);
        block.PrependCell(cellClass, dateHtml);
        rows += block.rows;
    }

    QString Html() const
    {
        return CmnHtmlDivEx({{QStringLiteral("class"), divClass}, {QStringLiteral("style"), QStringLiteral("clear: both;")}},
                            CmnHtmlTableOfRows(rows, {{QStringLiteral("class"), QStringLiteral("c-rd-table")}}));
    }

    const QString divClass;
    CmnHtmlAlternatingClass rowClasses;
    CGedRenderContext context;
    QStringList rows;
};

// Events, attributes and LDS ordinances: the facts' own lines, TYPE shown
// for the tags that need it to say what they are.
template <class T>
QString factTable(const QList<const T *> &facts, const CGedRenderContext &caller, const char *divClass,
                  std::initializer_list<const char *> typedTags)
{
    if (facts.isEmpty())
        return QString();
    CFactTable table(caller, QLatin1String(divClass));
    table.Header(HtmlHeaderCells2Span2(HtmlLabel(QStringLiteral("Date")), HtmlLabel(QStringLiteral("Kind")),
                                       HtmlLabel(QStringLiteral("Details"))));
    const QString &pattern = caller.document->Settings().miscStyles.dateFormat;
    for (const T *fact : facts) {
        const QString kind = table.KindWord(fact->tag);
        // The footnotes name the fact by its title, as the fields do.
        const CGedPath path = ExtendPath(table.context.pathElements, kind);
        CGedMarkerList marks = table.Marks([&](CGedMarkerSet &set) {
            fact->CollectAttachments(table.context.document, path, set, table.context.refFlags);
        });
        quint32 extraFlags = 0;
        for (const char *tag : typedTags) {
            if (fact->tag == QLatin1String(tag))
                extraFlags = EventType;
        }
        table.Fact([fact](const CGedRenderContext &context) { return fact->BuildFieldRows(context, CGedMarkerList()); },
                   extraFlags, CmnHtmlEscape(kind) + CGedFootnoteMarks::ToHtml(marks), QString(), false,
                   fact->date ? fact->date->value.ToHtml(pattern, kCalendar) : QString());
    }
    return table.Html();
}

// A chronology: the fact the item stands for, or a related individual as a
// whole; the origin tells where the item comes from.
template <class Item>
QString chronologyTable(const QList<Item> &items, const CGedRenderContext &caller)
{
    if (items.isEmpty())
        return QString();
    CFactTable table(caller, QStringLiteral("c-rd-chron"));
    table.Header(HtmlHeaderCells3Span2(HtmlLabel(QStringLiteral("Date")), HtmlLabel(QStringLiteral("Kind")),
                                       HtmlLabel(QStringLiteral("Origin")), HtmlLabel(QStringLiteral("Details"))));
    CGedDocument *document = table.context.document;
    for (const Item &item : items) {
        const QString kind = item.OriginText(document);
        const CGedPath path = ExtendPath(table.context.pathElements, kind);
        const CGedEventDetail *fact = item.event;
        if (!fact)
            fact = item.attribute;
        if (!fact)
            fact = item.familyEvent;
        if (!fact)
            fact = item.lds;
        CGedMarkerList marks = table.Marks([&](CGedMarkerSet &set) {
            if (fact)
                fact->CollectAttachments(document, path, set, table.context.refFlags);
            else if (item.individual)
                item.individual->CollectAttachments(path, set, table.context.refFlags);
        });
        table.Fact([&item](const CGedRenderContext &context) { return item.BuildFieldRows(context, CGedMarkerList()); },
                   0, CmnHtmlEscape(kind) + CGedFootnoteMarks::ToHtml(marks), item.KindText(document), true,
                   item.DateText(document));
    }
    return table.Html();
}

} // namespace

QString CGedFamRec::RenderChronologyTable(quint32, CGedRenderContext context) const
{
    return chronologyTable(BuildChronology(), context);
}

QString CGedIndiRec::RenderChronologyTable(quint32, CGedRenderContext context) const
{
    return chronologyTable(BuildChronology(), context);
}

QString CGedFamRec::RenderEventsTable(quint32, CGedRenderContext context) const
{
    return factTable(SortedEvents(), context, "c-rd-events", {"EVEN"});
}

QString CGedIndiRec::RenderEventsTable(quint32, CGedRenderContext context) const
{
    return factTable(SortedEvents(), context, "c-rd-events", {"EVEN"});
}

QString CGedIndiRec::RenderAttributesTable(quint32, CGedRenderContext context) const
{
    return factTable(SortedAttributes(), context, "c-rd-attrs", {"FACT", "IDNO"});
}

QString CGedFamRec::RenderLdsSealingsTable(quint32, CGedRenderContext context) const
{
    return factTable(SortedLdsSealings(), context, "c-rd-lds", {});
}

QString CGedIndiRec::RenderLdsOrdinancesTable(quint32, CGedRenderContext context) const
{
    return factTable(SortedLdsOrdinances(), context, "c-rd-lds", {});
}
