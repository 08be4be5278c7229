// Which tabs a record page offers: the record-tab mask against the
// document's, the LDS switch, the tabs of each record class in strip order
// with their titles, and whether a record has content for a tab.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedrecordtabs.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

#include <QRegularExpression>

namespace {

// The value is 2^13 - 1, so the thirteen bits from 1 up to 4096 are all set. Subtracting one of
// these bits therefore clears just that bit: kAllTabs - 32 is 8159, with the other twelve still
// on.
const quint32 kAllTabs = 8191;

// The items of a record page's strip, in order: the tab id of each link
// (from its "tab" parameter; "overview" for the first tab's link, which has
// none), and the title in braces for a tab without content.
QStringList stripOf(const QString &page)
{
    // The closing tag is searched from the strip's own start, so a list that ends earlier on the
    // page cannot be taken for it.
    const int start = page.indexOf(QLatin1String("<div id='i-ht2-s'>"));
    const int end = page.indexOf(QLatin1String("</ul>"), start);
    // A page without a strip gives a marker that no expected list contains, so a failed comparison
    // shows the reason instead of an empty list.
    if (start < 0 || end < 0)
        return {QStringLiteral("(no strip)")};
    // The capture is non-greedy and stops at the first closing tag, which keeps neighbouring items
    // apart. The dot does not match a line break, so an item has to stand on one line to be found.
    static const QRegularExpression item(QStringLiteral("<li[^>]*>(.*?)</li>"));
    // The optional b accepts both "_tab_" and "_btab_" in a link. The id ends at the next
    // underscore, so "_tab_pedigree_" gives "pedigree".
    static const QRegularExpression tab(QStringLiteral("_b?tab_([a-z]+)_"));
    QStringList ids;
    auto matches = item.globalMatch(page.mid(start, end - start));
    while (matches.hasNext()) {
        const QString content = matches.next().captured(1);
        if (content.startsWith(QLatin1String("<span>"))) {
            // The 13 characters taken off are the 6 of the opening span tag and the 7 of the
            // closing one. An item of 20 characters holding "Parents" is cut to the 7 from
            // position 6 on and becomes "{Parents}".
            ids.append(QLatin1Char('{') + content.mid(6, content.size() - 13) + QLatin1Char('}'));
            continue;
        }
        const auto id = tab.match(content);
        ids.append(id.hasMatch() ? id.captured(1) : QStringLiteral("overview"));
    }
    return ids;
}

// The titles of a record page's strip, in order.
QStringList titlesOf(const QString &page)
{
    // No marker is returned here: without a strip both positions are -1, the slice has length 0
    // and the list comes back empty.
    const int start = page.indexOf(QLatin1String("<div id='i-ht2-s'>"));
    const int end = page.indexOf(QLatin1String("</ul>"), start);
    // An item matches whether it holds a link or a plain span, so the titles do not tell whether a
    // tab has content; stripOf() is the helper that does.
    static const QRegularExpression text(QStringLiteral("<li[^>]*><(?:a [^>]*|span)>(.*?)</(?:a|span)></li>"));
    QStringList titles;
    auto matches = text.globalMatch(page.mid(start, end - start));
    while (matches.hasNext())
        titles.append(matches.next().captured(1));
    return titles;
}

// The header is reached by a path of its own, so "HEAD" is a name used in these tests only. Any
// other id goes into the record path: "I1" gives "/REC_bid_I1_".
QString recordPage(CGedDocument &document, const QString &id)
{
    if (id == QLatin1String("HEAD"))
        return RmTest::RenderPath(document, QStringLiteral("/GEDCOMHEADER"));
    return RmTest::RenderPath(document, QStringLiteral("/REC_bid_%1_").arg(id));
}

} // namespace

