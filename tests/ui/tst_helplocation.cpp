/*
 * Checks which local files the help functions ask the desktop to open. A handler for the file
 * scheme, installed before each row and removed afterwards, collects the addresses in m_catcher
 * instead of starting a viewer. The tests read that list straight after the call, so the address
 * must have arrived by then.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnhelplocation.h"

#include <QDesktopServices>
#include <QUrl>

// Receives the addresses the desktop would have been asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class TestHelpLocation : public QObject
{
    Q_OBJECT
    UrlCatcher m_catcher;

private slots:
    void init()
    {
        m_catcher.opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    }
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void openHelpPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("fileName"); // empty: nothing opened
        QTest::addColumn<QString>("fragment");
        // An empty page name must open nothing at all.
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("page") << "tagging.html" << "tagging.html" << QString();
        // The part after the hash sign becomes the fragment of the address and must not end up in
        // the file name.
        QTest::newRow("anchor") << "dateformats.html#input" << "dateformats.html" << "input";
    }
    void openHelpPage()
    {
        QFETCH(QString, page);
        QFETCH(QString, fileName);
        CmnOpenHelpPage(nullptr, page);
        if (fileName.isEmpty()) {
            QVERIFY(m_catcher.opened.isEmpty());
            return;
        }
        QCOMPARE(m_catcher.opened.size(), 1);
        const QUrl url = m_catcher.opened.first();
        // The folder path ends in a slash, as pageExists checks, so the name is appended directly.
        // toLocalFile leaves out the fragment, which is compared separately below.
        QCOMPARE(url.toLocalFile(), CmnHelpFolderPath() + fileName);
        QTEST(url.fragment(), "fragment");
    }

    void userGuide()
    {
        CmnOpenUserGuide();
        QCOMPARE(m_catcher.opened.size(), 1);
        QCOMPARE(m_catcher.opened.first().toLocalFile(), CmnApplicationDirPath() + QStringLiteral("/userguide.pdf"));
    }

    void pageExists()
    {
        QVERIFY(!CmnHelpPageExists(QString()));
        QVERIFY(!CmnHelpPageExists(QStringLiteral("no-such-page.html")));
        QVERIFY(CmnHelpFolderPath().endsWith(QLatin1String("/help/")));
    }
};

RM_TEST(TestHelpLocation);
#include "tst_helplocation.moc"
