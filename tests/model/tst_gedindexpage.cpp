// Index objects filled by hand: buckets, totals, the date groups and the
// letter stems of the page model, and who deletes what.
#include "model/gedindex.h"
#include "model/gedindexpage.h"
#include "tests/support/testsupport.h"

namespace {
// Counts its deletions, so a target shared by two entries is seen to be
// deleted exactly once.
class CCountingTarget : public CIndexTarget
{
public:
    // The counter belongs to the test and is written by the destructor, so it has to outlive the
    // index that deletes the targets. The tests declare it ahead of the index for that reason.
    explicit CCountingTarget(int *deleted) : m_deleted(deleted) {}
    ~CCountingTarget() override { ++*m_deleted; }
    QString RenderHtml(CGedDocument *, const QString &displayText) const override { return displayText; }

private:
    int *m_deleted;
};

CCmnDate gedcomDate(const QString &text)
{
    // Returned by value, as the object that does the parsing is a temporary.
    return CCmnDate().ParseGedcomDate(text);
}

// Writes a group as key[first,end)count sub[first,end), with half-open ranges. "1990[0,1)2
// sub[0,1)" is a decade with one bucket, two targets and one year below it; equal ends, as in
// sub[0,0), mean that there are no groups below.
QString groupText(const QVector<CGedIndexDateGroup> &groups)
{
    QStringList parts;
    for (const CGedIndexDateGroup &group : groups)
        parts.append(QStringLiteral("%1[%2,%3)%4 sub[%5,%6)")
                         .arg(group.key)
                         .arg(group.firstEntry)
                         .arg(group.endEntry)
                         .arg(group.targetCount)
                         .arg(group.firstSubGroup)
                         .arg(group.endSubGroup));
    return parts.join(QStringLiteral("; "));
}

// Both bounds are inclusive here, unlike the ends of a group, and with step -1 the first is the
// higher one.
QString rangeText(const CGedIndexPage::CRange &range)
{
    return QStringLiteral("%1..%2 %3").arg(range.first).arg(range.last).arg(range.step);
}
} // namespace

// The tests that fill an index keep one order of calls: TakeTarget hands over the target, AddEntry
// files it under as many keys as wanted, and Finalise builds the page, which is read only after
// that.
class TestGedIndexPage : public QObject
{
    Q_OBJECT

private slots:
    void dateBuckets();
    void dateGroups_data();
    void dateGroups();
    void ranges();
    void stems();
    void emptyIndexes();
};

void TestGedIndexPage::dateBuckets()
{
    // Declared outside the inner block, whose end destroys the index; the deletions have therefore
    // happened when the count is compared.
    int deleted = 0;
    {
        CGedDateIndex index(QStringLiteral("DATE-BIRTH"), 10, CIndexOptions(), QString());
        auto *shared = new CCountingTarget(&deleted);
        // Handed over once although it is filed twice: entries only refer to a target, so their
        // number does not decide how often it is deleted.
        index.TakeTarget(shared);
        // A range filed under both of its dates shares one target.
        index.AddEntry(gedcomDate("1800"), 1, "b", "ZED", shared);
        index.AddEntry(gedcomDate("1810"), 2, "b", "ZED", shared);
        // Two whole years 1820 share a bucket; a day of that year has its own.
        for (const char *text : {"1820", "1 JAN 1820", "1820"}) {
            auto *target = new CCountingTarget(&deleted);
            index.TakeTarget(target);
            index.AddEntry(gedcomDate(QString::fromLatin1(text)), 0, text, text, target);
        }
        // A date met first as a range end keeps the part it was created with.
        auto *late = new CCountingTarget(&deleted);
        index.TakeTarget(late);
        index.AddEntry(gedcomDate("1810"), 0, "late", "émile", late);
        auto *early = new CCountingTarget(&deleted);
        index.TakeTarget(early);
        index.AddEntry(gedcomDate("1810"), 0, "early", "Emma", early);

        index.Finalise();
        // Entries are counted, not targets: 2 for the shared one, 3 for 1820 and 2 more for 1810
        // make 7. The four buckets are 1800, 1810, 1 JAN 1820 and 1820.
        QCOMPARE(index.total, 7);
        QCOMPARE(index.BucketCount(), 4);
        const QVector<CGedIndexBucket *> &entries = index.page->entries;
        QCOMPARE(entries.first()->date.FirstYear(1), 1800);
        QCOMPARE(entries.first()->part, 1);
        const CGedIndexBucket *bucket1810 = entries.at(1);
        QCOMPARE(bucket1810->part, 2);
        QCOMPARE(bucket1810->entries.size(), 3);
        // Sorted by folded sort key: "émile" sorts as EMILE, before EMMA.
        QCOMPARE(bucket1810->entries.at(0).displayText, QString("late"));
        QCOMPARE(bucket1810->entries.at(1).displayText, QString("early"));
        // Filed first but sorted last, as ZED follows EMMA; the order of the AddEntry calls does
        // not show.
        QCOMPARE(bucket1810->entries.at(2).displayText, QString("b"));
        // The exact day ends before the whole year does.
        QCOMPARE(entries.at(2)->entries.first().displayText, QString("1 JAN 1820"));
    }
    // One shared target, three for 1820 and two for 1810: six objects behind seven entries.
    QCOMPARE(deleted, 6);
}

