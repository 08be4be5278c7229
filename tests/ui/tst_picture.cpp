/*
 * Checks how pictures are adjusted, mirrored, turned, loaded and cached. Small images made in
 * memory go straight to CmnAdjustImage or Render, or reach a CCmnPicture as a PNG file through
 * SetPath or as encoded bytes through SetImageData, and Load then makes the pixmap. The tests lean
 * on one cycle: a setter that changes something drops the pixmap and the message, and the next
 * Load starts afresh, while a message that still stands holds Load back. Equal cache keys show
 * that a rendering was reused. Qt's pixmap cache outlives a single test, so it is emptied before
 * each one.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmntextfile.h"
#include "ui/cmnpicture.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>
#include <QTemporaryDir>

namespace {

// The three channels are equal, so one number describes the pixel both before and after an
// adjustment.
QImage grey(int value)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(value, value, value));
    return image;
}

// 3 x 2, a colour in each corner: red top left, green top right, blue bottom
// left, white bottom right; black between.
QImage corners()
{
    // The sides differ in length, so a quarter turn shows in the size; the corner colours differ,
    // so a mirror or half turn shows even though the size stays 3 x 2.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(2, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(2, 1, qRgb(255, 255, 255));
    return image;
}

QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray encoded(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name whose ending could give the format, so it is named here. PNG loses
    // nothing, so the corner colours come back exactly and can be compared with ==.
    image.save(&buffer, "PNG");
    return bytes;
}

// Converts the whole pixmap for one pixel, which is cheap only because the test pictures are a few
// pixels wide. The point must lie inside the pixmap.
QRgb pixelAt(const QPixmap &pixmap, QPoint at)
{
    return pixmap.toImage().pixel(at);
}

} // namespace

// Qt Test runs each private slot as a test, once for every row of the slot of the same name ending
// in _data, where there is one. The class is declared in a source file, so the .moc file has to be
// included after it for the Q_OBJECT code to be built in.
class TestPicture : public QObject
{
    Q_OBJECT

private:
    // One folder serves every test in the class and is removed with its contents when the object
    // goes. Tests that save files therefore use different names, or write their file anew before
    // using it.
    QTemporaryDir m_dir;

    // Returns the path even when the image could not be written. The warning then explains why the
    // checks of the calling test fail afterwards.
    QString save(const QString &name, const QImage &image)
    {
        const QString path = m_dir.filePath(name);
        if (!image.save(path, "PNG"))
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // Runs before every test and every data row; a failed check here keeps that test from running.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The cache belongs to the whole process. A rendering left by an earlier test or row could
        // otherwise be found in place of a fresh load.
        QPixmapCache::clear();
    }

    // One grey pixel through each adjustment: the steps, their order, the
    // clamping after each step and the truncating divisions.
    void adjustsChannels_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("gamma");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("expected");
        // Brightness adds value * 255 / 100 to a channel: 100 adds the full 255, so black becomes
        // white, and -100 takes the full 255 away.
        QTest::newRow("brightness 100 whitens black") << 100 << 100 << 100 << 0 << 255;
        QTest::newRow("brightness -100 blackens white") << -100 << 100 << 100 << 255 << 0;
        // -30 * 255 / 100 is -76.5 and truncates to -76, so 100 becomes 24. Rounding down to -77
        // would give 23.
        QTest::newRow("brightness -30 truncates toward zero") << -30 << 100 << 100 << 100 << 24;
        // Contrast scales the distance from 127: (value - 127) * contrast / 100 + 127. At 0 the
        // distance vanishes, so black and white both end at 127.
        QTest::newRow("contrast 0 gives 127 from black") << 0 << 0 << 100 << 0 << 127;
        QTest::newRow("contrast 0 gives 127 from white") << 0 << 0 << 100 << 255 << 127;
        // (0 - 127) * 50 / 100 is -63.5 and truncates to -63, and adding 127 gives 64, not 63.
        QTest::newRow("contrast 50 truncates toward zero") << 0 << 50 << 100 << 0 << 64;
        // (10 - 127) * 2 + 127 is -107, which is held at 0; in the next row (250 - 127) * 2 + 127
        // is 373, which is held at 255.
        QTest::newRow("contrast 200 clamps low") << 0 << 200 << 100 << 10 << 0;
        QTest::newRow("contrast 200 clamps high") << 0 << 200 << 100 << 250 << 255;
        // Gamma gives 255 * (value / 255) ^ (100 / gamma), cut to a whole number. For 128 at gamma
        // 10 that is 255 * 0.502 ^ 10, about 0.26, hence 0; white stays 255 because 1 to any power
        // is 1.
        QTest::newRow("gamma 10 maps 128 to 0") << 0 << 100 << 10 << 128 << 0;
        QTest::newRow("gamma 10 keeps white") << 0 << 100 << 10 << 255 << 255;
        // The lowest non-black value at the highest gamma: 255 * (1 / 255) ^ 0.2 is about 84.2.
        QTest::newRow("gamma 500 maps 1 to 84") << 0 << 100 << 500 << 1 << 84;
        QTest::newRow("all neutral change nothing") << 0 << 100 << 100 << 77 << 77;
        // 2 * 255 / 100 truncates to 5, so 77 becomes 82 and the two neutral steps must not shift
        // it further.
        QTest::newRow("neutral contrast and gamma beside brightness") << 2 << 100 << 100 << 77 << 82;
        // 100 + 51 is 151, then (151 - 127) * 2 + 127 is 175. With contrast first the result would
        // be 73 + 51 = 124.
        QTest::newRow("brightness before contrast") << 20 << 200 << 100 << 100 << 175;
        // 200 + 255 is held at 255 before contrast: 128 * 50 / 100 + 127 is 191. Carrying the
        // unclamped 455 into the contrast step would end at 255.
        QTest::newRow("clamped between brightness and contrast") << 100 << 50 << 100 << 200 << 191;
        // Contrast 0 turns 30 into 127, and gamma 200 lifts that to 255 * sqrt(127 / 255), about
        // 179.9, cut to 179. In the other order contrast would come last and leave 127.
        QTest::newRow("contrast before gamma") << 0 << 0 << 200 << 30 << 179;
        // Gamma 0 is raised to the lower limit of 10, so the result is the same as in the row for
        // gamma 10.
        QTest::newRow("out-of-range gamma clamped, never a division by zero") << 0 << 100 << 0 << 128 << 0;
    }

    void adjustsChannels()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(int, gamma);
        QFETCH(int, input);
        QFETCH(int, expected);
        const QImage result = CmnAdjustImage(grey(input), brightness, contrast, gamma);
        // Checked apart from the pixel, since pixel() gives the same value for several formats.
        QCOMPARE(result.format(), QImage::Format_RGB32);
        QCOMPARE(result.pixel(0, 0), qRgb(expected, expected, expected));
    }

    void channelsAreAdjustedEachOnItsOwn()
    {
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(100, 0, 200));
        image.setPixel(1, 0, qRgb(200, 100, 0));
        // Brightness 20 adds 51 and contrast 200 doubles the distance from 127. In the first pixel
        // 100 goes to 151 and 175, 0 goes to 51 and then from -25 to 0, and 200 goes to 251 and
        // then from 375 to 255. Mixed-up channels would show in the second pixel, which holds the
        // same values in other places.
        const QImage result = CmnAdjustImage(image, 20, 200, 100);
        QCOMPARE(result.pixel(0, 0), qRgb(175, 0, 255));
        QCOMPARE(result.pixel(1, 0), qRgb(255, 175, 0));
        // The caller's image is not touched.
        QCOMPARE(image.pixel(0, 0), qRgb(100, 0, 200));
    }

    // Images without a colour table: any active adjustment gives opaque
    // 32-bit RGB; all three neutral give the image back as it was.
    void formatsWithoutColourTable_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("half-transparent ARGB32") << int(QImage::Format_ARGB32);
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
        QTest::newRow("grayscale") << int(QImage::Format_Grayscale8);
    }

    void formatsWithoutColourTable()
    {
        QFETCH(int, format);
        QImage image(2, 2, QImage::Format_ARGB32);
        // Alpha 128 makes a lost or kept transparency visible; formats without an alpha channel
        // drop it in the conversion below.
        image.fill(QColor(200, 100, 50, 128));
        image = image.convertToFormat(QImage::Format(format));

        const QImage unchanged = CmnAdjustImage(image, 0, 100, 100);
        QCOMPARE(unchanged.format(), image.format());
        QCOMPARE(unchanged, image);
        // Equal pixels could also come from a copy. The same cache key means that both images
        // share one block of data, so a neutral call costs no memory.
        QCOMPARE(unchanged.cacheKey(), image.cacheKey());

        // Each triple moves a single setting one step off neutral, so no setting can be left out
        // of the test for whether there is anything to do. The first element spells out std::array
        // because the type of the list is deduced from it.
        for (const auto &values : {std::array<int, 3>{1, 100, 100}, {0, 99, 100}, {0, 100, 101}}) {
            const QImage adjusted = CmnAdjustImage(image, values[0], values[1], values[2]);
            QCOMPARE(adjusted.format(), QImage::Format_RGB32);
            QCOMPARE(adjusted.size(), image.size());
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 2; ++x)
                    QCOMPARE(qAlpha(adjusted.pixel(x, y)), 255);
        }
    }

    // A photo handed over is adjusted where it lies: no second photo's worth
    // of memory.
    void handedOverImageAdjustedInPlace_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
    }

    void handedOverImageAdjustedInPlace()
    {
        QFETCH(int, format);
        QImage image(64, 64, QImage::Format(format));
        image.fill(QColor(100, 100, 100));
        // constBits() is used because bits() would detach an image whose data is shared. The
        // pointer is only compared later, never read through.
        const uchar *const memory = image.constBits();
        // The move leaves the function as the sole owner of the pixels. Passing the image by copy
        // would keep a second reference here, and writing would then have to detach into new
        // memory. Brightness 20 adds 51, so 100 becomes 151.
        const QImage result = CmnAdjustImage(std::move(image), 20, 100, 100);
        QCOMPARE(result.constBits(), memory);
        QCOMPARE(result.format(), QImage::Format_RGB32);
        QCOMPARE(result.pixel(10, 10), qRgb(151, 151, 151));
    }

    void colourTableImagesKeepTheirIndexes_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("indexed 8-bit") << int(QImage::Format_Indexed8);
        QTest::newRow("monochrome") << int(QImage::Format_Mono);
    }

    void colourTableImagesKeepTheirIndexes()
    {
        QFETCH(int, format);
        QImage image(3, 1, QImage::Format(format));
        // Entry 0 is partly transparent, to show that an adjusted table comes out opaque. Two
        // entries are all that a monochrome image can index.
        image.setColorTable({qRgba(0, 0, 0, 100), qRgb(200, 100, 50)});
        image.setPixel(0, 0, 1);
        image.setPixel(1, 0, 0);
        image.setPixel(2, 0, 1);

        const QImage result = CmnAdjustImage(image, 20, 100, 100);
        QCOMPARE(result.format(), image.format());
        // The table is adjusted instead of the pixels: 20 adds 51 to each channel, so black
        // becomes 51, 51, 51 and 200, 100, 50 becomes 251, 151, 101. The pixels keep their indexes
        // into it.
        QCOMPARE(result.colorTable(), (QVector<QRgb>{qRgb(51, 51, 51), qRgb(251, 151, 101)}));
        QCOMPARE(result.pixelIndex(0, 0), 1);
        QCOMPARE(result.pixelIndex(1, 0), 0);
        QCOMPARE(result.pixelIndex(2, 0), 1);
        // The caller's image shared its data with the argument, so its table must not have changed
        // along with the result.
        QCOMPARE(image.color(0), qRgba(0, 0, 0, 100));
    }

    void nullImageStaysNull()
    {
        QVERIFY(CmnAdjustImage(QImage(), 50, 50, 50).isNull());
    }

    // Each mirror and quarter turn puts the corners where they belong;
    // mirroring comes before turning.
    void rendersMirrorsAndTurns_data()
    {
        QTest::addColumn<bool>("flipHorizontal");
        QTest::addColumn<bool>("flipVertical");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("red");
        QTest::addColumn<QPoint>("green");
        QTest::newRow("as it is") << false << false << 0 << QSize(3, 2) << QPoint(0, 0) << QPoint(2, 0);
        QTest::newRow("mirrored horizontally") << true << false << 0 << QSize(3, 2) << QPoint(2, 0) << QPoint(0, 0);
        QTest::newRow("mirrored vertically") << false << true << 0 << QSize(3, 2) << QPoint(0, 1) << QPoint(2, 1);
        QTest::newRow("mirrored both ways") << true << true << 0 << QSize(3, 2) << QPoint(2, 1) << QPoint(0, 1);
        // Turns go clockwise: in a picture of height h a pixel at (x, y) moves to (h - 1 - y, x).
        // With h = 2, red goes from (0, 0) to (1, 0) and green from (2, 0) to (1, 2).
        QTest::newRow("quarter turn") << false << false << 1 << QSize(2, 3) << QPoint(1, 0) << QPoint(1, 2);
        QTest::newRow("half turn") << false << false << 2 << QSize(3, 2) << QPoint(2, 1) << QPoint(0, 1);
        QTest::newRow("three quarter turns") << false << false << 3 << QSize(2, 3) << QPoint(0, 2) << QPoint(0, 0);
        // Mirroring first puts red at (2, 0), and the turn takes it to (1, 2). Turning first and
        // mirroring afterwards would leave red at (0, 0).
        QTest::newRow("mirrored, then turned") << true << false << 1 << QSize(2, 3) << QPoint(1, 2) << QPoint(1, 0);
    }

    void rendersMirrorsAndTurns()
    {
        QFETCH(bool, flipHorizontal);
        QFETCH(bool, flipVertical);
        QFETCH(int, rotation);
        QFETCH(QSize, size);
        QFETCH(QPoint, red);
        QFETCH(QPoint, green);
        CCmnPicture picture;
        // The fields are set directly, since Render works from the current values and no loaded
        // pixmap has to be dropped. Two corners are enough to check, because red and green
        // together settle both the mirroring and the turn.
        picture.flipHorizontal = flipHorizontal;
        picture.flipVertical = flipVertical;
        picture.rotation = rotation;
        picture.Render(corners());
        QCOMPARE(picture.pixmap.size(), size);
        QCOMPARE(pixelAt(picture.pixmap, red), qRgb(255, 0, 0));
        QCOMPARE(pixelAt(picture.pixmap, green), qRgb(0, 255, 0));
    }

    void renderAdjustsBeforeTurning()
    {
        CCmnPicture picture;
        // -100 takes 255 from each channel, so the red corner turns black. It is looked up at (1,
        // 0), where a quarter turn puts it, so both settings must act in the same call.
        picture.brightness = -100;
        picture.rotation = 1;
        picture.Render(corners());
        QCOMPARE(picture.pixmap.size(), QSize(2, 3));
        QCOMPARE(pixelAt(picture.pixmap, QPoint(1, 0)), qRgb(0, 0, 0));
    }

    void settersClamp_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        // Each setting is tried just outside both ends of its range: -100 to 100 for brightness, 0
        // to 500 for contrast, 10 to 500 for gamma and 0 to 3 for rotation. A rotation of 4
        // becomes 3; it does not wrap round to 0.
        QTest::newRow("brightness 150") << "brightness" << 150 << 100;
        QTest::newRow("brightness -150") << "brightness" << -150 << -100;
        QTest::newRow("contrast -5") << "contrast" << -5 << 0;
        QTest::newRow("contrast 600") << "contrast" << 600 << 500;
        QTest::newRow("gamma 5") << "gamma" << 5 << 10;
        QTest::newRow("gamma 900") << "gamma" << 900 << 500;
        QTest::newRow("rotation 4") << "rotation" << 4 << 3;
        QTest::newRow("rotation -1") << "rotation" << -1 << 0;
    }

    // A setter stores the clamped value; calling it again with a value that
    // clamps to the same keeps the rendering (and any message) as it is.
    void settersClamp()
    {
        QFETCH(QString, member);
        QFETCH(int, value);
        QFETCH(int, stored);
        // Values inside every range, so each clamped value is a change.
        CCmnPicture picture;
        picture.brightness = 5;
        picture.contrast = 50;
        picture.gamma = 50;
        picture.rotation = 1;
        picture.SetImageData(encoded(corners()));
        picture.Load();
        QVERIFY(!picture.pixmap.isNull());
        // Set by hand after Load, so that its disappearance can only come from the setter.
        picture.message = QStringLiteral("stale");

        // A member name that is none of the first three ends up at rotation, here and in the
        // getter below, so a new setting needs its own branch in both.
        const auto set = [&](int v) {
            if (member == QLatin1String("brightness"))
                picture.SetBrightness(v);
            else if (member == QLatin1String("contrast"))
                picture.SetContrast(v);
            else if (member == QLatin1String("gamma"))
                picture.SetGamma(v);
            else
                picture.SetRotation(v);
        };
        const auto get = [&] {
            if (member == QLatin1String("brightness"))
                return picture.brightness;
            if (member == QLatin1String("contrast"))
                return picture.contrast;
            if (member == QLatin1String("gamma"))
                return picture.gamma;
            return picture.rotation;
        };

        set(value);
        QCOMPARE(get(), stored);
        QVERIFY(picture.pixmap.isNull());
        QVERIFY(picture.message.isEmpty());

        picture.Load();
        // The key identifies this very rendering. It stays equal only if neither of the two calls
        // below, one with the raw value and one with the clamped one, drops the pixmap.
        const qint64 rendering = picture.pixmap.cacheKey();
        picture.message = QStringLiteral("kept");
        set(value);
        set(stored);
        QCOMPARE(get(), stored);
        QCOMPARE(picture.pixmap.cacheKey(), rendering);
        QCOMPARE(picture.message, QStringLiteral("kept"));
    }

    void sourcesReplaceEachOther()
    {
        CCmnPicture picture;
        picture.SetImageData(encoded(corners()));
        picture.Load();
        picture.message = QStringLiteral("x");
        // The path need not exist: setting it reads nothing here, and no Load follows.
        picture.SetPath(QStringLiteral("/photos/a.png"));
        QCOMPARE(picture.path, QStringLiteral("/photos/a.png"));
        QVERIFY(picture.imageData.isEmpty());
        QVERIFY(picture.pixmap.isNull());
        QVERIFY(picture.message.isEmpty());

        picture.message = QStringLiteral("x");
        picture.SetImageData(QByteArray("bytes"));
        QVERIFY(picture.path.isEmpty());
        QCOMPARE(picture.imageData, QByteArray("bytes"));
        QVERIFY(picture.message.isEmpty());
    }

    void resetEmptiesEverything()
    {
        CCmnPicture picture;
        picture.SetPath(QStringLiteral("/a.png"));
        // Assigned directly, because SetImageData would clear the path just set and Reset would
        // then have one thing less to empty.
        picture.imageData = "x";
        picture.SetGamma(50);
        picture.SetBrightness(5);
        picture.SetContrast(7);
        picture.flipVertical = picture.flipHorizontal = true;
        picture.SetRotation(2);
        // The pixmap and the message come last, since the setters above would clear them again.
        picture.pixmap = QPixmap(2, 2);
        picture.message = QStringLiteral("m");
        picture.Reset();
        QVERIFY(picture.path.isEmpty());
        QVERIFY(picture.imageData.isEmpty());
        QCOMPARE(picture.gamma, 100);
        QCOMPARE(picture.brightness, 0);
        QCOMPARE(picture.contrast, 100);
        QVERIFY(!picture.flipVertical);
        QVERIFY(!picture.flipHorizontal);
        QCOMPARE(picture.rotation, 0);
        QVERIFY(picture.pixmap.isNull());
        QVERIFY(picture.message.isEmpty());
    }

    void isFilePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isFile");
        QTest::newRow("empty") << "" << false;
        // A leading colon marks a Qt resource, which is no file on disk; a colon further on, as in
        // a drive letter, does not count.
        QTest::newRow("resource") << ":/cmn/a.png" << false;
        QTest::newRow("absolute") << "/home/a.png" << true;
        QTest::newRow("relative") << "a.png" << true;
        QTest::newRow("colon later") << "c:/a.png" << true;
    }

    void isFilePath()
    {
        QFETCH(QString, path);
        QFETCH(bool, isFile);
        QCOMPARE(CmnIsFilePath(path), isFile);
    }

    // Encoded bytes win over a path; bytes that are no picture leave no
    // message, so nothing blocks a later load.
    void loadsEncodedBytes()
    {
        CCmnPicture picture;
        // Both sources are filled through the fields, as either setter would empty the other one.
        // The sizes differ, 5 x 5 on disk and 3 x 2 in the bytes, so the size tells which one was
        // loaded.
        picture.path = save(QStringLiteral("other.png"), filled(5, 5, Qt::blue));
        picture.imageData = encoded(corners());
        picture.Load();
        QCOMPARE(picture.pixmap.size(), QSize(3, 2));

        picture.SetImageData(QByteArray("not a picture"));
        picture.Load();
        QVERIFY(picture.pixmap.isNull());
        QVERIFY(picture.message.isEmpty());
    }

    void nothingToLoad()
    {
        CCmnPicture picture;
        picture.Load();
        QVERIFY(picture.pixmap.isNull());
        QVERIFY(picture.message.isEmpty());
    }

    // Turning and mirroring never bring back another rendering from the
    // cache; going back to earlier settings brings back the earlier one.
    void cacheKeepsEachRendering()
    {
        CCmnPicture picture;
        picture.SetPath(save(QStringLiteral("corners.png"), corners()));
        picture.Load();
        QCOMPARE(picture.pixmap.size(), QSize(3, 2));
        const qint64 first = picture.pixmap.cacheKey();

        picture.SetRotation(1);
        picture.Load();
        QCOMPARE(picture.pixmap.size(), QSize(2, 3));

        picture.SetRotation(0);
        picture.flipHorizontal = true;
        // The mirror flags are plain fields, so changing them drops nothing; the pixmap has to be
        // emptied by hand before Load.
        picture.pixmap = QPixmap();
        picture.Load();
        // The mirrored picture is 3 x 2 like the first one, so only the place of the red corner
        // can show that the cache did not hand back the unmirrored rendering.
        QCOMPARE(pixelAt(picture.pixmap, QPoint(2, 0)), qRgb(255, 0, 0));
        picture.flipHorizontal = false;
        picture.flipVertical = true;
        picture.pixmap = QPixmap();
        picture.Load();
        QCOMPARE(pixelAt(picture.pixmap, QPoint(0, 1)), qRgb(255, 0, 0));

        picture.flipVertical = false;
        picture.pixmap = QPixmap();
        picture.Load();
        // The key is that of the very first rendering, so the pixmap came from the cache and was
        // not made again.
        QCOMPARE(picture.pixmap.cacheKey(), first);

        picture.SetBrightness(10);
        picture.Load();
        const qint64 brighter = picture.pixmap.cacheKey();
        picture.SetBrightness(20);
        picture.Load();
        QVERIFY(picture.pixmap.cacheKey() != brighter);
        picture.SetBrightness(10);
        picture.Load();
        QCOMPARE(picture.pixmap.cacheKey(), brighter);
    }

    // File names here tell letter case apart.
    void namesDifferingInCaseAreTwoPictures()
    {
        const QString lower = save(QStringLiteral("a.png"), filled(2, 2, Qt::red));
        const QString upper = save(QStringLiteral("A.png"), filled(2, 2, Qt::blue));
        // Where the folder ignores case, the second save overwrote the first file, so the
        // lower-case name now reads as blue and there are no two pictures to compare.
        if (QImage(lower).pixel(0, 0) != qRgb(255, 0, 0))
            QSKIP("the temporary folder does not tell letter case apart");
        CCmnPicture picture;
        picture.SetPath(lower);
        picture.Load();
        QCOMPARE(pixelAt(picture.pixmap, QPoint(0, 0)), qRgb(255, 0, 0));
        picture.SetPath(upper);
        picture.Load();
        QCOMPARE(pixelAt(picture.pixmap, QPoint(0, 0)), qRgb(0, 0, 255));
        // Going back must find the red rendering, not the blue one stored since under the name in
        // capitals.
        picture.SetPath(lower);
        picture.Load();
        QCOMPARE(pixelAt(picture.pixmap, QPoint(0, 0)), qRgb(255, 0, 0));
    }

    // A photo edited on disk and chosen again is read again.
    void fileChangedOnDiskIsReadAgain()
    {
        const QString path = save(QStringLiteral("edited.png"), filled(2, 2, Qt::red));
        CCmnPicture picture;
        picture.SetPath(path);
        picture.Load();
        QCOMPARE(pixelAt(picture.pixmap, QPoint(0, 0)), qRgb(255, 0, 0));

        save(QStringLiteral("edited.png"), filled(2, 2, Qt::green));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Both saves may fall within one step of the file clock, so the time is moved a minute
        // ahead to make the change certain to show. The file has to be open for its time to be
        // set.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        // The same path is set a second time on purpose: this must still lead to a new look at the
        // file.
        picture.SetPath(path);
        picture.Load();
        QCOMPARE(pixelAt(picture.pixmap, QPoint(0, 0)), qRgb(0, 255, 0));
    }

    // A stored file that no longer loads: the message stands, and no load is
    // tried again until a setter clears it.
    void deletedFileGivesMessage_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("never loaded") << false;
        QTest::newRow("loaded and cached before") << true;
    }

    void deletedFileGivesMessage()
    {
        QFETCH(bool, loadedBefore);
        const QString path = save(QStringLiteral("gone.png"), corners());
        CCmnPicture picture;
        picture.SetPath(path);
        if (loadedBefore) {
            picture.Load();
            QVERIFY(!picture.pixmap.isNull());
            // Setting the path again drops the pixmap but leaves the cached rendering, which must
            // not stand in for the deleted file.
            picture.SetPath(path);
        }
        QVERIFY(QFile::remove(path));
        picture.Load();
        QVERIFY(picture.pixmap.isNull());
        QCOMPARE(picture.message, CmnMapStoredPath(path).DisplayText(QStringLiteral("cannot load image")));
        QVERIFY(picture.message.contains(QDir::toNativeSeparators(path)));

        // The file is back and would load, so an empty pixmap after this Load shows that the
        // standing message alone holds it back.
        save(QStringLiteral("gone.png"), corners());
        picture.Load();
        QVERIFY(picture.pixmap.isNull());
        QVERIFY(!picture.message.isEmpty());

        // Any setter that makes a change will do; one that keeps the stored value would leave the
        // message standing.
        picture.SetContrast(90);
        QVERIFY(picture.message.isEmpty());
        picture.Load();
        QCOMPARE(picture.pixmap.size(), QSize(3, 2));
    }

    void resourcePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("compiled in") << ":/cmn/pixmaps/blue-block-16x16.png" << QSize(16, 16) << "";
        QTest::newRow("missing") << ":/cmn/pixmaps/no-such-picture.png" << QSize()
                                 << "INTERNAL ERROR: failed to load image ':/cmn/pixmaps/no-such-picture.png'";
    }

    void resourcePaths()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QString, message);
        CCmnPicture picture;
        picture.SetPath(path);
        picture.Load();
        // A null QPixmap reports a size of 0 x 0, while QSize() is -1 x -1, so the missing picture
        // is mapped to the value that the data row uses.
        QCOMPARE(picture.pixmap.isNull() ? QSize() : picture.pixmap.size(), size);
        QCOMPARE(picture.message, message);
        if (message.isEmpty()) {
            // The second time from the cache.
            const qint64 first = picture.pixmap.cacheKey();
            picture.SetPath(path);
            picture.Load();
            QCOMPARE(picture.pixmap.cacheKey(), first);
        }
    }
};

RM_TEST(TestPicture);
#include "tst_picture.moc"
