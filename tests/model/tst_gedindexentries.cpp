// What individuals and families file in the eight indexes, collected from a
// small file and read back in page order.
#include "foundation/cmnfold.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindex.h"
#include "model/gedindirec.h"
#include "model/gedindexpage.h"
#include "tests/support/testsupport.h"
#include "tests/support/settingsedit.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace {
// Bits of the record type mask, joined with | where both kinds are wanted, which gives 6.
// kEveryType has the nine lowest bits set and so includes both.
const int kIndi = 4;
const int kFam = 2;
const int kEveryType = 0x1FF;

// "display|record|text|second|extra|family" for one entry.
QString describeEntry(const CGedIndexEntry &entry)
{
    // For a null target, or one of another class, the cast gives null. Such an entry is written
    // with "|?", which matches no expected line, so the test fails with a readable text instead of
    // crashing.
    const auto *target = dynamic_cast<const CRecordIndexTarget *>(entry.target);
    if (!target)
        return entry.displayText + QStringLiteral("|?");
    // Empty fields are kept, so the position tells where a word came from: in "Smith,
    // Peter|I3|||engagement|F3" it is the extra text, in "Smith, Peter|I3|engagement|||F3" the
    // text.
    return QStringList{entry.displayText,
                       target->record->Xref(),
                       target->text,
                       target->secondRecord ? target->secondRecord->Xref() : QString(),
                       target->extraText,
                       target->family ? target->family->Xref() : QString()}
        .join(QLatin1Char('|'));
}

QString describeBucket(const QString &head, const CGedIndexBucket *bucket)
{
    // Entries whose sort keys compare equal have no defined order: such a
    // run is listed by its descriptions.
    QStringList entries;
    // Start of the current run of equal sort keys. Only the part from here on is sorted, so the
    // order between different keys remains the index's own and is really tested. If two "Smith,
    // John" entries in one bucket share a key, "birth" is listed before "marriage to" whichever
    // the index had first.
    int runStart = 0;
    for (int i = 0; i < bucket->entries.size(); ++i) {
        const CGedIndexEntry &entry = bucket->entries.at(i);
        // Compared folded, as the index itself sorts, so keys that differ only in case belong to
        // one run.
        if (i > 0 && CmnCompareFolded(bucket->entries.at(i - 1).sortKey, entry.sortKey) != 0)
            runStart = i;
        entries.append(describeEntry(entry));
        std::sort(entries.begin() + runStart, entries.end());
    }
    return head + QStringLiteral(": ") + entries.join(QStringLiteral("; "));
}

// "date/part: entries", one line per bucket in page order.
QStringList describe(const CGedDateIndex &index)
{
    QStringList lines;
    // The part is written beside the date because a range is filed at both of its ends: between
    // 1800 and 1810 gives 1800/1 and 1810/2, while a plain date has part 0.
    for (const CGedIndexBucket *bucket : index.page->entries)
        lines.append(describeBucket(bucket->date.ToText(1) + QLatin1Char('/') + QString::number(bucket->part), bucket));
    return lines;
}

// "stem key: entries", one line per bucket in page order; "-" for the
// entries without a key.
QStringList describe(const CGedStringIndex &index)
{
    QStringList lines;
    const CGedStringIndexPage &page = *index.page;
    // A copy of the list, so that the section for other characters can be put at its end without
    // changing the page.
    QVector<const CGedIndexSection *> sections(page.sections.cbegin(), page.sections.cend());
    if (page.otherSection)
        sections.append(page.otherSection);
    for (const CGedIndexSection *section : sections) {
        for (const CGedIndexBucket *bucket : section->entries)
            lines.append(describeBucket(QString(section->letter) + QLatin1Char(' ') + bucket->key, bucket));
    }
    // The bucket without a key belongs to no section, and the pointer is null when there is none,
    // so it is added separately and last.
    if (page.noValueEntry)
        lines.append(describeBucket(QStringLiteral("-"), page.noValueEntry));
    return lines;
}
} // namespace

// Most tests here collect or render something, turn it into text and compare that with a table
// row. Qt Test calls init() before each row, so a setting changed for one row does not reach the
// next.
class TestGedIndexEntries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dateIndexes_data();
    void dateIndexes();
    void stringIndexes_data();
    void stringIndexes();
    void lifeSpanInTexts();
    void targetHtml_data();
    void targetHtml();

private:
    // Owns the records that entries and targets point to, so it has to outlive them; the tests
    // keep their indexes and targets as locals.
    std::unique_ptr<CGedDocument> m_document;
};

