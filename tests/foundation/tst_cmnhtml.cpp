/*
 * Compares the HTML builders and escaping functions with the exact text they must return, down to
 * the spaces after closing tags. Element content is passed through as markup, so callers escape it
 * first, while attribute values are escaped by the builders themselves. The table-driven tests
 * cover tags, element builders, text and single characters. Others check that attribute values
 * stay within their quotes and that unchanged strings are shared instead of copied.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnhtml.h"

#include <QRegularExpression>

namespace {
// Lets a row write attributes as plain pairs. The list keeps their order and any repeated names,
// which the tag rows rely on.
CmnHtmlAttributes attrs(std::initializer_list<QPair<QString, QString>> pairs)
{
    return CmnHtmlAttributes(pairs);
}
} // namespace

class TestCmnHtml : public QObject
{
    Q_OBJECT
private slots:
    void tags_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("open, no attributes") << CmnHtmlOpenTag({}, "td") << "<td>";
        // The name "!" marks a value to be written as a bare word, with no name, equals sign or
        // quotes.
        QTest::newRow("open, raw flag word") << CmnHtmlOpenTag(attrs({{"!", "nowrap"}}), "td") << "<td nowrap>";
        QTest::newRow("open, duplicates in order")
            << CmnHtmlOpenTag(attrs({{"class", "x"}, {"class", "y"}}), "p") << "<p class='x' class='y'>";
        QTest::newRow("close") << CmnHtmlCloseTag("div") << "</div>";
        QTest::newRow("element, empty content") << CmnHtmlElement({}, "b", "") << "<b></b>";
        QTest::newRow("self-closing br") << CmnHtmlSelfClosingTag({}, "br") << "<br/>";
        QTest::newRow("br") << CmnHtmlBr() << "<br/>";
        QTest::newRow("br with class") << CmnHtmlBrEx(attrs({{"class", "c-c"}})) << "<br class='c-c'/>";
        QTest::newRow("link")
            << CmnHtmlLinkEx(attrs({{"rel", "stylesheet"}, {"href", "/CSS"}})) << "<link rel='stylesheet' href='/CSS'/>";
        QTest::newRow("td with attributes")
            << CmnHtmlTdEx(attrs({{"class", "c-a"}, {"colspan", "2"}}), "Y") << "<td class='c-a' colspan='2'>Y</td> ";
        // The space belongs to the builder's result and does not depend on the content, so an
        // empty cell has it too.
        QTest::newRow("empty td keeps its space") << CmnHtmlTd("") << "<td></td> ";
        QTest::newRow("span has no space") << CmnHtmlSpanEx(attrs({{"class", "c-b"}}), "Z") << "<span class='c-b'>Z</span>";
        QTest::newRow("content not escaped") << CmnHtmlP("<i>&amp;</i>") << "<p><i>&amp;</i></p> ";
        QTest::newRow("anchor") << CmnHtmlAnchor(attrs({{"class", "c-l"}}), "U", "T") << "<a class='c-l' href='U'>T</a>";
        // The builder adds its own href after the given attributes. HTML parsers keep the first of
        // two attributes with the same name, so the caller's one takes effect.
        QTest::newRow("anchor keeps an earlier href first")
            << CmnHtmlAnchor(attrs({{"href", "first"}}), "second", "T") << "<a href='first' href='second'>T</a>";
        QTest::newRow("nbsp 0") << CmnHtmlNbsp(0) << "";
        QTest::newRow("nbsp 2") << CmnHtmlNbsp(2) << "&nbsp;&nbsp;";
        // Empty entries are dropped before joining, so no separator appears at the front or twice
        // in a row.
        QTest::newRow("middot list") << CmnHtmlMiddotList({"", "a", "", "b"}) << "a &middot;&nbsp;b";
        QTest::newRow("middot list of empties") << CmnHtmlMiddotList({"", ""}) << "";
        // The outer texts are escaped and their line feeds become breaks, while the middle one is
        // inserted as finished markup.
        QTest::newRow("surround") << CmnHtmlSurround("(<", "<b>x</b>", ">)\n") << "(&lt;<b>x</b>&gt;)<br/>";
        // Lines are trimmed first and then dropped if empty, so a line holding only a space leaves
        // no break behind.
        QTest::newRow("from lines") << CmnHtmlFromLines({"", "  a  ", "", "b", ""}) << "a<br/>b";
        QTest::newRow("from lines escapes") << CmnHtmlFromLines({"x < y", " ", "z"}) << "x &lt; y<br/>z";
    }
    void tags()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        // The builders have already run while the table was filled; only their results are
        // compared here.
        QCOMPARE(actual, expected);
    }

    // Which builders put a space after their element, and that each plain
    // builder is its attribute form with no attributes.
    void elementBuilders_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("withAttributes");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("spaceAfter");

        const CmnHtmlAttributes id = attrs({{"id", "k"}});
        QTest::newRow("b") << CmnHtmlB("x") << CmnHtmlBEx(id, "x") << "b" << false;
        QTest::newRow("body") << CmnHtmlBody("x") << CmnHtmlBodyEx(id, "x") << "body" << true;
        // A null string says that this row has no plain form to check; the test then looks only at
        // the attribute form. The same goes for h3.
        QTest::newRow("div") << QString() << CmnHtmlDivEx(id, "x") << "div" << true;
        QTest::newRow("h1") << CmnHtmlH1("x") << CmnHtmlH1Ex(id, "x") << "h1" << true;
        QTest::newRow("h2") << CmnHtmlH2("x") << CmnHtmlH2Ex(id, "x") << "h2" << true;
        QTest::newRow("h3") << QString() << CmnHtmlH3Ex(id, "x") << "h3" << true;
        QTest::newRow("h4") << CmnHtmlH4("x") << CmnHtmlH4Ex(id, "x") << "h4" << true;
        QTest::newRow("head") << CmnHtmlHead("x") << CmnHtmlHeadEx(id, "x") << "head" << true;
        QTest::newRow("html") << CmnHtmlHtml("x") << CmnHtmlHtmlEx(id, "x") << "html" << true;
        QTest::newRow("li") << CmnHtmlLi("x") << CmnHtmlLiEx(id, "x") << "li" << true;
        QTest::newRow("nobr") << CmnHtmlNobr("x") << CmnHtmlNobrEx(id, "x") << "nobr" << false;
        QTest::newRow("p") << CmnHtmlP("x") << CmnHtmlPEx(id, "x") << "p" << true;
        QTest::newRow("pre") << CmnHtmlPre("x") << CmnHtmlPreEx(id, "x") << "pre" << false;
        QTest::newRow("span") << CmnHtmlSpan("x") << CmnHtmlSpanEx(id, "x") << "span" << false;
        QTest::newRow("style") << CmnHtmlStyle("x") << CmnHtmlStyleEx(id, "x") << "style" << true;
        QTest::newRow("sup") << CmnHtmlSup("x") << CmnHtmlSupEx(id, "x") << "sup" << false;
        QTest::newRow("table") << CmnHtmlTable("x") << CmnHtmlTableEx(id, "x") << "table" << true;
        QTest::newRow("td") << CmnHtmlTd("x") << CmnHtmlTdEx(id, "x") << "td" << true;
        QTest::newRow("th") << CmnHtmlTh("x") << CmnHtmlThEx(id, "x") << "th" << true;
        QTest::newRow("title") << CmnHtmlTitle("x") << CmnHtmlTitleEx(id, "x") << "title" << true;
        QTest::newRow("tr") << CmnHtmlTr("x") << CmnHtmlTrEx(id, "x") << "tr" << true;
        // Along with pre, this is a block element without the space, so the rule cannot be derived
        // from the kind of element.
        QTest::newRow("ul") << CmnHtmlUl("x") << CmnHtmlUlEx(id, "x") << "ul" << false;
    }
    void elementBuilders()
    {
        QFETCH(QString, plain);
        QFETCH(QString, withAttributes);
        QFETCH(QString, tag);
        QFETCH(bool, spaceAfter);
        const QString after = spaceAfter ? QStringLiteral(" ") : QString();
        QCOMPARE(withAttributes, "<" + tag + " id='k'>x</" + tag + ">" + after);
        // Tests for null, not for empty: a plain builder that returned an empty, non-null text
        // would still be compared and fail.
        if (!plain.isNull())
            QCOMPARE(plain, "<" + tag + ">x</" + tag + ">" + after);
    }

    void escape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("multiline");

        QTest::newRow("plain") << "Smith" << "Smith" << "Smith";
        QTest::newRow("quotes alone untouched") << "say \"hi\"" << "say \"hi\"" << "say \"hi\"";
        // Quotes do not set off escaping by themselves, but once an ampersand or angle bracket
        // does, they are replaced along with it.
        QTest::newRow("quotes escaped once another special is there")
            << "\"a\" & b" << "&quot;a&quot; &amp; b" << "&quot;a&quot; &amp; b";
        QTest::newRow("angle brackets") << "<b>" << "&lt;b&gt;" << "&lt;b&gt;";
        QTest::newRow("apostrophe never replaced") << "O'Neil & Co" << "O'Neil &amp; Co" << "O'Neil &amp; Co";
        QTest::newRow("line feed alone") << "a\nb" << "a\nb" << "a<br/>b";
        // Only the line feed turns into a break. The carriage return before it stays, which gives
        // "\r<br/>".
        QTest::newRow("carriage return kept") << "a\r\n<b" << "a\r\n&lt;b" << "a\r<br/>&lt;b";
        // Escaping is not idempotent: a text must go through it once, or entities show up as
        // visible text.
        QTest::newRow("already escaped text escaped again") << "&amp;" << "&amp;amp;" << "&amp;amp;";
        QTest::newRow("empty") << "" << "" << "";
        // A control character a file holds is no character HTML may carry:
        // it shows as the replacement character. Tab, line feed and carriage
        // return are text.
        const QString replaced = QStringLiteral("\uFFFD");
        // The literals are split because a hex escape takes in every hex digit that follows;
        // "\x01b" would be read as one number instead of the control character and a b.
        QTest::newRow("C0 controls") << "a\x01" "b\x1b" "c\x1f" << "a" + replaced + "b" + replaced + "c" + replaced
                                     << "a" + replaced + "b" + replaced + "c" + replaced;
        QTest::newRow("DEL and C1") << QStringLiteral("x\u007Fy\u0085z\u009F")
                                    << "x" + replaced + "y" + replaced + "z" + replaced
                                    << "x" + replaced + "y" + replaced + "z" + replaced;
        QTest::newRow("control beside markup") << "<\x02>" << "&lt;" + replaced + "&gt;" << "&lt;" + replaced + "&gt;";
        QTest::newRow("tab kept") << "a\tb" << "a\tb" << "a\tb";
    }
    void escape()
    {
        QFETCH(QString, text);
        QFETCH(QString, single);
        QFETCH(QString, multiline);
        QCOMPARE(CmnHtmlEscape(text), single);
        QCOMPARE(CmnHtmlEscapeMultiline(text), multiline);
        // The texts in the table stay within Latin-1, so the conversion loses nothing and the C
        // string forms must give the same results. A row with a character above U+00FF would not
        // survive this step.
        const QByteArray latin1 = text.toLatin1();
        QCOMPARE(CmnHtmlEscapeCString(latin1.constData()), single);
        QCOMPARE(CmnHtmlEscapeMultilineCString(latin1.constData()), multiline);
    }

    void escapeCharacters_data()
    {
        QTest::addColumn<char>("c");
        QTest::addColumn<QString>("expected");
        QTest::newRow("<") << '<' << "&lt;";
        QTest::newRow(">") << '>' << "&gt;";
        QTest::newRow("&") << '&' << "&amp;";
        // A single character is judged without its surroundings, so the quote is replaced here,
        // although a whole text with quotes as its only specials is left alone.
        QTest::newRow("quote") << '"' << "&quot;";
        QTest::newRow("apostrophe") << '\'' << "'";
        QTest::newRow("line feed") << '\n' << "\n";
        QTest::newRow("latin-1 e acute") << '\xE9' << QStringLiteral("\u00E9");
        QTest::newRow("control") << '\x07' << QStringLiteral("\uFFFD");
        QTest::newRow("C1 control") << '\x9B' << QStringLiteral("\uFFFD");
        QTest::newRow("tab") << '\t' << "\t";
    }
    void escapeCharacters()
    {
        QFETCH(char, c);
        QFETCH(QString, expected);
        QCOMPARE(CmnHtmlEscapeChar(c), expected);
        // The step through uchar matters where char is signed: '\xE9' is then -23 and would widen
        // to 0xFFE9 instead of 0x00E9.
        QCOMPARE(CmnHtmlEscapeQChar(QChar(ushort(uchar(c)))), expected);
    }

    void escapeLatin1Bytes()
    {
        // Bytes are read as Latin-1, both when nothing needs escaping and when a special character
        // follows.
        QCOMPARE(CmnHtmlEscapeCString("\xE9"), QStringLiteral("\u00E9"));
        QCOMPARE(CmnHtmlEscapeCString("\xE9<"), QStringLiteral("\u00E9&lt;"));
        // A null pointer is accepted and gives an empty text; QString compares null and empty as
        // equal, so either would pass.
        QCOMPARE(CmnHtmlEscapeCString(nullptr), QString());
    }

    // An attribute value holding a control character keeps none either.
    void attributeControlsReplaced()
    {
        // Unlike text escaping, the attribute form replaces the apostrophe, because the builders
        // use it to delimit values.
        QCOMPARE(CmnHtmlEscapeAttribute(QStringLiteral("a\u0001'b")), QStringLiteral("a\uFFFD&#39;b"));
        QCOMPARE(CmnHtmlSpanEx(attrs({{"title", QStringLiteral("x\u001Fy")}}), "T"),
                 QStringLiteral("<span title='x\uFFFDy'>T</span>"));
    }

    void escapeReturnsSharedTextWhenNothingToDo()
    {
        const QString text = QStringLiteral("nothing \"special\" here\n");
        // Being shared means the input came back without a new string being built. The quotes in
        // it show that they alone cause no copy, and the line feed forces the multiline form to
        // build one.
        QVERIFY(CmnHtmlEscape(text).isSharedWith(text));
        QVERIFY(!CmnHtmlEscapeMultiline(text).isSharedWith(text));
    }

    // Whatever a value holds, it stays inside its quotes: the tag keeps exactly
    // the attributes it was given and no element is opened.
    void attributeValuesCannotBreakOut_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("apostrophe") << "x' onclick='alert(1)";
        QTest::newRow("double quote") << "x\" onclick=\"alert(1)";
        QTest::newRow("closing the tag") << "x'><script>alert(1)</script>";
        QTest::newRow("entity") << "a&b<c>d";
        QTest::newRow("plain") << "c-rd-std";
    }
    void attributeValuesCannotBreakOut()
    {
        QFETCH(QString, value);
        // The value is used twice so that a stray quote in the first attribute would also upset
        // the second.
        const QString html = CmnHtmlSpanEx(attrs({{"title", value}, {"class", value}}), "T");
        // The captured values may contain an ampersand, since entities need it, but neither kind
        // of quote nor an angle bracket.
        const QRegularExpression shape(QStringLiteral("^<span title='([^'<>\"]*)' class='([^'<>\"]*)'>T</span>$"));
        const QRegularExpressionMatch match = shape.match(html);
        QVERIFY2(match.hasMatch(), qPrintable(html));
        QCOMPARE(match.captured(1), CmnHtmlEscapeAttribute(value));
        // The ampersand is decoded last. Done first, an escaped "&amp;lt;" would become "&lt;" and
        // then "<", although the original text was "&lt;".
        const QString decoded = QString(match.captured(1))
                                    .replace(QLatin1String("&#39;"), QLatin1String("'"))
                                    .replace(QLatin1String("&quot;"), QLatin1String("\""))
                                    .replace(QLatin1String("&lt;"), QLatin1String("<"))
                                    .replace(QLatin1String("&gt;"), QLatin1String(">"))
                                    .replace(QLatin1String("&amp;"), QLatin1String("&"));
        QCOMPARE(decoded, value);
        // The address reaches the tag as an argument and not through the attribute list, so its
        // escaping is checked separately.
        const QString anchor = CmnHtmlAnchor({}, value, "T");
        QVERIFY2(QRegularExpression(QStringLiteral("^<a href='[^'<>\"]*'>T</a>$")).match(anchor).hasMatch(),
                 qPrintable(anchor));
    }

    void brIsBuiltOnce()
    {
        // Two calls must hand out the same string data; a string built anew for each call would
        // have its own.
        QVERIFY(CmnHtmlBr().isSharedWith(CmnHtmlBr()));
    }
};

RM_TEST(TestCmnHtml);
#include "tst_cmnhtml.moc"
