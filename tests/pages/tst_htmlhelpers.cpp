/*
 * Pins down the exact strings that the small HTML builders, append helpers and list joiners
 * return, and how field rows merge and titles are looked up. Most checks come in pairs: a _data
 * slot fills a table of inputs and expected results, and the slot of the same name runs once for
 * each row. The slots share no state, so they can run in any order. Only the source title check
 * builds a document, from a few lines of GEDCOM text; the others work on plain values.
 */
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedsourrec.h"
#include "pages/gedfieldrows.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedrecordtablist.h"
#include "tests/model/gedtestdocument.h"

#include <functional>

namespace {
using AppendFn = std::function<QString &(QString &, const QString &)>;
}

// QTest columns and QFETCH carry values by meta type, so the std::function type must be declared
// before the first addColumn<AppendFn>. The macro specialises a Qt template and has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(AppendFn)

class TestHtmlHelpers : public QObject
{
    Q_OBJECT
private slots:
    // The builders are called while the table is filled, so spans() has only finished strings to
    // compare.
    void spans_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("class span") << HtmlClassSpan("c-x", "<b>a</b>") << "<span class='c-x'><b>a</b></span>";
        QTest::newRow("disabled") << HtmlDisabledSpan("Notes") << "<span class='c-d'>Notes</span>";
        QTest::newRow("id span") << HtmlIdSpan("i-a", "x") << "<span id='i-a'>x</span>";
        QTest::newRow("label span") << HtmlLabelSpan("x") << "<span class='c-l'>x</span>";
        // Empty content gives no element at all, not an empty span.
        QTest::newRow("empty label span") << HtmlLabelSpan("") << "";
        QTest::newRow("label escapes") << HtmlLabel("a<b") << "<span class='c-l'>a&lt;b</span>";
        // Escaping has to come before the line break is turned into <br/>; the other way round the
        // tag itself would be escaped and show as text.
        QTest::newRow("label keeps line breaks") << HtmlLabel("a\nb & c") << "<span class='c-l'>a<br/>b &amp; c</span>";
        QTest::newRow("empty label") << HtmlLabel("") << "";
        // A class or id is an attribute value: it cannot add an attribute.
        QTest::newRow("hostile class") << HtmlClassSpan("x' onclick='y", "z")
                                       << "<span class='x&#39; onclick=&#39;y'>z</span>";
    }
    void spans()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(html, expected);
    }

    // The separator goes in only when both the target and the piece hold text. The comma rows go
    // through all four combinations; the other helpers have the plain case and one empty side
    // each.
    void append_data()
    {
        QTest::addColumn<AppendFn>("append");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("expected");
        const AppendFn comma = AppendWithComma;
        QTest::newRow("comma onto empty") << comma << "" << "x" << "x";
        QTest::newRow("comma, empty piece") << comma << "a" << "" << "a";
        QTest::newRow("comma") << comma << "a" << "b" << "a, b";
        QTest::newRow("comma, both empty") << comma << "" << "" << "";
        // The operator << stores a value under the type it is handed, which must match the
        // column's type. A bare function name would not count as an AppendFn, hence the wrapping.
        QTest::newRow("line break") << AppendFn(AppendWithLineBreak) << "a" << "b" << "a<br/>b";
        QTest::newRow("line break onto empty") << AppendFn(AppendWithLineBreak) << "" << "b" << "b";
        QTest::newRow("nbsp") << AppendFn(AppendWithNbsp) << "a" << "b" << "a&nbsp;b";
        QTest::newRow("nbsp, empty piece") << AppendFn(AppendWithNbsp) << "a" << "" << "a";
        QTest::newRow("space") << AppendFn(AppendWithSpace) << "a" << "b" << "a b";
        QTest::newRow("space onto empty") << AppendFn(AppendWithSpace) << "" << "b" << "b";
    }
    void append()
    {
        QFETCH(AppendFn, append);
        QFETCH(QString, target);
        QFETCH(QString, piece);
        QFETCH(QString, expected);
        QString &result = append(target, piece);
        // Comparing addresses shows that the returned reference is the target itself and not a
        // copy, so calls can be chained.
        QCOMPARE(&result, &target); // works in place
        QCOMPARE(target, expected);
    }

    void appendAllItems()
    {
        QStringList target{"a"};
        // Unlike the append helpers above, this one keeps empty entries: one item plus three gives
        // four, two of them empty.
        AppendAllItems(target, QStringList{"", "b", ""});
        QCOMPARE(target, (QStringList{"a", "", "b", ""}));
    }

    void joinPath_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<bool>("omitLast");
        QTest::addColumn<QString>("joined");
        QTest::newRow("all") << QStringList{"INDI", "BIRT", "SOUR"} << false << "INDI,BIRT,SOUR";
        QTest::newRow("last omitted") << QStringList{"INDI", "BIRT", "SOUR"} << true << "INDI,BIRT";
        // Leaving out the last entry may leave nothing; the same option on an empty list must also
        // give an empty string.
        QTest::newRow("one entry, last omitted") << QStringList{"INDI"} << true << "";
        QTest::newRow("one entry") << QStringList{"INDI"} << false << "INDI";
        QTest::newRow("empty") << QStringList() << false << "";
        QTest::newRow("empty, last omitted") << QStringList() << true << "";
    }
    void joinPath()
    {
        QFETCH(QStringList, path);
        QFETCH(bool, omitLast);
        QFETCH(QString, joined);
        QCOMPARE(JoinPathWithCommas(path, omitLast), joined);
    }

    // An empty item is a border between groups, not text: a, b, empty, c gives "a, b" and "c" with
    // the group separator between them.
    void joinInline_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("groupSeparator");
        QTest::addColumn<QString>("joined");
        const QStringList items{"a", "b", "", "c"};
        QTest::newRow("groups") << items << ", " << "; " << "a, b; c";
        // With an empty group separator the border leaves no trace, and the items on both sides
        // are joined by the ordinary separator.
        QTest::newRow("no group separator") << items << ", " << "" << "a, b, c";
        QTest::newRow("empty") << QStringList() << ", " << "; " << "";
        // An empty item that starts a group is the group's first item.
        QTest::newRow("empty after a border") << QStringList{"a", "", "", "b"} << ", " << "; " << "a; , b";
        // A border with no item after it adds no separator.
        QTest::newRow("trailing border") << QStringList{"a", ""} << ", " << "; " << "a";
    }
    void joinInline()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, separator);
        QFETCH(QString, groupSeparator);
        QFETCH(QString, joined);
        CGedFieldRows rows;
        rows.inlineItems = items;
        QCOMPARE(rows.JoinInline(separator, groupSeparator), joined);
    }

    // Merging appends the four text lists in order, but the left side keeps its own columnCount
    // and numbers.
    void fieldRowsMerge()
    {
        CGedFieldRows rows;
        rows.lines << "l1";
        rows.columnCount = 3;
        rows.numbers << 7;
        CGedFieldRows other;
        other.lines << "l2";
        other.labels << "c2";
        other.tableRows << "<td>t</td>";
        other.inlineItems << "i";
        // Differs from the 3 on the left, so that an overwritten count would show.
        other.columnCount = 5;
        other.numbers << 8;
        rows += other;
        QCOMPARE(rows.lines, (QStringList{"l1", "l2"}));
        QCOMPARE(rows.labels, QStringList{"c2"});
        QCOMPARE(rows.tableRows, QStringList{"<td>t</td>"});
        QCOMPARE(rows.inlineItems, QStringList{"i"});
        QCOMPARE(rows.columnCount, 3);
        QCOMPARE(rows.numbers, QList<int>{7});
    }

    // The title is the one at the position the selected id has in ids: "gedcomtext" is at index 2,
    // which gives "GEDCOM Text". An unknown or empty id gives an empty title.
    void selectedTitle_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("title");
        QTest::newRow("first") << "overview" << "Overview";
        QTest::newRow("later") << "gedcomtext" << "GEDCOM Text";
        QTest::newRow("no such tab") << "pedigree" << "";
        QTest::newRow("nothing selected") << "" << "";
    }
    void selectedTitle()
    {
        QFETCH(QString, selected);
        QFETCH(QString, title);
        CGedRecordTabList tabs;
        tabs.ids = QStringList{"overview", "notestructures", "gedcomtext"};
        tabs.titles = QStringList{"Overview", "Notes", "GEDCOM Text"};
        // The middle tab has no content but still counts as a position; skipping it would make the
        // "later" row return "Notes".
        tabs.hasContent = QList<bool>{true, false, true};
        tabs.selected = selected;
        QCOMPARE(tabs.SelectedTitle(), title);
    }

    // Each line of the title is trimmed, empty ones are dropped, and the rest are joined by one
    // blank. Blanks inside a line stay, as the double one in the first row shows.
    void joinedTitle_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("title");
        QTest::newRow("one line") << "1 TITL  Parish  register " << "Parish  register";
        QTest::newRow("lines joined") << "1 TITL Parish register;2 CONT   of Thornmere  ;2 CONT 1850" << "Parish register of Thornmere 1850";
        QTest::newRow("empty lines dropped") << "1 TITL;2 CONT Register;2 CONT;2 CONT of births;2 CONT"
                                             << "Register of births";
        // A missing TITL gives an empty string; the ABBR value does not take its place.
        QTest::newRow("no TITL") << "1 ABBR Reg" << "";
    }
    void joinedTitle()
    {
        QFETCH(QString, source);
        QFETCH(QString, title);
        // Semicolons separate the GEDCOM lines, so the rows supply only what stands below the S1
        // record's first line.
        auto document = RmTest::DocumentOfLines(QStringLiteral("0 @S1@ SOUR;") + source);
        const auto *record = dynamic_cast<const CGedSourRec *>(document->FindRecord(QStringLiteral("S1"), 0));
        // The cast gives null for a missing record or one of another type; the test then stops
        // here, before the pointer is used.
        QVERIFY(record);
        QCOMPARE(record->JoinedTitle(), title);
    }
};

RM_TEST(TestHtmlHelpers);
#include "tst_htmlhelpers.moc"
