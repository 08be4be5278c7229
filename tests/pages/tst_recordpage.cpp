// Record pages: the heading of each record class, the body of the selected
// tab, the subtitle, and which tabs get a footnote block.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedheadrec.h"
#include "model/gedrec.h"
#include "pages/gedrendercontext.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

namespace {

// Every footnote block section opens so; the block ends the pane.
const QString kFootnoteBlock = QStringLiteral("<div class='c-ft-");

QString between(const QString &page, const QString &open, const QString &close)
{
    const int start = page.indexOf(open);
    if (start < 0)
        return QStringLiteral("(no %1)").arg(open);
    const int contentStart = start + open.size();
    return page.mid(contentStart, page.indexOf(close, contentStart) - contentStart);
}

// The heading on screen, and the one printed with the subtitle.
QString headingOf(const QString &page)
{
    return between(page, QStringLiteral("<div id='i-hdg-s'><h1>"), QStringLiteral("</h1>"));
}

QString printedHeadingOf(const QString &page)
{
    return between(page, QStringLiteral("<div id='i-hdg-p'><h1>"), QStringLiteral("</h1>"));
}

// The tab pane's content: the tab body, then the footnote block.
QString paneOf(const QString &page)
{
    const QString open = QStringLiteral("<div id='i-tabpane'>");
    const int start = page.indexOf(open) + open.size();
    return page.mid(start, page.lastIndexOf(QLatin1String("</div> </div> </div> ")) - start);
}

// Where the page's footnote block starts in the pane: after the tab body,
// which on the attachment tabs is itself a footnote block in a div of its
// own.
int footnoteBlockStart(const QString &pane)
{
    int from = 0;
    if (pane.startsWith(QLatin1String("<div id='i-rd-"))) {
        // Past the body's div and its nested ones.
        int depth = 0;
        int at = 0;
        do {
            const int open = pane.indexOf(QLatin1String("<div"), at);
            const int close = pane.indexOf(QLatin1String("</div>"), at);
            if (close < 0)
                return -1;
            if (open >= 0 && open < close) {
                ++depth;
                at = open + 4;
            } else {
                --depth;
                at = close + 6;
            }
        } while (depth > 0);
        from = at;
    }
    return pane.indexOf(kFootnoteBlock, from);
}

bool hasFootnoteBlock(const QString &page)
{
    return footnoteBlockStart(paneOf(page)) >= 0;
}

QString bodyOf(const QString &page)
{
    const QString pane = paneOf(page);
    return pane.left(footnoteBlockStart(pane));
}

// What a tab's renderer gives for the page being built: the charts are
// rendered as the page renders them (with the chart footnotes off, so no
// marker set), the overview, the fact tables and the standard tabs with the
// page's footnote preparation, anything else is a stand-in naming itself.
QString rendered(CGedDocument &document, const QString &record, const QString &tab, const QString &renderer)
{
    CGedRenderContext context;
    context.document = &document;
    static const QStringList prepared{"CGedRec::RenderOverview",          "CGedRec::RenderStandardTab",
                                      "CGedFamRec::RenderEventsTable",    "CGedIndiRec::RenderEventsTable",
                                      "CGedIndiRec::RenderAttributesTable"};
    if (prepared.contains(renderer)) {
        CGedRec *subject = record == QLatin1String("HEAD") ? document.Header() : document.FindRecord(record, 0);
        const QString selected = tab.isEmpty() ? QStringLiteral("overview") : tab;
        const bool footnotes = CGedRec::TabHasFootnotes(selected);
        const bool embedding = footnotes && selected == QLatin1String("overview")
                               && (document.Settings().miscStyles.detailsTabIncludesTable
                                   || document.Settings().miscStyles.detailsTabIncludesNarrative);
        CGedMarkerSet markers;
        quint32 recordFlags = 0;
        quint32 footnoteFlags = 0;
        QString headingMarks;
        subject->PrepareRecordFootnotes(footnotes, embedding, markers, context, &recordFlags, &footnoteFlags,
                                        &headingMarks);
        if (renderer == QLatin1String("CGedRec::RenderOverview"))
            return subject->RenderOverview(recordFlags, context);
        if (renderer == QLatin1String("CGedFamRec::RenderEventsTable"))
            return static_cast<const CGedFamRec *>(subject)->RenderEventsTable(recordFlags, context);
        if (renderer == QLatin1String("CGedIndiRec::RenderEventsTable"))
            return static_cast<const CGedIndiRec *>(subject)->RenderEventsTable(recordFlags, context);
        if (renderer == QLatin1String("CGedIndiRec::RenderAttributesTable"))
            return static_cast<const CGedIndiRec *>(subject)->RenderAttributesTable(recordFlags, context);
        return subject->RenderStandardTab(recordFlags, context, selected);
    }
    const CGedIndiRec *individual = RmTest::Indi(document, record);
    const CGedFamRec *family = RmTest::Fam(document, record);
    if (renderer == QLatin1String("CGedFamRec::RenderPedigreeTab"))
        return family->RenderPedigreeTab(0, context);
    if (renderer == QLatin1String("CGedFamRec::RenderFamilyChartTab"))
        return family->RenderFamilyChartTab(0, context);
    if (renderer == QLatin1String("CGedFamRec::BuildDescendantChartTab"))
        return family->BuildDescendantChartTab(0, context);
    if (renderer == QLatin1String("CGedIndiRec::RenderFamilyChartAsChild"))
        return individual->RenderFamilyChartAsChild(0, context);
    if (renderer == QLatin1String("CGedIndiRec::RenderFamilyChartsAsSpouse"))
        return individual->RenderFamilyChartsAsSpouse(0, context, true);
    if (renderer == QLatin1String("CGedIndiRec::RenderPedigreeTab"))
        return individual->RenderPedigreeTab(0, context);
    if (renderer == QLatin1String("CGedIndiRec::BuildDescendantChartTab"))
        return individual->BuildDescendantChartTab(0, context);
    return renderer.isEmpty() ? QString() : QStringLiteral("[[not built: %1]]").arg(renderer);
}

QString pathOf(const QString &record, const QString &tab)
{
    QString path = record == QLatin1String("HEAD") ? QStringLiteral("/GEDCOMHEADER")
                                                  : QStringLiteral("/REC_bid_%1_").arg(record);
    if (!tab.isEmpty())
        path += (path.endsWith(QLatin1Char('_')) ? QStringLiteral("tab_%1_") : QStringLiteral("_btab_%1_")).arg(tab);
    return path;
}

} // namespace

