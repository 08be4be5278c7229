// The one style sheet of every page, the footer rules and chart fonts.
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmncolorscheme.h"
#include "model/geddocument.h"

namespace {

// A colour setting as CSS: "#" and six lower-case hex digits. A colour the
// user left unset gives no value; the declaration is then dropped by the
// browser and the element keeps the colour it would have had anyway.
QString cssColor(const QColor &color)
{
    // The validity test is needed because Qt names an invalid colour "#000000", which would turn
    // an unset colour into black. HexRgb leaves out the alpha part: red 255, green 0, blue 128
    // gives "#ff0080".
    return color.isValid() ? color.name(QColor::HexRgb).toLower() : QString();
}

// Pattern "tab_left-%1.gif" with scheme "HIGHCONTRAST" gives
// "qrc:/cmn/colorscheme/tab_left-HIGHCONTRAST.gif". A new scheme id therefore needs its own set of
// tab images under these names.
QString tabImageUrl(const char *pattern, const QString &schemeId)
{
    return QStringLiteral("qrc:/cmn/colorscheme/") + QString::fromLatin1(pattern).arg(schemeId);
}

// What one pass fills in; the print pass whitens the fills and gives every
// link state the normal colour.
struct PassValues
{
    // The media name and the print flag must agree: the name heads the block, the flag picks the
    // rules inside it.
    QString media;
    bool print = false;
    // The scheme's colours in list order, as the rules use them: c1 is the page background, c2 the
    // text, c3 lines and dimmed text, c4 the menu bar, c5 to c8 fills. c6 and c8 are the alternate
    // row fills and may repeat c5 and c7.
    QString c1, c2, c3, c4, c5, c6, c7, c8;
    // Heading fills, kept apart from c6 and c8 so that switching off alternating rows does not
    // change them.
    QString schemeC6, schemeC8;
    QString linkNormal, linkVisited, linkFocus, linkHover, linkActive;
    // A whole border value rather than a colour, because print removes the border altogether.
    QString indexBoxBorder;
};

// Appends one complete @media block to out. The first rule opens the block and the last one closes
// it, so a new rule belongs between them. Where two selectors weigh the same the later rule wins,
// so moving rules can change the look.
void appendPass(QString &out, const PassValues &v, const CMiscStyles &styles, const QString &schemeId,
                const QString &noteColor, const QString &citationColor, const QString &multimediaColor)
{
    const QString none;
    const QString hidden = QStringLiteral("display: none;");
    // Each pass hides what belongs to the other medium: the screen block hides #i-hdg-p, the print
    // block the menu, the tab strip and #i-hdg-s. These are references to the two strings above,
    // which must outlive them.
    const QString &screenOnly = v.print ? hidden : none;
    const QString &printOnly = v.print ? none : hidden;
    auto rule = [&out](const QString &text) {
        out += text;
        out += QLatin1Char('\n');
    };
    // A literal percent sign as in "width: 100%;" survives arg, which replaces only a percent sign
    // followed by a place number.
    auto rule1 = [&rule](const char *text, const QString &a) { rule(QString::fromLatin1(text).arg(a)); };
    // Both values go in with one arg call, so a "%2" inside the first value, perhaps from a user
    // setting, is not taken for a place marker.
    auto rule2 = [&rule](const char *text, const QString &a, const QString &b) {
        rule(QString::fromLatin1(text).arg(a, b));
    };
    auto rule3 = [&rule](const char *text, const QString &a, const QString &b, const QString &c) {
        rule(QString::fromLatin1(text).arg(a, b, c));
    };
    // For text without place markers; it does not pass through arg.
    auto fixed = [&rule](const char *text) { rule(QString::fromLatin1(text)); };

    rule1("@media %1 { ", v.media);
    fixed("th { text-align: left; vertical-align: top; font-size: 110%; font-weight: bold; }");
    fixed("td { text-align: left; vertical-align: top; }");
    fixed(v.print ? "h1 { margin: 0; padding: 0; font-size: 180%; }"
                  : "h1 { margin: 0.8em 0 0 0; padding: 0; font-size: 180%; }");
    fixed("h2 { margin: 0; padding: 0; font-size: 140%; }");
    fixed("h3 { margin: 0; padding: 0; font-size: 130%; }");
    fixed("h4 { margin: 0; padding: 0; font-size: 120%; }");
    // baseFont fills the CSS font shorthand, so it has to hold size and family together, as in
    // "10pt Arial".
    rule3("body { margin: 0; padding: 0; background-color: %1; font: %2; color: %3; }", v.c1, styles.baseFont, v.c2);
    // Must follow the body rule above, whose font shorthand resets weight and size.
    if (schemeId == QLatin1String("HIGHCONTRAST"))
        fixed("body { font-weight: bold; font-size: 120%; }");
    fixed(v.print ? "#i-content { margin-left: 0; width: auto; margin-right: 0; }"
                  : "#i-content { margin-left: 1em; width: auto; margin-right: 1em; }");
    QString centred;
    // Stays empty, and the page uncentred, in print and when the width is empty or exactly "0em".
    // In the text below margin-top has to come after margin, which would otherwise set it back to
    // 0.
    const QString &width = styles.centredPageWidth;
    if (!v.print && !width.isEmpty() && width != QLatin1String("0em"))
        centred = QStringLiteral("margin: 0 auto; text-align: left; width: %1; border: solid %2 1px; margin-top: 10px;")
                      .arg(width, v.c4);
    // Without centring this leaves an empty rule, which is valid CSS.
    rule1("#i-container { %1 }", centred);
    rule3("#i-scrnmenu { %1 background-color: %2; padding-left: 0.5em; margin-left: 0; margin-right: 0; "
          "border-bottom: thin solid %3; }",
          screenOnly, v.c4, v.c3);
    rule1("#i-hdg-s { %1 }", screenOnly);
    rule1("#i-hdg-p { %1 }", printOnly);
    rule2("hr { color: %1; background-color: %2; }", v.c3, v.c4);
    rule2("#i-ht2-s { %1 float: left; width: 100%; padding-top: 0; margin-top: 0; background-image: url('%2'); "
          "background-position: bottom; background-repeat: repeat-x; font-weight: bold; } ",
          screenOnly, tabImageUrl("tab_bkgd-%1.gif", schemeId));
    fixed("#i-ht2-s ul { margin: 0; padding: 0.8em 2em 0; list-style: none; }");
    // A tab is drawn from two images: the list item carries the right edge, and the link or span
    // inside it lies on top with the left edge. That way the tab grows with its label.
    rule1("#i-ht2-s ul li { float:left; background-image: url('%1'); background-repeat: no-repeat; "
          "background-position: right top; margin:0; padding: 0; }",
          tabImageUrl("tab_right-%1.gif", schemeId));
    // Links and spans share this rule because a tab without content is a plain span and still
    // needs the same box.
    rule2("#i-ht2-s ul li a, #i-ht2-s ul li span { display: block; background-image: url('%1'); "
          "background-repeat: no-repeat; background-position: left top; padding: 5px 15px; color: %2; "
          "text-decoration: none; }",
          tabImageUrl("tab_left-%1.gif", schemeId), v.c4);
    rule1("#i-ht2-s ul li#i-ht-sel { background-image: url('%1'); }", tabImageUrl("tab_right_current-%1.gif", schemeId));
    rule2("#i-ht2-s ul li#i-ht-sel a { background-image: url('%1'); color: %2; }",
          tabImageUrl("tab_left_current-%1.gif", schemeId), v.c2);
    // The extra class makes this selector outweigh the general tab rule, so a dimmed tab gets c3
    // instead of c4.
    rule1("#i-ht2-s ul li.c-d span { color: %1; }", v.c3);
    fixed("#i-ht2-s h2 { margin: 0.8em; padding: 0; }");
    // The tab strip floats, so without clear the pane would slide up beside it.
    fixed("#i-tabpane { clear: both; padding-top: 0.8em; }");
    rule1("*.c-d { color: %1; }", v.c3);
    fixed("p { margin-top: 0em; margin-bottom: 0.5em; }");
    // The five link states weigh the same, so their order decides: a visited link under the
    // pointer matches both a:visited and a:hover and takes the hover colour only because that rule
    // comes later.
    rule1("a:link { color: %1; background-color: transparent; text-decoration: none; }", v.linkNormal);
    rule1("a:visited { color: %1; background-color: transparent; text-decoration: none; }", v.linkVisited);
    rule1("a:focus { color: %1; background-color: transparent; text-decoration: none; }", v.linkFocus);
    rule1("a:hover { color: %1; background-color: transparent; text-decoration: none; }", v.linkHover);
    rule1("a:active { color: %1; background-color: transparent;  text-decoration: none; }", v.linkActive);
    rule1("*.dummyentry { background-image: url(%1); }", CmnGetAppDescriptor().ResourceUrl(QStringLiteral("greyhatch.png")));
    fixed("*.c-hpid { font-style: italic; }");
    // These selectors weigh as much as a:link and its kin, so they must stay below them for the
    // reference colours to win. With an unset colour the link state's colour shows through.
    rule1("*.c-fj-n a { font-weight: bold; color: %1; }", noteColor);
    rule1("*.c-fj-s a { font-weight: bold; color: %1; }", citationColor);
    rule1("*.c-fj-m a { font-weight: bold; color: %1; }", multimediaColor);
    rule1("*.c-ic-msi { font-size: %1; font-weight: bold; }", QStringLiteral("120%"));
    rule1("*.c-ic-mei { font-size: %1; font-weight: bold; font-style: italic; }", QStringLiteral("110%"));
    fixed("*.c-ic-mti { font-style: italic; }");
    rule2("#i-ix-main { margin-bottom: 1em; width: 100%; background-color: %1; padding: 0.2em; border: %2; }", v.c5,
          v.indexBoxBorder);
    fixed("#i-ix-main table.c-inner { border-collapse: collapse; }");
    fixed("#i-ix-main table.c-inner td { vertical-align: top; }");
    rule1("#i-ix-jp p { margin-bottom: 1em; line-height: 2em; font-size: %1; }", QStringLiteral("110%"));
    rule1("#i-ix-jp span.c-ic-jea, #i-ix-jp span.c-ic-jsa { background-color: %1; padding: 0.25em; "
          "font-weight: bold; font-style: italic; }",
          v.c7);
    rule2("#i-ix-jhtab { margin-bottom: 1em; width: 100%; background-color: %1; padding: 0.2em; "
          "border: thin solid %2; }",
          v.c7, v.c3);
    rule1("#i-ix-jhtab span.c-ic-js, #i-ix-jvtab span.c-ic-js { font-size: %1; font-weight: bold; }",
          QStringLiteral("120%"));
    rule1("#i-ix-jhtab span.c-ic-c , #i-ix-jvtab span.c-ic-c { font-size: %1; font-weight: bold; }",
          QStringLiteral("110%"));
    fixed("#i-ix-jhtab span.c-ic-d , #i-ix-jvtab span.c-ic-d { font-weight: bolder; font-style: italic; }");
    fixed("#i-ix-jhtab span.c-ic-y , #i-ix-jvtab span.c-ic-y { font-style: italic; }");
    rule2("#i-ix-jvtab { margin-bottom: 1em; width: 100%; background-color: %1; padding: 0.2em; "
          "border: thin solid %2; }",
          v.c7, v.c3);
    fixed("#i-ix-jhtab span.c-ic-count , #i-ix-jvtab span.c-ic-count { font-size: 80% }");
    fixed("#i-rt-div { margin-bottom: 1em; }");
    rule1("#i-rt-div p.c-rt-jp { line-height: 2em; font-size: %1; }", QStringLiteral("110%"));
    rule1("#i-rt-div p.c-rt-jp span.c-rt-ji { background-color: %1; padding: 0.25em; font-weight: bold; "
          "font-style: italic; }",
          v.c7);
    // Wins over the cell borders set further down, although it comes first, because its selector
    // also counts a class and more elements.
    fixed("#i-rt-main td table.c-rt-thumbs td { border: none; }");
    fixed("#i-rt-main { border-collapse: collapse; }");
    rule1("#i-rt-main th, #i-rt-main td { border: thin solid %1; padding-top: 0.2em; padding-bottom: 0.2em; "
          "padding-left: 0.4em; padding-right: 0.4em; text-decoration: none; }",
          v.c3);
    // Headings take the scheme colour, cells the c5 to c8 fills. With alternation off the
    // alternate classes remain but get the standard fill, so the pages' markup need not change.
    rule1("th.c-rt-std { background-color: %1; }", v.schemeC6);
    rule1("td.c-rt-alt { background-color: %1; }", v.c6);
    rule1("td.c-rt-std { background-color: %1; }", v.c5);
    rule1("td.c-rt-s-std { background-color: %1; }", v.c7);
    rule1("td.c-rt-s-alt { background-color: %1; }", v.c8);
    rule1("th.c-rt-s-std { background-color: %1; }", v.schemeC8);
    rule1("#i-rt-div table td.c-rt-s-alt { background-color: %1; }", v.c8);
    rule1("#i-rt-div table th.rt-s, #i-rt-div table th.rt-s { background-color: %1; }", v.c8);
    rule1("td.c-rd-std { background-color: %1; }", v.c5);
    rule1("td.c-rd-alt { background-color: %1; }", v.c6);
    rule1("th.c-rd-std, table.c-rd-table th { background-color: %1; }", v.schemeC6);
    fixed("table.c-rd-table, table.c-rd-table table { border-collapse: collapse; }");
    rule1("table.c-rd-table td, table.c-rd-table table td, table.c-rd-table th, table.c-rd-table table th "
          "{ padding: 0.2em; border: thin solid %1; }",
          v.c3);
    fixed("div.c-rd-keydetails #i-rd-overview, div.c-rd-chron, div.c-rd-events, div.c-rd-attrs, div.c-rd-lds, "
          "#i-rd-xrefs, #i-rd-fields, #i-rd-multimedia, #i-rd-notes, #i-rd-citations { margin-bottom: 1em; }");
    fixed("#i-rd-text, #i-rawgedcom, #i-rawgedcomindex { margin-bottom: 1em; padding: 0.2em; }");
    fixed("span.c-nar-indi { font-weight: bold; }");
    fixed("div.c-ft-m, div.c-ft-n, div.c-ft-s { clear: both; }");
    rule1("div.c-ft-m th, div.c-ft-n th, div.c-ft-s th { background-color: %1; }", v.schemeC6);
    fixed("div.c-ft-m, div.c-ft-n, div.c-ft-s { margin-bottom: 1em; }");
    fixed("div.c-ft-m table, div.c-ft-n table, div.c-ft-s table { border-collapse: collapse; }");
    rule1("div.c-ft-m table td, div.c-ft-m table th, div.c-ft-n table td, div.c-ft-n table th, "
          "div.c-ft-s table td, div.c-ft-s table th { padding: 0.2em; border: thin solid %1; }",
          v.c3);
    fixed("div.c-ft-m table table td, div.c-ft-n table table th { padding: 0.2em; border: none; }");
    rule1("img.c-imgthumb { padding: 0; border: thin solid %1; }", v.c3);
    // The numbers, not the positions, decide which value goes where: %1 is the colour, %2 the
    // width from the settings. The id makes this rule outweigh the plain thumbnail rule above, so
    // gallery images get the thicker border.
    rule2("#i-gallery img.c-imgthumb { width: %2; padding: 0; border: medium solid %1; }", v.c3,
          styles.galleryThumbnailWidth);
    rule1("img.c-imgfull { width: 70%; padding: 0; border: thick solid %1; }", v.c3);
    fixed("*.c-raw-l { }");
    fixed("*.c-raw-n { font-style: italic; }");
    rule2("*.c-raw-t table { border: thin solid %1; background-color: %2; }", v.c3, v.c5);
    fixed("*.c-raw-t table th { }");
    fixed("span.c-l { font-weight: bold; white-space: nowrap; }");
    fixed("span.c-q { font-style: italic; }");
    fixed("div.c-chart { margin-bottom: 1em; }");
    fixed("#i-gallery { margin-bottom: 1em; }");
    fixed("#i-galitem { margin-bottom: 1em; }");
    rule2("#i-homepage { margin-bottom: 1em; border: thin solid %1; background-color: %2; }", v.c3, v.c5);
    // Closes the @media block; without it the next block would end up inside this one.
    fixed("}");
}

} // namespace

