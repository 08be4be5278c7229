/*
 * Loads pages in the main window's web view and checks what is displayed, what was requested and
 * which record is current afterwards. Pages use the myp scheme and thumbnails the thumb scheme;
 * both go through the window's network manager, where RequestLog listens for finished replies.
 * Loading is asynchronous, so a test waits for one load to finish before it starts the next or
 * looks at the page. The navigation tests compare the address, the document's current record and
 * the window's DisplayedPage, which have to agree after each step.
 */
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/mynetwork.h"
#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"
#include "settings/mainmenuitem.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebHistory>

#include <memory>

using namespace RmTest;

namespace {

// The address of a record's page.
QUrl recordPage(const QString &id)
{
    // Returned as a QUrl, so the same value serves for loading, for comparing with the view's
    // address and for counting in RequestLog.
    return QUrl(ScreenPageUrl(QStringLiteral("REC") +
                              EncodePageParams(MakePageParams(QStringLiteral("id"), id))));
}

// The links of the page on display: address and text.
QList<QPair<QString, QString>> links(QWebView *view)
{
    QList<QPair<QString, QString>> found;
    // The href is taken as written in the page, not resolved against its base, so callers can
    // compare it with the text that ScreenPageUrl gives.
    for (const QWebElement &anchor : view->page()->mainFrame()->findAllElements(QStringLiteral("a")))
        found.append(qMakePair(anchor.attribute(QStringLiteral("href")), anchor.toPlainText()));
    return found;
}

// Counts the in-program requests the window's manager answers, by path.
class RequestLog : public QObject
{
public:
    // Hears only replies that finish after it was made, so tests create it once the pages they do
    // not want to count have loaded. Passing this as the context ends the connection when the log
    // goes. No Q_OBJECT is needed, as the class has no signals or slots of its own.
    explicit RequestLog(CMainWindow &window)
    {
        connect(window.NetworkManager(), &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
            const QUrl url = reply->url();
            // Kept fully encoded, because tests look up the path of recordPage in the same form.
            // Callers count one path rather than the length of the list, as anything else
            // requested under the scheme lands here too.
            if (url.scheme() == QLatin1String("myp"))
                pages.append(url.path(QUrl::FullyEncoded));
            // Null for replies of another class, which are then passed over. The bytes are taken
            // while the signal is being handled, since a reply may be deleted soon after it.
            if (auto *memory = qobject_cast<CMyMemoryReply *>(reply)) {
                if (url.scheme() == QLatin1String("thumb"))
                    thumbs.append(memory->Content());
            }
        });
    }
    QStringList pages;
    QList<QByteArray> thumbs;
};

} // namespace

class TestBrowser : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageBoxRecorder> m_boxes;

