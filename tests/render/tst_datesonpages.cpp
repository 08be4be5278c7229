// Dates say what the file says on every page: an era written apart from
// its year ("ABT 1091 BC", "5 B.C.") is kept on every tab and in every
// sentence and sorts before the years after Christ; a date the file did
// not complete ("10 JAN"), one no calendar has ("31 FEB 2001") or two in
// one ("434 or 6") is shown as written and filed under no year; a Julian
// month shows the month the file gives; a year below 1000 reads as a year
// in sentences.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "tests/render/narrativetestsupport.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

#include <QRegularExpression>

namespace {
// A year written with a minus sign ("-1091", "-1100s"), not as a span
// ("1100-1091 BC").
const QRegularExpression kMinusYear(QStringLiteral("(^|[^0-9])-1[01][0-9][0-9]"));
} // namespace

class TestDatesOnPages : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        document = std::make_unique<CGedDocument>();
        QCOMPARE(document->Load(RmTest::dataPath(QStringLiteral("records/eras.ged")), 0, nullptr), QString());
        RmTest::EditSettings(*document)->miscStyles.dateFormat = QStringLiteral("[[dd/]mm/]yyyy");
        // Every tab offered: the events tab is not among the factory ones.
        RmTest::EditSettings(*document)->recordTabs.flags = 8191;
    }
    void cleanup() { document.reset(); }

    void eventsTab()
    {
        const QString text = page(QStringLiteral("/REC_bid_I1_tab_events_"));
        // Dated events in date order, the eras kept.
        const int bc1091 = text.indexOf(QLatin1String("About 1091B.C."));
        const int bc5 = text.indexOf(QLatin1String("0005B.C."));
        const int year952 = text.indexOf(QLatin1String("0952"));
        const int may1692 = text.indexOf(QLatin1String("05/1692"));
        QVERIFY2(bc1091 >= 0 && bc5 > bc1091 && year952 > bc5 && may1692 > year952, qPrintable(text));
        // As written, after every dated event.
        for (const char *written : {"10 JAN", "31 FEB 2001", "434 or 6"}) {
            const int at = text.indexOf(QLatin1String(written));
            QVERIFY2(at > may1692, written);
        }
        // Never a date of some other year or month.
        for (const char *wrong : {"06/1692", "0010", "03/03/2001", "0434", "1091 ", "-1091"})
            QVERIFY2(!text.contains(QLatin1String(wrong)), wrong);
    }

    void chronologyTab()
    {
        const QString text = page(QStringLiteral("/REC_bid_I1_tab_chronology_"));
        const int bc1091 = text.indexOf(QLatin1String("1091B.C."));
        QVERIFY2(bc1091 >= 0 && text.indexOf(QLatin1String("0952")) > bc1091, qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("-1091")));
    }

    void sentencesAndLifeSpan()
    {
        const QString text = page(QStringLiteral("/REC_bid_I1_"));
        // The era ends no sentence with a doubled stop.
        QVERIFY2(text.contains(QLatin1String("was born about 1091 BC.")), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("..")));
        QVERIFY2(text.contains(QLatin1String("died in 952")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("christened in 5 BC.")), qPrintable(text));
        // Told as written, in whichever shape the sentence takes.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("graduated 10 JAN in Tara|10 JAN \\w+ graduated"))));
        QVERIFY(!text.contains(QLatin1String("in 0952")) && !text.contains(QLatin1String("-1091")));
        const auto *aed = static_cast<const CGedIndiRec *>(document->FindRecord(QStringLiteral("I1"), 0));
        QCOMPARE(aed->LifeSpan(1), QStringLiteral("1091 BC-952"));
        QCOMPARE(aed->LifeSpan(3), QStringLiteral("1091 BC"));
        QCOMPARE(aed->LifeSpan(4), QStringLiteral("952"));
    }

    // Only dates read whole are filed under a year.
    void dateIndexes()
    {
        const QString births = page(QStringLiteral("/DATE-BIRTH"));
        QVERIFY2(births.contains(QLatin1String("Aed")), qPrintable(births));
        QVERIFY(!births.contains(QLatin1String("Bran")));
        QVERIFY(!births.contains(kMinusYear));
        const QString all = page(QStringLiteral("/DATE-ALL"));
        for (const char *wrong : {"0010", "-10s", "06/1692"})
            QVERIFY2(!all.contains(QLatin1String(wrong)), wrong);
        QVERIFY2(!all.contains(kMinusYear), qPrintable(all));
        QVERIFY(all.contains(QLatin1String("1100-1091 BC")));
        QVERIFY(!all.contains(QLatin1String("Bran")));
    }

private:
    // The page's content (a record page's tab, an index's lists) as a
    // reader sees it; the headings above it name the person.
    QString page(const QString &path)
    {
        const QString html = RmTest::RenderPath(*document, path);
        const int tabPane = html.indexOf(QLatin1String("<div id='i-tabpane'>"));
        return RmTest::PlainText(html.mid(tabPane < 0 ? 0 : tabPane));
    }

    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestDatesOnPages);
#include "tst_datesonpages.moc"
