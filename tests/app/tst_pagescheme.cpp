/*
 * Checks how CMyNetworkAccessManager answers addresses of the myp scheme: GET and HEAD get a
 * CMyMemoryReply filled from memory, while POST goes to Qt's own handling. Without a document, or
 * for another host, the content is the welcome page; otherwise the path leads to a page of the
 * open document, its style sheet or an empty reply. Most tests go through fetch(), which waits for
 * a reply and copies it, while two use the reply directly to follow its signals and reads. The
 * window is shared by the tests, and withDocument() leaves a file open in it, so
 * welcomeWithoutDocument() has to come earlier.
 */
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"
#include "tests/support/pagesupport.h"

#include "app/mynetwork.h"
#include "app/rtmdescriptor.h"
#include "app/welcomepage.h"
#include "foundation/cmnappdescriptor.h"
#include "model/geddocument.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"

#include <QTemporaryDir>

#include <memory>

using namespace RmTest;

namespace {

// A copy of what the reply said, which stays usable after the reply has been deleted.
struct Fetched
{
    QByteArray content;
    QString contentType;
    // Stays at -1 when the reply has no length header, which tells that case from a stated length
    // of 0.
    qint64 contentLength = -1;
    bool ours = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

Fetched fetch(QNetworkAccessManager &manager, const QString &address,
              QNetworkAccessManager::Operation op = QNetworkAccessManager::GetOperation)
{
    QNetworkRequest request{QUrl(address)};
    QNetworkReply *reply = nullptr;
    if (op == QNetworkAccessManager::HeadOperation)
        reply = manager.head(request);
    else if (op == QNetworkAccessManager::PostOperation)
        reply = manager.post(request, QByteArray("x=1"));
    else
        reply = manager.get(request);
    Fetched result;
    // The type of the reply shows who answered: the cast gives null for a reply made by Qt's
    // standard handling.
    result.ours = qobject_cast<CMyMemoryReply *>(reply) != nullptr;
    // A reply of ours counts as finished from the start, but its signals come later, so it is
    // waited for all the same. Another reply that is already finished may have no signal left to
    // send, and waiting could use up the full ten seconds.
    if (!reply->isFinished() || result.ours) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(10000);
    }
    result.content = reply->readAll();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    result.contentLength = length.isValid() ? length.toLongLong() : -1;
    result.error = reply->error();
    // Everything has been copied by now. The deletion is left to the event loop, in case the reply
    // is still in use further up the call chain.
    reply->deleteLater();
    return result;
}

QString text(const Fetched &fetched)
{
    return QString::fromUtf8(fetched.content);
}

bool isWelcomePage(const QString &html)
{
    if (!html.startsWith(HtmlStrictDocumentType()))
        return false;
    QStringList elements;
    QStringList attributes;
    // The document type is cut off because ReadMarkup() is given the elements only; the text it
    // returns is empty when the markup reads without error.
    const QString error = ReadMarkup(html.mid(HtmlStrictDocumentType().size()), &elements, &attributes);
    // value() gives an empty string past the end of the list, so a page with too few elements
    // fails the test instead of stopping the program.
    return error.isEmpty() && elements.value(0) == QLatin1String("html") &&
           elements.value(1) == QLatin1String("body") && elements.value(2) == QLatin1String("div") &&
           html.contains(QStringLiteral("Welcome to Rootmere"));
}

} // namespace

class TestPageScheme : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainWindow> m_window;
    std::unique_ptr<MessageBoxRecorder> m_boxes;

    // Needs the window made in initTestCase(), and the reference is good only until
    // cleanupTestCase().
    CMyNetworkAccessManager &manager() { return *m_window->NetworkManager(); }

