// Chart boxes, their content, the arrow boxes, the footnote rule and the
// chart container.
#include "model/gedheadrec.h"
#include "model/gedmodelhelpers.h"
#include "model/gedreferencelist.h"
#include "pages/gedpageaddress.h"
#include "render/charts/gedchartbox.h"
#include "tests/render/charttestsupport.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

using namespace RmChartTest;

namespace {

// Compares the HTML and CSS written for chart boxes with exact expected text, and reads larger
// output back as parsed markup to check its structure. The tests go from small parts to whole
// pages: CSS fragments first, then single boxes and the container, then the content of persons and
// families loaded from a test file, and last the pages of a real file. The two helpers here fill
// the border and colour structures for the fragment and styled box tests. Tests that collect
// footnotes pass a marker set through the render context and count what has arrived in it after
// rendering.
CChartBoxBorder border(const QString &style, const QString &colour)
{
    CChartBoxBorder b;
    b.style = style;
    b.color = colour;
    return b;
}

// The extra text here belongs to the colours and is written right after them. It is a different
// field from the box style's own extraCss, which ends up at the far end of the style attribute.
CChartBoxColors colours(const QString &text, const QString &background, const QString &extra)
{
    CChartBoxColors c;
    c.text = text;
    c.background = background;
    c.extraCss = extra;
    return c;
}

} // namespace

// Qt Test runs a private slot as a test, and one named with _data fills the table for the slot of
// the same name, which then runs once per row. A failing QCOMPARE or QVERIFY returns from the
// slot, so later lines may rely on what earlier ones have checked.
class TestChartBox : public QObject
{
    Q_OBJECT

private slots:
    void borderCss_data();
    void borderCss();
    void coloursCss_data();
    void coloursCss();
    void plainBox();
    void boxGeometry_data();
    void boxGeometry();
    void centredStyledBox();
    void containerWrapper_data();
    void containerWrapper();
    void chartFont_data();
    void chartFont();
    void footnoteRule_data();
    void footnoteRule();
    void individualContent_data();
    void individualContent();
    void thumbnailBesideTheText();
    void familySubjectBox();
    void footnotesCollectedOnlyWhenEnabled_data();
    void footnotesCollectedOnlyWhenEnabled();
    void navigationBox();
    void birthPlaceMarksOnRealPages();
};

// An empty style or colour must drop its whole declaration. A property name with no value after it
// would be invalid CSS.
void TestChartBox::borderCss_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("css");
    QTest::newRow("both") << "solid" << "#0341F1" << "border-style:solid;border-color:#0341F1;";
    QTest::newRow("style only") << "dotted" << "" << "border-style:dotted;";
    QTest::newRow("colour only") << "" << "red" << "border-color:red;";
    QTest::newRow("neither") << "" << "" << "";
}

void TestChartBox::borderCss()
{
    QFETCH(QString, style);
    QFETCH(QString, colour);
    QFETCH(QString, css);
    QCOMPARE(border(style, colour).ToCss(), css);
}

void TestChartBox::coloursCss_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("css");
    // The extra text carries its own semicolon and is appended as given, after the text colour and
    // the background.
    QTest::newRow("all") << "#633D3E" << "#EFE5E5" << "font-weight:bold;"
                         << "color:#633D3E;background-color:#EFE5E5;font-weight:bold;";
    QTest::newRow("background only") << "" << "#FFF6BD" << "" << "background-color:#FFF6BD;";
    QTest::newRow("text only") << "#000000" << "" << "" << "color:#000000;";
    QTest::newRow("extra only") << "" << "" << "opacity:0.5;" << "opacity:0.5;";
    QTest::newRow("nothing") << "" << "" << "" << "";
}

void TestChartBox::coloursCss()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(QString, extra);
    QFETCH(QString, css);
    QCOMPARE(colours(text, background, extra).ToCss(), css);
}

void TestChartBox::plainBox()
{
    // A style with every text empty writes geometry, padding, border width
    // and the positioning, nothing else; the content goes in unchanged.
    const QString html = CChartBoxStyle().HtmlChartBox(QRectF(1, 2.5, 10, 4), 0, 0, false, QStringLiteral("<b>x</b>"));
    // The comparison is exact, so the order of the declarations and the blank after the closing
    // tag are part of what is fixed here. With no font set there is also no inner div around the
    // content.
    QCOMPARE(html, QStringLiteral("<div style='left:1em;top:2.5em;width:10em;height:4em;padding:0em;border-width:0em;"
                                  "overflow:hidden;position:absolute;'><b>x</b></div> "));
}