void TestGedIndexPage::dateGroups_data()
{
    QTest::addColumn<QList<int>>("dates"); // whole Gregorian years
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("decades");
    QTest::addColumn<QString>("centuries");

    // A century begins with its round year, so 2000 is grouped with 2001 and not with 1999. The
    // two dates in 1999 share one bucket with a count of 2. A decade's sub range holds positions
    // in the list of years, a century's in the list of decades.
    QTest::newRow("across a century")
        << QList<int>{2001, 1999, 2000, 1999} << "1999[0,1)2 sub[0,0); 2000[1,2)1 sub[0,0); 2001[2,3)1 sub[0,0)"
        << "1990[0,1)2 sub[0,1); 2000[1,3)2 sub[1,3)" << "1900[0,1)2 sub[0,1); 2000[1,3)2 sub[1,2)";
    // Years are rounded down, not towards zero: -5 and -1 fall into decade -10 and century -100.
    // Rounding towards zero would put them in decade 0 together with year 1.
    QTest::newRow("before year one")
        << QList<int>{-5, -1, 1} << "-5[0,1)1 sub[0,0); -1[1,2)1 sub[0,0); 1[2,3)1 sub[0,0)"
        << "-10[0,2)2 sub[0,2); 0[2,3)1 sub[2,3)" << "-100[0,2)2 sub[0,1); 0[2,3)1 sub[1,2)";
    // Decades without dates get no group, so positions run on across the gaps: 1800, 1850 and 1890
    // are at 0, 1 and 2, and the century's sub range is [0,3).
    QTest::newRow("gaps between decades")
        << QList<int>{1855, 1801, 1899, 1850}
        << "1801[0,1)1 sub[0,0); 1850[1,2)1 sub[0,0); 1855[2,3)1 sub[0,0); 1899[3,4)1 sub[0,0)"
        << "1800[0,1)1 sub[0,1); 1850[1,3)2 sub[1,3); 1890[3,4)1 sub[3,4)" << "1800[0,4)4 sub[0,3)";
}

void TestGedIndexPage::dateGroups()
{
    QFETCH(QList<int>, dates);
    QFETCH(QString, years);
    QFETCH(QString, decades);
    QFETCH(QString, centuries);

    int deleted = 0;
    CGedDateIndex index(QStringLiteral("DATE-ALL"), 12, CIndexOptions(), QString());
    for (int year : dates) {
        CCmnDate date;
        // Day and month 0 leave a whole year. The years are added in the row's order, so sorting
        // them is left to the index.
        QVERIFY(date.SetGregorian(0, 0, year));
        QCOMPARE(date.FirstYear(CCmnDate::Gregorian), year);
        auto *target = new CCountingTarget(&deleted);
        index.TakeTarget(target);
        const QString text = QString::number(year);
        index.AddEntry(date, 0, text, text, target);
    }
    index.Finalise();
    QCOMPARE(groupText(index.page->years), years);
    QCOMPARE(groupText(index.page->decades), decades);
    QCOMPARE(groupText(index.page->centuries), centuries);
}

// In the calls below the flag asks for descending order, and the number is a position in the
// page's list of centuries or decades, not a year.
void TestGedIndexPage::ranges()
{
    int deleted = 0;
    CGedDateIndex index(QStringLiteral("DATE-ALL"), 12, CIndexOptions(), QString());
    for (const char *text : {"1750", "1801", "1850", "1855", "1899", "1901"}) {
        auto *target = new CCountingTarget(&deleted);
        index.TakeTarget(target);
        index.AddEntry(gedcomDate(QString::fromLatin1(text)), 0, text, text, target);
    }
    index.Finalise();
    const CGedDateIndexPage &page = *index.page;
    // Centuries 1700, 1800, 1900; the 1800s hold the decades 1800, 1850 and
    // 1890 (positions 1 to 3) and the years 1801 to 1899 (positions 1 to 4).
    QCOMPARE(rangeText(page.CenturyRange(false)), QString("0..2 1"));
    QCOMPARE(rangeText(page.CenturyRange(true)), QString("2..0 -1"));
    QCOMPARE(rangeText(page.DecadeRangeOfCentury(false, 1)), QString("1..3 1"));
    QCOMPARE(rangeText(page.DecadeRangeOfCentury(true, 1)), QString("3..1 -1"));
    // Decade 2 is 1850, after 1750 and 1800. Its years 1850 and 1855 come after 1750 and 1801,
    // hence positions 2 and 3.
    QCOMPARE(rangeText(page.YearRangeOfDecade(false, 2)), QString("2..3 1"));
    QCOMPARE(rangeText(page.YearRangeOfCentury(false, 1)), QString("1..4 1"));
    QCOMPARE(rangeText(page.YearRangeOfCentury(true, 1)), QString("4..1 -1"));
}

