// The pages of a string index (surnames, places): one long page with jump
// lists, or levels of pages from the initial letters (stems) down to one
// entry's targets.
#include "render/indexes/gedindexrender.h"

#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "model/gedindex.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpageaddress.h"

namespace {
const QChar kFirstLetter = QLatin1Char('A');
const QChar kLastLetter = QLatin1Char('Z');
// Number 0 is kept for the entries without a value; stems are numbered from 1, so the token cannot
// collide with one of theirs. It serves both as a "nav" value and as an anchor id.
const QString kNoValueToken = QStringLiteral("s0");

// A link to the current page with one parameter set (the other parameters,
// "nav" among them, kept).
QString pageLinkWith(CGedDocument *document, const QString &name, const QString &value, const QString &content)
{
    // A copy, so the request's own parameters stay as they are for the next link.
    CmnHtmlAttributes params = document->Request().pageParams;
    SetPageParam(params, name, value);
    return document->HtmlPageParamsLink(document->Request().pageId, params, content);
}

// The count is appended after the finished link, so it stands beside the link text and is not part
// of it.
QString withCount(QString html, bool show, int count)
{
    if (show)
        AppendWithNbsp(html, CGedIndexPage::RenderCount(count));
    return html;
}

QString mainDiv(const QString &content)
{
    QString out = CmnHtmlOpenTag(CmnHtmlAttributes{{QStringLiteral("id"), QStringLiteral("i-ix-main")}},
                                 QStringLiteral("div"));
    out += content;
    out += QLatin1String("</div> ");
    return out;
}

QString jumpListDiv(const QStringList &items)
{
    return CmnHtmlDivEx(CmnHtmlAttributes{{QStringLiteral("id"), QStringLiteral("i-ix-jp")}},
                        CmnHtmlP(items.join(HtmlSpace())));
}

// A greyed letter where a stem would be.
QString placeholderItem(const QString &letter)
{
    return HtmlClassSpan(QStringLiteral("c-ic-jsa"),
                         HtmlClassSpan(QStringLiteral("c-ic-js"), HtmlDisabledSpan(letter)));
}

// Accepts the null bucket of an index without no-value entries and counts it as 0.
int targetCount(const CGedIndexBucket *bucket)
{
    return bucket ? bucket->TargetCount() : 0;
}
} // namespace

// ---- Shared items ------------------------------------------------------------------

namespace {
// The pieces of the jump lists and main lists of one request.
class CStringJumps
{
public:
    // Page and nav are held by reference, so both must outlive this object, and the stem, title
    // and token lists must be filled before an item is asked for.
    CStringJumps(const CGedStringIndexPage &page, CGedDocument *document, const CGedStringIndexNav &nav)
        : m_page(page), m_document(document), m_nav(nav)
    {
    }

    // The fragment is the stem's token, the same text StemHeading uses as its id; the jump works
    // only while the two agree.
    QString StemItem(int stem, bool counted) const
    {
        const QString link = pageLinkWith(m_document, QStringLiteral("frag"), m_nav.tokens.at(stem),
                                          HtmlClassSpan(QStringLiteral("c-ic-js"), m_nav.titles.at(stem)));
        return HtmlClassSpan(QStringLiteral("c-ic-jsa"), withCount(link, counted, m_nav.stems.at(stem)->targetTotal));
    }

    QString EntryItem(int stem, int entry) const
    {
        const CGedIndexBucket *bucket = m_nav.stems.at(stem)->entries.at(entry);
        // The fragment must equal the id BuildStringEntries gives the line: with stem position 1,
        // whose token is "s3", entry 12 becomes "s3e12" in both places.
        const QString link = pageLinkWith(m_document, QStringLiteral("frag"),
                                          m_nav.tokens.at(stem) + QLatin1Char('e') + QString::number(entry),
                                          HtmlClassSpan(QStringLiteral("c-ic-je"), CmnHtmlEscape(bucket->key)));
        return HtmlClassSpan(QStringLiteral("c-ic-jea"), withCount(link, m_page.hasCounts, bucket->TargetCount()));
    }

    QString NoValueStemItem(bool counted) const
    {
        const QString mark = HtmlClassSpan(QStringLiteral("c-ic-js"), CmnHtmlEscapeQChar(m_page.noValueMark));
        const QString link = pageLinkWith(m_document, QStringLiteral("frag"), kNoValueToken, mark);
        return HtmlClassSpan(QStringLiteral("c-ic-jsa"), withCount(link, counted, targetCount(m_page.noValueEntry)));
    }

