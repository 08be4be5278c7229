/*
 * Drives a real CMainWindow through OpenFile, its menu actions and its signals, and checks what
 * follows in the document, the titles, the settings store and the web view. ResetProgramState runs
 * before and after each test, so a test writes the settings it depends on before it creates its
 * window. The helpers in the unnamed namespace read the store back, or work out expected tags from
 * the document's own family links. Pages load through the event loop, so tests that look at a
 * page's address, history or text wait for the load first, while the document and the stored
 * values can be checked as soon as OpenFile returns. A MessageBoxRecorder collects the message
 * boxes, both to check their text and to show that none came up.
 */
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/mynetwork.h"
#include "foundation/cmnappdescriptor.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedreferencelist.h"
#include "pages/gedpageaddress.h"

#include <QApplication>
#include <QMenu>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWebHistory>
#include <QWebSettings>
#include <QWindow>

#include <memory>

using namespace RmTest;

namespace {

// Counts its own deletions and the queries it answers.
class CountingProxyFactory : public QNetworkProxyFactory
{
public:
    // The counts live in the test, not in the factory, because the deletion count is read after
    // the factory is gone. Both integers must outlive the factory.
    explicit CountingProxyFactory(int *deleted, int *queried) : m_deleted(deleted), m_queried(queried) {}
    ~CountingProxyFactory() override { ++*m_deleted; }
    // Gives the same answer to any query; the host name lets the test recognise that the answer
    // came from this factory.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &) override
    {
        ++*m_queried;
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example"), 3128)};
    }

private:
    int *m_deleted;
    int *m_queried;
};

// Every key of the store, with its value as text.
QMap<QString, QString> storedKeys()
{
    // allKeys() also lists the keys inside groups, with the group in front, such as
    // "ancestors/gens", so one flat map covers the whole store.
    QSettings settings;
    QMap<QString, QString> keys;
    // Values are compared as text, so a number 5 and the string "5" count as equal. That allows
    // for stores that hand numbers back as strings.
    for (const QString &key : settings.allKeys())
        keys.insert(key, settings.value(key).toString());
    return keys;
}

QStringList storedGroups()
{
    // childGroups() gives the top level only. Sorting makes the comparison independent of the
    // order in which the store lists its groups.
    QStringList groups = QSettings().childGroups();
    groups.sort();
    return groups;
}

QStringList storedRecentFiles()
{
    // A missing key gives an empty list, and a store that hands a single entry back as a plain
    // string still gives a list of one.
    return QSettings().value(QStringLiteral("mainwindow/mru")).toStringList();
}

// The individuals the sample tags: three generations of I1's descendants,
// with the partners of everyone but the last generation.
QStringList expectedSampleTags(CGedDocument &document)
{
    // A set, because the same person can be reached through more than one family but is expected
    // once.
    QSet<QString> tags;
    // The cast is unchecked and the loop below dereferences the result, so the document must hold
    // an individual I1.
    QList<CGedIndiRec *> generation{static_cast<CGedIndiRec *>(document.FindRecord(QStringLiteral("I1"), 4))};
    // Pass 0 takes I1 and adds the partners and children; pass 1 takes the children and adds their
    // partners and the grandchildren; pass 2 takes the grandchildren and adds their partners and
    // the great-grandchildren. The loop ends there, so partners of great-grandchildren are not
    // looked up.
    for (int depth = 0; depth < 3; ++depth) {
        QList<CGedIndiRec *> next;
        for (CGedIndiRec *person : qAsConst(generation)) {
            for (const CGedSpouseFamilyEntry &entry : person->SpouseFamilyLinks()) {
                for (CGedIndiRec *partner : {entry.first->Husband(), entry.first->Wife()}) {
                    // One of the two spouses is the person at hand, and a family may lack the
                    // other, which gives a null pointer.
                    if (partner && partner != person)
                        tags.insert(partner->Xref());
                }
                for (CGedIndiRec *child : entry.first->Children()) {
                    // A child met twice lands twice in the next generation; that only repeats
                    // work, since the set drops the second tag.
                    tags.insert(child->Xref());
                    next.append(child);
                }
            }
        }
        generation = next;
    }
    // A QSet has no dependable order, so the list is sorted to compare with that of sortedTags().
    QStringList sorted = tags.values();
    sorted.sort();
    return sorted;
}

QStringList sortedTags(const CGedDocument &document)
{
    QStringList tags = document.TaggedRecordIds();
    tags.sort();
    return tags;
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared; a slot whose name ends in _data
// supplies the rows for the slot without that ending. The moc output is included at the end
// because a class with Q_OBJECT is defined in a .cpp file.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // data-driven one. cleanup() also runs after a failed check, so a test that stops halfway does
    // not pass its state on.
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    void construction()
    {
        CMainWindow window;
        CMyWebView *view = window.WebView();
        QCOMPARE(view->objectName(), QStringLiteral("webView"));
        QCOMPARE(window.centralWidget(), view);
        // The window owns the view, and the network manager below, through Qt's parent relation,
        // so both go when the window goes.
        QCOMPARE(view->parent(), &window);
        QVERIFY(!view->settings()->testAttribute(QWebSettings::JavascriptEnabled));
        QVERIFY(!view->settings()->testAttribute(QWebSettings::PluginsEnabled));
        // This setting belongs to the whole process, not to this view. With zero pages kept, going
        // back asks for the page again instead of restoring one as it looked before.
        QCOMPARE(QWebSettings::maximumPagesInCache(), 0);
        // The view has to load through the window's own manager, since Qt's standard one does not
        // know the myp scheme of the program's pages.
        QCOMPARE(view->page()->networkAccessManager(), window.NetworkManager());
        QCOMPARE(window.NetworkManager()->parent(), &window);

        // The toolbar holds the page's own Back and Forward actions, not copies, so their enabled
        // state follows the view's history without further code.
        QToolBar *navigation = window.NavigationToolBar();
        QCOMPARE(navigation->windowTitle(), QStringLiteral("Navigation"));
        QCOMPARE(navigation->actions(),
                 (QList<QAction *>{view->pageAction(QWebPage::Back), view->pageAction(QWebPage::Forward)}));

        // No window state stored: the first start shows the window maximised.
        QVERIFY(window.isMaximized());
        QCOMPARE(window.windowTitle(), QStringLiteral("Rootmere"));
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(!window.HasDocument());
        QVERIFY(!window.PrintAction()->isEnabled());
        QVERIFY(!window.PrintPreviewAction()->isEnabled());
        QVERIFY(window.OpenSampleAction()->isEnabled());

        // The constructor only starts loading the welcome page; it arrives through the event loop,
        // so its text and address can be checked only after this wait.
        QVERIFY(WaitForLoad(view));
        QVERIFY(PageText(view).contains(QStringLiteral("Welcome to Rootmere")));
        QCOMPARE(view->url(), QUrl(ScreenPageUrl(QStringLiteral("index"))));
        // Override cursors form a stack for the whole application, so one left behind after the
        // load would stay on screen for good.
        QVERIFY(!QApplication::overrideCursor());
    }

    // The window's factory list of home-page entries exists from
    // construction, is reorderable, and is the starting point of the live
    // list.
    void defaultMainMenuItems()
    {
        CMainWindow window;
        const CCmnStackEltList &defaults = window.ProgramSettings().defaultMainMenuItems;
        const CCmnStackEltList &live = window.ProgramSettings().mainMenuItems;
        // The count is fixed here, for the live list below and for the stored items in
        // settingsRoundTrip(), so a new default item means changing all three places.
        QCOMPARE(defaults.size(), 22);
        QVERIFY(defaults.reorderable);
        QCOMPARE(live.size(), 22);
        for (int i = 0; i < defaults.size(); ++i)
            QCOMPARE(live.elements.at(i)->key, defaults.elements.at(i)->key);
    }

    void fileMenu()
    {
        CMainWindow window;
        QStringList texts;
        for (const QAction *action : window.FileMenu()->actions()) {
            // Separators become "-" and hidden actions are left out, so the comparison covers the
            // order, the grouping and the mnemonics of what a user sees.
            if (action->isVisible())
                texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        QCOMPARE(texts, (QStringList{QStringLiteral("&Open GEDCOM..."), QStringLiteral("Open Sample GEDCOM"),
                                     QStringLiteral("-"), QStringLiteral("Export &GEDCOM..."),
                                     QStringLiteral("Export &Text File (CSV)..."), QStringLiteral("Export &Web Site..."),
                                     QStringLiteral("-"), QStringLiteral("&Print..."),
                                     QStringLiteral("P&rint Preview..."), QStringLiteral("-"),
                                     QStringLiteral("Preferences..."), QStringLiteral("-"), QStringLiteral("Exit")}));
        QCOMPARE(window.OpenSampleAction()->statusTip(), QStringLiteral("Views a sample (inbuilt) GEDCOM file"));
        QCOMPARE(window.ExtraOpenActions().size(), 1);
        // The entry refers to the same QAction as the menu, so both start the same command; only
        // the wording of choiceText is its own.
        QCOMPARE(window.ExtraOpenActions().first().action, window.OpenSampleAction());
        QCOMPARE(window.ExtraOpenActions().first().choiceText, QStringLiteral("Open a sample (inbuilt) GEDCOM file"));
    }

    // The new manager uses the old one's jar and proxy factory; each object
    // is deleted once, with the new manager.
    void managerTakesOverCookieJarAndProxy()
    {
        int deleted = 0;
        int queried = 0;
        auto *previous = new QNetworkAccessManager;
        // A QPointer turns null when its object is deleted, so the last check on the jar can be
        // made without touching freed memory.
        QPointer<QNetworkCookieJar> jar = previous->cookieJar();
        previous->setProxyFactory(new CountingProxyFactory(&deleted, &queried));
        {
            // The inner block ends the manager's life at a known point, so that the counts can be
            // read before and after it.
            CMyNetworkAccessManager manager(previous, nullptr);
            QCOMPARE(manager.cookieJar(), jar.data());
            QVERIFY(manager.proxyFactory());
            const QList<QNetworkProxy> proxies =
                manager.proxyFactory()->queryProxy(QNetworkProxyQuery(QUrl(QStringLiteral("http://example.org/"))));
            // One query counted here shows that the manager asked the very factory given to the
            // old one, not a default that happens to answer.
            QCOMPARE(queried, 1);
            QCOMPARE(proxies.value(0).hostName(), QStringLiteral("proxy.example"));
            // Still zero: the factory has survived the change of manager. The 1 after the block
            // then shows that it was deleted there, once; 0 would mean a leak and 2 a second
            // owner.
            QCOMPARE(deleted, 0);
        }
        QCOMPARE(deleted, 1);
        QVERIFY(jar.isNull());

        // A plain proxy travels as a value.
        QNetworkAccessManager plain;
        // proxy() returns a QNetworkProxy by value, so the setting can be passed from one manager
        // to another with no question of who deletes it.
        plain.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("socks.example"), 1080));
        auto *plainPrevious = new QNetworkAccessManager;
        plainPrevious->setProxy(plain.proxy());
        CMyNetworkAccessManager second(plainPrevious, nullptr);
        QCOMPARE(second.proxy().hostName(), QStringLiteral("socks.example"));
        // This proxy was set directly, so there is no factory to take over and the new manager
        // must be without one.
        QVERIFY(!second.proxyFactory());
    }

