// The tab strip pictures of the colour schemes and the grey hatch, as the
// style sheet names them: their sizes, and the colours that place them.
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmncolorscheme.h"

#include <QImageReader>

namespace {

// A failed read gives a null image and a warning with the path and reason; the callers must check
// for null before looking at pixels.
QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return image;
}

// The colour as "#rrggbb" in lower case, without alpha. Expected colours are passed through
// QColor::name() too, so that "black" compares as "#000000".
QString colourAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y).name();
}

} // namespace

// Pixels are sampled at a few telling points and compared with the colours the scheme itself
// reports, so changing a scheme's colours without redrawing its pictures fails here.
class TestTabPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CmnInitResources();
    }

    void pieces_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("part");
        QStringList schemes;
        // The schemes come from the program, so each one it reports needs all five parts.
        CmnColorSchemeIds(&schemes, nullptr);
        for (const QString &scheme : schemes) {
            for (const char *part : {"tab_bkgd", "tab_left", "tab_left_current", "tab_right", "tab_right_current"})
                QTest::newRow(qPrintable(scheme + QLatin1Char(' ') + QLatin1String(part))) << scheme << part;
        }
    }
    void pieces()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, part);
        const QImage image = readPicture(QStringLiteral(":/cmn/colorscheme/%1-%2.gif").arg(part, scheme));
        QVERIFY(!image.isNull());

        const QStringList colors = CmnColorSchemeColors(scheme);
        const bool highContrast = scheme == QLatin1String("HIGHCONTRAST");
        // HIGHCONTRAST has fixed line colours: grey for the tab edge, black for the base line. In
        // the other schemes both are the colour at index 2.
        const QString edge = QColor(highContrast ? QStringLiteral("#777777") : colors.at(2)).name();
        const QString baseLine = QColor(highContrast ? QStringLiteral("black") : colors.at(2)).name();
        const QString white = QStringLiteral("#ffffff");
        // The current tab is white in each scheme; the others take the colour at index 1.
        const QString fill = part.endsWith(QLatin1String("_current")) ? white : QColor(colors.at(1)).name();

        // The background strip is white down to row 123, and its last row, 124, is the base line
        // across the full width of 26.
        if (part == QLatin1String("tab_bkgd")) {
            QCOMPARE(image.size(), QSize(26, 125));
            QCOMPARE(colourAt(image, 0, 0), white);
            QCOMPARE(colourAt(image, 13, 123), white);
            QCOMPARE(colourAt(image, 0, 124), baseLine);
            QCOMPARE(colourAt(image, 25, 124), baseLine);
            return;
        }
        const bool left = part.startsWith(QLatin1String("tab_left"));
        QCOMPARE(image.size(), left ? QSize(6, 55) : QSize(400, 55));
        // Mirrored for the right part: x counts from the outer side.
        const int w = image.width();
        // For the left part x(5) is 5, its last column. For the right part, 400 wide, x(0) is 399
        // and x(5) is 394.
        auto x = [left, w](int fromOuterSide) { return left ? fromOuterSide : w - 1 - fromOuterSide; };
        QCOMPARE(colourAt(image, x(0), 0), white);      // outside the rounded corner
        QCOMPARE(colourAt(image, x(0), 30), edge);      // the outer side
        QCOMPARE(colourAt(image, x(0), 54), edge);
        QCOMPARE(colourAt(image, x(5), 0), edge);       // the top, past the corner
        QCOMPARE(colourAt(image, x(3), 30), fill);
        QCOMPARE(colourAt(image, x(5), 54), fill);      // no line along the bottom
        // The inner end of the wide right part, 399 pixels from the outer side: the top line must
        // reach all the way there.
        if (!left)
            QCOMPARE(colourAt(image, 0, 0), edge);
    }

    void greyHatch()
    {
        const QImage image = readPicture(CmnGetAppDescriptor().ResourcePath(QStringLiteral("greyhatch.png")));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(48, 48));
        const QString line = QColor(170, 170, 170).name();
        const QString ground = QColor(235, 235, 235).name();
        // Both line points have x + y divisible by 48 (0 and 48), which lets a diagonal carry on
        // when the tile repeats. The ground points, with sums 1 and 50, lie off it.
        QCOMPARE(colourAt(image, 0, 0), line);
        QCOMPARE(colourAt(image, 47, 1), line);
        QCOMPARE(colourAt(image, 1, 0), ground);
        QCOMPARE(colourAt(image, 20, 30), ground);
    }
};

RM_TEST(TestTabPictures);
#include "tst_tabpictures.moc"