QString CGedDocument::BuildStyleSheet() const
{
    const CGedDocumentSettings &settings = Settings();
    const QString &schemeId = settings.colorScheme.id;
    // Entries 0 to 7 are read with at(), which does not check for a short list in release builds,
    // so a scheme must supply at least eight colours.
    const QStringList colors = CmnColorSchemeColors(schemeId);
    const bool alternate = settings.miscStyles.enableAlternatingTableBackgrounds;

    PassValues screen;
    screen.media = QStringLiteral("screen");
    screen.c1 = colors.at(0);
    screen.c2 = colors.at(1);
    screen.c3 = colors.at(2);
    screen.c4 = colors.at(3);
    screen.c5 = colors.at(4);
    screen.schemeC6 = colors.at(5);
    screen.c7 = colors.at(6);
    screen.schemeC8 = colors.at(7);
    // Without alternating rows every row takes the standard fill; the table
    // headings keep the scheme's own colours.
    screen.c6 = alternate ? screen.schemeC6 : screen.c5;
    screen.c8 = alternate ? screen.schemeC8 : screen.c7;
    screen.linkNormal = cssColor(settings.miscColors.linkNormal);
    screen.linkVisited = cssColor(settings.miscColors.linkVisited);
    screen.linkFocus = cssColor(settings.miscColors.linkFocus);
    screen.linkHover = cssColor(settings.miscColors.linkHover);
    screen.linkActive = cssColor(settings.miscColors.linkActive);
    // Uses c3, so it has to come after the colours are assigned.
    screen.indexBoxBorder = QStringLiteral("thin solid %1;").arg(screen.c3);

    // Print starts as a copy of the finished screen values and changes only what differs, so a new
    // screen value must be set above this line to reach print.
    PassValues print = screen;
    print.media = QStringLiteral("print");
    print.print = true;
    // Only the fills turn white. Text (c2) and lines (c3, c4) keep the scheme's colours, so
    // printed tables are still divided by their borders.
    const QString white = QStringLiteral("white");
    for (QString *fill : {&print.c1, &print.c5, &print.c6, &print.c7, &print.c8, &print.schemeC6, &print.schemeC8})
        *fill = white;
    // If the normal colour is unset, all five stay empty and no link colour is set in print.
    print.linkVisited = print.linkFocus = print.linkHover = print.linkActive = print.linkNormal;
    print.indexBoxBorder = QStringLiteral("0");

    // The reference colours are the same on screen and paper, so they are passed beside the pass
    // values instead of in them.
    const QString noteColor = cssColor(settings.noteRefsStyles.footnoteRefTextColor);
    const QString citationColor = cssColor(settings.citationRefsStyles.footnoteRefTextColor);
    const QString multimediaColor = cssColor(settings.multimediaRefsStyles.footnoteRefTextColor);

    QString out;
    // Only a starting size that saves regrowing; a longer sheet still fits.
    out.reserve(16384);
    // A medium matches just one of the two blocks, so their order does not affect the result.
    for (const PassValues *pass : {&screen, &print})
        appendPass(out, *pass, settings.miscStyles, schemeId, noteColor, citationColor, multimediaColor);
    return out;
}