void TestGedIndexPage::stems()
{
    int deleted = 0;
    CIndexOptions options;
    options.styleName = QStringLiteral("STRINGDOUBLELEVELTYPEA");
    options.numColumns = 4;
    CGedStringIndex index(QStringLiteral("STRING-NAME"), 4, options, QStringLiteral("No Surname"));
    // The keys mix spellings that differ only in case, accented letters, a Greek letter, an empty
    // key and three that do not start with a letter.
    const QStringList keys{"smith", "Smith", "Ångström", "SMITH", "Abbott", "1st Street", "(unknown)",
                           "",      "Ωmega", "Émile",    "abbott", "Zed",   QStringLiteral("\u0301x")};
    for (const QString &key : keys) {
        auto *target = new CCountingTarget(&deleted);
        index.TakeTarget(target);
        index.AddEntry(key, 0, key + QStringLiteral(" person"), key, target);
    }
    // A second entry under an existing key.
    auto *extra = new CCountingTarget(&deleted);
    index.TakeTarget(extra);
    // The sort key "A" puts this entry ahead of the one filed earlier under Smith.
    index.AddEntry(QStringLiteral("Smith"), 0, QStringLiteral("another"), QStringLiteral("A"), extra);
    index.Finalise();

    // Buckets go by the exact key, so the 13 keys give 13 buckets, the empty one included. The
    // extra entry raises only the total, to 14.
    QCOMPARE(index.total, keys.size() + 1);
    QCOMPARE(index.BucketCount(), keys.size());
    const CGedStringIndexPage &page = *index.page;
    QCOMPARE(page.title, index.title);
    QCOMPARE(page.styleName, QString("STRINGDOUBLELEVELTYPEA"));
    QCOMPARE(page.numColumns, 4);
    QCOMPARE(page.noValueCaption, QString("No Surname"));

    QString letters;
    for (const CGedIndexSection *section : page.sections) {
        letters += section->letter;
        // The map must give each section's position in the list. The const_cast is needed because
        // indexOf takes the list's element type, a pointer to non-const; nothing is changed
        // through it.
        QCOMPARE(page.letterMap.value(section->letter), page.sections.indexOf(const_cast<CGedIndexSection *>(section)));
    }
    // Stems by character code; a letter without a plain Latin fold after Z.
    QCOMPARE(letters, QString("AESZ") + QChar(0x03A9));

    // Abbott, abbott and Ångström: the accent is folded away for the stem, and the folded key puts
    // Ångström after the other two.
    const CGedIndexSection *a = page.sections.at(0);
    QCOMPARE(a->entries.size(), 3);
    QCOMPARE(a->targetTotal, 3);
    QCOMPARE(a->entries.last()->key, QString("Ångström"));
    const CGedIndexSection *s = page.sections.at(2);
    QCOMPARE(s->entries.size(), 3); // three exact keys under one stem
    // One person under each of the three spellings, plus the extra entry under Smith.
    QCOMPARE(s->targetTotal, 4);
    // The three spellings fold alike, so the bucket is found by its exact key and not by a
    // position.
    for (const CGedIndexBucket *bucket : s->entries) {
        if (bucket->key == QLatin1String("Smith")) {
            QCOMPARE(bucket->entries.first().displayText, QString("another"));
            QCOMPARE(bucket->entries.size(), 2);
        }
    }

    QVERIFY(page.otherSection);
    QCOMPARE(page.otherSection->letter, QChar('?'));
    QCOMPARE(page.otherSection->entries.size(), 3); // a digit, a bracket, a combining mark
    QCOMPARE(page.otherSection->targetTotal, 3);
    // An empty key has no first character to take a stem from, so its bucket is kept apart from
    // otherSection. The text is that empty key followed by " person".
    QVERIFY(page.noValueEntry);
    QCOMPARE(page.noValueEntry->entries.first().displayText, QString(" person"));
}

// Finalise must build a page even when nothing was filed. The lists are then empty, and the two
// optional parts of a string page stay null, so code that reads a page has to check them.
void TestGedIndexPage::emptyIndexes()
{
    CGedDateIndex dates(QStringLiteral("DATE-DEATH"), 10, CIndexOptions(), QString());
    dates.Finalise();
    QVERIFY(dates.page);
    QCOMPARE(dates.total, 0);
    QVERIFY(dates.page->entries.isEmpty() && dates.page->years.isEmpty() && dates.page->centuries.isEmpty());

    CGedStringIndex strings(QStringLiteral("STRING-ALLPLACES"), 6, CIndexOptions(), QString());
    strings.Finalise();
    QVERIFY(strings.page);
    QVERIFY(strings.page->sections.isEmpty());
    QVERIFY(!strings.page->otherSection && !strings.page->noValueEntry);
}

RM_TEST(TestGedIndexPage);
#include "tst_gedindexpage.moc"