    // Jumps to the same "s0" as NoValueStemItem. The no-value line in the main list has no id of
    // its own, so its heading is the target of both.
    QString NoValueEntryItem() const
    {
        const QString caption = HtmlClassSpan(QStringLiteral("c-ic-je"), CmnHtmlEscape(m_page.noValueCaption));
        const QString link = pageLinkWith(m_document, QStringLiteral("frag"), kNoValueToken, caption);
        return HtmlClassSpan(QStringLiteral("c-ic-jea"),
                             withCount(link, m_page.hasCounts, targetCount(m_page.noValueEntry)));
    }

    // Styles 1 and 6: the stems with their counts, greyed letters for the
    // absent ones when the page shows them, the no-value mark last.
    QString StemJumpList() const
    {
        // Placeholders are woven in by position: the leading ones first, then each stem followed
        // by its own trailing ones, which keeps the row alphabetical. With stems B and D it reads
        // A, B, C, D, E and on to Z.
        QStringList items;
        const bool missing = m_page.includeMissingStems;
        if (missing) {
            for (const QString &letter : m_nav.leadingPlaceholders)
                items.append(placeholderItem(letter));
        }
        for (int i = 0; i < m_nav.stems.size(); ++i) {
            items.append(StemItem(i, m_page.hasCounts));
            if (missing) {
                for (const QString &letter : m_nav.trailingPlaceholders.at(i))
                    items.append(placeholderItem(letter));
            }
        }
        if (m_page.noValueEntry)
            items.append(NoValueStemItem(m_page.hasCounts));
        return jumpListDiv(items);
    }

    // A stem's heading in a main list, the anchor of its jumps.
    QString StemHeading(int stem) const
    {
        return HtmlClassSpan(QStringLiteral("c-ic-msi"), HtmlIdSpan(m_nav.tokens.at(stem), m_nav.titles.at(stem)));
    }

    QString NoValueHeading() const
    {
        return HtmlClassSpan(QStringLiteral("c-ic-msi"),
                             HtmlIdSpan(kNoValueToken, CmnHtmlEscapeQChar(m_page.noValueMark)));
    }

private:
    const CGedStringIndexPage &m_page;
    CGedDocument *m_document;
    const CGedStringIndexNav &m_nav;
};
} // namespace

// Makes one line per bucket with an anchor id of prefix, "e" and position, so the third bucket
// under "s2" is "s2e2". Positions must be those of the stem's own entries list, because the jump
// links count the same way.
QList<CGedIndexEntryCells> CGedStringIndexPage::BuildStringEntries(CGedDocument *,
                                                                   const QVector<CGedIndexBucket *> &buckets,
                                                                   const QString &idPrefix) const
{
    QList<CGedIndexEntryCells> cells;
    for (int k = 0; k < buckets.size(); ++k) {
        const CGedIndexBucket *bucket = buckets.at(k);
        const QString line = HtmlIdSpan(idPrefix + QLatin1Char('e') + QString::number(k), CmnHtmlEscape(bucket->key));
        CGedIndexEntryCells cell;
        cell.entry = HtmlClassSpan(QStringLiteral("c-ic-mei"), line);
        // Only the address of the bucket's entries is kept, so the buckets must stay alive and
        // unchanged until the cells have been rendered.
        cell.entries = &bucket->entries;
        cells.append(std::move(cell));
    }
    return cells;
}

// The counterpart of BuildStringEntries for pages that lead on to another page: the same token
// goes into "nav" instead of an id, and HtmlStringIndex later reads it back to find the bucket.
// Reordering the buckets between the two requests would make a link open another entry.
QList<CGedIndexListItem> CGedStringIndexPage::BuildEntryLinks(CGedDocument *document,
                                                              const QVector<CGedIndexBucket *> &buckets,
                                                              const QString &navPrefix) const
{
    QList<CGedIndexListItem> items;
    for (int k = 0; k < buckets.size(); ++k) {
        const CGedIndexBucket *bucket = buckets.at(k);
        const QString token = navPrefix + QLatin1Char('e') + QString::number(k);
        const QString link = pageLinkWith(document, QStringLiteral("nav"), token, CmnHtmlEscape(bucket->key));
        items.append(CGedIndexListItem{
            HtmlClassSpan(QStringLiteral("c-ic-mei"), withCount(link, hasCounts, bucket->TargetCount())), false});
    }
    return items;
}

// ---- Choosing the page ---------------------------------------------------------------

