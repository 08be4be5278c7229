/*
 * Turns requests, stored values and defaults into one outer rectangle for a window, and writes the
 * window's state to QSettings. Restore settles size and anchor separately, except that a stored Qt
 * geometry, once accepted, finishes the job at once. The arithmetic runs on the outer frame and is
 * converted back to the content area at the end. Save and Restore choose the settings entry by the
 * same two flags, so key and flags must match between a save and the later restore.
 */
#include "ui/cmnwindowgeometry.h"

#include "ui/cmnwidgethelpers.h"

#include <QDataStream>
#include <QSettings>
#include <QWidget>

namespace {

bool isSet(const QSize &size)
{
    return size.width() >= 0 && size.height() >= 0;
}

bool isSet(const QPoint &point)
{
    return point.x() >= 0 && point.y() >= 0;
}

// Two 32-bit big-endian integers, as QDataStream writes a size or a point.
QByteArray pairToBytes(int first, int second)
{
    // 640 and 480 become the bytes 00 00 02 80 00 00 01 E0.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(first) << qint32(second);
    return bytes;
}

// Leaves both outputs untouched when it returns false, as it does for empty or too short data.
// Bytes after the first eight are ignored.
bool pairFromBytes(const QByteArray &bytes, int *first, int *second)
{
    if (bytes.isEmpty())
        return false;
    QDataStream in(bytes);
    qint32 a = 0, b = 0;
    in >> a >> b;
    if (in.status() != QDataStream::Ok)
        return false;
    *first = a;
    *second = b;
    return true;
}

} // namespace

void CmnWindowGeometry::SetKey(const QString &settingsKey)
{
    key = settingsKey;
    rememberSize = true;
    rememberPosition = true;
}

void CmnWindowGeometry::SetAnchor(int mode, const QPoint &point)
{
    requestedAnchorMode = mode;
    requestedAnchorPoint = point;
}

void CmnWindowGeometry::SetSizeFraction(double widthFraction, double heightFraction)
{
    // NaN fails the comparisons too and so clears the default. The desktop is measured at this
    // call: half of 1920x1040 gives 960x520, and a later change of the desktop does not alter it.
    const auto inRange = [](double fraction) { return fraction >= 0.1 && fraction <= 1.0; };
    if (!inRange(widthFraction) || !inRange(heightFraction)) {
        defaultSize = QSize(-1, -1);
        return;
    }
    const QSize desktop = CmnDesktopAvailableSize();
    defaultSize = QSize(int(desktop.width() * widthFraction), int(desktop.height() * heightFraction));
}

void CmnWindowGeometry::Restore(QWidget *window) const
{
    if (!window)
        return;

    QSize size = requestedSize;
    int mode = requestedAnchorMode;
    QPoint anchor = requestedAnchorPoint;

    if (!key.isEmpty() && (rememberSize || rememberPosition)) {
        QSettings settings;
        if (rememberSize && rememberPosition) {
            // The stored geometry holds size and position together, so a single requested value
            // rules it out, and the other value then comes from the defaults.
            if (!isSet(size) && !isSet(anchor)) {
                const QByteArray stored = settings.value(key + QStringLiteral("/geometry")).toByteArray();
                if (!stored.isEmpty() && window->restoreGeometry(stored))
                    return;
            }
        } else if (rememberSize) {
            int width = 0, height = 0;
            if (!isSet(size)
                && pairFromBytes(settings.value(key + QStringLiteral("/size")).toByteArray(), &width, &height)) {
                // A window as large as the desktop would have no room for its frame.
                const QSize desktop = CmnDesktopAvailableSize();
                if (width > 0 && height > 0 && width < desktop.width() && height < desktop.height())
                    size = QSize(width, height);
            }
        } else {
            int x = 0, y = 0;
            if (!isSet(anchor)
                && pairFromBytes(settings.value(key + QStringLiteral("/position")).toByteArray(), &x, &y)
                && x > 0 && y > 0) {
                // Save stores pos(), the top-left corner of the frame, so the mode must change
                // along with the point.
                anchor = QPoint(x, y);
                mode = AnchorTopLeft;
            }
        }
    }

    if (!isSet(size))
        size = defaultSize;
    // Point and mode go together: a mode requested without a point is dropped here.
    if (!isSet(anchor)) {
        anchor = defaultAnchorPoint;
        mode = defaultAnchorMode;
    }
    if (!isSet(size) && !isSet(anchor))
        return;

    // The frame the platform draws around the window. A window that has no
    // platform window yet reports a frame smaller than itself: no frame.
    const QRect inner = window->geometry();
    QRect frame = window->frameGeometry();
    QSize decoration = frame.size() - inner.size();
    QPoint offset = inner.topLeft() - frame.topLeft();
    if (decoration.width() < 0 || decoration.height() < 0 || offset.x() < 0 || offset.y() < 0) {
        frame = inner;
        decoration = QSize(0, 0);
        offset = QPoint(0, 0);
    }

    const QSize content = isSet(size) ? size : inner.size();
    // With only a size known, the window grows or shrinks about its present centre. A 400x300
    // frame at (300, 200) has its centre at (499, 349); an outer size of 600x400 then starts at
    // (199, 149).
    if (!isSet(anchor)) {
        anchor = frame.center();
        mode = AnchorCentre;
    }

    const QSize outer = content + decoration;
    // Moves the anchor to the top-left corner of the outer frame, first across, then down. With
    // AnchorBottomRight at (1000, 800) and an outer size of 400x300 it becomes (600, 500). Left
    // and top modes need no shift on their axis.
    switch (mode) {
    case AnchorCentre:
    case AnchorTopCentre:
    case AnchorBottomCentre:
        anchor.rx() -= outer.width() / 2;
        break;
    case AnchorRightCentre:
    case AnchorTopRight:
    case AnchorBottomRight:
        anchor.rx() -= outer.width();
        break;
    default:
        break;
    }
    switch (mode) {
    case AnchorCentre:
    case AnchorRightCentre:
    case AnchorLeftCentre:
        anchor.ry() -= outer.height() / 2;
        break;
    case AnchorBottomCentre:
    case AnchorBottomRight:
    case AnchorBottomLeft:
        anchor.ry() -= outer.height();
        break;
    default:
        break;
    }

    const QRect placed = CmnFitRectInto(QRect(anchor, outer), CmnDesktopAvailableRect());
    // setGeometry() takes the area inside the frame. With a decoration of 16x39 and an offset of
    // (8, 31), an outer 416x339 at (600, 500) becomes 400x300 at (608, 531).
    window->setGeometry(placed.left() + offset.x(), placed.top() + offset.y(), placed.width() - decoration.width(),
                        placed.height() - decoration.height());
}

void CmnWindowGeometry::Save(QWidget *window) const
{
    if (!window || key.isEmpty())
        return;
    QSettings settings;
    if (rememberSize && rememberPosition)
        settings.setValue(key + QStringLiteral("/geometry"), window->saveGeometry());
    else if (rememberSize)
        settings.setValue(key + QStringLiteral("/size"), pairToBytes(window->width(), window->height()));
    else if (rememberPosition)
        settings.setValue(key + QStringLiteral("/position"), pairToBytes(window->pos().x(), window->pos().y()));
}
