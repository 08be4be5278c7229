#pragma once
// The page model of a finalised index: its buckets in page order, grouped
// by year, decade and century (dates) or by initial letter (texts). The
// model points at the index's buckets and never at its targets, so the index
// can delete it first.
#include "model/gedindex.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class CGedDateIndexNav;
class CGedDocument;
class CGedStringIndexNav;
struct CGedIndexEntryCells;
struct CGedIndexListItem;

class CGedIndexPage
{
public:
    // Positions to walk: from first to last inclusive, by step (+1 or -1).
    struct CRange
    {
        int first;
        int last;
        int step;
    };

    CGedIndexPage(const QString &title, int styleNumber, const CIndexOptions &options, const QString &caption);
    CGedIndexPage(const CGedIndexPage &) = delete;
    CGedIndexPage &operator=(const CGedIndexPage &) = delete;
    virtual ~CGedIndexPage();

    QString title;
    int styleNumber;
    QString styleName;
    bool hasCounts;
    bool includeMissingStems;
    bool targetsBeneathEntries;
    int numColumns;
    QString targetSingular;
    QString targetPlural;
    QString entrySingular;
    QString entryPlural;
    QString noValueCaption;
    // Stands in jump lists and headings for the entries without a value.
    QChar noValueMark = QLatin1Char('-');

    // ---- Page building blocks (bodies in render/indexes/) -----------------

    // Columns for a list of that many display lines: about 35 lines to a
    // column, at least 20 unless one column holds them, at most numColumns,
    // never fewer than 1.
    int ColumnCount(int lines) const;
    // A long list spread over columns side by side; a heading (an entry
    // without targets) stays in the column of the entry after it. Empty for
    // an empty list.
    QString RenderColumnsWithDividers(CGedDocument *document, const QList<CGedIndexEntryCells> &cells) const;
    QString RenderColumns(CGedDocument *document, const QList<CGedIndexListItem> &items) const;
    QString RenderColumnsVariant(CGedDocument *document, const QStringList &items) const;
    // "(N)" in its count span.
    static QString RenderCount(int count);
    // Each entry's target rendered with its display text, in a target span.
    static QStringList RenderTargetItems(CGedDocument *document, const QVector<CGedIndexEntry> &entries);
    // The heading of an index page: every level but the last links back to
    // the current page with its "nav" token (none: the "nav" parameter
    // removed).
    static QString RenderNavBar(CGedDocument *document, const QStringList &titles, const QStringList &tokens);
    static QString NavBarSeparator();
};

// A run of consecutive date buckets sharing a year, decade or century.
class CGedIndexDateGroup
{
public:
    int key = 0;        // the group's first year
    int firstEntry = 0; // position in the entry list
    int endEntry = 0;   // one past the last
    int targetCount = 0;
    // Decades: positions in the year list; centuries: in the decade list.
    int firstSubGroup = 0;
    int endSubGroup = 0;
};

class CGedDateIndexPage : public CGedIndexPage
{
public:
    using CGedIndexPage::CGedIndexPage;

    // Sorts the entries by date and fills the three group lists.
    void BuildDateGroups();

    // ---- Pages (bodies in render/indexes/) --------------------------------

    // The page for the current "nav" value, shell included.
    QString HtmlDateIndex(CGedDocument *document) const;
    // Entry lines of entries [firstEntry, endEntry): each date in an id span
    // idPrefix + "e" + position; the first line also takes on every pending
    // anchor id, and the pending list is emptied. The lines name their
    // buckets' entries; the column layout renders the targets.
    QList<CGedIndexEntryCells> BuildDateEntries(CGedDocument *document, int firstEntry, int endEntry,
                                                const QString &idPrefix, QStringList *pendingAnchors) const;

    // Jump lists and tables over the groups of a range; inPage links to
    // anchors of this page ("frag"), otherwise to the group's own page
    // ("nav"). Empty for an empty range.
    QString RenderCenturyJumpList(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage,
                                  const CRange &range) const;
    QString RenderDecadeJumpList(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage,
                                 const CRange &range) const;
    QString RenderYearJumpList(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage,
                               const CRange &range) const;
    QString RenderCenturyDecadeJumpTable(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage,
                                         const CRange &range) const;
    QString RenderDecadeYearJumpTable(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage,
                                      const CRange &range) const;
    QString RenderCenturyYearJumpTable(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage,
                                       const CRange &range) const;
    // The same over every group of the list concerned, in the page's order.
    QString RenderCenturyJumpListAll(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage) const;
    QString RenderDecadeJumpListAll(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage) const;
    QString RenderYearJumpListAll(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage) const;
    QString RenderCenturyDecadeJumpTableAll(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage) const;
    QString RenderDecadeYearJumpTableAll(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage) const;
    QString RenderCenturyYearJumpTableAll(CGedDocument *document, const CGedDateIndexNav &nav, bool inPage) const;

