/*
 * Arranges index buckets for paging: dates into nested runs of years, decades and centuries, texts
 * into letter sections. The date entries must be in place before BuildDateGroups sorts them and
 * cuts the runs, since groups hold positions in that order. The range methods turn a group's
 * position into positions one or two levels finer, and DateText caches display texts by entry
 * position. For texts, AddLetterBucket files one bucket at a time and SortStringSections must
 * follow the last, as it sets the final order and totals. Buckets are not owned; the letter
 * sections are.
 */
#include "model/gedindexpage.h"

#include "foundation/cmnfold.h"
#include "foundation/cmnhtml.h"

#include <algorithm>

namespace {
// Floor division: the year -5 is in the decade -10, not 0.
int groupKey(int year, int span)
{
    // C++ division rounds toward zero, so a negative year with a remainder lands one group too
    // high: -5 / 10 gives 0 and is lowered to -1, key -10. The year -10 has no remainder and stays
    // at -10; 1987 gives 1980.
    int quotient = year / span;
    if (year % span != 0 && year < 0)
        --quotient;
    return quotient * span;
}

// One pass over the sorted buckets, closing a group whenever the key
// changes.
QVector<CGedIndexDateGroup> groupsOfSpan(const QVector<CGedIndexBucket *> &entries, int calendar, int span)
{
    QVector<CGedIndexDateGroup> groups;
    // A key that came back after a different one would open a second group, so the entries must
    // already be in date order.
    for (int i = 0; i < entries.size(); ++i) {
        const int key = groupKey(entries[i]->date.FirstYear(calendar), span);
        if (groups.isEmpty() || groups.last().key != key) {
            CGedIndexDateGroup group;
            group.key = key;
            group.firstEntry = i;
            groups.append(group);
        }
        CGedIndexDateGroup &group = groups.last();
        group.endEntry = i + 1;
        group.targetCount += entries[i]->TargetCount();
    }
    return groups;
}

// Points each group at the run of finer groups whose keys fall inside it.
void linkSubGroups(QVector<CGedIndexDateGroup> &groups, const QVector<CGedIndexDateGroup> &finer, int span)
{
    // The binary search needs the finer keys in ascending order. With years 1979, 1981, 1985 and
    // 1990, the decade 1980 gets firstSubGroup 1 and endSubGroup 3, the position of the first key
    // not below 1990.
    const auto firstAtLeast = [&finer](int key) {
        const auto it = std::lower_bound(finer.cbegin(), finer.cend(), key,
                                         [](const CGedIndexDateGroup &g, int k) { return g.key < k; });
        return int(it - finer.cbegin());
    };
    for (CGedIndexDateGroup &group : groups) {
        group.firstSubGroup = firstAtLeast(group.key);
        group.endSubGroup = firstAtLeast(group.key + span);
    }
}

// Without groups the caller passes 0 and -1, and descending turns them into -1 and 0 with step -1.
// Either way first already lies beyond last in the step's direction, so a walk must test that
// before its first position.
CGedIndexPage::CRange range(int first, int last, bool descending)
{
    if (descending)
        return {last, first, -1};
    return {first, last, +1};
}
} // namespace

CGedIndexPage::CGedIndexPage(const QString &theTitle, int theStyleNumber, const CIndexOptions &options,
                             const QString &caption)
    : title(theTitle), styleNumber(theStyleNumber), styleName(options.styleName), hasCounts(options.hasCounts),
      includeMissingStems(options.includeMissingStems), targetsBeneathEntries(options.targetsBeneathEntries),
      numColumns(options.numColumns), targetSingular(options.targetSingular), targetPlural(options.targetPlural),
      entrySingular(options.entrySingular), entryPlural(options.entryPlural), noValueCaption(caption)
{
}

CGedIndexPage::~CGedIndexPage() = default;

void CGedDateIndexPage::BuildDateGroups()
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CGedIndexBucket *a, const CGedIndexBucket *b) { return a->date < b->date; });
    years = groupsOfSpan(entries, calendar, 1);
    decades = groupsOfSpan(entries, calendar, 10);
    centuries = groupsOfSpan(entries, calendar, 100);
    // Links are positions in the finer list, so that list must be complete before the coarser one
    // is linked to it.
    linkSubGroups(decades, years, 10);
    linkSubGroups(centuries, decades, 100);
    // Cached texts go by position, which the sort may have changed; an empty cache makes DateText
    // start afresh.
    m_dateTexts.clear();
    m_dateTextMade.clear();
}

