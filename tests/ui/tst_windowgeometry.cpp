/*
 * Checks which size and place CmnWindowGeometry::Restore gives a window, and what Save writes to
 * QSettings. Data rows combine stored, requested and default values; the test functions apply them
 * to a window that starts at kStart and is never shown, then compare the resulting content
 * rectangle. Anchoring, centring and fitting work on the frame, so an expected value is often 2
 * pixels off the plain sum. The store outlives a single QSettings object, so init and cleanup
 * empty the key around each case.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwindowgeometry.h"

#include <QSettings>
#include <QWidget>

namespace {

// Covers x 100 to 1699 and y 50 to 1049. The origin is not (0, 0), so a calculation that left out
// the desktop's own offset would show up in the results.
const QRect kDesktop(100, 50, 1600, 1000);
// With its frame this is (298, 198) and 404 x 304. The centre is (499, 349) because QRect::center
// rounds 499.5 and 349.5 down.
const QRect kStart(300, 200, 400, 300);
const QString kKey = QStringLiteral("tstwindow");

// QDataStream writes big-endian by default, four bytes for each qint32: pairBytes(400, 300) gives
// 00000190 0000012c.
QByteArray pairBytes(int a, int b)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(a) << qint32(b);
    return bytes;
}

// A top-level window with a platform window, so it has a frame (the
// offscreen platform draws 2 pixels on every side) but is never shown.
std::unique_ptr<QWidget> framedWindow(const QRect &geometry = kStart)
{
    auto window = std::make_unique<QWidget>();
    // Asking for winId makes Qt create the platform window. Without one, frameGeometry equals
    // geometry and the 2 pixel offsets expected below would be missing.
    window->winId();
    window->setGeometry(geometry);
    return window;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data. Since the Q_OBJECT
// class is defined in a .cpp file, the moc output has to be included after it.
class TestWindowGeometry : public QObject
{
    Q_OBJECT

private slots:
    // Called before each test function and before each data row, so no row sees what an earlier
    // one stored.
    void init()
    {
        // The override takes a pointer; kDesktop has static storage, so it stays valid for as long
        // as the override is in force.
        CmnSetDesktopAvailableRectOverride(&kDesktop);
        // QSettings::remove also drops the keys below the given one, here /size, /position and
        // /geometry.
        QSettings().remove(kKey);
    }
    // Qt Test calls this after a failed comparison too, so one failure does not disturb the next
    // case.
    void cleanup()
    {
        CmnSetDesktopAvailableRectOverride();
        QSettings().remove(kKey);
    }

    void frameIsThere()
    {
        // The tests below count on a frame of 2 pixels each side.
        auto window = framedWindow();
        QCOMPARE(window->frameGeometry(), kStart.adjusted(-2, -2, 2, 2));
    }

    void sizeFraction_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QSize>("size");
        QTest::newRow("three quarters") << 0.75 << 0.75 << QSize(1200, 750);
        // One refused fraction voids the whole size: the height of 0.5 is in range, yet both
        // numbers become -1.
        QTest::newRow("too small a width") << 0.05 << 0.5 << QSize(-1, -1);
        QTest::newRow("too large a height") << 0.5 << 1.01 << QSize(-1, -1);
        // The accepted range runs from 0.1 to 1.0 with both ends included; 0.1 * 1600 gives 160.
        QTest::newRow("both limits included") << 0.1 << 1.0 << QSize(160, 1000);
        // 0.333 * 1600 = 532.8 and 0.3337 * 1000 = 333.7 are cut, not rounded.
        QTest::newRow("truncated") << 0.333 << 0.3337 << QSize(532, 333);
    }
    void sizeFraction()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        CmnWindowGeometry geometry;
        // A valid size set beforehand proves that a refused fraction resets the default rather
        // than leaving it alone.
        geometry.defaultSize = QSize(10, 10);
        geometry.SetSizeFraction(width, height);
        QTEST(geometry.defaultSize, "size");
    }

    void restore_data()
    {
        QTest::addColumn<int>("remember"); // 0 no key, 1 size, 2 position, 3 both
        QTest::addColumn<QByteArray>("storedSize");
        QTest::addColumn<QByteArray>("storedPosition");
        QTest::addColumn<QRect>("storedWindow"); // saved as "/geometry" when valid
        QTest::addColumn<QSize>("requestedSize");
        QTest::addColumn<int>("requestedMode");
        QTest::addColumn<QPoint>("requestedPoint");
        QTest::addColumn<QSize>("defaultSize");
        QTest::addColumn<int>("defaultMode");
        QTest::addColumn<QPoint>("defaultPoint");
        QTest::addColumn<QRect>("expected");

        // A null array, not just an empty one: restore() tests isNull to leave the key out of the
        // store.
        const QByteArray none;
        // Negative values stand for "not given", which lets the next source decide.
        const QSize noSize(-1, -1);
        const QPoint noPoint(-1, -1);
        const QSize size(200, 100); // 204 x 104 with the frame
        const QPoint at(800, 500);

        QTest::newRow("nothing known") << 0 << none << none << QRect() << noSize << 0 << noPoint << noSize << 0
                                       << noPoint << kStart;
        QTest::newRow("a key with nothing stored") << 3 << none << none << QRect() << noSize << 0 << noPoint
                                                   << noSize << 0 << noPoint << kStart;
        // The frame's centre is (499, 349).
        QTest::newRow("requested size, centred on the frame")
            << 0 << none << none << QRect() << QSize(600, 400) << 0 << noPoint << noSize << 0 << noPoint
            << QRect(199, 149, 600, 400);
        // The frame is 604 x 404, so it starts at 499 - 302 = 197 and 349 - 202 = 147, and the
        // content 2 pixels further in. Nothing of the stored (150, 120) may show.
        QTest::newRow("both flags and a requested size skip the stored geometry")
            << 3 << none << none << QRect(150, 120, 300, 200) << QSize(600, 400) << 0 << noPoint << noSize << 0
            << noPoint << QRect(199, 149, 600, 400);
        // Mode 6 puts the frame's top left on the point, so the content starts at (402, 302). The
        // size stays the window's own 400 x 300, not the stored 300 x 200.
        QTest::newRow("both flags and a requested point skip the stored geometry")
            << 3 << none << none << QRect(150, 120, 300, 200) << noSize << 6 << QPoint(400, 300) << noSize << 0
            << noPoint << QRect(402, 302, 400, 300);
        // A stored width must be below the desktop's 1600. The default size steps in, centred: its
        // frame is 504 wide, 499 - 252 = 247, and 2 more give 249.
        QTest::newRow("stored size as wide as the desktop is ignored")
            << 1 << pairBytes(1600, 500) << none << QRect() << noSize << 0 << noPoint << QSize(500, 300) << 0
            << noPoint << QRect(249, 199, 500, 300);
        QTest::newRow("stored size as tall as the desktop is ignored")
            << 1 << pairBytes(500, 1000) << none << QRect() << noSize << 0 << noPoint << QSize(500, 300) << 0
            << noPoint << QRect(249, 199, 500, 300);
        QTest::newRow("stored size of zero width is ignored")
            << 1 << pairBytes(0, 500) << none << QRect() << noSize << 0 << noPoint << QSize(500, 300) << 0
            << noPoint << QRect(249, 199, 500, 300);
        // Six of the eight bytes leave the second number incomplete, and the intact first number
        // is not used alone.
        QTest::newRow("stored size cut short is ignored")
            << 1 << pairBytes(700, 500).left(6) << none << QRect() << noSize << 0 << noPoint << QSize(500, 300)
            << 0 << noPoint << QRect(249, 199, 500, 300);
        // 1603 wide with the frame: wider than the desktop, so it starts on its left edge.
        QTest::newRow("stored size one pixel narrower is used")
            << 1 << pairBytes(1599, 500) << none << QRect() << noSize << 0 << noPoint << QSize(500, 300) << 0
            << noPoint << QRect(102, 99, 1599, 500);
        QTest::newRow("requested size beats the stored one")
            << 1 << pairBytes(700, 500) << none << QRect() << size << 6 << at << noSize << 0 << noPoint
            << QRect(802, 502, 200, 100);
        // The frame corner goes to (250, 120), so the content starts at (252, 122).
        QTest::newRow("stored position is the frame's top left")
            << 2 << none << pairBytes(250, 120) << QRect() << noSize << 0 << noPoint << noSize << 0 << noPoint
            << QRect(252, 122, 400, 300);
        // A zero x discards the pair, including its usable y of 300. The default point then
        // centres the 404 x 304 frame: 800 - 202 + 2 = 600 and 500 - 152 + 2 = 350.
        QTest::newRow("stored x of 0 is ignored")
            << 2 << none << pairBytes(0, 300) << QRect() << noSize << 0 << noPoint << noSize << 0 << at
            << QRect(600, 350, 400, 300);
        QTest::newRow("requested point beats the stored position")
            << 2 << none << pairBytes(250, 120) << QRect() << noSize << 0 << at << noSize << 0 << noPoint
            << QRect(600, 350, 400, 300);
        QTest::newRow("position flag alone ignores a stored size")
            << 2 << pairBytes(700, 500) << none << QRect() << noSize << 0 << noPoint << noSize << 0 << noPoint
            << kStart;
        QTest::newRow("defaults") << 0 << none << none << QRect() << noSize << 0 << noPoint << QSize(300, 200) << 6
                                  << QPoint(400, 300) << QRect(402, 302, 300, 200);
        // Size and anchor fall back separately, but mode and point go together: the requested mode
        // 0 centres the frame on (1000, 700), and the default mode 6 is not mixed in.
        QTest::newRow("requested point with the default size")
            << 0 << none << none << QRect() << noSize << 0 << QPoint(1000, 700) << QSize(500, 300) << 6
            << QPoint(10, 10) << QRect(750, 550, 500, 300);

        // The mode names the part of the frame that sits on the point: 0 centre, 1 top middle, 2
        // bottom middle, 3 right middle, 4 left middle, 5 top right, 6 top left, 7 bottom right, 8
        // bottom left. For mode 3 the 204 wide frame starts at 800 - 204 = 596, so the content
        // starts at 598.
        const QRect modes[9] = {QRect(700, 450, 200, 100), QRect(700, 502, 200, 100), QRect(700, 398, 200, 100),
                                QRect(598, 450, 200, 100), QRect(802, 450, 200, 100), QRect(598, 502, 200, 100),
                                QRect(802, 502, 200, 100), QRect(598, 398, 200, 100), QRect(802, 398, 200, 100)};
        for (int mode = 0; mode < 9; ++mode)
            QTest::newRow(qPrintable(QStringLiteral("anchor mode %1").arg(mode)))
                << 0 << none << none << QRect() << size << mode << at << noSize << 0 << noPoint << modes[mode];

        // Centred on 1650 the frame would run from 1548 to 1752. The desktop ends at 1700, so the
        // frame starts at 1700 - 204 = 1496.
        QTest::newRow("past the right edge moves left")
            << 0 << none << none << QRect() << size << 0 << QPoint(1650, 500) << noSize << 0 << noPoint
            << QRect(1498, 450, 200, 100);
        // The 104 high frame standing on y 60 would start at -44; it is moved down to the
        // desktop's top at 50.
        QTest::newRow("above the top moves down")
            << 0 << none << none << QRect() << size << 2 << QPoint(800, 60) << noSize << 0 << noPoint
            << QRect(700, 52, 200, 100);
        // Both axes are corrected: x goes from 20 up to 100, and y from 996 to 1050 - 104 = 946.
        QTest::newRow("past the bottom left corner moves up and right")
            << 0 << none << none << QRect() << size << 8 << QPoint(20, 1100) << noSize << 0 << noPoint
            << QRect(102, 948, 200, 100);
    }

    void restore()
    {
        QFETCH(int, remember);
        QFETCH(QByteArray, storedSize);
        QFETCH(QByteArray, storedPosition);
        QFETCH(QRect, storedWindow);
        {
            QSettings settings;
            if (!storedSize.isNull())
                settings.setValue(kKey + QStringLiteral("/size"), storedSize);
            if (!storedPosition.isNull())
                settings.setValue(kKey + QStringLiteral("/position"), storedPosition);
            if (storedWindow.isValid())
                settings.setValue(kKey + QStringLiteral("/geometry"), framedWindow(storedWindow)->saveGeometry());
        }

        CmnWindowGeometry geometry;
        // With 0 the key stays unset, which tests Restore without any store to read.
        if (remember) {
            geometry.key = kKey;
            geometry.rememberSize = remember & 1;
            geometry.rememberPosition = remember & 2;
        }
        QFETCH(QSize, requestedSize);
        QFETCH(int, requestedMode);
        QFETCH(QPoint, requestedPoint);
        QFETCH(QSize, defaultSize);
        QFETCH(int, defaultMode);
        QFETCH(QPoint, defaultPoint);
        geometry.requestedSize = requestedSize;
        geometry.SetAnchor(requestedMode, requestedPoint);
        geometry.defaultSize = defaultSize;
        geometry.defaultAnchorMode = defaultMode;
        geometry.defaultAnchorPoint = defaultPoint;

        auto window = framedWindow();
        geometry.Restore(window.get());
        QTEST(window->geometry(), "expected");
        // Restoring reads the store; it never writes it.
        QCOMPARE(QSettings().contains(kKey + QStringLiteral("/geometry")), storedWindow.isValid());
    }

    void restoreStoredGeometry()
    {
        // Inside the offscreen screen, where the platform accepts it as it is.
        const QRect saved(150, 120, 300, 200);
        CmnWindowGeometry geometry;
        // No flag is set by hand, yet both size and position are expected back, so SetKey alone
        // has to be enough for the combined geometry.
        geometry.SetKey(kKey);
        geometry.defaultSize = QSize(500, 400); // loses to what is stored
        geometry.Save(framedWindow(saved).get());

        auto window = framedWindow();
        geometry.Restore(window.get());
        QCOMPARE(window->geometry(), saved);

        // Bytes restoreGeometry rejects fall back to the defaults.
        QSettings().setValue(kKey + QStringLiteral("/geometry"), QByteArray("not a geometry"));
        // A fresh window at kStart is needed because the first one has already been moved. The
        // default's 504 x 404 frame is centred on (499, 349) and starts at (247, 147).
        auto other = framedWindow();
        geometry.Restore(other.get());
        QCOMPARE(other->geometry(), QRect(249, 149, 500, 400));
    }

    void windowWithoutFrame()
    {
        // No platform window yet: no frame to allow for.
        QWidget window;
        window.setGeometry(kStart);
        CmnWindowGeometry geometry;
        geometry.requestedSize = QSize(200, 100);
        geometry.SetAnchor(6, QPoint(800, 500));
        geometry.Restore(&window);
        QCOMPARE(window.geometry(), QRect(800, 500, 200, 100));

        // Both calls have to accept a null window; reaching the end of the function is the check.
        geometry.Restore(nullptr);
        geometry.Save(nullptr);
    }

    void save_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("remember");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("bytes"); // null: saveGeometry's own
        QTest::newRow("both") << kKey << 3 << "geometry" << QByteArray();
        // 0x190 x 0x12c is 400 x 300, the size without the frame.
        QTest::newRow("size: content size") << kKey << 1 << "size" << QByteArray::fromHex("000001900000012c");
        // 0x12a and 0xc6 are 298 and 198, the corner of the frame and not of the content at (300,
        // 200).
        QTest::newRow("position: frame corner") << kKey << 2 << "position" << QByteArray::fromHex("0000012a000000c6");
        QTest::newRow("no flag") << kKey << 0 << "" << QByteArray();
        QTest::newRow("no key") << QString() << 3 << "" << QByteArray();
    }
    void save()
    {
        QFETCH(QString, key);
        QFETCH(int, remember);
        QFETCH(QString, written);
        QFETCH(QByteArray, bytes);
        CmnWindowGeometry geometry;
        geometry.key = key;
        geometry.rememberSize = remember & 1;
        geometry.rememberPosition = remember & 2;
        auto window = framedWindow();
        geometry.Save(window.get());

        QSettings settings;
        settings.beginGroup(kKey);
        // Comparing the full key list also catches a key written in addition to the expected one.
        QCOMPARE(settings.childKeys(), written.isEmpty() ? QStringList() : QStringList{written});
        if (!written.isEmpty())
            QCOMPARE(settings.value(written).toByteArray(), bytes.isNull() ? window->saveGeometry() : bytes);
    }

    // In the size row the 304 x 204 frame is centred and starts at (347, 247). In the position row
    // the stored frame corner is (638, 478), which brings the content back to (640, 480).
    void saveAndRestoreRoundTrip_data()
    {
        QTest::addColumn<int>("remember");
        QTest::addColumn<QRect>("expected");
        // Only the size: centred on where the new window is (frame centre (499, 349)).
        QTest::newRow("size") << 1 << QRect(349, 249, 300, 200);
        // Only the position: the old place, at the new window's own size.
        QTest::newRow("position") << 2 << QRect(640, 480, 400, 300);
    }
    void saveAndRestoreRoundTrip()
    {
        QFETCH(int, remember);
        CmnWindowGeometry geometry;
        geometry.key = kKey;
        geometry.rememberSize = remember & 1;
        geometry.rememberPosition = remember & 2;
        // The saved window is 300 x 200 and the restored one starts at 400 x 300, so a size that
        // was kept can be told from one that was read.
        geometry.Save(framedWindow(QRect(640, 480, 300, 200)).get());
        auto window = framedWindow();
        geometry.Restore(window.get());
        QTEST(window->geometry(), "expected");
    }
};

RM_TEST(TestWindowGeometry);
#include "tst_windowgeometry.moc"