// Loads the file afresh each time. If a check fails here, Qt Test does not run the test function,
// so no row works on a half-loaded document. The four settings that would alter the texts are then
// fixed; a test that needs another value sets it before collecting.
void TestGedIndexEntries::init()
{
    m_document.reset(new CGedDocument);
    QFile file(RmTest::dataPath(QStringLiteral("model/indexes.ged")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Failure comes back as a text; an empty one means success.
    const QString error = m_document->LoadData(file.readAll(), file.fileName(), nullptr);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Plain texts: no life spans, names and places as written.
    RmTest::EditSettings(*m_document)->miscSettings.lifeSpanInIndexTargets = 0;
    RmTest::EditSettings(*m_document)->miscStyles.forenameCaseConversion = 0;
    RmTest::EditSettings(*m_document)->miscStyles.surnameCaseConversion = 0;
    RmTest::EditSettings(*m_document)->miscStyles.placeNameCaseConversion = 0;
}

// The mask says which record types may contribute. The total counts entries, not lines: births has
// 5 lines but 6 entries, as the line for 1820 holds two.
void TestGedIndexEntries::dateIndexes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("lds");
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("lines");

    // I2 has a birth range and is listed at both ends. For I4 the christening is filed, with a
    // word to say so, while a plain birth has no word in this index. I5 has no name to show, hence
    // the question mark.
    const QStringList births{
        "1800/1: Brown, Mary|I2||||",
        "1810/2: Brown, Mary|I2||||",
        "1 Jan 1820/0: Smith, Peter|I3||||",
        "1820/0: Jones, Anna|I4|christening|||; Smith, John|I1||||",
        "1830/0: ?|I5||||",
    };
    QTest::newRow("births") << 1 << kIndi << false << 6 << births;
    QTest::newRow("births: other records never contribute") << 1 << kEveryType << false << 6 << births;
    QTest::newRow("deaths") << 3 << kIndi << false << 2
                            << QStringList{"1890/0: Smith, John|I1||||", "1895/0: Smith, Peter|I3|burial|||"};
    // Each partner of F1 files an entry with the other as second record, so one marriage counts
    // twice. F2 and F3 file one person with no second record. The engagement is told in the extra
    // text here.
    QTest::newRow("marriages") << 5 << kFam << false << 4
                               << QStringList{
                                      "1850/0: Brown, Mary|I2|spouse|I1||F1; Smith, John|I1|spouse|I2||F1",
                                      "1860/0: Jones, Anna|I4||||F2",
                                      "1870/0: Smith, Peter|I3|||engagement|F3",
                                  };
    // With all events in one index an entry needs a word for its event, so births and deaths,
    // plain in their own indexes, get one here, and the engagement moves from the extra text to
    // the text. 1 Jan 1820 precedes 1820 because the day ends before the whole year does.
    const QStringList allDates{
        "1800/1: Brown, Mary|I2|birth|||",
        "1810/2: Brown, Mary|I2|birth|||",
        "1 Jan 1820/0: Smith, Peter|I3|birth|||",
        "1820/0: Jones, Anna|I4|christening|||; Smith, John|I1|birth|||",
        "1830/0: ?|I5|birth|||",
        "1845/0: Smith, John|I1|occupation|||",
        "1850/0: Brown, Mary|I2|marriage to|I1||F1; Smith, John|I1|marriage to|I2||F1",
        "1860/0: Jones, Anna|I4|marriage|||F2",
        "1870/0: Smith, Peter|I3|engagement|||F3",
        "1890/0: Smith, John|I1|death|||",
        "1895/0: Smith, Peter|I3|burial|||",
    };
    QTest::newRow("all dates") << 4 << (kIndi | kFam) << false << 13 << allDates;
    QStringList withLds = allDates;
    // Position 5 lies behind the line for 1830 and ahead of 1845, where 1840 belongs. The baptism
    // raises the total from 13 to 14.
    withLds.insert(5, "1840/0: ?|I5|LDS baptism|||");
    QTest::newRow("all dates with LDS data") << 4 << (kIndi | kFam) << true << 14 << withLds;
    QTest::newRow("families only") << 1 << kFam << false << 0 << QStringList();
    // Date and string indexes share one numbering of kinds, and 0 is the names index in the string
    // rows. Collecting dates for it files nothing but must still leave an empty page.
    QTest::newRow("a string kind gives no dates") << 0 << kEveryType << false << 0 << QStringList();
}

void TestGedIndexEntries::dateIndexes()
{
    QFETCH(int, kind);
    QFETCH(int, mask);
    QFETCH(bool, lds);
    QFETCH(int, total);
    QFETCH(QStringList, lines);

    // Has to be set before the collecting call, which decides what is filed.
    RmTest::EditSettings(*m_document)->miscSettings.enableLdsSpecifics = lds;
    CGedDateIndex index(QStringLiteral("DATE-TEST"), 8, CIndexOptions(), QString());
    m_document->CollectDateIndex(kind, 0, &index, mask);
    // The test does not call Finalise itself, so collecting must have built the page, even when
    // nothing was filed. This check comes first because describe() dereferences the page.
    QVERIFY(index.page);
    QCOMPARE(index.total, total);
    QCOMPARE(describe(index), lines);
}

void TestGedIndexEntries::stringIndexes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("hierarchy");
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("lines");

    // The surname is the key and is left out of the entry's text. I1 is filed under two surnames;
    // I6 has none and lands in the bucket without a key.
    QTest::newRow("names") << 0 << kEveryType << true << 6
                           << QStringList{
                                  "B Brown: Mary|I2||||",
                                  "J Jones: Anna|I4||||",
                                  "S Smith: John|I1||||; Peter|I3||||",
                                  "S Smyth: Jack|I1||||",
                                  "-: Cher|I6||||",
                              };
    // A place with several levels is filed once for each trailing part: "Leeds, Yorkshire,
    // England" also gives "Yorkshire, England" and "England". With York that makes 4 entries.
    QTest::newRow("birth places") << 2 << kIndi << true << 4
                                  << QStringList{
                                         "E England: Jones, Anna|I4|christening|||",
                                         "L Leeds, Yorkshire, England: Jones, Anna|I4|christening|||",
                                         "Y York: Smith, John|I1||||",
                                         "Y Yorkshire, England: Jones, Anna|I4|christening|||",
                                     };
    // Now only the place as written is filed, which leaves 2 of the 4 entries.
    QTest::newRow("birth places without the hierarchy")
        << 2 << kIndi << false << 2
        << QStringList{
               "L Leeds, Yorkshire, England: Jones, Anna|I4|christening|||",
               "Y York: Smith, John|I1||||",
           };
    QTest::newRow("marriage places") << 6 << kFam << true << 3
                                     << QStringList{
                                            "H Hull: Smith, Peter|I3|||engagement|F3",
                                            "Y York: Brown, Mary|I2|spouse|I1||F1; Smith, John|I1|spouse|I2||F1",
                                        };
    // York gathers three entries from two events: the birth of I1 and the marriage, filed for both
    // partners. The two adjacent literals for York form one line.
    QTest::newRow("all places") << 7 << (kIndi | kFam) << true << 7
                                << QStringList{
                                       "E England: Jones, Anna|I4|christening|||",
                                       "H Hull: Smith, Peter|I3|engagement|||F3",
                                       "L Leeds, Yorkshire, England: Jones, Anna|I4|christening|||",
                                       "Y York: Brown, Mary|I2|marriage to|I1||F1; Smith, John|I1|birth|||; "
                                       "Smith, John|I1|marriage to|I2||F1",
                                       "Y Yorkshire, England: Jones, Anna|I4|christening|||",
                                   };
}