void TestChartBox::boxGeometry_data()
{
    // QTest checks the type of each value against its column, so the numbers in the double columns
    // are written 0.0 and not 0.
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("padding");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QString>("geometry");
    // The outer size less twice padding and border is the content size.
    QTest::newRow("descendant box") << QRectF(3, 0.5, 15.7, 11.7) << 0.2 << 0.15
                                    << "left:3em;top:0.5em;width:15em;height:11em;padding:0.2em;border-width:0.15em;";
    // The sum must print as 25em and 3em although it is done in floating point: 25.7 - 2 * (0.2 +
    // 0.15) = 25 and 3.7 - 0.7 = 3. A rounding residue in the last digits must not reach the page.
    QTest::newRow("whole numbers stay whole") << QRectF(25, 100, 25.7, 3.7) << 0.2 << 0.15
                                              << "left:25em;top:100em;width:25em;height:3em;padding:0.2em;"
                                                 "border-width:0.15em;";
    // One third is cut to 0.333333 and 12345.678 to 12345.7: the limit counts all digits, not
    // those after the point, so large offsets keep fewer decimals.
    QTest::newRow("six significant digits") << QRectF(1.0 / 3, 12345.678, 2, 2) << 0.0 << 0.0
                                            << "left:0.333333em;top:12345.7em;width:2em;height:2em;padding:0em;"
                                               "border-width:0em;";
}

void TestChartBox::boxGeometry()
{
    QFETCH(QRectF, rect);
    QFETCH(double, padding);
    QFETCH(double, borderWidth);
    QFETCH(QString, geometry);
    const RmTest::PageText page(CChartBoxStyle().HtmlChartBox(rect, padding, borderWidth, false, QString()));
    QCOMPARE(page.error, QString());
    // Only the front of the style is compared, since the overflow and positioning declarations
    // follow the geometry. The box is the root element of the parsed text, hence index 0.
    QVERIFY(page[0].Attribute(QStringLiteral("style")).startsWith(geometry));
}

// Sets every part of a style at once to fix the order in which the parts are written: geometry,
// border, colours with their extra text, overflow and position, then the style's own extraCss. The
// font goes on an inner div, and centring puts the content in a one-cell table whose elements
// inherit that font.
void TestChartBox::centredStyledBox()
{
    CChartBoxStyle style(border(QStringLiteral("solid"), QStringLiteral("#0341F1")),
                         colours(QStringLiteral("#0341F1"), QStringLiteral("#A2BAFE"), QStringLiteral("x:1;")));
    style.extraCss = QStringLiteral("z-index:2;");
    style.font = QStringLiteral("9pt Arial");
    // Padding and border use up the whole box: 2 - 2 * (0.5 + 0.5) = 0, so the content width and
    // height come out as 0em while the outer size is still 2em.
    const QString html = style.HtmlChartBox(QRectF(0, 0, 2, 2), 0.5, 0.5, true, QStringLiteral("Name"));
    QCOMPARE(html,
             QStringLiteral(
                 "<div style='left:0em;top:0em;width:0em;height:0em;padding:0.5em;border-width:0.5em;"
                 "border-style:solid;border-color:#0341F1;color:#0341F1;background-color:#A2BAFE;x:1;"
                 "overflow:hidden;position:absolute;z-index:2;'>"
                 "<div style='font:9pt Arial;'>"
                 "<table style='width:100%;height:100%;border-collapse:collapse;border-width:0px;font:inherit;'>"
                 "<tr style='font:inherit;'><td style='vertical-align:middle;text-align:center;font:inherit;'>Name"
                 "</td> </tr> </table> </div> </div> "));
}

void TestChartBox::containerWrapper_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("wrapper");
    QTest::newRow("neither") << "" << "" << "";
    QTest::newRow("font") << "9pt Arial" << "" << "font:9pt Arial;";
    QTest::newRow("extra") << "" << "text-align:center;" << "text-align:center;";
    QTest::newRow("both") << "9pt Arial" << "text-align:center;" << "font:9pt Arial;text-align:center;";
}

