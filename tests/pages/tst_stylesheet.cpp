// The page style sheet, its footer rules and the chart font resolution.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "tests/support/settingsedit.h"

namespace {

// Reads a file below the test data directory as UTF-8. The file is opened without text mode, so
// line endings come through as stored and count in a character-for-character comparison. A file
// that won't open gives a null string instead of a failure, so the caller has to check for empty.
QString readData(const QString &relative)
{
    QFile file(RmTest::dataPath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The lines of one pass: "screen" (0) or "print" (1).
QStringList passLines(const QString &sheet, int pass)
{
    // The marker includes the space after the brace and the newline, so it must match the sheet's
    // text exactly. Without a match indexOf gives -1, and left(-1) is the whole sheet, not an
    // empty first pass.
    const int print = sheet.indexOf(QLatin1String("@media print { \n"));
    const QString text = pass == 0 ? sheet.left(print) : sheet.mid(print);
    // Empty parts are dropped so that the newline at the end of a pass adds no line to the counts
    // in rulesPerPass. Lines are not trimmed: a space after a closing brace stays part of the
    // line.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The one line of a pass that starts with the selector text.
QString ruleOf(const QString &sheet, int pass, const QString &selector)
{
    QString found;
    for (const QString &line : passLines(sheet, pass)) {
        // The added " {" makes the match cover the whole selector: "#i-ht2-s ul li" does not pick
        // up "#i-ht2-s ul li#i-ht-sel a". A comma-separated selector must therefore be passed in
        // full, in the order the sheet writes it.
        if (line.startsWith(selector + QLatin1String(" {"))) {
            if (!found.isEmpty())
                return QStringLiteral("(more than one rule)");
            found = line;
        }
    }
    return found;
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data fills the table for the slot of the
// same name, which then runs once per row. The test slots each build their own CGedDocument and
// change its settings before asking for the text under test. As the class is declared in a source
// file, Q_OBJECT needs the .moc include at the end.
class TestStyleSheet : public QObject
{
    Q_OBJECT
private slots:
    // Factory settings give the style sheet character for character.
    void golden_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("sepia") << "SEPIA";
        QTest::newRow("high contrast") << "HIGHCONTRAST";
    }
    // Compares the whole sheet with a stored file for the scheme, first from BuildStyleSheet and
    // then through the "/CSS" path, which must give the same text.
    void golden()
    {
        QFETCH(QString, scheme);
        CGedDocument document;
        RmTest::EditSettings(document)->colorScheme.id = scheme;
        const QString expected = readData(QStringLiteral("pages/stylesheet-%1.css").arg(scheme));
        // Stops here when the data file could not be read, since readData reports that as an empty
        // string. Otherwise the failure would look like a wrong sheet.
        QVERIFY(!expected.isEmpty());
        const QString sheet = document.BuildStyleSheet();
        // Going line by line makes the report name the first differing line instead of two entire
        // sheets. QCOMPARE leaves the function at its first mismatch.
        if (sheet != expected) {
            const QStringList got = sheet.split(QLatin1Char('\n'));
            const QStringList want = expected.split(QLatin1Char('\n'));
            for (int i = 0; i < qMin(got.size(), want.size()); ++i)
                QCOMPARE(got.at(i), want.at(i));
            // Reached when one text is the beginning of the other, so that the shared lines agree
            // and the difference is in the line count.
            QCOMPARE(got.size(), want.size());
        }
        QCOMPARE(document.StyleSheetForPath(QStringLiteral("/CSS")), expected);
    }

    // The numbers are non-empty lines per pass, so the line opening the print block is included.
    // High contrast has one more, the bold body rule. The last two rows show that an id is matched
    // exactly: "highcontrast" gets 92 lines like an unknown id, not 93.
    void rulesPerPass_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("rules");
        QTest::newRow("sepia") << "SEPIA" << 92;
        QTest::newRow("desert") << "DESERT" << 92;
        QTest::newRow("grey") << "GREY" << 92;
        QTest::newRow("high contrast") << "HIGHCONTRAST" << 93;
        QTest::newRow("unknown id") << "NOSUCH" << 92;
        QTest::newRow("lower case id") << "highcontrast" << 92;
    }
    void rulesPerPass()
    {
        QFETCH(QString, scheme);
        QFETCH(int, rules);
        CGedDocument document;
        RmTest::EditSettings(document)->colorScheme.id = scheme;
        const QString sheet = document.BuildStyleSheet();
        // Both passes must have the same number of lines: a rule that does not apply in a pass is
        // written hidden or empty there, not left out.
        QCOMPARE(passLines(sheet, 0).size(), rules);
        QCOMPARE(passLines(sheet, 1).size(), rules);
        const bool bold = scheme == QLatin1String("HIGHCONTRAST");
        // The count runs over the whole sheet, so high contrast must give 2, one for each pass.
        // The other ids must not have the rule at all.
        QCOMPARE(sheet.count(QLatin1String("body { font-weight: bold; font-size: 120%; }\n")), bold ? 2 : 0);
    }

    // Rules that a setting or the pass changes, one rule each: alternating
    // table rows off and on, the print pass (white fills, one link colour,
    // screen blocks hidden, the print heading shown) against the screen pass,
    // the centred page width, empty, zero or set, and the colour schemes
    // (high contrast, an unknown id, the tab pictures). Each row gives the
    // setting, the pass and the rule as the sheet must write it.
    void edgeCases_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("alternating");
        QTest::addColumn<QString>("centredWidth");
        QTest::addColumn<int>("pass");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("rule");

        const QString sepia = QStringLiteral("SEPIA");
        // Alternating backgrounds off: the alternate fills take the standard
        // ones, the table headings keep the scheme's.
        QTest::newRow("alternate row off") << sepia << false << "80.0em" << 0 << "td.c-rd-alt"
                                           << "td.c-rd-alt { background-color: #FBF7F7; }";
        QTest::newRow("alternate row on") << sepia << true << "80.0em" << 0 << "td.c-rd-alt"
                                          << "td.c-rd-alt { background-color: #F3E5E5; }";
        QTest::newRow("standard row off") << sepia << false << "80.0em" << 0 << "td.c-rd-std"
                                          << "td.c-rd-std { background-color: #FBF7F7; }";
        QTest::newRow("detail heading off") << sepia << false << "80.0em" << 0 << "th.c-rd-std, table.c-rd-table th"
                                            << "th.c-rd-std, table.c-rd-table th { background-color: #F3E5E5; }";
        QTest::newRow("summary alternate off") << sepia << false << "80.0em" << 0 << "td.c-rt-s-alt"
                                               << "td.c-rt-s-alt { background-color: #E8CECE; }";
        QTest::newRow("summary heading off") << sepia << false << "80.0em" << 0 << "th.c-rt-s-std"
                                             << "th.c-rt-s-std { background-color: #DEB8B8; }";
        QTest::newRow("summary row heading off") << sepia << false << "80.0em" << 0 << "th.c-rt-std"
                                                 << "th.c-rt-std { background-color: #F3E5E5; }";
        QTest::newRow("footnote heading off") << sepia << false << "80.0em" << 0
                                              << "div.c-ft-m th, div.c-ft-n th, div.c-ft-s th"
                                              << "div.c-ft-m th, div.c-ft-n th, div.c-ft-s th "
                                                 "{ background-color: #F3E5E5; }";
        // The selector list names the same cell twice, and the lookup text has to repeat both
        // parts for the line to be found.
        QTest::newRow("doubled selector off") << sepia << false << "80.0em" << 0
                                              << "#i-rt-div table th.rt-s, #i-rt-div table th.rt-s"
                                              << "#i-rt-div table th.rt-s, #i-rt-div table th.rt-s "
                                                 "{ background-color: #E8CECE; }";

        // The print pass: fills white, one link colour, no index box border,
        // the screen blocks hidden and the print heading shown.
        QTest::newRow("print body") << sepia << true << "80.0em" << 1 << "body"
                                    << "body { margin: 0; padding: 0; background-color: white; font: 10pt Verdana, "
                                       "Helvetica, Arial, sans-serif; color: #4C2626; }";
        QTest::newRow("print heading fill") << sepia << true << "80.0em" << 1 << "th.c-rt-s-std"
                                            << "th.c-rt-s-std { background-color: white; }";
        QTest::newRow("print index box") << sepia << true << "80.0em" << 1 << "#i-ix-main"
                                         << "#i-ix-main { margin-bottom: 1em; width: 100%; background-color: white; "
                                            "padding: 0.2em; border: 0; }";
        QTest::newRow("screen index box") << sepia << true << "80.0em" << 0 << "#i-ix-main"
                                          << "#i-ix-main { margin-bottom: 1em; width: 100%; background-color: "
                                             "#FBF7F7; padding: 0.2em; border: thin solid #BA7474;; }";
        QTest::newRow("print active link") << sepia << true << "80.0em" << 1 << "a:active"
                                           << "a:active { color: #000080; background-color: transparent;  "
                                              "text-decoration: none; }";
        QTest::newRow("print visited link") << sepia << true << "80.0em" << 1 << "a:visited"
                                            << "a:visited { color: #000080; background-color: transparent; "
                                               "text-decoration: none; }";
        QTest::newRow("screen visited link") << sepia << true << "80.0em" << 0 << "a:visited"
                                             << "a:visited { color: #808080; background-color: transparent; "
                                                "text-decoration: none; }";
        // The print menu differs from the screen one just by "display: none;". Where that
        // declaration is absent its place stays empty, which leaves two spaces after the brace in
        // the screen rule. The expected texts depend on those spaces.
        QTest::newRow("print menu") << sepia << true << "80.0em" << 1 << "#i-scrnmenu"
                                    << "#i-scrnmenu { display: none; background-color: #E4C6C6; padding-left: 0.5em; "
                                       "margin-left: 0; margin-right: 0; border-bottom: thin solid #BA7474; }";
        QTest::newRow("screen menu") << sepia << true << "80.0em" << 0 << "#i-scrnmenu"
                                     << "#i-scrnmenu {  background-color: #E4C6C6; padding-left: 0.5em; "
                                        "margin-left: 0; margin-right: 0; border-bottom: thin solid #BA7474; }";
        QTest::newRow("print screen heading") << sepia << true << "80.0em" << 1 << "#i-hdg-s"
                                              << "#i-hdg-s { display: none; }";
        // With nothing to hide, the rule is still written with an empty body, its two spaces being
        // the ones around the missing declaration.
        QTest::newRow("print print heading") << sepia << true << "80.0em" << 1 << "#i-hdg-p" << "#i-hdg-p {  }";
        QTest::newRow("screen print heading") << sepia << true << "80.0em" << 0 << "#i-hdg-p"
                                              << "#i-hdg-p { display: none; }";
        // The expected text ends in a space after the brace. ruleOf returns the line untrimmed, so
        // dropping that space would make the row fail.
        QTest::newRow("print tab strip") << sepia << true << "80.0em" << 1 << "#i-ht2-s"
                                         << "#i-ht2-s { display: none; float: left; width: 100%; padding-top: 0; "
                                            "margin-top: 0; background-image: "
                                            "url('qrc:/cmn/colorscheme/tab_bkgd-SEPIA.gif'); background-position: "
                                            "bottom; background-repeat: repeat-x; font-weight: bold; } ";
        // The width is set to 80.0em here, yet the rule is empty: centring applies to the screen
        // pass and not to print.
        QTest::newRow("print container") << sepia << true << "80.0em" << 1 << "#i-container" << "#i-container {  }";
        QTest::newRow("print first heading") << sepia << true << "80.0em" << 1 << "h1"
                                             << "h1 { margin: 0; padding: 0; font-size: 180%; }";

        // The centred page width.
        QTest::newRow("width empty") << sepia << true << "" << 0 << "#i-container" << "#i-container {  }";
        QTest::newRow("width 0em") << sepia << true << "0em" << 0 << "#i-container" << "#i-container {  }";
        QTest::newRow("width 0.0em") << sepia << true << "0.0em" << 0 << "#i-container"
                                     << "#i-container { margin: 0 auto; text-align: left; width: 0.0em; "
                                        "border: solid #E4C6C6 1px; margin-top: 10px; }";
        QTest::newRow("width percent") << sepia << true << "90%" << 0 << "#i-container"
                                       << "#i-container { margin: 0 auto; text-align: left; width: 90%; "
                                          "border: solid #E4C6C6 1px; margin-top: 10px; }";

        // Scheme colours as the scheme writes them; any other id is grey but
        // names tab pictures after itself.
        QTest::newRow("high contrast highlight") << "HIGHCONTRAST" << true << "80.0em" << 0 << "td.c-rt-s-std"
                                                 << "td.c-rt-s-std { background-color: yellow; }";
        QTest::newRow("high contrast summary alternate") << "HIGHCONTRAST" << true << "80.0em" << 0
                                                         << "td.c-rt-s-alt"
                                                         << "td.c-rt-s-alt { background-color: red; }";
        QTest::newRow("unknown scheme body") << "NOSUCH" << true << "80.0em" << 0 << "body"
                                             << "body { margin: 0; padding: 0; background-color: white; font: 10pt "
                                                "Verdana, Helvetica, Arial, sans-serif; color: black; }";
        // The picture name is built from the id as given, so "NOSUCH" appears in the address
        // although the colours fall back to those of grey.
        QTest::newRow("unknown scheme tab") << "NOSUCH" << true << "80.0em" << 0 << "#i-ht2-s ul li"
                                            << "#i-ht2-s ul li { float:left; background-image: "
                                               "url('qrc:/cmn/colorscheme/tab_right-NOSUCH.gif'); background-repeat: "
                                               "no-repeat; background-position: right top; margin:0; padding: 0; }";
        QTest::newRow("slate current tab") << "SLATE" << true << "80.0em" << 0 << "#i-ht2-s ul li#i-ht-sel a"
                                           << "#i-ht2-s ul li#i-ht-sel a { background-image: "
                                              "url('qrc:/cmn/colorscheme/tab_left_current-SLATE.gif'); color: "
                                              "#243740; }";
    }
    // Applies the three settings of the row to a new document and compares one complete rule,
    // spaces included. A row whose selector is missing from the pass fails because ruleOf then
    // returns a null string.
    void edgeCases()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, alternating);
        QFETCH(QString, centredWidth);
        QFETCH(int, pass);
        QFETCH(QString, selector);
        QFETCH(QString, rule);
        CGedDocument document;
        RmTest::EditSettings(document)->colorScheme.id = scheme;
        RmTest::EditSettings(document)->miscStyles.enableAlternatingTableBackgrounds = alternating;
        RmTest::EditSettings(document)->miscStyles.centredPageWidth = centredWidth;
        QCOMPARE(ruleOf(document.BuildStyleSheet(), pass, selector), rule);
    }