// The tests edit the document's settings or a record's own mask, then either ask the record
// directly (IsTabEnabled, HasTab) or render its page and read the strip back from the HTML.
// Expected values rest on the family relations and data in recordtabs.ged, so a change to that
// fixture can break rows in several tests at once.
class TestRecordTabs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row. Loading the
    // fixture anew keeps the masks and switches set by one row out of the next, and a failed load
    // here skips the row's test body.
    void init()
    {
        document = RmTest::LoadPageFixture(QStringLiteral("recordtabs.ged"));
        QVERIFY(document);
    }

    // A bit the record leaves undecided is the document's; a decided bit
    // is the record's own, whatever the document says.
    void recordTabFlag_data()
    {
        // QTest wants a streamed value to have exactly its column's type, which is why the masks
        // below are written as unsigned literals.
        QTest::addColumn<quint32>("ownFlags");
        QTest::addColumn<quint32>("ownIndet");
        QTest::addColumn<quint32>("globalFlags");
        QTest::addColumn<bool>("pedigree");
        QTest::addColumn<bool>("gallery");
        QTest::newRow("undecided, global on") << 0u << 0xFFFFFFFFu << 4u + 64u << true << true;
        // The record's own flags hold both bits, but with every bit undecided they must be
        // ignored: the document's 0 wins and both tabs are off.
        QTest::newRow("undecided, global off") << 4u + 64u << 0xFFFFFFFFu << 0u << false << false;
        QTest::newRow("decided on, global off") << 4u + 64u << 0u << 0u << true << true;
        QTest::newRow("decided off, global on") << 0u << 0u << 4u + 64u << false << false;
        // Bit 4 is not in the undecided mask 64, so the record's own 0 turns the pedigree off. Bit
        // 64 is undecided, so it is read from the document's 68 and the gallery is on.
        QTest::newRow("pedigree decided, gallery not") << 0u << 64u << 4u + 64u << false << true;
    }
    void recordTabFlag()
    {
        QFETCH(quint32, ownFlags);
        QFETCH(quint32, ownIndet);
        QFETCH(quint32, globalFlags);
        QFETCH(bool, pedigree);
        QFETCH(bool, gallery);
        CGedRec *record = document->FindRecord(QStringLiteral("I3"), 0);
        record->recordTabs.flags = ownFlags;
        record->recordTabs.indeterminateMask = ownIndet;
        RmTest::EditSettings(*document)->recordTabs.flags = globalFlags;
        // The document's own indet word is never consulted.
        RmTest::EditSettings(*document)->recordTabs.indeterminateMask = 0xFFFFFFFFu;
        QCOMPARE(record->RecordTabFlag(4), pedigree);
        QCOMPARE(record->RecordTabFlag(64), gallery);
        // Asking by tab id must agree with asking by bit: "pedigree" stands for bit 4 and
        // "gallery" for bit 64.
        QCOMPARE(record->IsTabEnabled(QStringLiteral("pedigree")), pedigree);
        QCOMPARE(record->IsTabEnabled(QStringLiteral("gallery")), gallery);
    }

    void isTabEnabled_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<bool>("lds");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("overview without any bit") << 0u << false << "overview" << true;
        // An id that maps to no bit has nothing that could switch it off, so it counts as enabled
        // even with a mask of 0.
        QTest::newRow("an id without a bit") << 0u << false << "nosuch" << true;
        // The ids famchild, famspouse and famchart share bit 2, so one choice shows or hides the
        // parents, the families and the family chart together.
        QTest::newRow("parents by the family charts bit") << 2u << false << "famchild" << true;
        QTest::newRow("families by the family charts bit") << 2u << false << "famspouse" << true;
        QTest::newRow("family chart off") << kAllTabs - 2 << false << "famchart" << false;
        QTest::newRow("attributes by the events bit") << 16u << false << "attributes" << true;
        QTest::newRow("links") << 4096u << false << "gedcomxrefs" << true;
        // The two LDS tabs need both bit 32 and the LDS switch. These rows take away one at a
        // time; only the row with both expects the tab.
        QTest::newRow("LDS bit, LDS off") << kAllTabs << false << "ldsindividualordinances" << false;
        QTest::newRow("LDS bit, LDS off, sealings") << kAllTabs << false << "ldsspousesealings" << false;
        QTest::newRow("LDS bit, LDS on") << 32u << true << "ldsspousesealings" << true;
        QTest::newRow("LDS on, bit off") << kAllTabs - 32 << true << "ldsindividualordinances" << false;
    }
    void isTabEnabled()
    {
        QFETCH(quint32, flags);
        QFETCH(bool, lds);
        QFETCH(QString, tab);
        QFETCH(bool, enabled);
        RmTest::EditSettings(*document)->recordTabs.flags = flags;
        RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = lds;
        // I1 leaves its bits undecided, so the document's flags decide. It is asked about family
        // tabs such as "ldsspousesealings" too, because being enabled depends on the mask and the
        // switch and not on the record's class.
        QCOMPARE(document->FindRecord(QStringLiteral("I1"), 0)->IsTabEnabled(tab), enabled);
    }

    // Every tab a class can offer, in strip order, with its title.
    void tabLists_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("titles");
        // These six follow the class's own tabs in the same order for each record below. "Links"
        // is added separately because the header does not offer it.
        const QStringList generic{"Gallery", "Multimedia", "Citations", "Notes", "GEDCOM Text", "Fields"};
        QTest::newRow("individual, two families")
            << "I1"
            << QStringList{"Overview", "Chronology", "Parents", "Families", "Pedigree", "Descendants", "Events",
                           "Attributes", "LDS Individual Ordinances"} + generic + QStringList{"Links"};
        QTest::newRow("family")
            << "F1"
            << QStringList{"Overview", "Chronology", "Pedigree", "Family Chart", "Descendants Chart", "Events",
                           "LDS Spouse Sealings"} + generic + QStringList{"Links"};
        QTest::newRow("note") << "N1" << QStringList{"Overview"} + generic + QStringList{"Links"};
        QTest::newRow("multimedia") << "O1" << QStringList{"Overview"} + generic + QStringList{"Links"};
        QTest::newRow("submission") << "B1" << QStringList{"Overview"} + generic + QStringList{"Links"};
        QTest::newRow("header, no links") << "HEAD" << QStringList{"Overview"} + generic;
    }
    void tabLists()
    {
        QFETCH(QString, record);
        QFETCH(QStringList, titles);
        RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs;
        RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = true;
        // Only titles are compared, so tabs that this record has no content for are expected in
        // the list as well.
        QCOMPARE(titlesOf(recordPage(*document, record)), titles);
    }

    // Tabs without content stay in the strip as plain text; the chronology
    // and the generic tabs that list attachments are left out here, their
    // content tests waiting on data the record pages do not build.
    void contentInTheStrip_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("individual without parents")
            << "I1"
            << QStringList{"overview", "{Parents}", "famspouse", "{Pedigree}", "descchart", "events", "attributes",
                           "{LDS Individual Ordinances}", "gedcomtext", "gedcomfields", "gedcomxrefs"};
        QTest::newRow("individual with parents")
            << "I3"
            << QStringList{"overview", "famchild", "famspouse", "pedigree", "descchart", "{Events}", "{Attributes}",
                           "{LDS Individual Ordinances}", "gedcomtext", "gedcomfields", "gedcomxrefs"};
        // The child alone does not fill the chart tabs: without partners all three stay plain
        // text, as the F4 rows of hasTab_data() also expect.
        QTest::newRow("family with a child and no partners")
            << "F4"
            << QStringList{"overview", "{Pedigree}", "{Family Chart}", "{Descendants Chart}", "{Events}",
                           "{LDS Spouse Sealings}", "gedcomtext", "gedcomfields", "gedcomxrefs"};
    }
    void contentInTheStrip()
    {
        QFETCH(QString, record);
        QFETCH(QStringList, tabs);
        // The bits removed add up to 961, which leaves 7230, that is 2 + 4 + 8 + 16 + 32 + 1024 +
        // 2048 + 4096. The cast makes the sum unsigned before it is inverted, so the mask keeps
        // the type of the flags.
        RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs & ~quint32(1 + 64 + 128 + 256 + 512);
        RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = true;
        QCOMPARE(stripOf(recordPage(*document, record)), tabs);
    }

    // The plural needs more than one spouse family; a person with none gets the singular, just
    // like a person with one.
    void familyTitle_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("title");
        QTest::newRow("two spouse families") << "I1" << "Families";
        QTest::newRow("one") << "I3" << "Family";
        QTest::newRow("none") << "I5" << "Family";
    }
    void familyTitle()
    {
        QFETCH(QString, record);
        QFETCH(QString, title);
        // Position 3 comes after Overview, Chronology and Parents. No mask is set here, so the
        // test relies on the settings the fixture is loaded with to show those tabs.
        QCOMPARE(titlesOf(recordPage(*document, record)).at(3), title);
    }

    void titles()
    {
        RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs;
        RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = true;
        QCOMPARE(titlesOf(recordPage(*document, QStringLiteral("F1"))),
                 (QStringList{"Overview", "Chronology", "Pedigree", "Family Chart", "Descendants Chart", "Events",
                              "LDS Spouse Sealings", "Gallery", "Multimedia", "Citations", "Notes", "GEDCOM Text",
                              "Fields", "Links"}));
        // The first nine titles are the individual's own part of the strip; the generic ones after
        // them are already spelled out for the family above.
        QCOMPARE(titlesOf(recordPage(*document, QStringLiteral("I1"))).mid(0, 9),
                 (QStringList{"Overview", "Chronology", "Parents", "Families", "Pedigree", "Descendants", "Events",
                              "Attributes", "LDS Individual Ordinances"}));
    }

    // With every optional bit off a page offers the overview alone.
    void everyOptionalBitOff_data()
    {
        QTest::addColumn<QString>("record");
        // The id serves both as the row's name and as its value, so a failure names the record at
        // once.
        for (const char *id : {"I1", "F1", "N1", "S1", "HEAD"})
            QTest::newRow(id) << id;
    }
    void everyOptionalBitOff()
    {
        QFETCH(QString, record);
        RmTest::EditSettings(*document)->recordTabs.flags = 0;
        // The switch is on to show that it cannot bring back an LDS tab whose bit is off.
        RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = true;
        QCOMPARE(stripOf(recordPage(*document, record)), QStringList{"overview"});
    }

    // A record that leaves its tabs to the document follows every change
    // of the document's mask; a record with its own choice keeps it.
    void followsTheGlobalMask()
    {
        CGedRec *own = document->FindRecord(QStringLiteral("I5"), 0);
        // With nothing left undecided, the record's whole choice is bit 4: the pedigree and no
        // other optional tab.
        own->recordTabs.flags = 4;
        own->recordTabs.indeterminateMask = 0;
        // 847 is 1 + 2 + 4 + 8 + 64 + 256 + 512, so it includes the pedigree's bit 4, and 847 - 4
        // below differs in that bit alone. I3 has parents, so while the tab is on it appears as
        // the id "pedigree" and not as a title in braces.
        RmTest::EditSettings(*document)->recordTabs.flags = 847;
        QVERIFY(stripOf(recordPage(*document, QStringLiteral("I3"))).contains(QStringLiteral("pedigree")));
        QCOMPARE(stripOf(recordPage(*document, QStringLiteral("I5"))),
                 (QStringList{"overview", "pedigree"}));
        RmTest::EditSettings(*document)->recordTabs.flags = 847 - 4;
        QVERIFY(!stripOf(recordPage(*document, QStringLiteral("I3"))).contains(QStringLiteral("pedigree")));
        // Even a document mask of 0 leaves I5's strip unchanged, because its own decided bit 4 is
        // used.
        RmTest::EditSettings(*document)->recordTabs.flags = 0;
        QCOMPARE(stripOf(recordPage(*document, QStringLiteral("I5"))),
                 (QStringList{"overview", "pedigree"}));
    }

    // The content tests of families and individuals, every bit on and LDS
    // data shown.
    void hasTab_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("content");
        QTest::newRow("no parents") << "I1" << "famchild" << false;
        QTest::newRow("no parents, pedigree") << "I1" << "pedigree" << false;
        QTest::newRow("parents") << "I3" << "famchild" << true;
        QTest::newRow("parents, pedigree") << "I3" << "pedigree" << true;
        // Without natural parents the charts draw the adoptive ones.
        QTest::newRow("adopted only: the adoptive parents") << "I8" << "famchild" << true;
        QTest::newRow("adopted only, pedigree") << "I8" << "pedigree" << true;
        // I9's family F4 has no partners, yet belonging to it as a child is enough for the parents
        // tab.
        QTest::newRow("parents without partners") << "I9" << "famchild" << true;
        QTest::newRow("spouse families") << "I1" << "famspouse" << true;
        QTest::newRow("no spouse family") << "I5" << "famspouse" << false;
        QTest::newRow("children") << "I1" << "descchart" << true;
        QTest::newRow("children in the one family") << "I3" << "descchart" << true;
        QTest::newRow("no children") << "I5" << "descchart" << false;
        QTest::newRow("events") << "I1" << "events" << true;
        QTest::newRow("no events") << "I3" << "events" << false;
        QTest::newRow("attributes") << "I1" << "attributes" << true;
        QTest::newRow("no attributes") << "I3" << "attributes" << false;
        // The LDS switch and bit are on when this row is checked, so the result comes from the
        // record holding no ordinances.
        QTest::newRow("no ordinances") << "I1" << "ldsindividualordinances" << false;
        QTest::newRow("overview") << "I5" << "overview" << true;
        QTest::newRow("text") << "I5" << "gedcomtext" << true;
        QTest::newRow("fields") << "I5" << "gedcomfields" << true;
        QTest::newRow("links") << "I5" << "gedcomxrefs" << true;
        // An unknown id has no content test that could fail, so it reports content, in line with
        // being enabled without a bit.
        QTest::newRow("an id outside the tables") << "I5" << "nosuch" << true;
        QTest::newRow("family charts") << "F1" << "famchart" << true;
        QTest::newRow("family pedigree") << "F1" << "pedigree" << true;
        QTest::newRow("family descendants") << "F1" << "descchart" << true;
        QTest::newRow("family events") << "F1" << "events" << true;
        QTest::newRow("family without events") << "F3" << "events" << false;
        QTest::newRow("family without sealings") << "F1" << "ldsspousesealings" << false;
        // F4 has a child but no partners, and the descendants chart still counts as empty. F2
        // below, with partners and a child, is the counterpart that has content.
        QTest::newRow("children, no partners: descendants") << "F4" << "descchart" << false;
        QTest::newRow("children, no partners: pedigree") << "F4" << "pedigree" << false;
        QTest::newRow("children, no partners: family chart") << "F4" << "famchart" << false;
        QTest::newRow("partners and a child") << "F2" << "descchart" << true;
        QTest::newRow("note text") << "N1" << "gedcomtext" << true;
    }
    void hasTab()
    {
        QFETCH(QString, record);
        QFETCH(QString, tab);
        QFETCH(bool, content);
        RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs;
        RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = true;
        QCOMPARE(document->FindRecord(record, 0)->HasTab(tab), content);
        // A tab that is off has no content, whatever the record holds.
        if (RecordTabBit(tab) != 0) {
            // Clearing the tab's bit must turn the answer to false even in rows that expect
            // content. Ids without a bit, such as "overview" and "nosuch", are skipped because no
            // mask can turn them off.
            RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs & ~RecordTabBit(tab);
            QVERIFY(!document->FindRecord(record, 0)->HasTab(tab));
        }
    }

    void ldsOffHasNoContent()
    {
        RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs;
        RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = false;
        QVERIFY(!document->FindRecord(QStringLiteral("F1"), 0)->HasTab(QStringLiteral("ldsspousesealings")));
        QVERIFY(!document->FindRecord(QStringLiteral("I1"), 0)->HasTab(QStringLiteral("ldsindividualordinances")));
    }

    // A privatized individual in an exported copy keeps its tabs in the
    // strip but shows content on the overview alone.
    void privatized()
    {
        // The mask is set before cloning because the copy is the document whose page is rendered
        // below.
        RmTest::EditSettings(*document)->recordTabs.flags = kAllTabs;
        std::unique_ptr<CGedDocument> copy(document->Clone());
        auto *adam = static_cast<CGedIndiRec *>(copy->FindRecord(QStringLiteral("I1"), 0));
        // Only the copy's individual is marked; the loaded document keeps its own I1 as it was.
        adam->privatize = true;
        QVERIFY(adam->HasTab(QStringLiteral("overview")));
        for (const char *tab : {"famspouse", "descchart", "events", "attributes", "gedcomtext", "gedcomfields",
                                "gedcomxrefs", "nosuch"})
            QVERIFY2(!adam->HasTab(QLatin1String(tab)), tab);
        const QStringList strip = stripOf(recordPage(*copy, QStringLiteral("I1")));
        // tabLists_data() names 16 tabs for I1 with the LDS switch on. This test does not turn the
        // switch on, so the LDS tab is absent and 15 remain: the overview as a link and 14 titles
        // in braces.
        QCOMPARE(strip.size(), 15);
        QCOMPARE(strip.first(), QStringLiteral("overview"));
        QCOMPARE(strip.mid(1).filter(QRegularExpression(QStringLiteral("^\\{"))).size(), 14);
    }

    void tabHasFootnotes_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("footnotes");
        for (const char *tab : {"multimedialinks", "sourcecitations", "notestructures", "gedcomtext", "gedcomfields",
                                "gedcomxrefs"})
            QTest::newRow(tab) << tab << false;
        // Footnotes are the default: only the six ids listed above are exceptions, so an unknown
        // id is expected to have them too.
        for (const char *tab : {"overview", "gallery", "events", "pedigree", "nosuch", ""})
            QTest::newRow(tab) << tab << true;
    }
    void tabHasFootnotes()
    {
        QFETCH(QString, tab);
        QFETCH(bool, footnotes);
        // The answer depends on the tab id alone, so the function is called on the class without a
        // record.
        QCOMPARE(CGedRec::TabHasFootnotes(tab), footnotes);
    }

private:
    // init() replaces this before each row, which destroys the document of the row before.
    std::unique_ptr<CGedDocument> document;
};

// The moc file included below is needed because a Q_OBJECT class defined in a source file must
// have its meta-object code compiled in the same unit, after the class.
RM_TEST(TestRecordTabs);
#include "tst_recordtabs.moc"
