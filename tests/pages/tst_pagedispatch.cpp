// The page dispatcher: which builder answers a page id, the page title, the
// error paragraphs, and the head and body around the builder's page.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedheadrec.h"
#include "model/gedrec.h"
#include "pages/gedpagedispatch.h"
#include "settings/mainmenuitem.h"
#include "settings/report.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

namespace {

// The text between the first start tag of an element and its end tag.
QString elementText(const QString &html, const QString &name)
{
    // The name is matched without the closing bracket so that a start tag with attributes is found
    // too. It also matches a longer tag name that begins the same way, so no such tag may come
    // earlier in the page.
    const QString open = QLatin1Char('<') + name;
    const int start = html.indexOf(open);
    // A missing element gives a readable text such as "(no body)", which then appears in the
    // comparison message.
    if (start < 0)
        return QStringLiteral("(no %1)").arg(name);
    // The start tag is taken to end at its first ">", so its attribute values must not contain
    // one.
    const int contentStart = html.indexOf(QLatin1Char('>'), start) + 1;
    // The first end tag closes the element; one nested inside another of the same name would be
    // cut short.
    const int end = html.indexOf(QStringLiteral("</%1>").arg(name), contentStart);
    return html.mid(contentStart, end - contentStart);
}

// The text is not trimmed: the blank that follows a closing tag counts in the comparisons, which
// is why expected bodies end in one.
QString bodyOf(const QString &page)
{
    return elementText(page, QStringLiteral("body"));
}

// The title comes back as it stands in the page, still escaped, so expected titles are written
// with &amp;amp; or passed through CmnHtmlEscape.
QString titleOf(const QString &page)
{
    return elementText(page, QStringLiteral("title"));
}

void appendMenuItem(CGedDocument &document, const QString &id, const QString &title)
{
    auto *element = new CMainMenuItemStackElt(QString(), title, CMainMenuItem(id, title, true));
    // The key is the id in lower case, the form in which mainMenuItems() looks up "gallery"
    // further down.
    element->key = id.toLower();
    // Appending puts the item last, so an item with the same id that the menu already holds stays
    // ahead of it.
    RmTest::EditSettings(document)->mainMenuItems.Append(element);
}

// The subject is the id of the record the report is about; it is not checked here, so a test can
// add a report whose subject does not exist. A report's number in a path is its place in this
// list, counted from 0.
void appendReport(CGedDocument &document, const QString &subject, const QString &title)
{
    CReport report;
    report.id = subject;
    report.title = title;
    RmTest::EditSettings(document)->reports.Append(new CReportStackElt(title, report));
}

// Parses the path into the document's own request, then renders from it, so the two calls must
// come in this order. A refused path returns a marker before rendering, so the page of an earlier
// call cannot pass for the result.
QString render(CGedDocument &document, const QString &path)
{
    if (!document.ParsePagePath(path))
        return QStringLiteral("(no page)");
    return document.RenderPage();
}

} // namespace