    // A first start writes every group whose record holds values; storing
    // what was loaded gives back exactly what was stored.
    void settingsRoundTrip()
    {
        {
            // The window is destroyed before the store is read. The list of groups that follows is
            // exact and sorted, so a group added to the settings needs its entry there.
            CMainWindow window;
            window.StoreSettings();
        }
        // "miscadvsettings" holds nothing.
        QCOMPARE(storedGroups(),
                 (QStringList{QStringLiteral("ancestors"), QStringLiteral("colourscheme"),
                              QStringLiteral("descchartsettings"), QStringLiteral("descendants"),
                              QStringLiteral("exportcsvfields"), QStringLiteral("exportcsvformat"),
                              QStringLiteral("exportgedcomfields"), QStringLiteral("exportgedcomformat"),
                              QStringLiteral("exportindividuals"), QStringLiteral("exportwebfields"),
                              QStringLiteral("exportweboptions"),
                              QStringLiteral("famchronsettings"), QStringLiteral("familychartsettings"),
                              QStringLiteral("globalrecordtabs"), QStringLiteral("indichronsettings"),
                              QStringLiteral("mainmenuitems"), QStringLiteral("misccolours"),
                              QStringLiteral("miscsettings"), QStringLiteral("miscstyles"),
                              QStringLiteral("multimedialinkstyles"), QStringLiteral("notestructurestyles"),
                              QStringLiteral("pedchartsettings"), QStringLiteral("sourcecitationstyles")}));
        // The live main-menu list is the 22 default items.
        {
            // Each menu item is stored in a child group of its own, so counting the child groups
            // counts the items.
            QSettings settings;
            settings.beginGroup(QStringLiteral("mainmenuitems"));
            QCOMPARE(settings.childGroups().size(), 22);
        }

        // Values other than the defaults in several groups.
        {
            // Written before the window below is created, because it reads the store during
            // construction. Each value must be one the window accepts as it stands: a value it
            // corrected on loading would be stored differently and fail the final comparison.
            QSettings settings;
            settings.setValue(QStringLiteral("ancestors/gens"), 5);
            settings.setValue(QStringLiteral("colourscheme/id"), QStringLiteral("SLATE"));
            settings.setValue(QStringLiteral("miscsettings/largethumbnailpixelextent"), 321);
            settings.setValue(QStringLiteral("notestructurestyles/kindrecordlevel"), 0);
            settings.setValue(QStringLiteral("exportweboptions/extn"), QStringLiteral(".html"));
            settings.setValue(QStringLiteral("exportgedcomformat/codec"), QString());
            settings.setValue(QStringLiteral("exportindividuals/privatizebornonorafterdate"),
                              QStringLiteral("3 Apr 1921"));
            settings.setValue(QStringLiteral("exportcsvfields/col_pod"), true);
            settings.setValue(QStringLiteral("exportcsvformat/codec"), QString());
            settings.setValue(QStringLiteral("exportcsvformat/quote"), QChar('"'));
            settings.setValue(QStringLiteral("exportwebfields/events"), 0);
            settings.setValue(QStringLiteral("exportweboptions/webexporteidtype"), QStringLiteral("XREFID"));
            settings.setValue(QStringLiteral("globalrecordtabs/flags"), 1u);
        }
        // Taken before the window exists, so the snapshot holds what was put in the store and
        // nothing the window may have changed.
        const QMap<QString, QString> before = storedKeys();
        CMainWindow window;
        // Emptying the store leaves the window's own memory as the only source. Without this step
        // a key that StoreSettings() forgot would still be there from before, and the test would
        // pass wrongly.
        QSettings().clear();
        window.StoreSettings();
        QCOMPARE(storedKeys(), before);
    }