    CRange CenturyRange(bool descending) const;
    CRange DecadeRangeOfCentury(bool descending, int century) const;
    CRange YearRangeOfDecade(bool descending, int decade) const;
    CRange YearRangeOfCentury(bool descending, int century) const;

    // The index's buckets, not owned.
    QVector<CGedIndexBucket *> entries;
    // Years are taken in the Gregorian calendar.
    int calendar = CCmnDate::Gregorian;
    QVector<CGedIndexDateGroup> years;
    QVector<CGedIndexDateGroup> decades;
    QVector<CGedIndexDateGroup> centuries;

    // The escaped display text of entry a's date in pattern. A long index
    // writes every date again on each request, and formatting a date costs
    // far more than copying its text, so each is made once per pattern.
    const QString &DateText(int a, const QString &pattern) const;

private:
    mutable QString m_datePattern;
    mutable QVector<QString> m_dateTexts;
    mutable std::vector<bool> m_dateTextMade;
};

// The string buckets under one initial letter.
class CGedIndexSection
{
public:
    explicit CGedIndexSection(QChar theLetter) : letter(theLetter) {}
    // Sorts the buckets by key and totals their targets.
    void SortEntries();
    bool operator<(const CGedIndexSection &other) const { return letter < other.letter; }

    // Upper case, without accent; "?" for keys that begin with no letter.
    QChar letter;
    QVector<CGedIndexBucket *> entries;
    int targetTotal = -1;
};

class CGedStringIndexPage : public CGedIndexPage
{
public:
    using CGedIndexPage::CGedIndexPage;
    ~CGedStringIndexPage() override;

    // Files a bucket under its folded initial letter, under "?" when the key
    // begins with no letter, or as the no-value entry when the key is empty.
    void AddLetterBucket(CGedIndexBucket *bucket);
    // Orders the stems by letter and each stem's buckets by key.
    void SortStringSections();

    // ---- Pages (bodies in render/indexes/) --------------------------------
    // Each page builder gives the whole page, shell included, headed by the
    // navigation state's bar.

    // The page for the current "nav" value.
    QString HtmlStringIndex(CGedDocument *document) const;
    // Styles 0 to 3: every stem and entry on one page, with the style's jumps.
    QString RenderSingleLevelWithJumps(CGedDocument *document, CGedStringIndexNav &nav) const;
    // One line per stem, from its first to its last key.
    QString RenderStemList(CGedDocument *document, CGedStringIndexNav &nav) const;
    QString RenderNoValuePage(CGedDocument *document, CGedStringIndexNav &nav) const;
    // Style 4: one stem's entries with their targets.
    QString RenderEntriesColumns(CGedDocument *document, CGedStringIndexNav &nav, int stem) const;
    // Styles 5 and 6: every entry as a link to its own page.
    QString RenderDoubleLevelPage(CGedDocument *document, CGedStringIndexNav &nav) const;
    // Style 7: one stem's entries as links.
    QString RenderEntryLinkColumns(CGedDocument *document, CGedStringIndexNav &nav, int stem) const;
    QString RenderEntryPage(CGedDocument *document, CGedStringIndexNav &nav, const CGedIndexBucket *entry) const;
    // Entry lines with ids idPrefix + "e" + position in the list, naming
    // their buckets' entries as the date lines do.
    QList<CGedIndexEntryCells> BuildStringEntries(CGedDocument *document, const QVector<CGedIndexBucket *> &entries,
                                                  const QString &idPrefix) const;
    // Entries as links to their pages, "nav" navPrefix + "e" + position.
    QList<CGedIndexListItem> BuildEntryLinks(CGedDocument *document, const QVector<CGedIndexBucket *> &entries,
                                             const QString &navPrefix) const;

    QVector<CGedIndexSection *> sections;
    QHash<QChar, int> letterMap;
    // Kept apart from the letter stems.
    CGedIndexSection *otherSection = nullptr;
    CGedIndexBucket *noValueEntry = nullptr;
};