// The container has up to three levels: the outer c-chart block, a wrapper for font and extra CSS,
// and the positioned area that the boxes' left and top refer to. The wrapper is left out when both
// of its texts are empty.
void TestChartBox::containerWrapper()
{
    QFETCH(QString, font);
    QFETCH(QString, extra);
    QFETCH(QString, wrapper);
    CGedDocument document;
    const QString html = document.RenderChartContainer(QStringLiteral("<p>c</p>"), QSizeF(85.3, 81.1), font, extra);
    const QString inner =
        QStringLiteral("<div style='position:relative;width:85.3em;height:81.1em;border-width:0px;'><p>c</p></div> ");
    // The two-argument form of arg() fills both places in one pass, so a percent sign followed by
    // a digit in the inserted text would not be taken for another place marker.
    const QString body = wrapper.isEmpty() ? inner : QStringLiteral("<div style='%1'>%2</div> ").arg(wrapper, inner);
    QCOMPARE(html, QStringLiteral("<div class='c-chart' style='clear: both; page-break-inside: avoid;'>%1</div> ")
                       .arg(body));
}

void TestChartBox::chartFont_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("wrapper");
    // Every chart resolves its "font" setting against the base font at 0.9;
    // an empty setting is the base font, so the wrapper is always there.
    QTest::newRow("factory") << "auto" << "text-align:center;"
                             << "font:9.0pt Verdana, Helvetica, Arial, sans-serif;text-align:center;";
    QTest::newRow("empty") << "" << "" << "font:10pt Verdana, Helvetica, Arial, sans-serif;";
    QTest::newRow("base") << "Base" << "" << "font:10pt Verdana, Helvetica, Arial, sans-serif;";
    QTest::newRow("as typed") << "italic 8pt serif" << "color:red;" << "font:italic 8pt serif;color:red;";
}

// Builds a whole family chart and reads the resolved font from the wrapper. With a base font of
// 10pt, "auto" gives 10 * 0.9 = 9.0pt in the same font families, while a font that is typed in
// full goes through unchanged.
void TestChartBox::chartFont()
{
    QFETCH(QString, font);
    QFETCH(QString, extra);
    QFETCH(QString, wrapper);
    auto document = LoadChartFixture();
    QVERIFY(document);
    CFamilyChartSettings settings;
    settings.font = font;
    settings.extraCss = extra;
    document->pageParams.clear();
    const RmTest::PageText page(document->BuildFamilyChart(
        0, Context(*document), nullptr, nullptr, QList<const CGedFamRec *>{Fam(*document, QStringLiteral("F11"))},
        settings));
    const QList<int> chart = page.ByClass(QStringLiteral("c-chart"));
    // Both size checks come before first(), which must not be called on an empty list. The second
    // also shows that the wrapper is the sole child of the chart block.
    QCOMPARE(chart.size(), 1);
    const QList<int> wrappers = page.Children(chart.first());
    QCOMPARE(wrappers.size(), 1);
    QCOMPARE(page[wrappers.first()].Attribute(QStringLiteral("style")), wrapper);
}

void TestChartBox::footnoteRule_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<quint32>("expected");
    // Notes 0x1, multimedia 0x10, citations 0x100; the other bits of each
    // kind (embedding) stay as they are.
    QTest::newRow("enabled keeps notes and citations") << true << 0x111u << 0x101u;
    QTest::newRow("disabled clears them") << false << 0x111u << 0x0u;
    QTest::newRow("embedding bits stay") << false << 0xEEEu << 0xEEEu;
    QTest::newRow("other bits stay") << false << 0xFFFF0000u << 0xFFFF0000u;
}

void TestChartBox::footnoteRule()
{
    QFETCH(bool, enabled);
    QFETCH(quint32, flags);
    QFETCH(quint32, expected);
    // The rule changes two words, the one passed by reference and the context's refFlags. Both
    // start from the same value and must end equal, or the two would disagree about what becomes a
    // footnote.
    quint32 word = flags;
    CGedRenderContext context;
    context.refFlags = flags;
    GedApplyChartFootnoteRule(enabled, word, context);
    QCOMPARE(word, expected);
    QCOMPARE(context.refFlags, expected);
}