    void applyDisplaySettings()
    {
        // These two values differ from what a reset store gives, and they must be in the store
        // before the window is built, since it hands its loaded settings on to the document.
        QSettings().setValue(QStringLiteral("colourscheme/id"), QStringLiteral("DESERT"));
        QSettings().setValue(QStringLiteral("miscstyles/gallerycolumns"), 7);
        CMainWindow window;
        window.ApplyDisplaySettings(); // no document: nothing to do, nothing breaks
        QVERIFY(!window.Document());

        MessageBoxRecorder boxes;
        QVERIFY(window.OpenFile(dataPath(QStringLiteral("app/family.ged")), 0));
        CGedDocument *document = window.Document();
        QCOMPARE(document->Settings().colorScheme.id, QStringLiteral("DESERT"));
        QCOMPARE(document->Settings().miscStyles.galleryColumns, 7);
        QCOMPARE(document->Settings().mainMenuItems.size(), window.ProgramSettings().mainMenuItems.size());
        // The sizes agree but the first elements differ, so the document has menu items of its own
        // and does not share those of the program settings.
        QVERIFY(document->Settings().mainMenuItems.at(0) != window.ProgramSettings().mainMenuItems.at(0));

        // Applying again resets what the document derived, though nothing
        // changed.
        document->CrossReferences();
        // Makes sure the list was built by the call to CrossReferences(); otherwise the null after
        // ApplyDisplaySettings() would say nothing.
        QVERIFY(document->referenceList);
        window.ApplyDisplaySettings();
        QVERIFY(!document->referenceList);
        QVERIFY(!document->Settings().isBuiltInSample);

        // The parts of the snapshot that belong to the file, its reports and
        // whether it is the sample, outlive a new snapshot.
        QVERIFY(window.OpenFile(SamplePath(), 1));
        // Opening the sample replaced the document, so the pointer is fetched again. The sample
        // goes in with 1 where the ordinary file goes in with 0, and isBuiltInSample differs
        // accordingly.
        document = window.Document();
        QVERIFY(document->Settings().isBuiltInSample);
        // The same count is checked again after ApplyDisplaySettings(), together with the sample
        // flag; a snapshot copied over whole from the program settings would lose both.
        QCOMPARE(document->Settings().reports.size(), 11);
        QCOMPARE(document->Settings().miscStyles.galleryColumns, 7);
        window.ApplyDisplaySettings();
        QVERIFY(document->Settings().isBuiltInSample);
        QCOMPARE(document->Settings().reports.size(), 11);
        QVERIFY(boxes.boxes.isEmpty());
    }