    // Colours from settings are "#" and six lower-case digits; the settings
    // show on the very next style sheet, with no reset.
    void settingsShowAtOnce()
    {
        CGedDocument document;
        // The first sheet is built before the edits on the same document. A sheet kept from this
        // call would be returned again below and fail the comparison with it.
        const QString before = document.BuildStyleSheet();
        RmTest::EditSettings(document)->miscColors.linkNormal = QColor(0xAB, 0xCD, 0xEF);
        RmTest::EditSettings(document)->citationRefsStyles.footnoteRefTextColor = QColor(QStringLiteral("#12AB3C"));
        RmTest::EditSettings(document)->miscStyles.galleryThumbnailWidth = QStringLiteral("12em");
        RmTest::EditSettings(document)->miscStyles.baseFont = QStringLiteral("12pt Georgia, serif");
        const QString sheet = document.BuildStyleSheet();
        QVERIFY(sheet != before);
        // These settings must reach both passes. No scheme is chosen here, so the thumbnail border
        // #BA7474 relies on the factory scheme having the sepia colours.
        for (int pass : {0, 1}) {
            QCOMPARE(ruleOf(sheet, pass, QStringLiteral("a:link")),
                     QStringLiteral("a:link { color: #abcdef; background-color: transparent; text-decoration: none; }"));
            QCOMPARE(ruleOf(sheet, pass, QStringLiteral("*.c-fj-s a")),
                     QStringLiteral("*.c-fj-s a { font-weight: bold; color: #12ab3c; }"));
            // The citation colour set above must affect *.c-fj-s and leave *.c-fj-n at black,
            // which takes its colour from noteRefsStyles, as unsetColour shows.
            QCOMPARE(ruleOf(sheet, pass, QStringLiteral("*.c-fj-n a")),
                     QStringLiteral("*.c-fj-n a { font-weight: bold; color: #000000; }"));
            QCOMPARE(ruleOf(sheet, pass, QStringLiteral("#i-gallery img.c-imgthumb")),
                     QStringLiteral("#i-gallery img.c-imgthumb { width: 12em; padding: 0; border: medium solid "
                                    "#BA7474; }"));
            QVERIFY(ruleOf(sheet, pass, QStringLiteral("body")).contains(QLatin1String("font: 12pt Georgia, serif;")));
        }
        // In print the hover colour follows the normal link setting. This is the one link colour
        // that edgeCases sees as #000080 for active and visited links before any change.
        QCOMPARE(ruleOf(sheet, 1, QStringLiteral("a:hover")),
                 QStringLiteral("a:hover { color: #abcdef; background-color: transparent; text-decoration: none; }"));
    }

