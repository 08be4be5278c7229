/*
 * Checks the functions that draw chart lines as HTML: bars made of absolutely positioned divs,
 * alone or joined into connectors between boxes. barText compares the markup itself. For
 * connectors the data function already calls the code under test and stores its HTML; the test
 * then turns it back into rectangles with bars and compares them through near, in the order
 * written. In the expected values a bar 0.2 thick is centred on its line, so a line at 6 starts at
 * 5.9, and it runs 0.2 into the boxes it meets.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnchartlines.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Right and bottom distances in the markup are measured from this size, so HTML built for another
// area needs that area passed to bars. The colour below is also written out in the pattern there.
const QSizeF kArea(40, 40);
const QString kColour = QStringLiteral("#102030");

// Reads the bars back: each div's rectangle from its distances to the edges of
// the chart area, so the tests check geometry, not number formatting.
QVector<QRectF> bars(const QString &html, const QSizeF &area = kArea)
{
    static const QRegularExpression div(QStringLiteral(
        "<div style='left:([^;]*)em;top:([^;]*)em;right:([^;]*)em;bottom:([^;]*)em;"
        "border-width:0px;background-color:#102030;padding:0px;position:absolute;'></div> "));
    QVector<QRectF> rects;
    int at = 0;
    // The divs have to follow one another without a gap. Other text gives an empty result, which
    // then fails the count in connectors.
    while (at < html.size()) {
        const QRegularExpressionMatch m = div.match(html, at, QRegularExpression::NormalMatch,
                                                    QRegularExpression::AnchoredMatchOption);
        if (!m.hasMatch()) {
            qWarning("unexpected markup at %d: %s", at, qPrintable(html.mid(at, 80)));
            return {};
        }
        const double x = m.captured(1).toDouble();
        const double y = m.captured(2).toDouble();
        // With left 1.9 and right 37.9 in an area 40 wide, the bar is 0.2 wide. Negative results
        // are kept, as some rows expect them.
        const double w = area.width() - x - m.captured(3).toDouble();
        const double h = area.height() - y - m.captured(4).toDouble();
        rects.append(QRectF(x, y, w, h));
        at = m.capturedEnd();
    }
    return rects;
}

bool near(const QRectF &a, const QRectF &b)
{
    // Distances are written with six significant digits, so exact equality cannot be asked for.
    const auto eq = [](double p, double q) { return std::abs(p - q) < 1e-4; };
    return eq(a.x(), b.x()) && eq(a.y(), b.y()) && eq(a.width(), b.width()) && eq(a.height(), b.height());
}

QString describe(const QVector<QRectF> &rects)
{
    QStringList parts;
    for (const QRectF &r : rects)
        parts << QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestCmnChartLines : public QObject
{
    Q_OBJECT
private slots:
    void barText()
    {
        // The point is the bar's top left corner: right is 20 - 2 - 5 = 13 and bottom 10 - 3 -
        // 0.25 = 6.75. For the vertical bar length and thickness change places, giving 17.75 and
        // 2.
        QCOMPARE(CmnHtmlCssHLine(QSizeF(20, 10), QPointF(2, 3), 5, 0.25, QStringLiteral("#000000")),
                 QStringLiteral("<div style='left:2em;top:3em;right:13em;bottom:6.75em;border-width:0px;"
                                "background-color:#000000;padding:0px;position:absolute;'></div> "));
        QCOMPARE(CmnHtmlCssVLine(QSizeF(20, 10), QPointF(2, 3), 5, 0.25, QStringLiteral("#000000")),
                 QStringLiteral("<div style='left:2em;top:3em;right:17.75em;bottom:2em;border-width:0px;"
                                "background-color:#000000;padding:0px;position:absolute;'></div> "));
    }

    void numbersLikePrintfG_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("two") << 2.0 << "2";
        QTest::newRow("1.2 million") << 1200000.0 << "1.2e+06";
        QTest::newRow("six digits") << 1.0 / 3.0 << "0.333333";
        QTest::newRow("rounded large") << 123456789.0 << "1.23457e+08";
        QTest::newRow("small") << 0.00001 << "1e-05";
        QTest::newRow("negative") << -0.25 << "-0.25";
        // A value exactly halfway rounds to the even digit, as printf does.
        QTest::newRow("tie after the sixth digit") << 1000.125 << "1000.12";
        QTest::newRow("tie at the decimal point") << 123456.5 << "123456";
        QTest::newRow("tie rounding up") << 1000.375 << "1000.38";
        // Six digits of 9999995 are 999999 with a 5 left over; the last 9 is odd, so it rounds up
        // and carries to 10000000, which needs the exponent form.
        QTest::newRow("tie into the exponent form") << 9999995.0 << "1e+07";
    }
    void numbersLikePrintfG()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        // Under a locale with a decimal comma the text must not change.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString html = CmnHtmlCssHLine(QSizeF(0, 0), QPointF(x, 0), 0, 0, kColour);
        // Restored before the check, which leaves the function when it fails.
        QLocale::setDefault(saved);
        QVERIFY2(html.startsWith(QStringLiteral("<div style='left:") + text + QStringLiteral("em;")), qPrintable(html));
    }

    void colourValueStaysInItsAttribute()
    {
        const QString html = CmnHtmlCssHLine(QSizeF(1, 1), QPointF(0, 0), 1, 1, QStringLiteral("red' onclick='x"));
        QVERIFY(!html.contains(QLatin1String("red'")));
        QCOMPARE(html.count(QLatin1Char('\'')), 2);
    }

    void connectors_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QVector<QRectF>>("expected");

        // Centres lie at x 2, 12 and 7. The gap from the upper boxes' bottom at 2 to the lower
        // one's top at 10 is split at 0.5, which puts the crossbar at 6.
        const QRectF left(0, 0, 4, 2), right(10, 0, 4, 2), below(5, 10, 4, 2);
        QTest::newRow("family, no child") << CmnHtmlCssFamilyConnector(kArea, left, right, below, 0.2, kColour, 0.5, false)
                                          << QVector<QRectF>{{1.9, 1.8, 0.2, 4.3}, {11.9, 1.8, 0.2, 4.3}, {1.9, 5.9, 10.2, 0.2}};
        QTest::newRow("family, child from the middle")
            << CmnHtmlCssFamilyConnector(kArea, left, right, below, 0.2, kColour, 0.5, true)
            << QVector<QRectF>{{1.9, 1.8, 0.2, 4.3}, {11.9, 1.8, 0.2, 4.3}, {1.9, 5.9, 10.2, 0.2}, {6.9, 5.9, 0.2, 4.3}};

        // The gap is measured to the highest child, at 10, so 0.25 and 0.75 give crossbars at 4
        // and 8; the child at 12 gets a longer bar, from 7.9 to 12.2.
        const QVector<QRectF> kids{{0, 10, 4, 2}, {8, 12, 4, 2}, {16, 10, 4, 2}};
        QTest::newRow("family children")
            << CmnHtmlCssFamilyChildrenConnector(kArea, left, right, kids, 0.2, kColour, 0.25, 0.75)
            << QVector<QRectF>{{1.9, 1.8, 0.2, 2.3},  {11.9, 1.8, 0.2, 2.3}, {1.9, 3.9, 10.2, 0.2},
                               {6.9, 3.9, 0.2, 4.2},  {1.9, 7.9, 16.2, 0.2}, {1.9, 7.9, 0.2, 2.3},
                               {9.9, 7.9, 0.2, 4.3},  {17.9, 7.9, 0.2, 2.3}};
        // Half way from the boxes' bottom at 2 to the assumed top 0 is 1, which lies above that
        // bottom, so the first two bars come out with negative length.
        QTest::newRow("family children, none: fixed bars from top 0")
            << CmnHtmlCssFamilyChildrenConnector(kArea, left, right, {}, 0.2, kColour, 0.5, 1.0)
            << QVector<QRectF>{{1.9, 1.8, 0.2, -0.7}, {11.9, 1.8, 0.2, -0.7}, {1.9, 0.9, 10.2, 0.2},
                               {6.9, 0.9, 0.2, -0.8}, {6.9, -0.1, 0.2, 0.2}};

        const QRectF box(0, 0, 4, 4);
        // The child's middle, 1.5, lies between the box's top 0 and bottom 4, so the line leaves
        // the box at 1.5 instead of at its middle, 2, and needs no bend.
        QTest::newRow("fork, one child within the box's height: straight, spine w")
            << CmnHtmlCssForkConnector(kArea, box, {{10, 0.5, 4, 2}}, 0.2, kColour, 0.5)
            << QVector<QRectF>{{3.8, 1.4, 3.3, 0.2}, {6.9, 1.4, 0.2, 0.2}, {6.9, 1.4, 3.3, 0.2}};
        QTest::newRow("fork, children below")
            << CmnHtmlCssForkConnector(kArea, box, {{10, 6, 4, 2}, {10, 10, 4, 2}}, 0.2, kColour, 0.5)
            << QVector<QRectF>{{3.8, 1.9, 3.3, 0.2}, {6.9, 1.9, 0.2, 9.2}, {6.9, 6.9, 3.3, 0.2}, {6.9, 10.9, 3.3, 0.2}};
        const QRectF low(0, 20, 4, 4);
        QTest::newRow("fork, children above")
            << CmnHtmlCssForkConnector(kArea, low, {{10, 0, 4, 2}, {10, 4, 4, 2}}, 0.2, kColour, 0.5)
            << QVector<QRectF>{{3.8, 21.9, 3.3, 0.2}, {6.9, 0.9, 0.2, 21.2}, {6.9, 0.9, 3.3, 0.2}, {6.9, 4.9, 3.3, 0.2}};
        // The lowest child's middle, 23, lies within the box's 20 to 24 and sets the height of the
        // bar leaving the box. In the next row it is 30, outside, and that bar stays at the box's
        // middle, 22.
        QTest::newRow("fork, lowest child within the box")
            << CmnHtmlCssForkConnector(kArea, low, {{10, 0, 4, 2}, {10, 22, 4, 2}}, 0.2, kColour, 0.5)
            << QVector<QRectF>{{3.8, 22.9, 3.3, 0.2}, {6.9, 0.9, 0.2, 22.2}, {6.9, 0.9, 3.3, 0.2}, {6.9, 22.9, 3.3, 0.2}};
        QTest::newRow("fork, children on both sides")
            << CmnHtmlCssForkConnector(kArea, low, {{10, 0, 4, 2}, {10, 29, 4, 2}}, 0.2, kColour, 0.5)
            << QVector<QRectF>{{3.8, 21.9, 3.3, 0.2}, {6.9, 0.9, 0.2, 29.2}, {6.9, 0.9, 3.3, 0.2}, {6.9, 29.9, 3.3, 0.2}};
        QTest::newRow("fork, no children")
            << CmnHtmlCssForkConnector(kArea, box, {}, 0.2, kColour, 0.5)
            << QVector<QRectF>{{3.8, 1.9, -1.7, 0.2}, {1.9, -0.1, 0.2, 2.2}};

        // The long bar runs at x 1, half way from the box's left edge 0 to the children's left
        // edge 2, and ends at the last child's middle, 11.
        QTest::newRow("tree")
            << CmnHtmlCssTreeConnector(kArea, box, {{2, 6, 4, 2}, {2, 10, 4, 2}}, 0.2, kColour, 0.5)
            << QVector<QRectF>{{0.9, 3.8, 0.2, 7.3}, {0.9, 6.9, 1.3, 0.2}, {0.9, 10.9, 1.3, 0.2}};
        QTest::newRow("tree, children above: negative length as computed")
            << CmnHtmlCssTreeConnector(kArea, low, {{2, 0, 4, 2}}, 0.2, kColour, 0.5)
            << QVector<QRectF>{{0.9, 23.8, 0.2, -22.7}, {0.9, 0.9, 1.3, 0.2}};

        // The upright bar stands at x 7, half way from the child's right edge 4 to the other
        // boxes' left edge 10. The child's box sets this even when its own bar is left out.
        QTest::newRow("pedigree, no child")
            << CmnHtmlCssPedigreeConnector(kArea, {10, 0, 4, 2}, {10, 6, 4, 2}, {0, 3, 4, 2}, 0.2, kColour, 0.5, false)
            << QVector<QRectF>{{6.9, 0.9, 3.3, 0.2}, {6.9, 6.9, 3.3, 0.2}, {6.9, 0.9, 0.2, 6.2}};
        QTest::newRow("pedigree, child")
            << CmnHtmlCssPedigreeConnector(kArea, {10, 0, 4, 2}, {10, 6, 4, 2}, {0, 3, 4, 2}, 0.2, kColour, 0.5, true)
            << QVector<QRectF>{{6.9, 0.9, 3.3, 0.2}, {6.9, 6.9, 3.3, 0.2}, {6.9, 0.9, 0.2, 6.2}, {3.8, 3.9, 3.3, 0.2}};
    }
    void connectors()
    {
        QFETCH(QString, html);
        QFETCH(QVector<QRectF>, expected);
        const QVector<QRectF> actual = bars(html);
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i)
            QVERIFY2(near(actual.at(i), expected.at(i)),
                     qPrintable(QStringLiteral("bar %1: got %2, expected %3")
                                    .arg(i)
                                    .arg(describe({actual.at(i)}), describe({expected.at(i)}))));
    }
};

RM_TEST(TestCmnChartLines);
#include "tst_cmnchartlines.moc"