void TestChartBox::individualContent_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("lifeSpan");
    QTest::addColumn<bool>("place");
    QTest::addColumn<QStringList>("lines");
    // Line by line, as the box shows them (the thumbnail is asked for
    // separately below).
    QTest::newRow("name, span and escaped place")
        << "I1" << 1 << true << QStringList{"Robert ROOT", "1950-", "Town <North>, Shire"};
    // The same person under other span styles: 1 gives "1950-" with the end left open, 3 gives the
    // birth year alone, and both 0 and an unknown 9 give no line at all.
    QTest::newRow("birth year") << "I1" << 3 << false << QStringList{"Robert ROOT", "1950"};
    QTest::newRow("no span style") << "I1" << 0 << true << QStringList{"Robert ROOT", "Town <North>, Shire"};
    QTest::newRow("unknown span style") << "I1" << 9 << false << QStringList{"Robert ROOT"};
    // Span and place are both asked for here, but missing data must not leave an empty line or a
    // stray break behind the name.
    QTest::newRow("nothing but the name") << "I16" << 1 << true << QStringList{"Old ROOT"};
}

void TestChartBox::individualContent()
{
    QFETCH(QString, id);
    QFETCH(int, lifeSpan);
    QFETCH(bool, place);
    QFETCH(QStringList, lines);
    auto document = LoadChartFixture();
    QVERIFY(document);
    CChartBoxDetails details;
    details.includeLifeSpan = lifeSpan;
    details.includeBirthPlace = place;
    details.includeThumbnail = false;
    const QString html = Indi(*document, id)->RenderChartBoxContent(Context(*document), details);
    // The parsed text further down shows the place with its escapes already decoded, so whether
    // "<North>" was escaped has to be checked on the raw markup.
    QVERIFY2(!html.contains(QLatin1String("<North>")), qPrintable(html));
    // The content is a run of text, links and breaks without a single root element. The div around
    // it supplies the root for the parser.
    const RmTest::PageText page(QStringLiteral("<div>") + html + QStringLiteral("</div>"));
    QCOMPARE(page.error, QString());
    // Breaks stand between lines, not after them: three lines have two breaks, and a name alone
    // has none.
    QCOMPARE(page.ByTag(QStringLiteral("br")).size(), lines.size() - 1);
    // Each piece between two breaks is parsed by itself, which works as long as no element reaches
    // across a break. The loop replaces each piece by its plain text with the white space
    // collapsed.
    QStringList shown = html.split(QStringLiteral("<br/>"));
    for (QString &line : shown)
        line = RmTest::PageText(QStringLiteral("<div>") + line + QStringLiteral("</div>"))[0].text.simplified();
    QCOMPARE(shown, lines);
    // The name links to the person's page.
    const QList<int> links = page.ByTag(QStringLiteral("a"));
    QCOMPARE(links.size(), 1);
    QVERIFY(page[links.first()].Attribute(QStringLiteral("href")).contains(id));
}

void TestChartBox::thumbnailBesideTheText()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    // Thumbnail and life span stay at the defaults of the structure, and the checks below depend
    // on both being on. Only the birth place is turned off.
    CChartBoxDetails details;
    details.includeBirthPlace = false;
    // Robert has a picture: his text, one non-breaking space, the picture,
    // as the three cells of a one-row table.
    const QString html = Indi(*document, QStringLiteral("I1"))->RenderChartBoxContent(Context(*document), details);
    const RmTest::PageText page(html);
    QCOMPARE(page.error, QString());
    QCOMPARE(page.ByTag(QStringLiteral("table")).size(), 1);
    QCOMPARE(page.ByTag(QStringLiteral("tr")).size(), 1);
    const QList<int> cells = page.ByTag(QStringLiteral("td"));
    QCOMPARE(cells.size(), 3);
    QVERIFY(page[cells.at(0)].text.contains(QLatin1String("Robert ROOT")));
    QVERIFY(page[cells.at(0)].text.contains(QLatin1String("1950")));
    QCOMPARE(page[cells.at(1)].text, QString(QChar(0xA0)));
    // The picture may be an element with no text of its own, so either text or any descendant
    // element counts as content of the third cell.
    QVERIFY(!page[cells.at(2)].text.trimmed().isEmpty() || !page.Descendants(cells.at(2)).isEmpty());
}