void TestGedIndexEntries::stringIndexes()
{
    QFETCH(int, kind);
    QFETCH(int, mask);
    QFETCH(bool, hierarchy);
    QFETCH(int, total);
    QFETCH(QStringList, lines);

    RmTest::EditSettings(*m_document)->miscSettings.hierarchicalPlaceIndexEntries = hierarchy;
    CGedStringIndex index(QStringLiteral("STRING-TEST"), 4, CIndexOptions(), QStringLiteral("No Surname"));
    m_document->CollectStringIndex(kind, 0, &index, mask);
    QVERIFY(index.page);
    QCOMPARE(index.total, total);
    QCOMPARE(describe(index), lines);
    // The caption given to the constructor reaches the page whether or not it has entries without
    // a key.
    QCOMPARE(index.page->noValueCaption, QString("No Surname"));
}

// Display texts and sort keys carry the life span of index targets.
void TestGedIndexEntries::lifeSpanInTexts()
{
    RmTest::EditSettings(*m_document)->miscSettings.lifeSpanInIndexTargets = 1;
    CGedStringIndex index(QStringLiteral("STRING-NAME"), 4, CIndexOptions(), QString());
    m_document->CollectStringIndex(0, 0, &index, kIndi);
    // S is the last section for this file and Smith sorts before Smyth, so this should be the
    // Smith bucket; the key is checked before its entries are read.
    const CGedIndexBucket *smith = index.page->sections.last()->entries.first();
    QCOMPARE(smith->key, QString("Smith"));
    QCOMPARE(smith->entries.first().displayText, QString("John, 1820-1890"));
    // The sort key holds the whole name, folded, although the display text leaves out the surname
    // that is already the bucket's key.
    QCOMPARE(smith->entries.first().sortKey, QString("SMITH,JOHN, 1820-1890"));
    const CGedRec *john = m_document->FindRecord(QStringLiteral("I1"), kIndi);
    // Asked directly, the record includes the surname, since no bucket supplies it here. Its sort
    // text equals the entry's sort key.
    QCOMPARE(john->IndexText(), QString("Smith, John, 1820-1890"));
    QCOMPARE(john->IndexSortText(), QString("SMITH,JOHN, 1820-1890"));
    // The lookup is not limited to a kind here. S1 gives an empty index text, not a placeholder
    // such as the question mark of I5.
    QCOMPARE(m_document->FindRecord(QStringLiteral("S1"), 0)->IndexText(), QString());
}