    void failedOpenChangesNothing()
    {
        CMainWindow window;
        // Lets the welcome page finish first, so that the next wait is for the home page of the
        // file and not for this one.
        QVERIFY(WaitForLoad(window.WebView()));
        MessageBoxRecorder boxes;
        const QString good = dataPath(QStringLiteral("app/family.ged"));
        QVERIFY(window.OpenFile(good, 0));
        QVERIFY(WaitForLoad(window.WebView()));
        // The state after a good open is the yardstick: document, titles and page must all be the
        // same after the two failures.
        CGedDocument *document = window.Document();
        const QString title = window.windowTitle();
        const QString filePath = window.windowFilePath();
        const QString page = PageHtml(window.WebView());

        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.ged"));
        {
            // The block closes the file, which writes out its buffer, before OpenFile() reads it.
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no GEDCOM here\n");
        }
        // Two ways to fail: a file that can be read but has no GEDCOM header, and one that does
        // not exist. Both must leave the same state behind.
        for (const QString &path : {broken, dir.filePath(QStringLiteral("missing.ged"))}) {
            QVERIFY(!window.OpenFile(path, 0));
            // Compares the pointers, not the contents: the open document has to stay in place, not
            // be closed and read again.
            QCOMPARE(window.Document(), document);
            QCOMPARE(window.windowTitle(), title);
            QCOMPARE(window.windowFilePath(), filePath);
            // The failed path must not enter the recent files, and the reports and tags must still
            // belong to the good file, or later changes would be kept under the wrong name.
            QCOMPARE(storedRecentFiles(), QStringList{good});
            QCOMPARE(window.Reports().ReportsFileName(), good);
            QCOMPARE(window.Tags().TagsFileName(), good);
        }
        // One box for each failed path; the good open before the loop added none.
        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Rootmere"));
        QCOMPARE(boxes.boxes.at(0).icon, QMessageBox::Warning);
        // Each names the file and says what went wrong.
        QCOMPARE(boxes.boxes.at(0).text,
                 QStringLiteral("<p>%1</p><p>Missing GEDCOM header</p>").arg(QDir::toNativeSeparators(broken)));
        const QString missing = QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing.ged")));
        // Only the start is compared, up to the comma; what follows is left open. The whole text
        // goes into the failure message, so a mismatch can be read off the test log.
        QVERIFY2(boxes.boxes.at(1).text.startsWith(QStringLiteral("<p>%1</p><p>Unable to open file, ").arg(missing)),
                 qPrintable(boxes.boxes.at(1).text));
        // No page was requested: the view still shows the file's home page.
        QCOMPARE(PageHtml(window.WebView()), page);
        // An open that fails has to take back its wait cursor just as a successful one does.
        QVERIFY(!QApplication::overrideCursor());
    }