class TestRecordPage : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The fixture, with attachments on the records whose footnote block
        // is looked for, so a block shows wherever it is switched on.
        QFile file(RmTest::dataPath(QStringLiteral("pages/recordtabs.ged")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QLatin1String("1 NOTE Adam's own note\n"), QLatin1String("1 NOTE Adam's own note\n1 SOUR @S1@\n"));
        text.replace(QLatin1String("0 @N1@ NOTE A note record\n"),
                     QLatin1String("0 @N1@ NOTE A note record\n1 SOUR @S1@\n"));
        document = std::make_unique<CGedDocument>();
        QString warnings;
        QCOMPARE(document->LoadData(text.toUtf8(), file.fileName(), &warnings), QString());
        RmTest::EditSettings(*document)->recordTabs.flags = 8191;
        RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = true;
    }

    // On a tab without footnotes the heading is the class's alone.
    void headings_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("style");
        QTest::newRow("individual: name and life span") << "I1" << "" << 0;
        QTest::newRow("family") << "F1" << "Family Record: " << 2;
        QTest::newRow("note") << "N1" << "Note Record: " << 2;
        QTest::newRow("multimedia") << "O1" << "Multimedia Record: " << 2;
        QTest::newRow("repository") << "R1" << "Source Repository Record: " << 2;
        QTest::newRow("source") << "S1" << "Source Record: " << 2;
        QTest::newRow("submitter") << "U1" << "Submitter Record: " << 2;
        QTest::newRow("submission") << "B1" << "Submission Record: " << 2;
        QTest::newRow("header") << "HEAD" << "" << 2;
    }
    void headings()
    {
        QFETCH(QString, record);
        QFETCH(QString, prefix);
        QFETCH(int, style);
        const CGedRec *subject = record == QLatin1String("HEAD") ? static_cast<const CGedRec *>(document->Header())
                                                                 : document->FindRecord(record, 0);
        QVERIFY(subject);
        const QString page = RmTest::RenderPath(*document, pathOf(record, QStringLiteral("gedcomtext")));
        QCOMPARE(headingOf(page), CmnHtmlEscape(prefix + subject->Title(style)));
        QCOMPARE(printedHeadingOf(page), headingOf(page) + QStringLiteral(" - GEDCOM Text"));
        if (record == QLatin1String("HEAD"))
            QCOMPARE(headingOf(page), QStringLiteral("Header"));
    }

    void taggedIndividual()
    {
        document->tagSet.insert(QStringLiteral("I1"), true);
        const QString page = RmTest::RenderPath(*document, pathOf(QStringLiteral("I1"), QStringLiteral("gedcomtext")));
        QCOMPARE(headingOf(page),
                 CmnHtmlEscape(document->FindRecord(QStringLiteral("I1"), 0)->Title(0))
                     + QStringLiteral("&nbsp;<img src='qrc:/cmn/pixmaps/taggedrecord-14x14.png' "
                                      "style='vertical-align: top;' width='14' height='14' border='0'/>"));
    }

    // Text from the file is escaped in the heading.
    void escapedHeading()
    {
        auto hostile = RmTest::LoadPageFixture(QStringLiteral("hostile.ged"));
        QVERIFY(hostile);
        const QString page = RmTest::RenderPath(*hostile, QStringLiteral("/REC_bid_S1_tab_gedcomtext_"));
        QCOMPARE(headingOf(page),
                 QStringLiteral("Source Record: &quot;&lt;b&gt;Hostile&lt;/b&gt; 'title'&quot;"));
    }

    // The selected tab's body comes from its renderer; a tab without
    // content has no body at all.
    void bodies_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("family overview, no tab parameter") << "F1" << "" << "CGedRec::RenderOverview" << "Overview";
        QTest::newRow("family events") << "F1" << "events" << "CGedFamRec::RenderEventsTable" << "Events";
        QTest::newRow("family pedigree") << "F1" << "pedigree" << "CGedFamRec::RenderPedigreeTab" << "Pedigree";
        QTest::newRow("family chart") << "F1" << "famchart" << "CGedFamRec::RenderFamilyChartTab" << "Family Chart";
        QTest::newRow("family descendants") << "F1" << "descchart" << "CGedFamRec::BuildDescendantChartTab"
                                            << "Descendants Chart";
        QTest::newRow("family text") << "F1" << "gedcomtext" << "CGedRec::RenderStandardTab" << "GEDCOM Text";
        QTest::newRow("family without sealings") << "F1" << "ldsspousesealings" << "" << "LDS Spouse Sealings";
        QTest::newRow("family chart without partners") << "F4" << "famchart" << "" << "Family Chart";
        QTest::newRow("individual overview") << "I1" << "overview" << "CGedRec::RenderOverview" << "Overview";
        QTest::newRow("individual events") << "I1" << "events" << "CGedIndiRec::RenderEventsTable" << "Events";
        QTest::newRow("individual attributes") << "I1" << "attributes" << "CGedIndiRec::RenderAttributesTable"
                                               << "Attributes";
        QTest::newRow("parents") << "I3" << "famchild" << "CGedIndiRec::RenderFamilyChartAsChild" << "Parents";
        QTest::newRow("families") << "I1" << "famspouse" << "CGedIndiRec::RenderFamilyChartsAsSpouse"
                                  << "Families";
        QTest::newRow("individual pedigree") << "I3" << "pedigree" << "CGedIndiRec::RenderPedigreeTab"
                                             << "Pedigree";
        QTest::newRow("descendants") << "I1" << "descchart" << "CGedIndiRec::BuildDescendantChartTab"
                                     << "Descendants";
        QTest::newRow("individual links") << "I1" << "gedcomxrefs" << "CGedRec::RenderStandardTab" << "Links";
        QTest::newRow("no parents") << "I1" << "famchild" << "" << "Parents";
        QTest::newRow("no ordinances") << "I1" << "ldsindividualordinances" << "" << "LDS Individual Ordinances";
        // An id outside the tables is handed to the standard tabs, which
        // have nothing for it, and names no tab of the strip: no subtitle.
        QTest::newRow("an unknown tab") << "I1" << "nosuch" << "" << "";
        QTest::newRow("note overview") << "N1" << "" << "CGedRec::RenderOverview" << "Overview";
        QTest::newRow("note fields") << "N1" << "gedcomfields" << "CGedRec::RenderStandardTab" << "Fields";
        QTest::newRow("header overview") << "HEAD" << "" << "CGedRec::RenderOverview" << "Overview";
        // The family chart is no tab of a note's page: handed on to the
        // standard tabs, which have nothing for it.
        QTest::newRow("note, a family tab") << "N1" << "famchart" << "" << "";
    }
    void bodies()
    {
        QFETCH(QString, record);
        QFETCH(QString, tab);
        QFETCH(QString, renderer);
        QFETCH(QString, subtitle);
        RmTest::EditSettings(*document)->familyChartSettings.footnotesEnabled = false;
        RmTest::EditSettings(*document)->pedChartSettings.footnotesEnabled = false;
        RmTest::EditSettings(*document)->descChartSettings.footnotesEnabled = false;
        const QString path = pathOf(record, tab);
        const QString page = RmTest::RenderPath(*document, path);
        // The same page request again, element ids counted afresh.
        QVERIFY(document->ParsePagePath(path));
        const QString body = rendered(*document, record, tab, renderer);
        QVERIFY(renderer.isEmpty() || !body.isEmpty());
        QCOMPARE(bodyOf(page), body);
        const QString heading = headingOf(page);
        QCOMPARE(printedHeadingOf(page), subtitle.isEmpty() ? heading : heading + QStringLiteral(" - ") + subtitle);
    }

    // Which tabs have a footnote block, and which chart setting decides it
    // for the chart tabs.
    void footnoteSwitch_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("chart"); // the chart whose "footnotesenabled" decides, or ""
        QTest::addColumn<bool>("footnotes"); // when not decided by a chart
        // A family has no attachments of its own: outside the charts its
        // blocks hold only what the tab bodies collect, here nothing but
        // on the overview, whose narratives of the partners carry Adam's
        // own note and citation, and on the chronology, which lists Adam's
        // birth with its note, citation and picture.
        QTest::newRow("family overview") << "F1" << "overview" << "" << true;
        QTest::newRow("family chronology") << "F1" << "chronology" << "" << true;
        for (const char *tab : {"events", "ldsspousesealings", "gallery", "nosuch",
                                "multimedialinks", "sourcecitations", "notestructures", "gedcomtext", "gedcomfields",
                                "gedcomxrefs"})
            QTest::newRow(qPrintable(QStringLiteral("family %1").arg(tab))) << "F1" << tab << "" << false;
        QTest::newRow("family chart") << "F1" << "famchart" << "family" << true;
        QTest::newRow("family pedigree") << "F1" << "pedigree" << "pedigree" << true;
        QTest::newRow("family descendants") << "F1" << "descchart" << "descendants" << true;
        for (const char *tab : {"overview", "chronology", "events", "attributes", "ldsindividualordinances"})
            QTest::newRow(qPrintable(QStringLiteral("individual %1").arg(tab))) << "I1" << tab << "" << true;
        QTest::newRow("individual, family chart id") << "I1" << "famchart" << "" << true;
        QTest::newRow("individual notes") << "I1" << "notestructures" << "" << false;
        QTest::newRow("parents") << "I3" << "famchild" << "family" << true;
        QTest::newRow("families") << "I1" << "famspouse" << "family" << true;
        QTest::newRow("individual pedigree") << "I3" << "pedigree" << "pedigree" << true;
        QTest::newRow("individual descendants") << "I1" << "descchart" << "descendants" << true;
        // A tab without content keeps its footnote block.
        QTest::newRow("no parents") << "I1" << "famchild" << "family" << true;
        QTest::newRow("note overview") << "N1" << "overview" << "" << true;
        QTest::newRow("note, the pedigree id") << "N1" << "pedigree" << "" << true;
        QTest::newRow("note text") << "N1" << "gedcomtext" << "" << false;
        // Nor has the header.
        QTest::newRow("header overview") << "HEAD" << "overview" << "" << false;
        QTest::newRow("header links id") << "HEAD" << "gedcomxrefs" << "" << false;
    }
    void footnoteSwitch()
    {
        QFETCH(QString, record);
        QFETCH(QString, tab);
        QFETCH(QString, chart);
        QFETCH(bool, footnotes);
        const QString path = pathOf(record, tab);
        const auto setCharts = [&](bool family, bool pedigree, bool descendants) {
            RmTest::EditSettings(*document)->familyChartSettings.footnotesEnabled = family;
            RmTest::EditSettings(*document)->pedChartSettings.footnotesEnabled = pedigree;
            RmTest::EditSettings(*document)->descChartSettings.footnotesEnabled = descendants;
        };
        setCharts(true, true, true);
        QCOMPARE(hasFootnoteBlock(RmTest::RenderPath(*document, path)), footnotes);
        // Only the deciding chart's setting turns the block off.
        setCharts(chart != QLatin1String("family"), chart != QLatin1String("pedigree"),
                  chart != QLatin1String("descendants"));
        QCOMPARE(hasFootnoteBlock(RmTest::RenderPath(*document, path)), chart.isEmpty() && footnotes);
        setCharts(chart == QLatin1String("family"), chart == QLatin1String("pedigree"),
                  chart == QLatin1String("descendants"));
        QCOMPARE(hasFootnoteBlock(RmTest::RenderPath(*document, path)), footnotes);
    }

    // The base class's own page is empty; every class has its own.
    void basePageIsEmpty()
    {
        CGedRec *record = document->FindRecord(QStringLiteral("N1"), 0);
        QCOMPARE(record->CGedRec::RenderRecordPage(), QString());
    }

private:
    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestRecordPage);
#include "tst_recordpage.moc"