QString CGedStringIndexPage::HtmlStringIndex(CGedDocument *document) const
{
    // The navigation lists are filled first, as parallel lists with one item per stem, since the
    // renderers address titles, tokens and placeholders by the stem's position. Then the style
    // number and the "nav" value choose the page.
    CGedStringIndexNav nav;
    for (int i = 0; i < sections.size(); ++i) {
        const QChar letter = sections.at(i)->letter;
        if (i == 0) {
            // A first stem of "C" gives the placeholders A and B. The second bound stops at "Z"
            // when the first letter lies beyond it.
            for (int c = kFirstLetter.unicode(); c < letter.unicode() && c <= kLastLetter.unicode(); ++c)
                nav.leadingPlaceholders.append(CmnHtmlEscapeQChar(QChar(ushort(c))));
        }
        nav.stems.append(sections.at(i));
        nav.titles.append(CmnHtmlEscapeQChar(letter));
        // Lettered stems start at "s2" because "s0" is the no-value token and "s1" the "?" stem.
        // Position 0 is therefore "s2" and position 3 is "s5".
        nav.tokens.append(QStringLiteral("s%1").arg(i + 2));
        QStringList trailing;
        const bool last = i + 1 == sections.size();
        // Fills the gap up to the next stem: B followed by E gives C and D. After the last stem
        // the gap runs to "Z". This relies on the sections being in ascending letter order.
        for (int c = letter.unicode() + 1;
             c <= kLastLetter.unicode() && (last || c < sections.at(i + 1)->letter.unicode()); ++c)
            trailing.append(CmnHtmlEscapeQChar(QChar(ushort(c))));
        nav.trailingPlaceholders.append(trailing);
    }
    // The "?" stem comes last on the page although its number is the lowest, so a stem's position
    // cannot be computed from its number. It also gets an empty placeholder list, which keeps the
    // lists the same length.
    if (otherSection) {
        nav.stems.append(otherSection);
        nav.titles.append(QStringLiteral("?"));
        nav.tokens.append(QStringLiteral("s1"));
        nav.trailingPlaceholders.append(QStringList());
    }
    nav.bar.Add(CmnHtmlEscape(title), QString());

    // Styles 0 to 3 put the whole index on one page, so "nav" is not consulted for them.
    if (styleNumber >= 0 && styleNumber <= 3)
        return RenderSingleLevelWithJumps(document, nav);

    // The stem a nav value names by its number ("s02" is "s2"), the rest of
    // the value left for an entry token.
    QString rest = PageParamValue(document->Request().pageParams, QStringLiteral("nav"));
    int number = 0;
    const bool stemToken = TakeNavToken(rest, QLatin1Char('s'), &number);
    // A bare "s" reads as 0 and so opens the no-value page just as "s0" does.
    if (stemToken && number < 1)
        return RenderNoValuePage(document, nav);
    // The token is rebuilt from the number and looked up, which turns it into a position: "s2"
    // gives 0, while a number without a stem gives -1 and falls back to the style's top page.
    const int stem = stemToken ? nav.tokens.indexOf(QStringLiteral("s%1").arg(number)) : -1;
    int entry = -1;
    // After "s3e12" the rest is "e12" and the entry becomes 12. Without an "e" part the entry is
    // -1, meaning that only the stem was named.
    if (stem >= 0 && !TakeNavToken(rest, QLatin1Char('e'), &entry))
        entry = -1;
    // The range check matters because the value comes from the request: an entry number past the
    // stem's last entry is treated as not found, and the page one level up is shown.
    const bool entryFound = stem >= 0 && entry >= 0 && entry < nav.stems.at(stem)->entries.size();

    switch (styleNumber) {
    case 4:
        // In this style the stem's page already lists the targets of its entries, so an entry
        // number in the value is ignored.
        if (stem >= 0)
            return RenderEntriesColumns(document, nav, stem);
        return RenderStemList(document, nav);
    case 7:
        if (entryFound) {
            // Here the stem has a page of its own, so it joins the bar between the index and the
            // entry. The default styles skip this, as their entries are reached straight from the
            // index page.
            nav.bar.Add(nav.titles.at(stem), nav.tokens.at(stem));
            return RenderEntryPage(document, nav, nav.stems.at(stem)->entries.at(entry));
        }
        if (stem >= 0)
            return RenderEntryLinkColumns(document, nav, stem);
        return RenderStemList(document, nav);
    default: // 5, 6
        // A stem without a valid entry has no page in these styles and leads back to the full
        // list.
        if (entryFound)
            return RenderEntryPage(document, nav, nav.stems.at(stem)->entries.at(entry));
        return RenderDoubleLevelPage(document, nav);
    }
}

