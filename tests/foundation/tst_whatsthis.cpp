/*
 * Tests how What's This help texts are read from a definitions file and attached to widgets. The
 * parsing tests turn the file's lines into a hash from "page:key" to text and never touch the
 * shared table. The widget tests load that table first, then let a page mixin look up its help
 * page name and a key and set the wrapped HTML on a label. Since the table outlives a single test,
 * it is emptied before each one.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnwhatsthis.h"
#include "foundation/cmntextfile.h"
#include "ui/cmnpagemixin.h"

#include <QLabel>

class TestWhatsThis : public QObject
{
    Q_OBJECT

    static QString defsPath() { return RmTest::dataPath(QStringLiteral("whatsthis/defs.txt")); }

private slots:
    // Qt Test runs this before every data row too, so no row can pass on entries an earlier one
    // loaded.
    void init() { CmnWhatsThisTable().clear(); }
    void cleanupTestCase() { CmnWhatsThisTable().clear(); }

    void parsesDefinitions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // The expected texts are a space, the body, a space and the trailer: body B with trailer T
        // gives " B T", and an empty trailer leaves the final space, as in " Z ".
        QTest::newRow("trailer after body") << "A.html:x" << " B T";
        QTest::newRow("keywords in any case, empty trailer") << "A.html:y" << " Z ";
        QTest::newRow("line break becomes one space") << "A.html:multi" << " first second <p class='wtb'>see</p>";
        QTest::newRow("second definition wins") << "A.html:dup" << " new ";
        QTest::newRow("other tags vanish") << "A.html:tagged" << " inside ";
        QTest::newRow("unended entry dropped, next kept") << "A.html:after" << " kept ";
        QTest::newRow("template entry") << "PAGE.html:WTNAME" << " <p>TEXT</p> <p class='wtb'>FFILINK</p>";
        QTest::newRow("text in the end tag") << "A.html:endtext" << " x tail";
        QTest::newRow("tag across a line break") << "A.html:split key" << " y ";
    }

    void parsesDefinitions()
    {
        QFETCH(QString, key);
        bool ok = false;
        const QStringList lines = CmnReadTextFileLines(defsPath(), &ok);
        QVERIFY(ok);
        const QHash<QString, QString> entries = CmnParseWhatsThisLines(lines);
        // value() returns an empty string for an absent key, so a missing entry is reported here
        // by name.
        QVERIFY2(entries.contains(key), qPrintable(key));
        QTEST(entries.value(key), "text");
    }

    void definesNothingElse()
    {
        const QHash<QString, QString> entries = CmnParseWhatsThisLines(CmnReadTextFileLines(defsPath()));
        QStringList keys = entries.keys();
        // QHash has no fixed order; the expected list must therefore stay sorted as well.
        keys.sort();
        QCOMPARE(keys, QStringList({"A.html:after", "A.html:bang!", "A.html:dup", "A.html:endtext", "A.html:img",
                                    "A.html:multi", "A.html:split key", "A.html:tagged", "A.html:x", "A.html:y",
                                    "PAGE.html:WTNAME"}));
    }

    void missingFileLeavesTableEmpty()
    {
        CmnLoadWhatsThisTable(QStringLiteral(":/no/such/WhatsThisDefs.txt"));
        QVERIFY(CmnWhatsThisTable().isEmpty());
    }

    void attachesToWidgets_data()
    {
        QTest::addColumn<QString>("helpPage");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("attached");
        QTest::newRow("defined key") << "A.html" << "x" << true;
        QTest::newRow("undefined key") << "A.html" << "nothing" << false;
        // The parser does keep "A.html:bang!", so this row shows that the key is turned down when
        // attaching.
        QTest::newRow("key with ! is no help key") << "A.html" << "bang!" << false;
        QTest::newRow("empty key") << "A.html" << "" << false;
        QTest::newRow("no help page") << "" << "x" << false;
        QTest::newRow("other help page") << "B.html" << "x" << false;
    }

    void attachesToWidgets()
    {
        QFETCH(QString, helpPage);
        QFETCH(QString, key);
        QFETCH(bool, attached);
        CmnLoadWhatsThisTable(defsPath());
        // A new page for each row makes HasWhatsThis() reflect this one SetWhatsThis() call.
        CCmnTabOrDialogOrPanelOrPageMixin page;
        page.m_helpPageName = helpPage;
        QLabel label;
        page.SetWhatsThis(&label, key);
        QCOMPARE(!label.whatsThis().isEmpty(), attached);
        QCOMPARE(page.HasWhatsThis(), attached);
        page.SetWhatsThis(nullptr, key); // a missing widget is ignored
    }

    void wrapsTextWithStyleAndOwnImages()
    {
        CmnLoadWhatsThisTable(defsPath());
        CCmnTabOrDialogOrPanelOrPageMixin page;
        page.m_helpPageName = QStringLiteral("A.html");
        QLabel label;
        page.SetWhatsThis(&label, QStringLiteral("img"));
        const QString html = label.whatsThis();
        QVERIFY(html.startsWith(QStringLiteral("<html><style type=\"text/css\">body { color: #4C2626; }div.example")));
        QVERIFY(html.contains(QStringLiteral("span.e3, span.e4, span.e5, span.e6, span.e8, span.e10 { font-weight: bold; }</style>")));
        QVERIFY(html.endsWith(
            QStringLiteral("<body><img src=':/cmn/pixmaps/brownbulletspace-18x9.png'></body></html>")));
    }

    // Chained QString::arg() calls would break this: a later call would replace the "%1" inside an
    // already inserted "50%1 %2".
    void wrappingKeepsPercentSigns()
    {
        // Texts with "%1" must come through as written.
        QVERIFY(CmnWhatsThisHtml(QStringLiteral("50%1 %2")).endsWith(QStringLiteral("<body>50%1 %2</body></html>")));
    }
};

RM_TEST(TestWhatsThis);
#include "tst_whatsthis.moc"