private slots:
    void initTestCase()
    {
        ResetProgramState();
        // The recorder is made before the window and, in cleanupTestCase(), released after it, so
        // that a box shown while the window starts up or goes away is caught as well.
        m_boxes = std::make_unique<MessageBoxRecorder>();
        m_window = std::make_unique<CMainWindow>();
        QVERIFY(WaitForLoad(m_window->WebView()));
    }
    void cleanupTestCase()
    {
        m_window.reset();
        m_boxes.reset();
        ResetProgramState();
    }

    void welcomeWithoutDocument_data()
    {
        QTest::addColumn<QString>("address");
        // With no document neither path nor host matters: each row gets the welcome page, even the
        // one that asks for the style sheet.
        QTest::newRow("home page") << ScreenPageUrl(QStringLiteral("index"));
        QTest::newRow("record page") << ScreenPageUrl(QStringLiteral("REC_bid_I1"));
        QTest::newRow("style sheet") << QStringLiteral("myp://myp/CSS");
        QTest::newRow("no path") << QStringLiteral("myp://myp");
        QTest::newRow("other host") << QStringLiteral("myp://elsewhere/index");
    }
    void welcomeWithoutDocument()
    {
        QFETCH(QString, address);
        // Built with neither an earlier manager nor a window, so it has no document to serve and
        // still has to answer.
        CMyNetworkAccessManager plain(nullptr, nullptr);
        const Fetched fetched = fetch(plain, address);
        QVERIFY(isWelcomePage(text(fetched)));
        QCOMPARE(fetched.contentType, QStringLiteral("text/html; charset=UTF-8"));
        // The length counts bytes of the encoded text, not characters; the two differ as soon as
        // the page holds anything beyond ASCII.
        QCOMPARE(fetched.contentLength, qint64(fetched.content.size()));
        // The window's manager says the same while no file is open.
        QVERIFY(isWelcomePage(text(fetch(manager(), address))));
    }

    void withDocument()
    {
        QTemporaryDir dir;
        // A name beyond ASCII reaches the page (the title names the file) as UTF-8.
        const QString path = dir.filePath(QStringLiteral("Zoë Ørsted.ged"));
        QVERIFY(QFile::copy(dataPath(QStringLiteral("app/family.ged")), path));
        QVERIFY(m_window->OpenFile(path, 0));
        QVERIFY(WaitForLoad(m_window->WebView()));
        CGedDocument *document = m_window->Document();

        const Fetched home = fetch(manager(), ScreenPageUrl(QStringLiteral("index")));
        const QString homeText = text(home);
        QVERIFY(homeText.startsWith(HtmlStrictDocumentType() + QStringLiteral("<html")));
        QVERIFY(homeText.contains(CmnHtmlEscape(path)));
        QCOMPARE(home.contentType, QStringLiteral("text/html; charset=UTF-8"));
        QCOMPARE(home.contentLength, qint64(home.content.size()));
        // Serving a page changes the document: it keeps the page last asked for, and for a record
        // page the record too, as the request for I3 below shows.
        QCOMPARE(document->pageId, QStringLiteral("index"));

        // The page request follows the address parsed.
        const Fetched record = fetch(manager(), ScreenPageUrl(QStringLiteral("REC_bid_I3")));
        QVERIFY(text(record).startsWith(HtmlStrictDocumentType()));
        QCOMPARE(document->currentRecord, document->FindRecord(QStringLiteral("I3"), 0));

        const Fetched css = fetch(manager(), QStringLiteral("myp://myp/CSS"));
        QCOMPARE(text(css), document->BuildStyleSheet());
        // The style sheet is sent with the same content type as the pages.
        QCOMPARE(css.contentType, QStringLiteral("text/html; charset=UTF-8"));

        // A path that is no page and no style sheet: empty.
        const Fetched empty = fetch(manager(), QStringLiteral("myp://myp"));
        QVERIFY(empty.content.isEmpty());
        // A length of 0, not the -1 of a missing header: the empty reply states its size as well.
        QCOMPARE(empty.contentLength, qint64(0));
        QCOMPARE(empty.error, QNetworkReply::NoError);

        // Another host: the welcome page, document or not.
        QVERIFY(isWelcomePage(text(fetch(manager(), QStringLiteral("myp://other/index")))));

        // HEAD is answered too; POST goes to the standard handling, which
        // knows no such scheme.
        QVERIFY(fetch(manager(), ScreenPageUrl(QStringLiteral("index")), QNetworkAccessManager::HeadOperation).ours);
        const Fetched posted =
            fetch(manager(), ScreenPageUrl(QStringLiteral("index")), QNetworkAccessManager::PostOperation);
        QVERIFY(!posted.ours);
        QVERIFY(posted.error != QNetworkReply::NoError);
    }

    // Nothing is announced inside createRequest; the four signals arrive
    // queued, in order, with the whole size.
    void queuedAnnouncements()
    {
        CMyNetworkAccessManager plain(nullptr, nullptr);
        QNetworkReply *reply = plain.get(QNetworkRequest(QUrl(ScreenPageUrl(QStringLiteral("index")))));
        QStringList seen;
        QList<qint64> progress;
        // Connecting after get() has returned still catches all four signals, because they wait in
        // the event queue. Announced any earlier, they would be lost to the view in the same way.
        connect(reply, &QNetworkReply::metaDataChanged, this, [&] { seen.append(QStringLiteral("metaDataChanged")); });
        connect(reply, &QNetworkReply::downloadProgress, this, [&](qint64 received, qint64 total) {
            seen.append(QStringLiteral("downloadProgress"));
            progress = {received, total};
        });
        connect(reply, &QIODevice::readyRead, this, [&] { seen.append(QStringLiteral("readyRead")); });
        connect(reply, &QNetworkReply::finished, this, [&] { seen.append(QStringLiteral("finished")); });
        QVERIFY(seen.isEmpty());
        // The reply already counts as finished although its signal is yet to come, so a caller
        // must not take isFinished() to mean that the signal has been sent.
        QVERIFY(reply->isFinished());
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(seen, (QStringList{QStringLiteral("metaDataChanged"), QStringLiteral("downloadProgress"),
                                    QStringLiteral("readyRead"), QStringLiteral("finished")}));
        const qint64 size = static_cast<CMyMemoryReply *>(reply)->Content().size();
        QCOMPARE(progress, (QList<qint64>{size, size}));
        delete reply;
    }

    void reading()
    {
        CMyNetworkAccessManager plain(nullptr, nullptr);
        std::unique_ptr<QNetworkReply> reply(
            plain.get(QNetworkRequest(QUrl(ScreenPageUrl(QStringLiteral("index"))))));
        const QByteArray content = static_cast<CMyMemoryReply *>(reply.get())->Content();
        QVERIFY(content.size() > 100);
        QVERIFY(reply->isSequential());
        QCOMPARE(reply->bytesAvailable(), qint64(content.size()));

        // The 50 spare bytes leave room for the second read, which starts at 10 and asks for the
        // size plus 40, so it would end at the size plus 50 at most.
        QByteArray buffer(content.size() + 50, '\0');
        QCOMPARE(reply->read(buffer.data(), 10), qint64(10));
        QCOMPARE(reply->bytesAvailable(), qint64(content.size() - 10));
        // Asked for more than is left: exactly what is left.
        QCOMPARE(reply->read(buffer.data() + 10, content.size() + 40), qint64(content.size() - 10));
        QCOMPARE(buffer.left(content.size()), content);
        QCOMPARE(reply->bytesAvailable(), qint64(0));
        // At the end a read gives -1, not 0, which tells the reader that no more will come.
        QCOMPARE(reply->read(buffer.data(), 10), qint64(-1));

        reply->abort();
        QVERIFY(!reply->isOpen());
    }

    void welcomePageEscapesTheProductName()
    {
        CCmnAppDescriptor descriptor = RtmAppDescriptor();
        descriptor.SetProductName(QStringLiteral("A&B<C"));
        // The descriptor is set for the whole application, and the page takes the product name
        // from it.
        CmnInitApplication(descriptor);
        const QString html = HtmlWelcomePage();
        // The real descriptor goes back before the first check, because a failing QVERIFY leaves
        // the function at once and would leave the odd name to the tests that follow.
        CmnInitApplication(RtmAppDescriptor());

        QVERIFY(!html.contains(QStringLiteral("A&B<C")));
        // The page names the product seven times, so a new mention changes this number; a mention
        // that skipped the escaping would lower it.
        QCOMPARE(html.count(QStringLiteral("A&amp;B&lt;C")), 7);
        QStringList elements;
        QStringList attributes;
        QCOMPARE(ReadMarkup(html, &elements, &attributes), QString());
        // No links and no scripts, only the File menu's commands by name.
        QVERIFY(!elements.contains(QStringLiteral("a")));
        QVERIFY(!elements.contains(QStringLiteral("script")));
        QVERIFY(html.contains(QStringLiteral("<b>Open GEDCOM</b>")));
        QVERIFY(html.contains(QStringLiteral("<b>Open Sample GEDCOM</b>")));
        QVERIFY(html.contains(QStringLiteral("url(qrc:/rtm/niftybackground.png)")));
        QVERIFY(html.contains(QStringLiteral("Morvan Software Ltd.  &middot; www.morvansoftware.co.uk")));
    }

    // The list of what the program does reads as English.
    void welcomePageWording()
    {
        const QString html = HtmlWelcomePage();
        QVERIFY(html.contains(QStringLiteral("<li>View the raw GEDCOM data in a hyperlinked form</li>")));
        QVERIFY(!html.contains(QStringLiteral("data a hyperlinked")));
    }
};

RM_TEST(TestPageScheme);
#include "tst_pagescheme.moc"
