// Every tab of a sample person's record page as the page view shows it: a
// real offscreen web page, scripts off as in the program, lays out the tab's
// body, and the body takes room on the page.
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "pages/gedpageaddress.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

const QString kSamplePath = QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
// A sample person with something behind every tab: parents, two
// marriages, children, events, notes, citations and a picture.
const QString kPerson = QStringLiteral("I75");

} // namespace

class TestRecordTabWebPage : public QObject
{
    Q_OBJECT

private slots:
    void everyTab_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("selector");
        QTest::newRow("overview") << "overview" << "#i-tabpane > table";
        QTest::newRow("chronology") << "chronology" << "#i-tabpane > *";
        QTest::newRow("parents") << "famchild" << "#i-tabpane > *";
        QTest::newRow("families") << "famspouse" << "#i-tabpane > *";
        QTest::newRow("pedigree") << "pedigree" << "#i-tabpane > *";
        QTest::newRow("descendants") << "descchart" << "#i-tabpane > *";
        QTest::newRow("events") << "events" << "#i-tabpane > *";
        QTest::newRow("attributes") << "attributes" << "#i-tabpane > *";
        QTest::newRow("gallery") << "gallery" << "#i-gallery";
        QTest::newRow("multimedia") << "multimedialinks" << "#i-rd-multimedia";
        QTest::newRow("citations") << "sourcecitations" << "#i-rd-citations";
        QTest::newRow("notes") << "notestructures" << "#i-rd-notes";
        QTest::newRow("text") << "gedcomtext" << "#i-rd-text";
        QTest::newRow("fields") << "gedcomfields" << "#i-rd-fields";
        QTest::newRow("links") << "gedcomxrefs" << "#i-rd-xrefs";
    }
    void everyTab()
    {
        QFETCH(QString, tab);
        QFETCH(QString, selector);
        CGedDocument document;
        QCOMPARE(document.Load(kSamplePath, 0, nullptr), QString());
        RmTest::EditSettings(document)->recordTabs.flags = 8191;
        const CGedIndiRec *person = dynamic_cast<const CGedIndiRec *>(document.FindRecord(kPerson, 0));
        QVERIFY(person);
        // The sample's person has something behind every one of these tabs.
        QVERIFY(person->HasTab(tab));
        const QString html = RmTest::RenderPath(
            document, QStringLiteral("/REC") + EncodePageParams({{QStringLiteral("id"), kPerson},
                                                                  {QStringLiteral("tab"), tab}}));

        QWebPage page;
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        page.settings()->setAttribute(QWebSettings::PluginsEnabled, false);
        page.setViewportSize(QSize(1280, 1024));
        QSignalSpy loaded(&page, &QWebPage::loadFinished);
        page.mainFrame()->setHtml(html);
        QVERIFY(loaded.count() > 0 || loaded.wait(60000));
        const QWebElement body = page.mainFrame()->findFirstElement(selector);
        QVERIFY2(!body.isNull(), qPrintable(selector));
        QVERIFY2(body.geometry().width() > 0 && body.geometry().height() > 0,
                 qPrintable(QStringLiteral("%1: %2 x %3").arg(selector).arg(body.geometry().width()).arg(
                     body.geometry().height())));
    }
};

RM_TEST(TestRecordTabWebPage);
#include "tst_recordtabwebpage.moc"
