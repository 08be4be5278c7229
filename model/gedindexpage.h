#pragma once
// The page model of a finalised index: its buckets in page order, grouped
// by year, decade and century (dates) or by initial letter (texts). The
// model points at the index's buckets and never at its targets, so the index
// can delete it first.
#include "model/gedindex.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QVector>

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

    QVector<CGedIndexSection *> sections;
    QHash<QChar, int> letterMap;
    // Kept apart from the letter stems.
    CGedIndexSection *otherSection = nullptr;
    CGedIndexBucket *noValueEntry = nullptr;
};