// A family in the subject's place is shown by its children, not by the couple. The test covers the
// order and the links, a family whose box is empty, and the path under which a child's footnotes
// are filed.
void TestChartBox::familySubjectBox()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    const CChartBoxDetails details;
    // Children in birth order, one per line, each linked.
    const QString html = Fam(*document, QStringLiteral("F10"))->RenderChartBox(0, Context(*document), details);
    const QStringList lines = html.split(QStringLiteral("<br/>"));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).contains(QLatin1String("Simon")) && lines.at(0).contains(QLatin1String("I21")),
             qPrintable(html));
    QVERIFY2(lines.at(1).contains(QLatin1String("Sara")) && lines.at(1).contains(QLatin1String("I22")),
             qPrintable(html));
    QCOMPARE(Fam(*document, QStringLiteral("F11"))->RenderChartBox(0, Context(*document), details), QString());
    // A child's own attachments are collected under the family's path with
    // "Child" added: Robert's note, as the child of his parents' family.
    CGedMarkerSet markers;
    CGedRenderContext context = Context(*document);
    context.markers = &markers;
    // Asks for notes alone, so that exactly one entry is expected from the person's attachments.
    context.refFlags = 0x1;
    AppendPathElement(context.pathElements, QStringLiteral("Pedigree"));
    Fam(*document, QStringLiteral("F1"))->RenderChartBox(0, context, details);
    QCOMPARE(markers.notes.entries.size(), 1);
    const CGedPath &path = markers.notes.entries.first().path;
    // Makes sure that both elements exist before they are read by index. Elements after the second
    // are allowed.
    QVERIFY(path.size() >= 2);
    QCOMPARE(path.at(0).label, QStringLiteral("Pedigree"));
    QCOMPARE(path.at(1).label, QStringLiteral("Child"));
    // The caller's path is left as it was.
    QCOMPARE(context.pathElements.size(), 1);
    // Records of other kinds have no subject box.
    QCOMPARE(document->Header() ? document->Header()->RenderChartBox(0, Context(*document), details) : QString(),
             QString());
}

void TestChartBox::footnotesCollectedOnlyWhenEnabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("footnotes on") << true;
    QTest::newRow("footnotes off") << false;
}

// Runs the footnote rule and the content rendering one after the other. With footnotes on, the
// flags become 0x101 and the note is collected; with them off they become 0 and nothing is.
void TestChartBox::footnotesCollectedOnlyWhenEnabled()
{
    QFETCH(bool, enabled);
    auto document = LoadChartFixture();
    QVERIFY(document);
    // Robert has a note and a picture of his own. Notes, multimedia and
    // citations asked for as footnotes: the chart's rule decides.
    CGedMarkerSet markers;
    CGedRenderContext context = Context(*document);
    context.markers = &markers;
    quint32 flags = 0x111;
    context.refFlags = flags;
    // Must come before the rendering, which takes the flags from the context.
    GedApplyChartFootnoteRule(enabled, flags, context);
    CChartBoxDetails details;
    details.includeThumbnail = false;
    Indi(*document, QStringLiteral("I1"))->RenderChartBoxContent(context, details);
    QCOMPARE(markers.notes.entries.size(), enabled ? 1 : 0);
    // Zero in both rows, though he has a picture: the rule clears the multimedia bit either way.
    QCOMPARE(markers.multimedia.entries.size(), 0);
}

void TestChartBox::navigationBox()
{
    auto document = LoadChartFixture();
    QVERIFY(document);
    CGedIndiRec *robert = Indi(*document, QStringLiteral("I1"));
    // Tagged on purpose: otherwise the single-image check below could not tell whether the
    // tagged-record icon is being left out of the link.
    robert->SetTagged(true);
    const QRectF rect(10, 20, 2.5, 8.7);
    // Without content on the target's tab there is no box at all.
    const quint32 tabs = document->Settings().recordTabs.flags;
    WithoutChartTabs(*document);
    QCOMPARE(GedChartNavigationBox(document.get(), robert, QStringLiteral("pedigree"), document->HtmlRightArrowIcon(),
                                   rect),
             QString());
    RmTest::EditSettings(*document)->recordTabs.flags = tabs;

    const QString html =
        GedChartNavigationBox(document.get(), robert, QStringLiteral("pedigree"), document->HtmlRightArrowIcon(), rect,
                              MakePageParams(QStringLiteral("chartnav"), QStringLiteral("2")));
    const Chart chart(html);
    QCOMPARE(chart.page.error, QString());
    QCOMPARE(chart.boxes.size(), 1);
    // The box must take the given rectangle as it is. Padding is zero and there is no background,
    // so the arrow stands directly on the chart.
    RM_COMPARE_RECT(chart.boxes.first().rect, rect);
    QCOMPARE(chart.boxes.first().padding, 0.0);
    QVERIFY(chart.boxes.first().background.isEmpty());
    QVERIFY(chart.boxes.first().linkId.startsWith(QLatin1String("np")));
    // The arrow is the link's whole text: no tagged-record icon after it.
    const QList<int> images = chart.page.ByTag(QStringLiteral("img"));
    QCOMPARE(images.size(), 1);
    QVERIFY(chart.page[images.first()].Attribute(QStringLiteral("src")).contains(QLatin1String("blue-right-arrow")));
    // Every arrow box gets an element id of its own on the page.
    const Chart second(GedChartNavigationBox(document.get(), robert, QStringLiteral("pedigree"),
                                             document->HtmlRightArrowIcon(), rect));
    QVERIFY(second.boxes.first().linkId != chart.boxes.first().linkId);
    // The link leads to the tab, with the extra parameters.
    QVERIFY(document->ParsePagePath(RmTest::ReplyPathOf(chart.boxes.first().href)));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("id")), QStringLiteral("I1"));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("tab")), QStringLiteral("pedigree"));
    QCOMPARE(PageParamValue(document->pageParams, QStringLiteral("chartnav")), QStringLiteral("2"));
}

