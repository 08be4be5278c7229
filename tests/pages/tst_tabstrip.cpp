// The strip of tabs over a record page: which tab is on display, the links
// of tabs with content and the greyed labels of the others.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "pages/gedpageaddress.h"
#include "pages/gedrecordtablist.h"
#include "pages/gedrecordtabs.h"
#include "tests/support/pagesupport.h"

namespace {

// Gives both kinds of tab in one list: two with content, which become links, and a last one
// without, which becomes a bare label. The selected id is left unset, so whatever a test finds
// there was put in by HtmlTabStrip.
CGedRecordTabList threeTabs()
{
    CGedRecordTabList tabs;
    tabs.ids = QStringList{"overview", "events", "notestructures"};
    // Titles arrive escaped and go in as they are.
    tabs.titles = QStringList{"Overview", "Events &amp; Facts", "Notes"};
    // The three lists run in parallel by position: index 2 pairs "notestructures" with "Notes" and
    // false, so that tab is written as a span without a link. A tab added here needs an entry in
    // each list, and every expected strip below changes with it.
    tabs.hasContent = QList<bool>{true, true, false};
    return tabs;
}

} // namespace

class TestTabStrip : public QObject
{
    Q_OBJECT
private slots:
    void strip_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("selected");
        // Compared as exact text, so the quote style, the attribute order and the space after each
        // closing li and after the div all count.
        QTest::addColumn<QString>("strip");
        QTest::newRow("no tab parameter: the first tab")
            << "/REC_bid_I1_" << "overview"
            << "<div id='i-ht2-s'><ul>"
               "<li id='i-ht-sel'><a href='myp://myp/REC_bid_I1_'>Overview</a></li> "
               "<li><a href='myp://myp/REC_bid_I1_tab_events_'>Events &amp; Facts</a></li> "
               "<li class='c-d'><span>Notes</span></li> "
               "</ul></div> ";
        QTest::newRow("a tab chosen; the first tab's link drops it")
            << "/REC_bid_I1_tab_events_" << "events"
            << "<div id='i-ht2-s'><ul>"
               "<li><a href='myp://myp/REC_bid_I1_'>Overview</a></li> "
               "<li id='i-ht-sel'><a href='myp://myp/REC_bid_I1_tab_events_'>Events &amp; Facts</a></li> "
               "<li class='c-d'><span>Notes</span></li> "
               "</ul></div> ";
        // Being chosen does not give the tab a link: it stays a span, and the i-ht-sel id takes
        // the place of the c-d class.
        QTest::newRow("a tab without content chosen")
            << "/REC_bid_I1_tab_notestructures_" << "notestructures"
            << "<div id='i-ht2-s'><ul>"
               "<li><a href='myp://myp/REC_bid_I1_'>Overview</a></li> "
               "<li><a href='myp://myp/REC_bid_I1_tab_events_'>Events &amp; Facts</a></li> "
               "<li id='i-ht-sel'><span>Notes</span></li> "
               "</ul></div> ";
        // There is no fallback to the first tab here: no item carries i-ht-sel, yet the unknown id
        // is still reported as the selected one.
        QTest::newRow("an id outside the list selects nothing")
            << "/REC_bid_I1_tab_nosuch_" << "nosuch"
            << "<div id='i-ht2-s'><ul>"
               "<li><a href='myp://myp/REC_bid_I1_'>Overview</a></li> "
               "<li><a href='myp://myp/REC_bid_I1_tab_events_'>Events &amp; Facts</a></li> "
               "<li class='c-d'><span>Notes</span></li> "
               "</ul></div> ";
        // The doubled underscore leaves the value of "tab" empty, which gives the same strip as
        // leaving the parameter out.
        QTest::newRow("an empty tab parameter: the first tab")
            << "/REC_bid_I1_tab__" << "overview"
            << "<div id='i-ht2-s'><ul>"
               "<li id='i-ht-sel'><a href='myp://myp/REC_bid_I1_'>Overview</a></li> "
               "<li><a href='myp://myp/REC_bid_I1_tab_events_'>Events &amp; Facts</a></li> "
               "<li class='c-d'><span>Notes</span></li> "
               "</ul></div> ";
        // Every other parameter, the in-page fragment too, stays on every
        // link; the first "tab" decides and is replaced where it stands.
        QTest::newRow("other parameters and the fragment stay")
            << "/GEDCOMHEADER_bfrag_f1_tab_events_tab_x_zz_1_" << "events"
            << "<div id='i-ht2-s'><ul>"
               "<li><a href='myp://myp/GEDCOMHEADER_bzz_1_#f1'>Overview</a></li> "
               "<li id='i-ht-sel'><a href='myp://myp/GEDCOMHEADER_btab_events_tab_x_zz_1_#f1'>Events &amp; "
               "Facts</a></li> "
               "<li class='c-d'><span>Notes</span></li> "
               "</ul></div> ";
    }
    void strip()
    {
        QFETCH(QString, path);
        QFETCH(QString, selected);
        QFETCH(QString, strip);
        CGedDocument document;
        RmTest::BindPageRequest(document);
        // The strip takes the chosen tab and the link parameters from the document's request, so
        // the path has to be parsed into it before HtmlTabStrip runs.
        QVERIFY(ParsePagePath(document, path, &document.Request()));
        CGedRecordTabList tabs = threeTabs();
        QCOMPARE(HtmlTabStrip(tabs, &document), strip);
        // HtmlTabStrip fills in the selected id as it builds the strip, so this check has to
        // follow the call.
        QCOMPARE(tabs.selected, selected);
    }

    // The path asks for "events", but with no tabs at all the selected id stays empty, unlike an
    // unknown id in a filled list, which is kept. The enclosing div and ul are still written.
    void emptyList()
    {
        CGedDocument document;
        RmTest::BindPageRequest(document);
        QVERIFY(ParsePagePath(document, QStringLiteral("/REC_bid_I1_tab_events_"), &document.Request()));
        CGedRecordTabList tabs;
        QCOMPARE(HtmlTabStrip(tabs, &document), QStringLiteral("<div id='i-ht2-s'><ul></ul></div> "));
        QCOMPARE(tabs.selected, QString());
    }
};

RM_TEST(TestTabStrip);
#include "tst_tabstrip.moc"