    // A setting holding "%" signs or placeholders is written as it is.
    void settingTextsTakenLiterally()
    {
        CGedDocument document;
        RmTest::EditSettings(document)->miscStyles.baseFont = QStringLiteral("%2 100% %1");
        RmTest::EditSettings(document)->miscStyles.centredPageWidth = QStringLiteral("%2");
        const QString sheet = document.BuildStyleSheet();
        QCOMPARE(ruleOf(sheet, 0, QStringLiteral("body")),
                 QStringLiteral("body { margin: 0; padding: 0; background-color: white; font: %2 100% %1; color: "
                                "#4C2626; }"));
        QCOMPARE(ruleOf(sheet, 0, QStringLiteral("#i-container")),
                 QStringLiteral("#i-container { margin: 0 auto; text-align: left; width: %2; border: solid #E4C6C6 "
                                "1px; margin-top: 10px; }"));
    }

    // A colour left unset gives no value at all, never black: the browser
    // drops the declaration and the mark keeps its link colour.
    void unsetColour()
    {
        CGedDocument document;
        RmTest::EditSettings(document)->noteRefsStyles.footnoteRefTextColor = QColor();
        QCOMPARE(ruleOf(document.BuildStyleSheet(), 0, QStringLiteral("*.c-fj-n a")),
                 QStringLiteral("*.c-fj-n a { font-weight: bold; color: ; }"));
    }

