// The page shell: the on-screen menu by main-menu item kind, the headings,
// the web export's content insert and the tab pane.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "pages/gedpagedispatch.h"
#include "pages/gedstandin.h"
#include "settings/mainmenuitem.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

namespace {

// A document whose menu holds just the given items, each in the jump bar.
struct Item
{
    QString id;
    // Plain text, which the shell escapes: J & K is shown as J &amp; K. An empty title keeps the
    // item out of the menu.
    QString jumpBarTitle;
    // Defaults to true, so a brace list with two values gives an item in the bar and a third value
    // of false takes it out.
    bool inJumpBar = true;
};

// Replaces the whole menu rather than adding to it, so it has to run before the shell is rendered.
// An empty list leaves a document without menu items.
void setMenu(CGedDocument &document, const QList<Item> &items)
{
    // A new document already holds the factory items that factoryMenu lists; left in place, they
    // would appear among the expected entries.
    RmTest::EditSettings(document)->mainMenuItems.DeleteAll();
    for (const Item &entry : items) {
        // The long title differs from the jump bar title on purpose: a shell that showed the wrong
        // one would fail the comparisons.
        CMainMenuItem item(entry.id, QStringLiteral("Title of ") + entry.id, true);
        item.includeInScreenJumpBar = entry.inJumpBar;
        item.jumpBarTitle = entry.jumpBarTitle;
        RmTest::EditSettings(document)->mainMenuItems.Append(new CMainMenuItemStackElt(QString(), entry.id, item));
    }
}

// Cuts the menu's inner markup out of a rendered shell, so that tests can compare the entries
// alone. The result for a shell without a menu element is a text of its own, which cannot be
// mistaken for a menu that is present but empty.
QString menuOf(const QString &shell)
{
    const QString open = QStringLiteral("<div id='i-scrnmenu'>");
    const int start = shell.indexOf(open);
    if (start < 0)
        return QStringLiteral("(no menu)");
    // The end marker includes the opening of the content element, which directly follows the menu.
    // A change to the markup between the two has to be made here as well.
    const int end = shell.indexOf(QLatin1String("</div> <div id='i-content'>"), start);
    return shell.mid(start + open.size(), end - start - open.size());
}

} // namespace