const QString &CGedDateIndexPage::DateText(int a, const QString &pattern) const
{
    // One pattern is cached at a time. A change of pattern replaces the whole vector, so a
    // reference returned earlier must not be used after such a call.
    if (pattern != m_datePattern || m_dateTexts.size() != entries.size()) {
        m_datePattern = pattern;
        m_dateTexts = QVector<QString>(entries.size());
        m_dateTextMade.assign(size_t(entries.size()), false);
    }
    if (!m_dateTextMade[size_t(a)]) {
        m_dateTexts[a] = CmnHtmlEscape(entries.at(a)->date.Format(pattern, calendar));
        m_dateTextMade[size_t(a)] = true;
    }
    return m_dateTexts.at(a);
}

CGedIndexPage::CRange CGedDateIndexPage::CenturyRange(bool descending) const
{
    return range(0, centuries.size() - 1, descending);
}

CGedIndexPage::CRange CGedDateIndexPage::DecadeRangeOfCentury(bool descending, int century) const
{
    const CGedIndexDateGroup &group = centuries.at(century);
    return range(group.firstSubGroup, group.endSubGroup - 1, descending);
}

CGedIndexPage::CRange CGedDateIndexPage::YearRangeOfDecade(bool descending, int decade) const
{
    const CGedIndexDateGroup &group = decades.at(decade);
    return range(group.firstSubGroup, group.endSubGroup - 1, descending);
}

CGedIndexPage::CRange CGedDateIndexPage::YearRangeOfCentury(bool descending, int century) const
{
    // A century knows its decades, not its years, so the years run from the first year of its
    // first decade to the last year of its last. A group is made from at least one entry, so both
    // decades exist.
    const CGedIndexDateGroup &group = centuries.at(century);
    const CGedIndexDateGroup &firstDecade = decades.at(group.firstSubGroup);
    const CGedIndexDateGroup &lastDecade = decades.at(group.endSubGroup - 1);
    return range(firstDecade.firstSubGroup, lastDecade.endSubGroup - 1, descending);
}

void CGedIndexSection::SortEntries()
{
    // Keys that fold alike keep the order in which they were added.
    std::stable_sort(entries.begin(), entries.end(), [](const CGedIndexBucket *a, const CGedIndexBucket *b) {
        return CmnCompareFolded(a->key, b->key) < 0;
    });
    targetTotal = 0;
    for (const CGedIndexBucket *bucket : qAsConst(entries))
        targetTotal += bucket->TargetCount();
}

CGedStringIndexPage::~CGedStringIndexPage()
{
    qDeleteAll(sections);
    delete otherSection;
}

void CGedStringIndexPage::AddLetterBucket(CGedIndexBucket *bucket)
{
    if (bucket->key.isEmpty()) {
        noValueEntry = bucket;
        return;
    }
    const QChar letter = CmnFoldedInitial(bucket->key.left(1));
    if (!letter.isNull() && letter.isLetter()) {
        auto it = letterMap.constFind(letter);
        if (it == letterMap.constEnd()) {
            // The size before the append is the new section's position.
            it = letterMap.insert(letter, sections.size());
            sections.append(new CGedIndexSection(letter));
        }
        sections[it.value()]->entries.append(bucket);
        return;
    }
    if (!otherSection)
        otherSection = new CGedIndexSection(QLatin1Char('?'));
    otherSection->entries.append(bucket);
}

void CGedStringIndexPage::SortStringSections()
{
    std::stable_sort(sections.begin(), sections.end(),
                     [](const CGedIndexSection *a, const CGedIndexSection *b) { return *a < *b; });
    for (int i = 0; i < sections.size(); ++i) {
        // Sorting moves the sections, so the positions noted by AddLetterBucket must be written
        // again.
        letterMap[sections[i]->letter] = i;
        sections[i]->SortEntries();
    }
    if (otherSection)
        otherSection->SortEntries();
}
