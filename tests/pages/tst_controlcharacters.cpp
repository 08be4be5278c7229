// Control characters a file holds never reach a page: text shows each as
// the replacement character, the file's own lines as a caret and a letter
// (^A), and every page of a file full of them stays valid HTML (the
// validity test crawls the same fixture).
#include "tests/support/testsupport.h"

#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

namespace {

// The first control character HTML may not carry, as "U+XXXX at N", or "".
QString firstControl(const QString &page)
{
    for (int i = 0; i < page.size(); ++i) {
        if (CmnHtmlIsControl(page.at(i).unicode()))
            return QStringLiteral("U+%1 at %2: %3")
                .arg(page.at(i).unicode(), 4, 16, QLatin1Char('0'))
                .arg(i)
                .arg(page.mid(qMax(0, i - 40), 80));
    }
    return QString();
}

} // namespace

class TestControlCharacters : public QObject
{
    Q_OBJECT
private slots:
    void everyPage_data()
    {
        QTest::addColumn<bool>("exportMode");
        QTest::addColumn<bool>("everyTab");
        QTest::newRow("screen") << false << false;
        QTest::newRow("web export") << true << false;
        QTest::newRow("every tab") << false << true;
    }
    void everyPage()
    {
        QFETCH(bool, exportMode);
        QFETCH(bool, everyTab);
        auto document = RmTest::LoadPageFixture(QStringLiteral("controls.ged"));
        QVERIFY(document);
        if (everyTab) {
            RmTest::EditSettings(*document)->recordTabs.flags = 8191;
            RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = true;
        }
        const QStringList paths = RmTest::CrawlPaths(*document);
        QVERIFY(paths.size() > 10);
        QString names;
        for (const QString &path : paths) {
            document->webExport = exportMode;
            const QString page = RmTest::RenderPath(*document, path);
            document->webExport = false;
            const QString control = firstControl(page);
            QVERIFY2(control.isEmpty(), qPrintable(path + QStringLiteral(": ") + control));
            names += page;
        }
        // The text around a control character is kept, the character shown
        // as the replacement character.
        QVERIFY(names.contains(QStringLiteral("Ann\uFFFDe")));
        QVERIFY(names.contains(QStringLiteral("A note record\uFFFD with\uFFFD controls")));
    }

    // The file's own lines show where a control character stands.
    void gedcomTextShowsCarets()
    {
        auto document = RmTest::LoadPageFixture(QStringLiteral("controls.ged"));
        QVERIFY(document);
        RmTest::EditSettings(*document)->recordTabs.flags |= 1024;
        const QString page = RmTest::RenderPath(*document, QStringLiteral("/REC_bid_I1_tab_gedcomtext_"));
        QCOMPARE(firstControl(page), QString());
        QVERIFY2(page.contains(QLatin1String("1 NAME Ann^Ae /Lee^B/")), qPrintable(page));
        QVERIFY(page.contains(QLatin1String("2 NICK Nan^_")));
        QVERIFY(page.contains(QLatin1String("1 OCCU Weaver^?")));
        const QString whole = RmTest::RenderPath(*document, QStringLiteral("/GEDCOMTEXT"));
        QCOMPARE(firstControl(whole), QString());
        QVERIFY(whole.contains(QLatin1String("0 @N1@ NOTE A note record^E with^F controls")));
        // A C1 character has no caret form: it shows as the replacement
        // character there too.
        QVERIFY(whole.contains(QStringLiteral("1 NAME Bob\uFFFD /Lee/")));
    }
};

RM_TEST(TestControlCharacters);
#include "tst_controlcharacters.moc"