// ---- Pages -----------------------------------------------------------------------------

QString CGedStringIndexPage::RenderSingleLevelWithJumps(CGedDocument *document, CGedStringIndexNav &nav) const
{
    // Only the jump list at the head differs between the four styles; the main list below it is
    // built the same way for each. Style 0 matches no branch and starts with the main list.
    const CStringJumps jumps(*this, document, nav);
    QString body;
    if (styleNumber == 1) {
        body = jumps.StemJumpList();
    } else if (styleNumber == 3) {
        // Style 3 lists the entries of the stems in one run, without the letters.
        QStringList items;
        for (int i = 0; i < nav.stems.size(); ++i) {
            for (int k = 0; k < nav.stems.at(i)->entries.size(); ++k)
                items.append(jumps.EntryItem(i, k));
        }
        if (noValueEntry)
            items.append(jumps.NoValueEntryItem());
        body = jumpListDiv(items);
    } else if (styleNumber == 2) {
        // Style 2 gives each stem a table row, with the letter in the first cell and its entries
        // in the second. The letter goes without a count; the entries show theirs when the page
        // has counts.
        QString rows;
        for (int i = 0; i < nav.stems.size(); ++i) {
            QStringList items;
            for (int k = 0; k < nav.stems.at(i)->entries.size(); ++k)
                items.append(jumps.EntryItem(i, k));
            rows += CmnHtmlTr(CmnHtmlTd(jumps.StemItem(i, false)) + CmnHtmlTd(items.join(HtmlSpace())));
        }
        if (noValueEntry)
            rows += CmnHtmlTr(CmnHtmlTd(jumps.NoValueStemItem(false)) + CmnHtmlTd(jumps.NoValueEntryItem()));
        // A table needs a row: an empty index keeps the div alone.
        body = CmnHtmlDivEx(CmnHtmlAttributes{{QStringLiteral("id"), QStringLiteral("i-ix-jhtab")}},
                            rows.isEmpty() ? QString() : CmnHtmlTable(rows));
    }

    // Headings and entry lines share one flat list. A heading has neither target strings nor an
    // entries pointer, which is how it differs from an entry line, and its id is where the jump
    // lists land.
    QList<CGedIndexEntryCells> cells;
    for (int i = 0; i < nav.stems.size(); ++i) {
        cells.append(CGedIndexEntryCells{jumps.StemHeading(i), QStringList()});
        cells += BuildStringEntries(document, nav.stems.at(i)->entries, nav.tokens.at(i));
    }
    // Kept last, in line with the jump lists, and built by hand because this bucket shows the
    // page's caption instead of its key.
    if (noValueEntry) {
        cells.append(CGedIndexEntryCells{jumps.NoValueHeading(), QStringList()});
        CGedIndexEntryCells cell;
        cell.entry = HtmlClassSpan(QStringLiteral("c-ic-mei"), CmnHtmlEscape(noValueCaption));
        cell.entries = &noValueEntry->entries;
        cells.append(std::move(cell));
    }
    body += mainDiv(RenderColumnsWithDividers(document, cells));
    return RenderIndexPage(document, nav.bar, std::move(body));
}

// The top page of styles 4 and 7: one line per stem showing the range of its keys and linking to
// the stem's page through "nav".
QString CGedStringIndexPage::RenderStemList(CGedDocument *document, CGedStringIndexNav &nav) const
{
    const CmnHtmlAttributes lineAttributes{{QStringLiteral("class"), QStringLiteral("c-ic-mep")}};
    QString lines;
    for (int i = 0; i < nav.stems.size(); ++i) {
        const CGedIndexSection *stem = nav.stems.at(i);
        // Reading both ends needs at least one entry in the stem, and they describe the range only
        // because the entries are in order.
        const QString first = stem->entries.first()->key;
        const QString last = stem->entries.last()->key;
        QString text = HtmlClassSpan(QStringLiteral("c-ic-mei"), CmnHtmlEscape(first));
        // A stem with a single key shows it once instead of a range from the key to itself.
        if (last != first)
            text += IndexRangeSeparator() + HtmlClassSpan(QStringLiteral("c-ic-mei"), CmnHtmlEscape(last));
        const QString link = pageLinkWith(document, QStringLiteral("nav"), nav.tokens.at(i), text);
        lines += CmnHtmlPEx(lineAttributes, withCount(link, hasCounts, stem->targetTotal));
    }
    if (noValueEntry) {
        const QString link = pageLinkWith(document, QStringLiteral("nav"), kNoValueToken,
                                          HtmlClassSpan(QStringLiteral("c-ic-mei"), CmnHtmlEscape(noValueCaption)));
        lines += CmnHtmlPEx(lineAttributes, withCount(link, hasCounts, noValueEntry->TargetCount()));
    }
    return RenderIndexPage(document, nav.bar, mainDiv(lines));
}

