// A page requested as the page reply requests it: the page after the document
// type line, or the style sheet.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedpagedispatch.h"
#include "tests/support/pagesupport.h"

// Renders page requests for the hostile.ged fixture through RmTest::RenderPath and checks both the
// text and the flag that tells a page from other replies, then checks the helpers that take links
// and reply paths out of page text. Each test loads its own document, so no request state passes
// between them.
class TestPageRequests : public QObject
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isPage");
        QTest::addColumn<QString>("contains");
        // %23 is the percent code of #, so this row asks for record I#1; a bare # would begin a
        // fragment.
        QTest::newRow("record page") << "/REC_bid_I%231_" << true << "<div id='i-ht2-s'>";
        QTest::newRow("home page") << "/index" << true << "<div id='i-homepage'>";
        QTest::newRow("style sheet") << "/CSS" << false << "#i-container {";
    }
    void requests()
    {
        QFETCH(QString, path);
        QFETCH(bool, isPage);
        QFETCH(QString, contains);
        auto document = RmTest::LoadPageFixture(QStringLiteral("hostile.ged"));
        QVERIFY(document);
        // Starting from the opposite value makes the comparison fail unless RenderPath sets the
        // flag itself.
        bool page = !isPage;
        const QString text = RmTest::RenderPath(*document, path, &page);
        QCOMPARE(page, isPage);
        QVERIFY2(text.contains(contains), qPrintable(text));
        QCOMPARE(text.startsWith(HtmlStrictDocumentType() + QStringLiteral("<html>")), isPage);
    }

    void noPageNoText()
    {
        auto document = RmTest::LoadPageFixture(QStringLiteral("hostile.ged"));
        QVERIFY(document);
        bool page = true;
        // Without the leading slash that /CSS has above, the path yields no text and clears the
        // flag.
        QCOMPARE(RmTest::RenderPath(*document, QStringLiteral("CSS"), &page), QString());
        QVERIFY(!page);
        QCOMPARE(RmTest::RenderPath(*document, QString(), &page), QString());
    }

    void inProgramLinks()
    {
        auto document = RmTest::LoadPageFixture(QStringLiteral("hostile.ged"));
        QVERIFY(document);
        const QString page = document->HtmlPageParamsLink(QStringLiteral("REC"), MakePageParams("id", "I'1"), "a")
            + QStringLiteral("<a href='http://example.org/'>b</a>")
            + document->HtmlPageLink(QStringLiteral("index"), QStringLiteral("c"));
        // The external link is left out, and the apostrophe of I'1 comes back as %27.
        QCOMPARE(RmTest::InProgramLinks(page),
                 (QStringList{"myp://myp/REC_bid_I%271_", "myp://myp/index"}));
        // The fragment after # is cut, while %27 stays encoded.
        QCOMPARE(RmTest::ReplyPathOf(QStringLiteral("myp://myp/REC_bid_I%271_#x%20y")),
                 QStringLiteral("/REC_bid_I%271_"));
    }
};

RM_TEST(TestPageRequests);
#include "tst_pagerequests.moc"
