// Every page of the built-in sample in the real page view, reached through
// the program's own scheme and network access manager as a user reaches it.
// A test of its own: a thousand pages in the engine take their time.
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/mynetwork.h"
#include "model/geddocument.h"
#include "tests/support/pagesupport.h"

#include <QImage>
#include <QWebElement>
#include <QWebSettings>

#include <memory>

using namespace RmTest;

class TestSamplePages : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageBoxRecorder> m_boxes;

private slots:
    void init()
    {
        ResetProgramState();
        m_boxes = std::make_unique<MessageBoxRecorder>();
    }
    void cleanup()
    {
        m_boxes.reset();
        ResetProgramState();
    }

    // Every page of the sample, shown by the real engine through the
    // program's scheme: each load finishes, every picture it asks for (its
    // img elements and the style sheet's tab images) arrives and decodes,
    // and scripts stay off throughout.
    void everySamplePage()
    {
        CMainWindow window;
        QWebView *view = window.WebView();
        view->resize(1000, 800);
        QVERIFY(WaitForLoad(view));
        window.OpenSampleAction()->trigger();
        QVERIFY(WaitForLoad(view));
        CGedDocument *document = window.Document();
        QVERIFY(document);
        const QStringList paths = CrawlPaths(*document);
        QVERIFY(paths.size() > 50);

        // Every answer the manager gives while the pages load: pictures are
        // the ones that are not pages.
        QStringList failures;
        QSet<QUrl> pictures;
        const auto logReply = [&](QNetworkReply *reply) {
            if (reply->error() != QNetworkReply::NoError)
                failures.append(reply->url().toString() + QStringLiteral(": ") + reply->errorString());
            else if (reply->url().scheme() != QLatin1String("myp"))
                pictures.insert(reply->url());
        };
        const QMetaObject::Connection logging =
            connect(window.NetworkManager(), &QNetworkAccessManager::finished, this, logReply);
        QSet<QUrl> imageElements;
        for (const QString &path : paths) {
            const QUrl address(QStringLiteral("myp://myp") + path);
            if (!LoadAndWait(view, address)) {
                failures.append(path + QStringLiteral(": the load failed"));
                continue;
            }
            QCOMPARE(view->url(), address);
            QVERIFY(!view->title().isEmpty());
            const QWebFrame *frame = view->page()->mainFrame();
            for (const QWebElement &image : frame->findAllElements(QStringLiteral("img")))
                imageElements.insert(frame->baseUrl().resolved(QUrl(image.attribute(QStringLiteral("src")))));
            QVERIFY(!view->settings()->testAttribute(QWebSettings::JavascriptEnabled));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 40).join(QLatin1Char('\n'))));
        QCOMPARE(view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("1 + 1")), QVariant());
        disconnect(logging);

        // Every img element's picture was asked for, and each picture, asked
        // for again through the same manager, decodes.
        for (const QUrl &image : qAsConst(imageElements))
            QVERIFY2(pictures.contains(image), qPrintable(image.toString()));
        bool compiledIn = false;
        for (const QUrl &picture : qAsConst(pictures)) {
            compiledIn = compiledIn || picture.scheme() == QLatin1String("qrc");
            std::unique_ptr<QNetworkReply> reply(window.NetworkManager()->get(QNetworkRequest(picture)));
            if (!reply->isFinished()) {
                QSignalSpy finished(reply.get(), &QNetworkReply::finished);
                QVERIFY2(finished.wait(30000), qPrintable(picture.toString()));
            }
            const QByteArray bytes = reply->readAll();
            QVERIFY2(!QImage::fromData(bytes).isNull(), qPrintable(picture.toString()));
        }
        // The sample's pictures are compiled in.
        QVERIFY(compiledIn);
    }
};

RM_TEST(TestSamplePages);
#include "tst_samplepages.moc"