    void openFile()
    {
        CMainWindow window;
        MessageBoxRecorder boxes;
        const QString path = dataPath(QStringLiteral("app/family.ged"));
        QVERIFY(window.OpenFile(path, 0));
        QVERIFY(window.HasDocument());
        QVERIFY(!window.Document()->Settings().isBuiltInSample);
        // The path enters the recent files, the window, the reports and the tags alike;
        // openSample() checks the opposite case.
        QCOMPARE(storedRecentFiles(), QStringList{path});
        QCOMPARE(window.windowFilePath(), path);
        QCOMPARE(window.Reports().ReportsFileName(), path);
        QCOMPARE(window.Tags().TagsFileName(), path);
        QVERIFY(!window.Document()->HasTaggedRecords());
        // Both print actions start out disabled, as construction() shows, and are enabled once a
        // document is open.
        QVERIFY(window.PrintAction()->isEnabled());
        QVERIFY(window.PrintPreviewAction()->isEnabled());
        QVERIFY(boxes.boxes.isEmpty());
    }

    void openSample()
    {
        CMainWindow window;
        MessageBoxRecorder boxes;
        // An ordinary file comes first, so that the recent files, the reports and the tags hold
        // its path when the sample opens. Otherwise the checks below could not tell "left alone"
        // or "cleared" from "never set".
        const QString earlier = dataPath(QStringLiteral("app/family.ged"));
        QVERIFY(window.OpenFile(earlier, 0));
        window.OpenSampleAction()->trigger();

        CGedDocument *document = window.Document();
        QVERIFY(document->Settings().isBuiltInSample);
        QCOMPARE(document->Title(), QStringLiteral("Sample"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Rootmere - Sample"));
        // The sample is not a file of the user's, so the recent files still list just the earlier
        // one.
        QCOMPARE(storedRecentFiles(), QStringList{earlier});
        // Both names are emptied, not left at the earlier path, so that nothing made for the
        // sample is filed under that file.
        QVERIFY(window.Reports().ReportsFileName().isEmpty());
        QVERIFY(window.Tags().TagsFileName().isEmpty());

        const QStringList tags = sortedTags(*document);
        // Guards the comparison below, which two empty lists would pass.
        QVERIFY(!tags.isEmpty());
        QVERIFY(!tags.contains(QStringLiteral("I1")));
        // The expected list comes from the family links of the document itself, so the sample may
        // gain or lose people without a change here, as long as I1 remains the starting point.
        QCOMPARE(tags, expectedSampleTags(*document));
        QVERIFY(boxes.boxes.isEmpty());
    }

    // The title bar names the file however it was opened again: the same
    // file once more, from the recent files, or after the sample.
    void titleNamesTheFile_data()
    {
        // The value picks the branch in the test: "again" and "recent" are compared by name, and
        // "sample" falls to the else branch.
        QTest::addColumn<QString>("how");
        QTest::newRow("opened again") << "again";
        QTest::newRow("from the recent files") << "recent";
        QTest::newRow("after the sample") << "sample";
    }
    void titleNamesTheFile()
    {
        QFETCH(QString, how);
        CMainWindow window;
        window.winId(); // a native window, so the platform has a title to show
        QVERIFY(window.windowHandle());
        MessageBoxRecorder boxes;
        const QString path = dataPath(QStringLiteral("app/family.ged"));
        QVERIFY(window.OpenFile(path, 0));
        // Reads the title of the native window, not windowTitle(). Qt lets an explicit window
        // title take precedence over the name it derives from windowFilePath, so a title left over
        // from the sample would hide the file name.
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("family.ged"));
        if (how == QLatin1String("again")) {
            QVERIFY(window.OpenFile(path, 0));
        } else if (how == QLatin1String("recent")) {
            // trigger() does nothing on a disabled action, and this entry exists only as long as
            // the first open was recorded, so the entry is checked before it is used.
            QVERIFY(window.RecentFileAction(0)->isVisible());
            window.RecentFileAction(0)->trigger();
        } else {
            window.OpenSampleAction()->trigger();
            QCOMPARE(window.windowHandle()->title(), QStringLiteral("Rootmere - Sample"));
            // Entry 0 is still family.ged, because opening the sample leaves the recent files as
            // they were.
            window.RecentFileAction(0)->trigger();
        }
        QCOMPARE(window.Document()->Settings().isBuiltInSample, false);
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("family.ged"));
        QCOMPARE(window.windowFilePath(), path);
        QVERIFY(boxes.boxes.isEmpty());
    }