class TestPageDispatch : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so settings,
    // reports and export options changed by one row do not reach the next.
    void init()
    {
        document = RmTest::LoadPageFixture(QStringLiteral("hostile.ged"));
        // If the fixture does not load, the test stops here and the test function is not entered
        // with a null document.
        QVERIFY(document);
        // The ampersand shows whether the document title is escaped wherever it is put into a
        // page.
        document->SetTitle(QStringLiteral("Hostile & Co"));
    }

    void documentTypeDeclaration()
    {
        QCOMPARE(HtmlStrictDocumentType(), QStringLiteral("<!DOCTYPE HTML PUBLIC\n"
                                                          "  \"-//W3C//DTD HTML 4.01//EN\"\n"
                                                          "  \"http://www.w3.org/TR/html4/strict.dtd\">\n"));
        // The page reply's text: the declaration, then the html element; the
        // style sheet starts with its first rule.
        const QString page = RmTest::RenderPath(*document, QStringLiteral("/GALLERY"));
        QVERIFY(page.startsWith(HtmlStrictDocumentType() + QStringLiteral("<html><head><title>")));
        // The blanks between and after the end tags are part of the page text; the body tests
        // below compare the same ending.
        QVERIFY(page.endsWith(QLatin1String("</body> </html> ")));
        QVERIFY(RmTest::RenderPath(*document, QStringLiteral("/CSS")).startsWith(QLatin1String("@media screen { \n")));
    }

    void pageKindTests_data()
    {
        // The checks look at the prefix with its hyphen, in exact case, and not at whether such an
        // index exists: "STRING-" alone passes, "STRING" does not.
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("string");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("summary");
        QTest::newRow("string") << "STRING-NAME" << true << false << false;
        QTest::newRow("string prefix alone") << "STRING-" << true << false << false;
        QTest::newRow("string lower case") << "string-NAME" << false << false << false;
        QTest::newRow("string short") << "STRING" << false << false << false;
        QTest::newRow("date") << "DATE-BIRTH" << false << true << false;
        QTest::newRow("date short") << "DATE" << false << false << false;
        QTest::newRow("summary") << "INDISUMMARY-ALL" << false << false << true;
        QTest::newRow("summary short") << "INDISUMMARY" << false << false << false;
        QTest::newRow("summary lower case") << "IndiSummary-ALL" << false << false << false;
        QTest::newRow("empty") << "" << false << false << false;
    }
    void pageKindTests()
    {
        QFETCH(QString, id);
        QFETCH(bool, string);
        QFETCH(bool, date);
        QFETCH(bool, summary);
        QCOMPARE(IsStringIndexPage(id), string);
        QCOMPARE(IsDateIndexPage(id), date);
        QCOMPARE(IsIndiSummaryPage(id), summary);
    }

    // Each page id reaches its builder (a stand-in names itself; a built
    // page shows its own markup) and gets its page title.
    void table_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pageTitle");
        QTest::addColumn<QString>("builder"); // a stand-in's name, or markup the page holds
        // An empty page title means that the document's title stands alone, without the " - " that
        // joins the two elsewhere.
        QTest::newRow("home") << "/index" << "" << "<div id='i-homepage'>";
        // The text in parentheses is a mark that table() replaces with the record's real title. Qt
        // Test calls a data function before init() has run for its rows, so the document cannot be
        // asked here.
        QTest::newRow("record") << "/REC_bid_S1_" << "(record S1)" << "<div id='i-ht2-s'>";
        QTest::newRow("gedcom text") << "/GEDCOMTEXT" << "GEDCOM File Text" << "<div id='i-rawgedcom'>";
        QTest::newRow("header") << "/GEDCOMHEADER" << "(header)" << "<div id='i-ht2-s'>";
        QTest::newRow("gallery item") << "/GALLERYITEM_bgalleryitem_1_" << "Gallery" << "<div id='i-galitem'>";
        QTest::newRow("summary") << "/INDISUMMARY-ALL" << "All Individuals at a Glance" << "<div id='i-rt-div'>";
        QTest::newRow("summary, with issue") << "/INDISUMMARY-WITHISSUE" << "All Individuals with Issue"
                                             << "<div id='i-rt-div'>";
        QTest::newRow("all notes") << "/ALLNOTESTRUCTURES" << "All Notes"
                                   << "<div id='i-allnotes'>";
        QTest::newRow("all citations") << "/ALLSOURCECITATIONS" << "All Citations"
                                       << "<div id='i-allcitations'>";
        QTest::newRow("all multimedia") << "/ALLMULTIMEDIALINKS" << "All Multimedia"
                                        << "<div id='i-allmultimedia'>";
        QTest::newRow("file index") << "/GEDCOMINDEX" << "GEDCOM File Structure"
                                    << "<div id='i-rawgedcomindex'>";
        QTest::newRow("gallery") << "/GALLERY" << "Gallery" << "<div id='i-gallery'>";
    }
    void table()
    {
        QFETCH(QString, path);
        QFETCH(QString, pageTitle);
        QFETCH(QString, builder);
        if (pageTitle == QLatin1String("(record S1)"))
            pageTitle = document->FindRecord(QStringLiteral("S1"), 0)->Title(0);
        else if (pageTitle == QLatin1String("(header)"))
            pageTitle = document->Header()->Title(2);
        // By now the marks are gone: QFETCH declares a local copy, so assigning to pageTitle does
        // not touch the row.
        const QString page = render(*document, path);
        const QString body = bodyOf(page);
        // A builder still to come shows its marker; a built one its content.
        const QString content =
            builder.startsWith(QLatin1Char('<')) ? builder : QStringLiteral("[[not built: %1]]").arg(builder);
        QVERIFY2(body.contains(content), qPrintable(body));
        // Every builder returns the whole visible page, shell included.
        QVERIFY2(body.startsWith(QLatin1String("<div id='i-container'>")), qPrintable(body));
        // Both parts are escaped but the joining " - " is plain, so a page title of "Gallery"
        // gives "Hostile &amp;amp; Co - Gallery".
        QCOMPARE(titleOf(page), pageTitle.isEmpty() ? QStringLiteral("Hostile &amp; Co")
                                                    : QStringLiteral("Hostile &amp; Co - ") + CmnHtmlEscape(pageTitle));
    }

    // The page title of a record is its title in style 0, of the header in
    // style 2, whatever those are.
    void recordTitles()
    {
        // The id contains a quote. In the path it is written %27, and the parser decodes it before
        // the record is looked up.
        CGedRec *record = document->FindRecord(QStringLiteral("I'1"), 0);
        QVERIFY(record);
        QCOMPARE(titleOf(render(*document, QStringLiteral("/REC_bid_I%271_"))),
                 CmnHtmlEscape(QStringLiteral("Hostile & Co - ") + record->Title(0)));
        // Guards the two uses of the header below, which would dereference a null pointer if the
        // fixture had none.
        QVERIFY(document->Header());
        QCOMPARE(titleOf(render(*document, QStringLiteral("/GEDCOMHEADER"))),
                 CmnHtmlEscape(QStringLiteral("Hostile & Co - ") + document->Header()->Title(2)));
    }

    // An error is one escaped paragraph and the whole body; the title is the
    // document's alone.
    void errors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        // The id is decoded first and escaped afterwards: %3Cx%3E%26 becomes "<x>&", which the
        // paragraph shows as &amp;lt;x&amp;gt;&amp;amp;.
        QTest::newRow("unknown record")
            << "/REC_bid_%3Cx%3E%26_"
            << "<p>An unknown record with ID '&lt;x&gt;&amp;' was referenced from within the GEDCOM file. This "
               "almost certainly is an error within the GEDCOM file.</p> ";
        // A record page without parameters is handled like one with an empty id, so the message
        // has nothing between its quotes.
        QTest::newRow("record without id") << "/REC"
                                           << "<p>An unknown record with ID '' was referenced from within the GEDCOM "
                                              "file. This almost certainly is an error within the GEDCOM file.</p> ";
        // Unlike a parameter, the page id is not decoded, so the message repeats the escape
        // exactly as it stood in the path.
        QTest::newRow("unknown page") << "/NO%3CSUCH" << "<p>*** INTERNAL ERROR: unknown page 'NO%3CSUCH' ***</p> ";
        QTest::newRow("unknown page, escaped") << "/A&B" << "<p>*** INTERNAL ERROR: unknown page 'A&amp;B' ***</p> ";
        // Page ids are compared in exact case: "/index" is the home page, "/INDEX" is unknown.
        QTest::newRow("index case") << "/INDEX" << "<p>*** INTERNAL ERROR: unknown page 'INDEX' ***</p> ";
        // The prefix marks it as a string index, but no menu item has this id. With such an item
        // present the same path gives an empty page instead, as mainMenuItems() checks.
        QTest::newRow("string index not on the menu") << "/STRING-NOSUCH"
                                                      << "<p>*** INTERNAL ERROR: unknown page 'STRING-NOSUCH' ***</p> ";
    }
    void errors()
    {
        QFETCH(QString, path);
        QFETCH(QString, body);
        // Each of these paths must still parse as a page. Were one refused, render() would return
        // "(no page)" and bodyOf() would turn that into "(no body)".
        const QString page = render(*document, path);
        QCOMPARE(bodyOf(page), body);
        QCOMPARE(titleOf(page), QStringLiteral("Hostile &amp; Co"));
    }

    // A document without a header record says so on its header page.
    void missingHeader()
    {
        // A document into which nothing was loaded, used in place of the fixture, which has a
        // header.
        CGedDocument empty;
        empty.SetTitle(QStringLiteral("Empty"));
        QVERIFY(!empty.Header());
        const QString page = render(empty, QStringLiteral("/GEDCOMHEADER"));
        QCOMPARE(bodyOf(page), QStringLiteral("<p>The GEDCOM file has no header record.</p> "));
        QCOMPARE(titleOf(page), QStringLiteral("Empty"));
    }

    void reports_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // A piece of the body: the page shell of a report whose subject is
        // there, the lone paragraph of one whose subject is missing, or
        // nothing for a number outside the list.
        QTest::addColumn<QString>("body");
        const QString shell = QStringLiteral("<div id='i-tabpane'>");
        // Written without the trailing blank, so reports() trims the body before it compares the
        // two as a whole.
        const QString missing = QStringLiteral("<p>cannot locate individual</p>");
        // Without the parameter the number is 0, the first report in the list.
        QTest::newRow("no number: the first") << "/REPORT" << "Hostile &amp; Co - First &amp; &lt;one&gt;" << shell;
        QTest::newRow("0") << "/REPORT_breport_0_" << "Hostile &amp; Co - First &amp; &lt;one&gt;" << shell;
        // The report exists and only its subject is missing, so its title is still used while the
        // body is the message alone.
        QTest::newRow("1") << "/REPORT_breport_1_" << "Hostile &amp; Co - Second" << missing;
        // Text that is no number reads as 0 and so selects the first report, while a number
        // outside the list selects none.
        QTest::newRow("not a number: the first") << "/REPORT_breport_x_" << "Hostile &amp; Co - First &amp; &lt;one&gt;"
                                                 << shell;
        // With reports 0 and 1 in the list, 2 is the first number past the end. The page is empty
        // and carries no error paragraph.
        QTest::newRow("past the end") << "/REPORT_breport_2_" << "Hostile &amp; Co" << QString();
        // A negative number is not raised to 0: it finds no report.
        QTest::newRow("negative") << "/REPORT_breport_-1_" << "Hostile &amp; Co" << QString();
        // Too large for an int: out of range, never report 0.
        QTest::newRow("past the int range") << "/REPORT_breport_4294967296_" << "Hostile &amp; Co" << QString();
    }
    void reports()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(QString, body);
        // The order of these two calls gives the numbers the rows rely on: "First" is 0 and
        // "Second" is 1. That holds because a newly loaded fixture has no reports, as noReports()
        // shows.
        appendReport(*document, QStringLiteral("I'1"), QStringLiteral("First & <one>"));
        appendReport(*document, QStringLiteral("NOSUCH"), QStringLiteral("Second"));
        const QString page = render(*document, path);
        QCOMPARE(titleOf(page), title);
        // An empty expectation needs an exact comparison, since each string contains the empty one
        // and the check below would pass for a full page too.
        if (body.isEmpty())
            QCOMPARE(bodyOf(page), QString());
        else
            QVERIFY2(bodyOf(page).contains(body), qPrintable(bodyOf(page).left(400)));
        // A missing subject gives no menu or heading around the paragraph.
        if (body.startsWith(QLatin1String("<p>")))
            QCOMPARE(bodyOf(page).trimmed(), body);
    }

    void noReports()
    {
        // In an empty list even the default number 0 is out of range, so the result equals that of
        // a number past the end.
        const QString page = render(*document, QStringLiteral("/REPORT"));
        QCOMPARE(bodyOf(page), QString());
        QCOMPARE(titleOf(page), QStringLiteral("Hostile &amp; Co"));
    }

    // Main-menu items: the first with the id answers, enabled or not; an
    // index it has none for, or a kind the dispatcher does not know, gives
    // an empty page; "index" never reaches the menu.
    void mainMenuItems()
    {
        // Each of these items covers its own case: an index kind without an index behind it, an id
        // of no known kind, the id of the home page, and an id the menu already has.
        appendMenuItem(*document, QStringLiteral("STRING-NOSUCH"), QStringLiteral("Nothing"));
        appendMenuItem(*document, QStringLiteral("CUSTOM"), QStringLiteral("Custom"));
        appendMenuItem(*document, QStringLiteral("index"), QStringLiteral("Shadow"));
        appendMenuItem(*document, QStringLiteral("GALLERY"), QStringLiteral("Second Gallery"));
        // With an item of that id on the menu these pages are no longer unknown, so the body is
        // empty where errors() expects a paragraph for STRING-NOSUCH. The item's own title is not
        // used either.
        for (const char *id : {"STRING-NOSUCH", "CUSTOM"}) {
            const QString page = render(*document, QLatin1Char('/') + QLatin1String(id));
            QCOMPARE(bodyOf(page), QString());
            QCOMPARE(titleOf(page), QStringLiteral("Hostile &amp; Co"));
        }
        // The home page keeps the document's title; had the menu been searched, "Shadow" would
        // follow it.
        QCOMPARE(titleOf(render(*document, QStringLiteral("/index"))), QStringLiteral("Hostile &amp; Co"));
        // The menu already had a gallery item ahead of the appended one, and the first match
        // supplies the title.
        QCOMPARE(titleOf(render(*document, QStringLiteral("/GALLERY"))), QStringLiteral("Hostile &amp; Co - Gallery"));

        CGedDocumentSettings settings = document->Settings();
        // Two items now have this key. The lookup yields the first, which is also the one the page
        // uses, as the changed title below confirms. The cast gives null for an element of another
        // type.
        auto *gallery = dynamic_cast<CMainMenuItemStackElt *>(settings.mainMenuItems.FindByKey("gallery"));
        QVERIFY(gallery);
        // Disabling and renaming the item together shows in one page that a disabled item still
        // answers: the new title can only come from it.
        gallery->record.enabled = false;
        gallery->record.title = QStringLiteral("Pictures");
        // The edits were made through a local settings object, so it has to be handed back before
        // the page is rendered.
        document->SetSettings(settings);
        QCOMPARE(titleOf(render(*document, QStringLiteral("/GALLERY"))), QStringLiteral("Hostile &amp; Co - Pictures"));
    }

    // On screen: the title, the style sheet and the footer rules, no link.
    void screenHead()
    {
        // The footer rules come in a second style element after the main sheet, so in CSS they win
        // over rules of equal weight in it. The expected text calls the same two builders, so the
        // test fixes their place and wrapping, not the rules themselves.
        const QString page = render(*document, QStringLiteral("/GALLERY"));
        const QString head = elementText(page, QStringLiteral("head"));
        QCOMPARE(head, QStringLiteral("<title>Hostile &amp; Co - Gallery</title> <style type='text/css'>") + document->BuildStyleSheet()
                           + QStringLiteral("</style> <style type='text/css'>") + document->FooterStyleSheet()
                           + QStringLiteral("</style> "));
    }

    // In a web export: the link to the style sheet file, the footer rules,
    // then the head insert as written.
    void exportHead_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::newRow("no insert") << "";
        // The bare ampersand and the comment would be altered by any escaping, so this row shows
        // that the insert passes through unchanged.
        QTest::newRow("insert") << "<meta name='x' content='y'>\n<!-- mine & yours -->";
    }
    void exportHead()
    {
        QFETCH(QString, insert);
        // Set before rendering, since the page chooses between inline styles and a link by this
        // field. The expected link below is asked for in the same state.
        document->webExport = true;
        document->headInsert = insert;
        const QString page = render(*document, QStringLiteral("/GALLERY"));
        const QString head = elementText(page, QStringLiteral("head"));
        QCOMPARE(head, QStringLiteral("<title>Hostile &amp; Co - Gallery</title> <link rel='stylesheet' "
                                      "type='text/css' media='all' href='")
                           + CmnHtmlEscapeAttribute(document->PageLink(QStringLiteral("CSS")))
                           + QStringLiteral("'/><style type='text/css'>") + document->FooterStyleSheet() + QStringLiteral("</style> ")
                           + insert);
    }

    // The export options' title names the pages while exporting.
    void exportTitle()
    {
        // Set while the document is still in screen mode: the first check shows that the option
        // alone changes nothing, the second that it replaces the document's title once exporting
        // is on.
        document->webExportOptions.title = QStringLiteral("Our <Family>");
        QCOMPARE(titleOf(render(*document, QStringLiteral("/index"))), QStringLiteral("Hostile &amp; Co"));
        document->webExport = true;
        QCOMPARE(titleOf(render(*document, QStringLiteral("/index"))), QStringLiteral("Our &lt;Family&gt;"));
    }

    // The body inserts and attributes of a web export; nothing of them on
    // screen.
    void exportBody_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("body");
        // Two kinds of body are used: "/X" gives this fixed paragraph, which ends in a blank, and
        // "/REPORT" gives nothing because no report was added.
        const QString error = QStringLiteral("<p>*** INTERNAL ERROR: unknown page 'X' ***</p> ");
        const QString s = QStringLiteral("<b>S</b>");
        const QString e = QStringLiteral("<i>E</i>");
        QTest::newRow("none") << "/X" << "" << "" << error;
        QTest::newRow("start") << "/X" << s << "" << s + QLatin1Char(' ') + error;
        // Two blanks come before the insert: one ends the paragraph, the other is put ahead of the
        // end insert.
        QTest::newRow("end") << "/X" << "" << e << error + QLatin1Char(' ') + e;
        QTest::newRow("both") << "/X" << s << e << s + QLatin1Char(' ') + error + QLatin1Char(' ') + e;
        // The blank after the start insert appears only when the page has a body; here the insert
        // stands alone.
        QTest::newRow("start, empty body") << "/REPORT" << s << "" << s;
        // The end insert has its blank even when nothing comes before it. With both inserts and an
        // empty body, this is the one blank between them.
        QTest::newRow("end, empty body") << "/REPORT" << "" << e << QLatin1Char(' ') + e;
        QTest::newRow("both, empty body") << "/REPORT" << s << e << s + QLatin1Char(' ') + e;
    }
    void exportBody()
    {
        QFETCH(QString, path);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, body);
        // Inserts and attributes are in place before the screen page is rendered, so that page
        // shows they are ignored on screen rather than merely unset.
        document->bodyStartInsert = start;
        document->bodyEndInsert = end;
        // Both kinds of quote appear, so escaping the attributes on their way into the tag would
        // change the text and be noticed.
        document->webExportOptions.bodyAttributes = QStringLiteral("lang='en' class=\"x\"");
        const QString screen = render(*document, path);
        QVERIFY(screen.contains(QLatin1String("<body>")));
        QVERIFY(!screen.contains(QLatin1String("<b>S</b>")) && !screen.contains(QLatin1String("<i>E</i>")));
        document->webExport = true;
        const QString page = render(*document, path);
        // Comparing from the body tag to the end of the page leaves no room for extra text around
        // the inserts.
        QVERIFY2(page.endsWith(QStringLiteral("<body lang='en' class=\"x\">") + body + QStringLiteral("</body> </html> ")),
                 qPrintable(page));
    }

    void emptyBodyAttributes()
    {
        document->webExport = true;
        // Without attributes the tag is a plain "<body>", with no blank left over where they would
        // go.
        QVERIFY(render(*document, QStringLiteral("/REPORT")).endsWith(QLatin1String("<body></body> </html> ")));
    }

    void styleSheetForPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sheet");
        // The whole path has to match: a missing or additional slash, another case or parameters
        // give an empty string and not the sheet.
        QTest::newRow("css") << "/CSS" << true;
        QTest::newRow("no slash") << "CSS" << false;
        QTest::newRow("lower case") << "/css" << false;
        QTest::newRow("trailing slash") << "/CSS/" << false;
        QTest::newRow("with parameters") << "/CSS_bx_y_" << false;
        QTest::newRow("empty") << "" << false;
    }
    void styleSheetForPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, sheet);
        // The built sheet is itself not empty, as documentTypeDeclaration() checks its first rule,
        // so the two outcomes cannot be confused.
        QCOMPARE(document->StyleSheetForPath(path), sheet ? document->BuildStyleSheet() : QString());
    }

private:
    // init() replaces the document for each row and thereby destroys the one before, so records
    // taken from it must not be kept beyond a single run of a test.
    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestPageDispatch);
#include "tst_pagedispatch.moc"