QString CGedDocument::FooterStyleSheet() const
{
    QString out;
    // The screen block shows #i-f-s and hides #i-f-p, the print block the reverse, so a page can
    // hold both footers and show one. No settings are read.
    for (bool print : {false, true}) {
        const QString hidden = QStringLiteral("display: none;");
        out += QStringLiteral("@media %1 { ").arg(print ? QStringLiteral("print") : QStringLiteral("screen"));
        out += QStringLiteral("#i-f-s { %1 font-size: 80%; padding-bottom: 0.5em; clear: both; } ")
                   .arg(print ? hidden : QString());
        out += QStringLiteral("#i-f-p { %1 text-align: right; font-size: 80%; clear: both; } ")
                   .arg(print ? QString() : hidden);
        out += QStringLiteral("}\n");
    }
    return out;
}

// An empty setting or "BASE" gives the base font, "AUTO" the base font with its size multiplied by
// factor, and anything else is returned unchanged. Both words match in any letter case. With base
// "10pt Arial" and factor 0.8, "AUTO" gives "8.0pt Arial".
QString CGedDocument::ResolveFont(const QString &setting, double factor) const
{
    const QString &base = Settings().miscStyles.baseFont;
    if (setting.isEmpty() || setting.compare(QLatin1String("BASE"), Qt::CaseInsensitive) == 0)
        return base;
    if (setting.compare(QLatin1String("AUTO"), Qt::CaseInsensitive) != 0)
        return setting;
    // In a CSS font value the size comes before the family, so the first "pt" is taken as the
    // unit.
    const int unit = base.indexOf(QLatin1String("PT"), 0, Qt::CaseInsensitive);
    // Covers both no "pt" at all, as in "12px Arial", and one at the very start with no size
    // before it; the base font is then used unscaled.
    if (unit <= 0)
        return base;
    // The size before "pt", decimals included: "10.5pt" is ten and a half
    // points, and scaling only the digits after the point would give the
    // invalid "10.4.5pt".
    int start = unit;
    bool seenPoint = false;
    // Walks back from the unit over digits and at most one point. In "bold 10.5pt Arial" unit is 9
    // and start moves from 9 to 5, where the blank stops it, leaving "10.5".
    while (start > 0) {
        const QChar c = base.at(start - 1);
        if (c.isDigit()) {
            --start;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            --start;
        } else {
            break;
        }
    }
    // A point with no digit before it ("x.5pt" reads ".5") or after it
    // ("10.pt") still makes a number; a lone point does not.
    const QStringRef run = base.midRef(start, unit - start);
    bool ok = false;
    const double size = run.toDouble(&ok);
    if (run.isEmpty() || !ok)
        return base;
    // Only the number is replaced; what stands before and after it is kept. "bold 10.5pt Arial"
    // with factor 0.8 becomes "bold 8.4pt Arial". The size gets one decimal, with a point in any
    // locale.
    return base.left(start) + QString::number(size * factor, 'f', 1) + base.mid(unit);
}