    // The footer rules form a text of their own, with a screen line and a print line. #i-f-s shows
    // on screen and #i-f-p in print, and each is hidden in the other medium. The two spaces after
    // a brace again mark the place of the absent "display: none;".
    void footer()
    {
        CGedDocument document;
        QCOMPARE(document.FooterStyleSheet(),
                 QStringLiteral("@media screen { #i-f-s {  font-size: 80%; padding-bottom: 0.5em; clear: both; } "
                                "#i-f-p { display: none; text-align: right; font-size: 80%; clear: both; } }\n"
                                "@media print { #i-f-s { display: none; font-size: 80%; padding-bottom: 0.5em; "
                                "clear: both; } #i-f-p {  text-align: right; font-size: 80%; clear: both; } }\n"));
        // The page sheet must not carry the footer selector, so a page that needs these rules has
        // to get them from FooterStyleSheet.
        QVERIFY(!document.BuildStyleSheet().contains(QLatin1String("#i-f-s")));
    }

    // "AUTO" in any case scales the point size of the base font by the factor. Empty or "BASE"
    // gives the base font unscaled, and any other setting is returned as it is, so "8pt Courier"
    // stays 8pt with a factor of 0.9.
    void resolveFont_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("font");
        const QString factory = QStringLiteral("10pt Verdana, Helvetica, Arial, sans-serif");
        // The scaled size is written with one decimal even when it is whole: 10 times 0.9 gives
        // "9.0pt", and the font families after it are kept.
        QTest::newRow("auto, factory") << factory << "AUTO" << 0.9 << "9.0pt Verdana, Helvetica, Arial, sans-serif";
        QTest::newRow("auto lower case") << factory << "auto" << 0.9 << "9.0pt Verdana, Helvetica, Arial, sans-serif";
        QTest::newRow("auto mixed case") << factory << "Auto" << 1.5 << "15.0pt Verdana, Helvetica, Arial, sans-serif";
        QTest::newRow("empty") << factory << "" << 0.9 << factory;
        QTest::newRow("base") << factory << "BASE" << 0.9 << factory;
        QTest::newRow("base lower case") << factory << "base" << 0.9 << factory;
        QTest::newRow("another setting") << factory << "8pt Courier" << 0.9 << "8pt Courier";
        // The unit is recognised in either case and written back as found: 12 times 0.9 is 10.8,
        // followed by "PT".
        QTest::newRow("upper-case unit") << "12PT Arial" << "AUTO" << 0.9 << "10.8PT Arial";
        // The size keeps its decimals: only the digits after the point would
        // give the invalid "10.4.5pt".
        QTest::newRow("decimal size") << "10.5pt X, sans-serif" << "AUTO" << 0.9 << "9.5pt X, sans-serif";
        // The size need not come first: 14 times 0.5 gives 7.0, and the word before it is kept.
        QTest::newRow("size after a style") << "bold 14pt Arial" << "AUTO" << 0.5 << "bold 7.0pt Arial";
        // From here on no number stands directly before a "pt" unit, so the base font must come
        // back unchanged. Pixel sizes are not scaled, and the "pt" ending "Apt" or following a
        // lone point does not count as a size.
        QTest::newRow("no point size") << "small Arial" << "AUTO" << 0.9 << "small Arial";
        QTest::newRow("pixel size") << "12px Arial" << "AUTO" << 0.9 << "12px Arial";
        QTest::newRow("unit first") << "pt Arial" << "AUTO" << 0.9 << "pt Arial";
        QTest::newRow("no number before the unit") << "Arial Apt" << "AUTO" << 0.9 << "Arial Apt";
        QTest::newRow("lone point") << "Arial .pt" << "AUTO" << 0.9 << "Arial .pt";
    }
    // The base font comes from the document's settings, whereas the font setting and the factor
    // are passed as arguments. The factor column is declared double, and QFETCH must ask for that
    // same type.
    void resolveFont()
    {
        QFETCH(QString, base);
        QFETCH(QString, setting);
        QFETCH(double, factor);
        QFETCH(QString, font);
        CGedDocument document;
        RmTest::EditSettings(document)->miscStyles.baseFont = base;
        QCOMPARE(document.ResolveFont(setting, factor), font);
    }
};

RM_TEST(TestStyleSheet);
#include "tst_stylesheet.moc"