// The box rule on a real file's pages: a birth place whose event carries
// notes or citations is followed by their footnote marks, in the box of the
// person whose pedigree the page shows.
void TestChartBox::birthPlaceMarksOnRealPages()
{
    RM_SHARED_FILE(path, QStringLiteral("gedcom/pres2020.ged"));
    auto document = LoadDocument(path);
    QVERIFY(document);
    // A precondition: with birth places off in the settings, the boxes would have no place for a
    // mark to follow.
    QVERIFY(document->Settings().pedChartSettings.details.includeBirthPlace);
    int checked = 0;
    for (CGedRec *record : document->Records()) {
        if (record->Type() != GedRecType::Indi)
            continue;
        const auto *person = static_cast<const CGedIndiRec *>(record);
        // Filled through the last argument of LifeStartPlace with the event the place came from.
        // It is declared inside the loop so that an event from the previous person cannot carry
        // over.
        const CGedEventDetail *event = nullptr;
        const QString place =
            person->LifeStartPlace(document->Settings().miscStyles.placeNameCaseConversion, false, &event);
        // The null test on the event stands before its notes and citations are read, and the
        // short-circuit evaluation relies on that order.
        if (place.isEmpty() || !event || (event->notes.isEmpty() && event->citations.isEmpty())
            || !person->HasTab(QStringLiteral("pedigree")))
            continue;
        CmnHtmlAttributes params;
        AppendAttribute(params, QStringLiteral("id"), document->RecordKey(record));
        AppendAttribute(params, QStringLiteral("tab"), QStringLiteral("pedigree"));
        const QString page = RmTest::RenderPath(*document, QStringLiteral("/REC") + EncodePageParams(params));
        // The reply is parsed from the html element on; whatever stands before it is cut off.
        const Chart chart(page.mid(page.indexOf(QLatin1String("<html"))));
        QCOMPARE(chart.page.error, QString());
        // The subject's box is the one after the fourteen ancestors'.
        const QList<Box> boxes = chart.PersonBoxes();
        // Three generations of ancestors take 2 + 4 + 8 = 14 boxes at indexes 0 to 13, which puts
        // the subject at index 14 and needs at least 15 boxes.
        QVERIFY(boxes.size() >= 15);
        const RmTest::PageElement &box = chart.page[boxes.at(14).element];
        // Names the record and shows the box text when a check fails, as the loop gives no other
        // hint which person it was.
        const QString where = document->RecordKey(record) + QStringLiteral(": ") + box.text;
        QVERIFY2(box.text.contains(place), qPrintable(where));
        QVERIFY2(!chart.page.Descendants(boxes.at(14).element, QStringLiteral("sup")).isEmpty(), qPrintable(where));
        // The box check before this one finds a mark somewhere in the box; this one requires it
        // directly after the place. It searches raw markup, so the place has to be escaped first,
        // unlike in the comparison with the parsed text.
        QVERIFY2(page.contains(CmnHtmlEscape(place) + QStringLiteral("<sup>")), qPrintable(where));
        // Ten matching persons are enough, which limits the number of full pages rendered. The
        // count is compared afterwards so that a run in which too few persons matched fails
        // instead of passing with little or nothing checked.
        if (++checked == 10)
            break;
    }
    QCOMPARE(checked, 10);
}

// The class is declared in a .cpp file, so the code that moc generates for Q_OBJECT has to be
// included after it. Without that include the meta-object would be undefined when linking.
RM_TEST(TestChartBox);
#include "tst_chartbox.moc"