// Compares rendered shells with exact markup, down to the blanks between elements. Most of the
// tests set the menu and the page id on the shared document and then call RenderPageShell; those
// that need real records load a fixture into a local document instead.
class TestPageShell : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so menus,
    // counts and export options set by one row do not reach the next. The page id is one other
    // than index, which makes the Main Menu link appear unless a test changes it.
    void init()
    {
        document = std::make_unique<CGedDocument>();
        document->pageId = QStringLiteral("REC");
        document->pageString = QStringLiteral("REC_bid_I1_");
    }

    // The worked example of the page markup, character for character.
    void workedExample()
    {
        setMenu(*document, {{QStringLiteral("GEDCOMINDEX"), QStringLiteral("MENU")}});
        // On the index page the Main Menu link is dropped, so the menu holds just the one item.
        document->pageId = QStringLiteral("index");
        QCOMPARE(document->RenderPageShell(QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("STRIP"),
                                           QStringLiteral("BODY")),
                 QStringLiteral("<div id='i-container'><div id='i-scrnmenu'><a href='myp://myp/GEDCOMINDEX'>MENU</a>"
                                "</div> <div id='i-content'><div id='i-hdg-s'><h1>H</h1> </div> <div id='i-hdg-p'>"
                                "<h1>H - S</h1> </div> STRIP<div id='i-tabpane'>BODY</div> </div> </div> "));
    }

    // An entry has three possible outcomes: a link, a greyed span when there is nothing to list,
    // or no entry at all. The count column feeds the collections and the gallery in menuEntries.
    void menuEntries_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("entry");
        const QString none = QStringLiteral("(none)");
        // The file index is a link even with a count of 0, unlike the collections below.
        QTest::newRow("file index") << "GEDCOMINDEX" << 0 << "<a href='myp://myp/GEDCOMINDEX'>J &amp; K</a>";
        QTest::newRow("notes, none") << "ALLNOTESTRUCTURES" << 0 << "<span class='c-d'>J &amp; K</span>";
        QTest::newRow("notes") << "ALLNOTESTRUCTURES" << 2 << "<a href='myp://myp/ALLNOTESTRUCTURES'>J &amp; K</a>";
        QTest::newRow("citations, none") << "ALLSOURCECITATIONS" << 0 << "<span class='c-d'>J &amp; K</span>";
        QTest::newRow("citations") << "ALLSOURCECITATIONS" << 1
                                   << "<a href='myp://myp/ALLSOURCECITATIONS'>J &amp; K</a>";
        QTest::newRow("multimedia, none") << "ALLMULTIMEDIALINKS" << 0 << "<span class='c-d'>J &amp; K</span>";
        QTest::newRow("multimedia") << "ALLMULTIMEDIALINKS" << 3
                                    << "<a href='myp://myp/ALLMULTIMEDIALINKS'>J &amp; K</a>";
        QTest::newRow("gallery, empty") << "GALLERY" << 0 << "<span class='c-d'>J &amp; K</span>";
        QTest::newRow("gallery") << "GALLERY" << 1 << "<a href='myp://myp/GALLERY'>J &amp; K</a>";
        // An index without entries is greyed; an id that names no index, or
        // a summary filter no one knows, gives no entry at all.
        QTest::newRow("names, none") << "STRING-NAME" << 0 << "<span class='c-d'>J &amp; K</span>";
        QTest::newRow("births, none") << "DATE-BIRTH" << 0 << "<span class='c-d'>J &amp; K</span>";
        QTest::newRow("string index unknown") << "STRING-NOSUCH" << 0 << none;
        QTest::newRow("date index unknown") << "DATE-NOSUCH" << 0 << none;
        QTest::newRow("summary filter unknown") << "INDISUMMARY-NOSUCH" << 0 << none;
        QTest::newRow("other kind") << "CUSTOM" << 0 << none;
        // Ids are matched by case: GEDCOMINDEX in capitals gives a link in the first row, this
        // spelling gives nothing.
        QTest::newRow("kind in lower case") << "gedcomindex" << 0 << none;
    }
    void menuEntries()
    {
        QFETCH(QString, id);
        QFETCH(int, count);
        QFETCH(QString, entry);
        setMenu(*document, {{id, QStringLiteral("J & K")}});
        // Collections already built: the shell reads their counts.
        for (CGedDocumentCaches::CCollectionPage *page :
             {&document->notesPage, &document->citationsPage, &document->multimediaPage}) {
            // All three collections get the same count, which does no harm because the menu holds
            // only the item under test.
            page->count = count;
            page->built = true;
        }
        // The gallery has no count to set here; its size comes from its items, so blank ones are
        // appended. A count of 0 leaves it empty and its entry greyed.
        for (int i = 0; i < count; ++i)
            document->gallery->Items().append(CGedGalleryItem());
        const QString shell = document->RenderPageShell(QString(), QString(), QString(), QString());
        const QString mainMenu = QStringLiteral("<a href='myp://myp/index'>Main Menu</a>");
        // An item without an entry must not leave its separator behind either. For "notes" the
        // expected menu is the Main Menu link, the middle dot and the notes link; for "other kind"
        // it is the Main Menu link alone.
        QCOMPARE(menuOf(shell), entry == QLatin1String("(none)") ? mainMenu
                                                                : mainMenu + QStringLiteral(" &middot;&nbsp;") + entry);
    }

    // Items out of the jump bar, and items with no title there, give no
    // entry; the rest keep the menu order, joined by middle dots.
    void menuOrderAndGaps()
    {
        // The same id appears twice, once with a title and once without, so the missing entry can
        // only be due to the empty title. Four items give two entries, and the last is greyed
        // because the new document has no notes.
        setMenu(*document, {{QStringLiteral("GEDCOMINDEX"), QStringLiteral("One")},
                            {QStringLiteral("GALLERY"), QStringLiteral("Off"), false},
                            {QStringLiteral("GEDCOMINDEX"), QString()},
                            {QStringLiteral("ALLNOTESTRUCTURES"), QStringLiteral("Two")}});
        const QString shell = document->RenderPageShell(QString(), QString(), QString(), QString());
        QCOMPARE(menuOf(shell), QStringLiteral("<a href='myp://myp/index'>Main Menu</a> &middot;&nbsp;"
                                               "<a href='myp://myp/GEDCOMINDEX'>One</a> &middot;&nbsp;"
                                               "<span class='c-d'>Two</span>"));
    }

    // The home page has no link to itself; without entries there is no menu
    // element at all.
    void homePage()
    {
        setMenu(*document, {{QStringLiteral("GALLERY"), QStringLiteral("Off"), false}});
        document->pageId = QStringLiteral("index");
        const QString shell = document->RenderPageShell(QString(), QString(), QString(), QStringLiteral("B"));
        QCOMPARE(shell, QStringLiteral("<div id='i-container'><div id='i-content'><div id='i-tabpane'>B</div> </div> "
                                       "</div> "));
        // The same document on another page: the Main Menu link alone is enough to bring the menu
        // element back.
        document->pageId = QStringLiteral("GALLERY");
        QCOMPARE(menuOf(document->RenderPageShell(QString(), QString(), QString(), QString())),
                 QStringLiteral("<a href='myp://myp/index'>Main Menu</a>"));
    }

    // A new document has the program's own menu, as a first start shows it.
    void factoryMenu()
    {
        // The settings are left untouched here, since setMenu would remove the very items under
        // test. The document holds no records, so all six factory entries come out greyed.
        CGedDocument fresh;
        fresh.pageId = QStringLiteral("REC");
        QCOMPARE(menuOf(fresh.RenderPageShell(QString(), QString(), QString(), QString())),
                 QStringLiteral("<a href='myp://myp/index'>Main Menu</a> &middot;&nbsp;"
                                "<span class='c-d'>Master Index</span> &middot;&nbsp;"
                                "<span class='c-d'>At A Glance</span> &middot;&nbsp;"
                                "<span class='c-d'>Births</span> &middot;&nbsp;"
                                "<span class='c-d'>Deaths</span> &middot;&nbsp;"
                                "<span class='c-d'>Marriages</span> &middot;&nbsp;"
                                "<span class='c-d'>Gallery</span>"));
    }

    void headings_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("content");
        // The heading is passed as finished markup and comes out unchanged, so the caller must
        // escape it; jump bar titles, by contrast, are escaped by the shell. The subtitle is added
        // to the second heading element only.
        QTest::newRow("heading and subtitle")
            << "H &amp; I" << "S" << "<div id='i-hdg-s'><h1>H &amp; I</h1> </div> <div id='i-hdg-p'><h1>H &amp; I - S</h1> </div> ";
        QTest::newRow("heading alone") << "H" << ""
                                       << "<div id='i-hdg-s'><h1>H</h1> </div> <div id='i-hdg-p'><h1>H</h1> </div> ";
        // A subtitle without a heading gives no heading elements, not even empty ones.
        QTest::newRow("subtitle alone") << "" << "S" << "";
        QTest::newRow("neither") << "" << "" << "";
    }
    void headings()
    {
        QFETCH(QString, heading);
        QFETCH(QString, subtitle);
        QFETCH(QString, content);
        // No items together with the index page means no menu element, so the expected text starts
        // straight with the content element.
        setMenu(*document, {});
        document->pageId = QStringLiteral("index");
        QCOMPARE(document->RenderPageShell(heading, subtitle, QStringLiteral("T"), QString()),
                 QStringLiteral("<div id='i-container'><div id='i-content'>") + content
                     + QStringLiteral("T<div id='i-tabpane'></div> </div> </div> "));
    }

    // In a web export the menu follows the options; a single self-contained
    // page never has one.
    void exportMenu_data()
    {
        // The menu is expected in one case only: the page is not self-contained and the menu
        // option is on.
        QTest::addColumn<bool>("selfContained");
        QTest::addColumn<bool>("includeMenu");
        QTest::addColumn<bool>("menu");
        QTest::newRow("defaults") << false << true << true;
        QTest::newRow("menu off") << false << false << false;
        QTest::newRow("self-contained") << true << true << false;
        QTest::newRow("self-contained, menu off") << true << false << false;
    }
    void exportMenu()
    {
        QFETCH(bool, selfContained);
        QFETCH(bool, includeMenu);
        QFETCH(bool, menu);
        setMenu(*document, {{QStringLiteral("GEDCOMINDEX"), QStringLiteral("Index")}});
        document->webExport = true;
        document->webExportOptions.selfContained = selfContained;
        document->webExportOptions.includeScreenMenu = includeMenu;
        const QString shell = document->RenderPageShell(QString(), QString(), QString(), QString());
        QCOMPARE(shell.contains(QLatin1String("i-scrnmenu")), menu);
        // On screen the options do not count.
        document->webExport = false;
        // The second rendering keeps the row's options and turns only the export off, so the menu
        // must show even in rows where the export had none.
        QVERIFY(document->RenderPageShell(QString(), QString(), QString(), QString()).contains(QLatin1String("i-scrnmenu")));
    }

    // The start page of a web export gets the index-content insert, every
    // other page the other one; on screen neither.
    void exportInsert_data()
    {
        QTest::addColumn<bool>("exportMode");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<QString>("insert");
        QTest::newRow("start page") << true << ".htm" << "index.htm" << "<p>I</p>";
        QTest::newRow("start page, other extension") << true << ".html" << "index.html" << "<p>I</p>";
        // The start page is recognised by the name index plus the chosen extension. With .html
        // that is index.html, so a page assigned index.htm counts as an ordinary one.
        QTest::newRow("extension differs") << true << ".html" << "index.htm" << "<p>N</p>";
        QTest::newRow("other page") << true << ".htm" << "3.htm" << "<p>N</p>";
        QTest::newRow("not assigned") << true << ".htm" << "" << "<p>N</p>";
        QTest::newRow("on screen") << false << ".htm" << "index.htm" << "";
    }
    void exportInsert()
    {
        QFETCH(bool, exportMode);
        QFETCH(QString, extension);
        QFETCH(QString, assigned);
        QFETCH(QString, insert);
        setMenu(*document, {});
        document->pageId = QStringLiteral("index");
        // This is also the key under which the file name is assigned below; the page id of index
        // keeps the menu out of the expected text.
        document->pageString = QStringLiteral("index");
        document->webExport = exportMode;
        document->webExportOptions.extn = extension;
        document->indexContentInsert = QStringLiteral("<p>I</p>");
        document->nonIndexContentInsert = QStringLiteral("<p>N</p>");
        // A row without a name leaves the key out altogether, so it tests a page with no
        // assignment rather than one with an empty name.
        if (!assigned.isEmpty())
            document->preassignedPageNames.insert(QStringLiteral("index"), assigned);
        QCOMPARE(document->RenderPageShell(QStringLiteral("H"), QString(), QStringLiteral("T"), QString()),
                 QStringLiteral("<div id='i-container'><div id='i-content'><div id='i-hdg-s'><h1>H</h1> </div> "
                                "<div id='i-hdg-p'><h1>H</h1> </div> ")
                     + insert + QStringLiteral("T<div id='i-tabpane'></div> </div> </div> "));
    }

    // A page that is not built yet still has the shell and its menu.
    void standInPages()
    {
        auto loaded = RmTest::LoadPageFixture(QStringLiteral("hostile.ged"));
        QVERIFY(loaded);
        // The path has to be parsed before rendering, because it tells the document which page is
        // asked for; the menu of a page other than index begins with the Main Menu link.
        QVERIFY(loaded->ParsePagePath(QStringLiteral("/GALLERY")));
        const QString page = GedNotBuiltPage(loaded.get(), "CGedDocument::HtmlGallery");
        QVERIFY(page.startsWith(QLatin1String("<div id='i-container'><div id='i-scrnmenu'><a "
                                              "href='myp://myp/index'>Main Menu</a>")));
        QVERIFY(page.endsWith(QLatin1String("<div id='i-tabpane'><p>[[not built: CGedDocument::HtmlGallery]]</p> "
                                            "</div> </div> </div> ")));
    }

    // The home page leads to the enabled main-menu pages, in menu order,
    // and to no disabled one.
    void homePageLeadsOn()
    {
        auto loaded = RmTest::LoadPageFixture(QStringLiteral("hostile.ged"));
        QVERIFY(loaded);
        // This is a local copy, so the change below reaches the document only through SetSettings.
        // The pointer taken from it is used again near the end of the test, so the copy must stay
        // in scope until then.
        CGedDocumentSettings settings = loaded->Settings();
        auto *first = dynamic_cast<CMainMenuItemStackElt *>(settings.mainMenuItems.at(0));
        QVERIFY(first);
        first->record.enabled = false;
        loaded->SetSettings(settings);
        // The links of the page body; the screen menu above it has its own.
        const QString page = RmTest::RenderPath(*loaded, QStringLiteral("/index"));
        const QStringList links = RmTest::InProgramLinks(page.mid(page.indexOf(QLatin1String("<div id='i-tabpane'>"))));
        QStringList enabled;
        // Counting starts at 1 because item 0 has just been disabled. The list holds the address
        // each remaining item would have, in menu order.
        for (int i = 1; i < loaded->Settings().mainMenuItems.size(); ++i)
            enabled.append(QStringLiteral("myp://myp/") + MainMenuItemOf(loaded->Settings().mainMenuItems.at(i))->id);
        QVERIFY(!links.contains(QStringLiteral("myp://myp/") + first->record.id));
        // Items with nothing to list are greyed, not linked; the rest keep
        // the menu's order.
        QVERIFY(links.size() > 1);
        // With -1 as the start, one comparison covers three errors: an unexpected link is found at
        // -1, and a repeated or misplaced one is not above the last position. Positions 0, 2, 3
        // pass; 2 followed by 0 fails.
        int at = -1;
        for (const QString &link : links) {
            const int found = enabled.indexOf(link);
            QVERIFY2(found > at, qPrintable(link));
            at = found;
        }
    }

private:
    // Owned by the test object and replaced in init, which destroys the previous document;
    // pointers into it must not be kept from one test to the next.
    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestPageShell);
#include "tst_pageshell.moc"