void TestGedIndexEntries::targetHtml_data()
{
    // The first five columns fill the target's fields one for one; an empty id leaves its pointer
    // unset.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("shape"); // every link as its text and, in braces, the id it leads to

    // Records other than the entry's own show their references: a partner
    // linked by name with the life span after the link, a family by its kind
    // word in brackets.
    const QString self = QStringLiteral("Display &lt;text&gt;");
    QTest::newRow("record alone") << "I1" << "" << "" << "" << "" << self + "{I1}";
    // The words follow the link after a comma and stay outside it.
    QTest::newRow("with words") << "I4" << "christening" << "" << "" << "" << self + "{I4}, christening";
    QTest::newRow("words are escaped") << "I4" << "a<b & c" << "" << "" << "" << self + "{I4}, a&lt;b &amp; c";
    QTest::newRow("marriage") << "I1" << "spouse" << "I2" << "" << "F1" << self + "{I1}, spouse Mary Brown{I2} b. Between 1800 and 1810 [Family{F1}]";
    QTest::newRow("partner without words") << "I1" << "" << "I2" << "" << "F1" << self + "{I1}, Mary Brown{I2} b. Between 1800 and 1810 [Family{F1}]";
    // The extra words follow with a space and no comma, unlike the words of the text column.
    QTest::newRow("no partner, extra words") << "I3" << "" << "" << "engagement" << "F3"
                                             << self + "{I3} engagement [Family{F3}]";
}

void TestGedIndexEntries::targetHtml()
{
    QFETCH(QString, record);
    QFETCH(QString, text);
    QFETCH(QString, second);
    QFETCH(QString, extra);
    QFETCH(QString, family);
    QFETCH(QString, shape);

    CRecordIndexTarget target(m_document->FindRecord(record, kIndi), text);
    QVERIFY(target.record);
    // The cast relies on the mask limiting the lookup to individuals, as the cast below relies on
    // the one for families.
    if (!second.isEmpty())
        target.secondRecord = static_cast<CGedIndiRec *>(m_document->FindRecord(second, kIndi));
    target.extraText = extra;
    if (!family.isEmpty())
        target.family = static_cast<CGedFamRec *>(m_document->FindRecord(family, kFam));

    // The display text goes in unescaped, so the markup must come back with its angle brackets
    // escaped.
    const QString html = target.RenderHtml(m_document.get(), QStringLiteral("Display <text>"));
    QVERIFY2(html.contains(QLatin1String("Display &lt;text&gt;")), qPrintable(html));
    QString reduced = html;
    // Reduces a record link to its text and id: a link to I1 around the text T becomes T{I1}. The
    // lazy match ends at the first closing tag, so two links in one result stay apart.
    reduced.replace(QRegularExpression(QStringLiteral("<a href='myp://myp/REC_bid_([^_']*)_'>(.*?)</a>")),
                    QStringLiteral("\\2{\\1}"));
    // A link of another shape is not rewritten above and is caught here; the message shows the
    // HTML before the reduction.
    QVERIFY2(!reduced.contains(QLatin1String("<a ")), qPrintable(html));
    QCOMPARE(reduced, shape);
}

RM_TEST(TestGedIndexEntries);
#include "tst_gedindexentries.moc"