    // Warnings are shown once the home page has been asked for.
    void warningsAfterTheHomePage()
    {
        CMainWindow window;
        QVERIFY(WaitForLoad(window.WebView()));
        MessageBoxRecorder boxes;
        QUrl requested;
        CGedDocument *documentAtBox = nullptr;
        // Runs while the box is being shown, that is, inside OpenFile(), so it records the
        // window's state at that moment and not the state after the call.
        boxes.onShow = [&](QMessageBox &) {
            // requestedUrl() gives the address asked for even while the page is still on its way;
            // the view's url() changes only when the page comes in.
            requested = window.WebView()->page()->mainFrame()->requestedUrl();
            documentAtBox = window.Document();
        };
        QVERIFY(window.OpenFile(dataPath(QStringLiteral("app/duplicates.ged")), 0));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("File contains 1 duplicate records"));
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Rootmere"));
        QCOMPARE(requested, QUrl(ScreenPageUrl(QStringLiteral("index"))));
        // The new document is already in place when the warning appears, so whatever the user does
        // with the box, the file stays open.
        QCOMPARE(documentAtBox, window.Document());
    }

    // Opening a file starts a new history once its home page is in.
    void historyClearedAfterOpen()
    {
        CMainWindow window;
        QWebView *view = window.WebView();
        MessageBoxRecorder boxes;
        const QString path = dataPath(QStringLiteral("app/family.ged"));
        // Opened while the welcome page may still be on its way.
        QVERIFY(window.OpenFile(path, 0));
        QVERIFY(WaitForLoad(view));
        // The first wait may have ended with a load other than the home page. The second is made
        // only then, since waiting after the home page is in would be for a load that never comes.
        if (view->url() != QUrl(ScreenPageUrl(QStringLiteral("index"))))
            QVERIFY(WaitForLoad(view));
        QVERIFY(!view->history()->canGoBack());

        // Visits a second page so that there is a history to clear; without it the checks after
        // the next open would hold in any case.
        QVERIFY(LoadAndWait(view, QUrl(ScreenPageUrl(QStringLiteral("GEDCOMTEXT")))));
        QVERIFY(view->history()->canGoBack());
        QVERIFY(window.OpenFile(path, 0));
        QVERIFY(WaitForLoad(view));
        QVERIFY(!view->history()->canGoBack());
        // The toolbar shows this same action, so the button has to go grey along with the emptied
        // history.
        QVERIFY(!view->pageAction(QWebPage::Back)->isEnabled());
        QCOMPARE(view->url(), QUrl(ScreenPageUrl(QStringLiteral("index"))));
        QVERIFY(!QApplication::overrideCursor());
    }

    void refreshCurrentPage_data()
    {
        // The page is shown first, then RefreshCurrentPage() is called with toIndex. Only a record
        // page whose tab is still offered is loaded again, and only with toIndex false; the other
        // rows end on the home page.
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("toIndex");
        QTest::addColumn<bool>("reloads"); // else the home page follows
        QTest::newRow("another page") << "GEDCOMTEXT" << false << false;
        QTest::newRow("another page, to the index") << "GEDCOMTEXT" << true << false;
        QTest::newRow("record page") << "REC_bid_I1_tab_overview_" << false << true;
        // With no tab in the address there is none that could have been withdrawn, so the page is
        // loaded again under the same short address.
        QTest::newRow("record page, no tab parameter") << "REC_bid_I1_" << false << true;
        QTest::newRow("record page, to the index") << "REC_bid_I1_tab_overview_" << true << false;
        // The factory choice of tabs leaves the GEDCOM text off.
        QTest::newRow("a tab no longer offered") << "REC_bid_I1_tab_gedcomtext_" << false << false;
    }
    void refreshCurrentPage()
    {
        QFETCH(QString, page);
        QFETCH(bool, toIndex);
        QFETCH(bool, reloads);
        CMainWindow window;
        QWebView *view = window.WebView();
        MessageBoxRecorder boxes;
        QVERIFY(window.OpenFile(dataPath(QStringLiteral("app/family.ged")), 0));
        QVERIFY(WaitForLoad(view));
        QVERIFY(LoadAndWait(view, QUrl(ScreenPageUrl(page))));
        // Loading the page after the home page gives a history of two, so the empty history at the
        // end must be the work of the refresh.
        QVERIFY(view->history()->canGoBack());

        window.RefreshCurrentPage(toIndex);
        QVERIFY(WaitForLoad(view));
        // For "record page" the expected address is REC_bid_I1_tab_overview_ again; the same page
        // with toIndex true has reloads false and so expects index.
        QCOMPARE(view->url(), QUrl(ScreenPageUrl(reloads ? page : QStringLiteral("index"))));
        QVERIFY(!view->history()->canGoBack());
    }

    void droppedFileOpens()
    {
        CMainWindow window;
        MessageBoxRecorder boxes;
        const QString path = dataPath(QStringLiteral("app/family.ged"));
        // Emitting the signal stands in for a drop with the mouse. Slots connected directly have
        // run by the time emit returns, so the document can be checked without waiting.
        emit window.WebView()->SignalFileNameDropped(path);
        QVERIFY(window.HasDocument());
        QCOMPARE(window.Document()->FilePath(), path);
    }

    void printing()
    {
        CMainWindow window;
        int printDialogs = 0;
        int previews = 0;
        QString docName;
        QString creator;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        bool accept = true;
        // Answers the print dialog in place of a user and sends the output to a PDF file, so no
        // printer is needed. accept is captured by reference, so changing it later changes the
        // answer without installing a new answerer.
        CmnSetPrintDialogAnswerer([&](QPrintDialog &dialog) {
            ++printDialogs;
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(pdf);
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        // The printer's name and creator are read while the dialog is being answered, so the
        // window must have set them before showing the preview.
        CmnSetPrintPreviewAnswerer([&](QPrintPreviewDialog &dialog) {
            ++previews;
            docName = dialog.printer()->docName();
            creator = dialog.printer()->creator();
            return int(QDialog::Accepted);
        });

        // Without a document the commands do nothing.
        window.Action_App_Print_Triggered();
        window.Action_App_PrintPreview_Triggered();
        // The handlers were called directly because their actions are disabled without a document,
        // and trigger() on a disabled action would not reach them.
        QCOMPARE(printDialogs, 0);
        QCOMPARE(previews, 0);

        MessageBoxRecorder boxes;
        QVERIFY(window.OpenFile(dataPath(QStringLiteral("app/family.ged")), 0));
        QVERIFY(WaitForLoad(window.WebView()));

        // The answerer sets the output file before it returns Rejected, so the missing PDF
        // afterwards shows that nothing was printed, not that the file went elsewhere.
        accept = false;
        window.Action_App_Print_Triggered();
        QCOMPARE(printDialogs, 1);
        QVERIFY(!QFile::exists(pdf));

        accept = true;
        window.PrintAction()->trigger();
        QCOMPARE(printDialogs, 2);
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        // A PDF file begins with these characters. Reading it straight after trigger() also
        // requires the printing to be complete when the action returns.
        QVERIFY(printed.read(5).startsWith("%PDF"));

        window.PrintPreviewAction()->trigger();
        QCOMPARE(previews, 1);
        // Without a title the comparison below could pass with two empty strings.
        QVERIFY(!window.WebView()->title().isEmpty());
        QCOMPARE(docName, window.WebView()->title());
        QCOMPARE(creator, QStringLiteral("Rootmere"));
    }

    void aboutCredits()
    {
        CMainWindow window;
        const QString credits = window.AboutCredits();
        QVERIFY(credits.startsWith(
            QStringLiteral("<br>- WebKit HTML rendering library, licensed under the GNU Lesser GPL.")));
        QVERIFY(credits.contains(QStringLiteral("GNU Lesser General Public License version 2.1")));
        // The credit has to reach the complete text too, not just the string that AboutCredits()
        // returns.
        QVERIFY(window.AboutText().contains(QStringLiteral("WebKit HTML rendering library")));
    }

    // Whatever the view still asks for while the window goes is answered
    // without the document being deleted.
    void teardownWhileLoading()
    {
        MessageBoxRecorder boxes;
        for (const QString &page : {QStringLiteral("index"), QStringLiteral("GEDCOMTEXT")}) {
            // Held by pointer so that the window can be destroyed at a chosen moment, between the
            // start of a load and its end.
            auto window = std::make_unique<CMainWindow>();
            QVERIFY(window->OpenFile(SamplePath(), 1));
            window->WebView()->load(QUrl(ScreenPageUrl(page)));
            window.reset();
            // Delivers what the abandoned load left in the event queue; code that still reached
            // for the window or its document would do so here.
            QCoreApplication::processEvents();
        }
        // The loads were cut off before they finished, so any wait cursor set for them must have
        // been taken back by the teardown itself.
        QVERIFY(!QApplication::overrideCursor());
    }
};

RM_TEST(TestMainWindow);
#include "tst_mainwindow.moc"