// Reached for any style above 3 when the stem number is 0, before the style is looked at. The
// caption closes the bar with an empty token.
QString CGedStringIndexPage::RenderNoValuePage(CGedDocument *document, CGedStringIndexNav &nav) const
{
    nav.bar.Add(CmnHtmlEscape(noValueCaption), QString());
    QString body;
    // The value can be requested on an index that has no such entries; the page then has its bar
    // and an empty body.
    if (noValueEntry)
        body = mainDiv(RenderColumnsVariant(document, RenderTargetItems(document, noValueEntry->entries)));
    return RenderIndexPage(document, nav.bar, std::move(body));
}

// Shows the stem's entries together with their targets, using the line builder of the single page,
// so the lines carry the same ids, such as "s2e0".
QString CGedStringIndexPage::RenderEntriesColumns(CGedDocument *document, CGedStringIndexNav &nav, int stem) const
{
    nav.bar.Add(nav.titles.at(stem), QString());
    const QList<CGedIndexEntryCells> cells =
        BuildStringEntries(document, nav.stems.at(stem)->entries, nav.tokens.at(stem));
    QString body = mainDiv(RenderColumnsWithDividers(document, cells));
    return RenderIndexPage(document, nav.bar, std::move(body));
}

// Lists the entries of the stems as links under their letters, without targets. Style 6 puts the
// stem jump list on top; style 5 has the same main list without it.
QString CGedStringIndexPage::RenderDoubleLevelPage(CGedDocument *document, CGedStringIndexNav &nav) const
{
    const CStringJumps jumps(*this, document, nav);
    QString body;
    if (styleNumber == 6)
        body = jumps.StemJumpList();
    QList<CGedIndexListItem> items;
    for (int i = 0; i < nav.stems.size(); ++i) {
        // The true flag marks a heading, which keeps the letter from being left at the foot of a
        // column while its first entry starts the next.
        items.append(CGedIndexListItem{jumps.StemHeading(i), true});
        items += BuildEntryLinks(document, nav.stems.at(i)->entries, nav.tokens.at(i));
    }
    if (noValueEntry) {
        items.append(CGedIndexListItem{jumps.NoValueHeading(), true});
        // This line sets "nav" and opens the no-value page, whereas the mark in the jump list sets
        // "frag" and moves to the heading above.
        const QString link =
            pageLinkWith(document, QStringLiteral("nav"), kNoValueToken, CmnHtmlEscape(noValueCaption));
        items.append(CGedIndexListItem{
            HtmlClassSpan(QStringLiteral("c-ic-mei"), withCount(link, hasCounts, noValueEntry->TargetCount())), false});
    }
    body += mainDiv(RenderColumns(document, items));
    return RenderIndexPage(document, nav.bar, std::move(body));
}

// The middle level of style 7: the entries are links with optional counts, and following one leads
// to RenderEntryPage.
QString CGedStringIndexPage::RenderEntryLinkColumns(CGedDocument *document, CGedStringIndexNav &nav, int stem) const
{
    nav.bar.Add(nav.titles.at(stem), nav.tokens.at(stem));
    QString body =
        mainDiv(RenderColumns(document, BuildEntryLinks(document, nav.stems.at(stem)->entries, nav.tokens.at(stem))));
    return RenderIndexPage(document, nav.bar, std::move(body));
}

// The last level, the targets of one entry. Only the entry itself is added to the bar, so a caller
// that wants the stem shown before it must add the stem first, as style 7 does.
QString CGedStringIndexPage::RenderEntryPage(CGedDocument *document, CGedStringIndexNav &nav,
                                             const CGedIndexBucket *entry) const
{
    nav.bar.Add(CmnHtmlEscape(entry->key), QString());
    QString body = mainDiv(RenderColumnsVariant(document, RenderTargetItems(document, entry->entries)));
    return RenderIndexPage(document, nav.bar, std::move(body));
}
