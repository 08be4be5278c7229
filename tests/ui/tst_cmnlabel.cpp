/*
 * Checks how a label shows a picture, either as it is or scaled to fit with its proportions kept.
 * With the scaling flag set, the label holds the source and works out the scaled copy for its
 * current size when it paints. The tests therefore set the flag and the pixmap, resize the label,
 * paint it through shown(), and only then look at the scaled copy.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnwidgets.h"

#include <QPainter>

namespace {

QPixmap filled(const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// One-pixel stripes: any detour through a smaller copy smears them.
QPixmap striped(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }
    return QPixmap::fromImage(image);
}

// Paints the label as it would show on screen.
QImage shown(CCmnLabel &label)
{
    // grab() renders the widget without opening a window and so runs its painting code. One fixed
    // image format lets pixels be read and compared alike on any platform.
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestCmnLabel : public QObject
{
    Q_OBJECT

private slots:
    void withoutFlagTheLabelShowsThePixmapItself()
    {
        CCmnLabel label;
        label.SetPixmap(filled(QSize(30, 20), Qt::red));
        QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(30, 20));
        // The source is kept only for scaling, so it stays null while the flag is off.
        QVERIFY(label.SourcePixmap().isNull());
    }

    void scaledPixmapFollowsTheRatios_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("labelSize");
        QTest::addColumn<QSize>("expected");
        // The width is 200 / 100 = 2 times the label's and the height 50 / 100 = 0.5 times.
        // Dividing both sides by 2 gives 100 x 25.
        QTest::newRow("wider, not taller: to the width") << QSize(200, 50) << QSize(100, 100) << QSize(100, 25);
        QTest::newRow("taller, not wider: to the height") << QSize(50, 200) << QSize(100, 100) << QSize(25, 100);
        // The ratios are 400 / 100 = 4 and 200 / 100 = 2. The larger one decides, since dividing
        // by 2 would leave the picture 200 wide.
        QTest::newRow("both larger, width ratio larger") << QSize(400, 200) << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("both larger, height ratio larger") << QSize(200, 400) << QSize(100, 100) << QSize(50, 100);
        QTest::newRow("both larger, equal ratios: to the height") << QSize(300, 150) << QSize(100, 50)
                                                                   << QSize(100, 50);
        // The ratios are 80 / 160 = 0.5 and 20 / 160 = 0.125. The larger one again decides: both
        // sides double, and the width fills the label.
        QTest::newRow("both smaller, width ratio larger: grows") << QSize(80, 20) << QSize(160, 160) << QSize(160, 40);
        QTest::newRow("both smaller, height ratio larger: grows") << QSize(20, 80) << QSize(160, 160)
                                                                   << QSize(40, 160);
        // Both ratios are 0.5, yet the picture isn't enlarged. Growth happens only when the two
        // ratios differ.
        QTest::newRow("both smaller, equal ratios: unchanged") << QSize(50, 50) << QSize(100, 100) << QSize(50, 50);
        QTest::newRow("one side exact, the other smaller: unchanged") << QSize(100, 50) << QSize(100, 100)
                                                                       << QSize(100, 50);
    }
    void scaledPixmapFollowsTheRatios()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, labelSize);
        QFETCH(QSize, expected);
        CCmnLabel label;
        label.SetScaledPixmapFlag(true);
        label.SetPixmap(filled(source, Qt::red));
        // With the flag on, the picture isn't handed to the base label, which would otherwise draw
        // it unscaled.
        QVERIFY(label.pixmap(Qt::ReturnByValue).isNull());
        label.resize(labelSize);
        shown(label);
        QCOMPARE(label.ScaledPixmap().size(), expected);
    }

    // The picture sits in the middle of the label, the rest is the label's
    // own ground.
    void scaledPixmapIsCentred()
    {
        CCmnLabel label;
        // A filled white ground gives the pixels around the picture a known colour to compare
        // with.
        label.setAutoFillBackground(true);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, Qt::white);
        label.setPalette(palette);
        label.SetScaledPixmapFlag(true);
        label.SetPixmap(filled(QSize(200, 50), Qt::red));
        label.resize(100, 100);
        const QImage image = shown(label);
        QCOMPARE(label.ScaledPixmap().size(), QSize(100, 25));
        // Drawn at y = (100 - 25) / 2 = 37: rows 37 to 61.
        QCOMPARE(QColor(image.pixel(50, 36)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(50, 37)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(50, 61)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(50, 62)), QColor(Qt::white));
        // Row 50 lies inside the picture, and red at both ends shows that it spans the full width.
        QCOMPARE(QColor(image.pixel(0, 50)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(99, 50)), QColor(Qt::red));
    }

    // Made smaller, then larger again: the picture comes from the source,
    // not from the small copy, so every stripe is back.
    void shrinkingThenGrowingKeepsFullQuality()
    {
        const QPixmap source = striped(QSize(200, 100));
        CCmnLabel label;
        label.SetScaledPixmapFlag(true);
        label.SetPixmap(source);
        label.resize(50, 50);
        // Painting at the small size first makes a 50 x 25 copy exist. Without this step the later
        // checks couldn't tell scaling from the source from scaling from that copy.
        shown(label);
        QCOMPARE(label.ScaledPixmap().size(), QSize(50, 25));
        label.resize(400, 400);
        shown(label);
        QCOMPARE(label.ScaledPixmap().size(), QSize(400, 200));
        QCOMPARE(label.ScaledPixmap().toImage(),
                 source.scaledToWidth(400, Qt::SmoothTransformation).toImage());
        // The width now equals the source's 200 and the height of 100 is below 300, so no scaling
        // is due and the result must match the source pixel for pixel.
        label.resize(200, 300);
        shown(label);
        QCOMPARE(label.ScaledPixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 source.toImage().convertToFormat(QImage::Format_RGB32));
    }

    void emptySourceOrLabelDrawsNothing()
    {
        CCmnLabel label;
        label.SetScaledPixmapFlag(true);
        label.SetPixmap(QPixmap());
        label.resize(40, 40);
        shown(label);
        QVERIFY(label.ScaledPixmap().isNull());
        label.SetPixmap(filled(QSize(10, 10), Qt::red));
        // A label without width gives no ratio to scale by; the picture is then expected at its
        // own 10 x 10.
        label.resize(0, 40);
        shown(label);
        QCOMPARE(label.ScaledPixmap().size(), QSize(10, 10));
    }
};

RM_TEST(TestCmnLabel);
#include "tst_cmnlabel.moc"