private slots:
    void init()
    {
        // The state is reset before the recorder is made, and cleanup drops the recorder before
        // resetting again, so no reset happens while a recorder is in place.
        ResetProgramState();
        m_boxes = std::make_unique<MessageBoxRecorder>();
    }
    void cleanup()
    {
        m_boxes.reset();
        ResetProgramState();
    }

    void welcomePage()
    {
        CMainWindow window;
        // Nothing has asked for a page here: a new window loads the welcome page by itself.
        QVERIFY(WaitForLoad(window.WebView()));
        const QString text = PageText(window.WebView());
        QVERIFY(text.startsWith(QStringLiteral("Welcome to Rootmere")));
        QVERIFY(text.contains(QStringLiteral("To display any GEDCOM file choose Open GEDCOM from the File menu")));
        QVERIFY(text.contains(QStringLiteral("Rootmere is a product of Morvan Software Ltd.")));
        QVERIFY(links(window.WebView()).isEmpty());
    }

    // The sample's home page names every enabled main-menu entry by its
    // title and leads to each that has something to list; an entry with
    // nothing is greyed, not linked.
    void sampleHomePage()
    {
        CMainWindow window;
        // The welcome page has to finish first. Otherwise its end could be taken for that of the
        // sample, and the checks would read the wrong page.
        QVERIFY(WaitForLoad(window.WebView()));
        window.OpenSampleAction()->trigger();
        QVERIFY(WaitForLoad(window.WebView()));
        QWebView *view = window.WebView();
        QCOMPARE(view->title(), QStringLiteral("Sample"));
        QCOMPARE(view->url(), QUrl(ScreenPageUrl(QStringLiteral("index"))));

        const QList<QPair<QString, QString>> found = links(view);
        const QString text = PageText(view);
        int enabled = 0;
        int linked = 0;
        for (const CCmnStackElt *element : window.Document()->Settings().mainMenuItems.elements) {
            // Null for an element that is not a main menu item; such elements and disabled items
            // are left out of both counts.
            const CMainMenuItem *item = MainMenuItemOf(element);
            if (!item || !item->enabled)
                continue;
            ++enabled;
            // An entry counts as linked only if address and title occur together in one link.
            // Failing that, its title must at least stand in the page text.
            if (found.contains(qMakePair(ScreenPageUrl(item->id), item->title)))
                ++linked;
            else
                QVERIFY2(text.contains(item->title),
                         qPrintable(item->title));
        }
        // Without these two limits the loop would also pass on an empty menu, or on a page where
        // no entry is linked at all.
        QVERIFY(enabled > 10);
        QVERIFY(linked > 10);
    }

    // A person's page, reached by a link when a page on the way offers one
    // (by its address until then), names the person in the page head, and
    // the person becomes the current record.
    void personPage()
    {
        CMainWindow window;
        QWebView *view = window.WebView();
        // A fixed size gives the view a real area, so that the link can be scrolled into it and
        // hit by a mouse click.
        view->resize(1000, 800);
        QVERIFY(WaitForLoad(view));
        window.OpenSampleAction()->trigger();
        QVERIFY(WaitForLoad(view));

        QWebElement personLink;
        for (const QWebElement &anchor : view->page()->mainFrame()->findAllElements(QStringLiteral("a"))) {
            if (anchor.attribute(QStringLiteral("href")).startsWith(QStringLiteral("myp://myp/REC"))) {
                personLink = anchor;
                break;
            }
        }
        if (!personLink.isNull()) {
            // Link geometry is in page coordinates, the click in view coordinates. For a link at
            // (30, 1200) of 100 by 20, the scroll asked for is (20, 1190). If the page is no wider
            // than the view, x stays 0, so the position is read back rather than assumed: the
            // centre near (80, 1210) becomes about (80, 20).
            view->page()->mainFrame()->setScrollPosition(personLink.geometry().topLeft() - QPoint(10, 10));
            const QPoint centre = personLink.geometry().center() - view->page()->mainFrame()->scrollPosition();
            // Set up before the click, so that a load that ends quickly is not missed.
            QSignalSpy finished(view, &QWebView::loadFinished);
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre);
            QVERIFY(finished.wait(30000));
        } else {
            QVERIFY(LoadAndWait(view, recordPage(QStringLiteral("I1"))));
        }
        // Both routes end here: following the link or loading the address has to set the current
        // record, with no further call.
        CGedRec *person = window.Document()->currentRecord;
        QVERIFY(person);
        QCOMPARE(view->title(), QStringLiteral("Sample - ") + person->Title(0));
        QVERIFY(!person->Title(0).isEmpty());
    }

    // A picture beside the file comes to the page as a thumbnail of the
    // page builders' address, scaled by the program.
    void thumbnailBesideTheFile()
    {
        QTemporaryDir dir;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("photo.jpg")), "JPEG"));
        // The GEDCOM file lies in the same folder as the picture and names it without a path, so
        // the picture is found only relative to the file.
        const QString path = dir.filePath(QStringLiteral("photos.ged"));
        {
            // The inner block closes the file at its end, which writes out the buffered text
            // before the window opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Iris /Lens/\n1 OBJE\n2 FILE photo.jpg\n3 FORM jpg\n"
                       "2 TITL Portrait\n0 TRLR\n");
        }
        CMainWindow window;
        QWebView *view = window.WebView();
        QVERIFY(WaitForLoad(view));
        QVERIFY(window.OpenFile(path, 0));
        QVERIFY(WaitForLoad(view));
        RequestLog log(window);

        // The img element of the page builders, shown in a page of the scheme.
        CGedDocument *document = window.Document();
        // The 100 given here returns as the host part of the thumb address, and from there it
        // reaches the code that scales the picture.
        const QString image = document->RenderThumbnail(100, QStringLiteral("photo.jpg"), QStringLiteral("jpg"),
                                                        QStringLiteral("Portrait"), QString());
        QVERIFY(image.contains(QStringLiteral("thumb://100/")));
        QSignalSpy finished(view, &QWebView::loadFinished);
        // The base address makes this a page of the program's own scheme, as the pages with
        // thumbnails are.
        view->setHtml(CmnHtmlHtml(CmnHtmlBody(image)), QUrl(ScreenPageUrl(QStringLiteral("index"))));
        // setHtml may finish before or after it returns. wait() only sees signals still to come,
        // so the count is checked first; otherwise a load already finished would run into the 30
        // second limit.
        QVERIFY(finished.count() > 0 || finished.wait(30000));

        QCOMPARE(log.thumbs.size(), 1);
        // The buffer works on the array inside the log and does not copy it, so the log must
        // outlive the reader.
        QBuffer buffer(&log.thumbs.first());
        buffer.open(QIODevice::ReadOnly);
        // The size is read from the delivered bytes, which shows that the picture itself was
        // scaled and not just drawn smaller. 400 by 300 at a width of 100 gives a height of 300 *
        // 100 / 400 = 75.
        QCOMPARE(QImageReader(&buffer).size(), QSize(100, 75));
        const QWebElement img = view->page()->mainFrame()->findFirstElement(QStringLiteral("img"));
        QCOMPARE(img.geometry().size(), QSize(100, 75));
    }

    // Back asks for the page again, and its record is the current one again.
    void backRequestsAgain()
    {
        CMainWindow window;
        QWebView *view = window.WebView();
        QVERIFY(WaitForLoad(view));
        QVERIFY(window.OpenFile(dataPath(QStringLiteral("app/family.ged")), 0));
        QVERIFY(WaitForLoad(view));
        RequestLog log(window);
        CGedDocument *document = window.Document();

        QVERIFY(LoadAndWait(view, recordPage(QStringLiteral("I1"))));
        QVERIFY(LoadAndWait(view, recordPage(QStringLiteral("I3"))));
        QCOMPARE(document->currentRecord, document->FindRecord(QStringLiteral("I3"), 0));
        QCOMPARE(window.DisplayedPage().record, document->FindRecord(QStringLiteral("I3"), 0));

        // One spy serves both steps, because each wait() returns at the next signal after it is
        // called.
        QSignalSpy finished(view, &QWebView::loadFinished);
        view->back();
        QVERIFY(finished.wait(30000));
        QCOMPARE(view->url(), recordPage(QStringLiteral("I1")));
        // One request from the first visit and one from Back. A page brought back from a cache
        // would leave the count at 1, and the current record would not follow.
        QCOMPARE(log.pages.count(recordPage(QStringLiteral("I1")).path(QUrl::FullyEncoded)), 2);
        QCOMPARE(document->currentRecord, document->FindRecord(QStringLiteral("I1"), 0));
        // The window reads the record on display from the address shown.
        QCOMPARE(window.DisplayedPage().record, document->FindRecord(QStringLiteral("I1"), 0));

        view->forward();
        QVERIFY(finished.wait(30000));
        QCOMPARE(log.pages.count(recordPage(QStringLiteral("I3")).path(QUrl::FullyEncoded)), 2);
        QCOMPARE(document->currentRecord, document->FindRecord(QStringLiteral("I3"), 0));
        QCOMPARE(window.DisplayedPage().record, document->FindRecord(QStringLiteral("I3"), 0));
    }

    // Back and Forward through three pages of the sample: each is asked
    // for again, and the record on display is the current record.
    void backAndForwardThroughThree()
    {
        CMainWindow window;
        QWebView *view = window.WebView();
        QVERIFY(WaitForLoad(view));
        window.OpenSampleAction()->trigger();
        QVERIFY(WaitForLoad(view));
        CGedDocument *document = window.Document();
        RequestLog log(window);
        // Takes the first three records whose Title(0) is not "?". The size check after the loop
        // matters because the steps below use indexes 0 to 2.
        QList<CGedRec *> records;
        for (CGedRec *record : document->Records()) {
            if (record->Title(0) != QLatin1String("?"))
                records.append(record);
            if (records.size() == 3)
                break;
        }
        QCOMPARE(records.size(), 3);
        QList<QUrl> addresses;
        for (CGedRec *record : qAsConst(records)) {
            addresses.append(recordPage(record->Xref()));
            QVERIFY(LoadAndWait(view, addresses.last()));
            QCOMPARE(document->currentRecord, record);
        }
        const auto requests = [&log](const QUrl &address) {
            return log.pages.count(address.path(QUrl::FullyEncoded));
        };
        // Which page each step shows, and how often it has been asked for then.
        const struct
        {
            bool back;
            int shown;
            int requested;
        } steps[] = {{true, 1, 2}, {true, 0, 2}, {false, 1, 3}, {false, 2, 2}};
        for (const auto &step : steps) {
            // A new spy for each step, so that its first entry belongs to this step. The argument
            // of loadFinished tells whether the load succeeded.
            QSignalSpy finished(view, &QWebView::loadFinished);
            if (step.back)
                view->back();
            else
                view->forward();
            QVERIFY(finished.wait(30000));
            QVERIFY(finished.first().first().toBool());
            QCOMPARE(view->url(), addresses.at(step.shown));
            QCOMPARE(requests(addresses.at(step.shown)), step.requested);
            QCOMPARE(document->currentRecord, records.at(step.shown));
            QCOMPARE(window.DisplayedPage().record, records.at(step.shown));
            QCOMPARE(view->title(), QStringLiteral("Sample - ") + records.at(step.shown)->Title(0));
        }
    }

    // Scripts do not run in the page view, whatever a page holds.
    void scriptsDoNotRun()
    {
        CMainWindow window;
        QWebView *view = window.WebView();
        QVERIFY(WaitForLoad(view));
        QSignalSpy finished(view, &QWebView::loadFinished);
        // One script would change the title and the other the paragraph, so a script that ran in
        // the head or in the body would be noticed.
        view->setHtml(QStringLiteral("<html><head><title>Before</title>"
                                     "<script>document.title = 'After';</script></head>"
                                     "<body><p id='p'>Unchanged</p>"
                                     "<script>document.getElementById('p').innerHTML = 'Changed';</script>"
                                     "</body></html>"),
                      QUrl(ScreenPageUrl(QStringLiteral("index"))));
        QVERIFY(finished.count() > 0 || finished.wait(30000));
        QCOMPARE(view->title(), QStringLiteral("Before"));
        QCOMPARE(PageText(view).trimmed(), QStringLiteral("Unchanged"));
        // Code handed in from the program's side is not run either: the result is an invalid
        // QVariant instead of 2.
        QCOMPARE(view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("1 + 1")), QVariant());
    }
};

RM_TEST(TestBrowser);
#include "tst_browser.moc"
