/*
 * Records painting by passing each call to the engine of a second painter, which is open on the
 * current page's QPicture. begin() drops the old pages and opens the first picture, NewPage()
 * closes it and opens the next, and end() closes the last. While no picture is open the drawing
 * calls do nothing. The engine owns the pictures, so pointers taken from Pages() are dead after
 * ClearPages() or the next begin().
 */
#include "ui/cmnpagerecorder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPicture>

void CmnDrawPagePicture(QPainter *painter, const QPointF &position, const QPicture &picture)
{
    const QPaintDevice *device = painter->device();
    painter->save();
    painter->translate(position);
    // With a picture at 96 dpi and a device at 600, replaying enlarges by 6.25 and this scale of
    // 0.16 cancels it. The translation comes first, so the position itself is not scaled.
    if (device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
        painter->scale(qreal(picture.logicalDpiX()) / device->logicalDpiX(),
                       qreal(picture.logicalDpiY()) / device->logicalDpiY());
    painter->drawPicture(0, 0, picture);
    painter->restore();
}

CCmnPageRecorderEngine::CCmnPageRecorderEngine()
    : QPaintEngine(PaintEngineFeatures(AllFeatures & ~ObjectBoundingModeGradients))
{
}

CCmnPageRecorderEngine::~CCmnPageRecorderEngine()
{
    // The painter has to go before the picture it paints on.
    delete m_picturePainter;
    ClearPages();
}

void CCmnPageRecorderEngine::ClearPages()
{
    qDeleteAll(m_pages);
    m_pages.clear();
}

void CCmnPageRecorderEngine::startPicture()
{
    auto *picture = new QPicture;
    m_pages.append(picture);
    m_picturePainter = new QPainter(picture);
    // Borrowed from the painter and gone with it, so it has to be renewed or cleared whenever that
    // painter is deleted.
    m_pictureEngine = m_picturePainter->paintEngine();
}

bool CCmnPageRecorderEngine::begin(QPaintDevice *)
{
    delete m_picturePainter;
    m_picturePainter = nullptr;
    ClearPages();
    startPicture();
    return true;
}

bool CCmnPageRecorderEngine::end()
{
    delete m_picturePainter;
    m_picturePainter = nullptr;
    m_pictureEngine = nullptr;
    return true;
}

bool CCmnPageRecorderEngine::NewPage()
{
    if (!m_picturePainter)
        return false;
    delete m_picturePainter;
    startPicture();

    // The next page goes on with the pen, brush, transform and clip the
    // printer's painter has now; the painter sends only what changes later.
    const QPainter *source = painter();
    if (source) {
        QPainter *target = m_picturePainter;
        target->setRenderHints(source->renderHints());
        target->setPen(source->pen());
        target->setBrush(source->brush());
        target->setBrushOrigin(source->brushOrigin());
        target->setBackground(source->background());
        target->setBackgroundMode(source->backgroundMode());
        target->setFont(source->font());
        target->setOpacity(source->opacity());
        // Set before the clip, because clipPath() is in logical coordinates and would land
        // elsewhere under another transform. The combined transform also takes in a window and
        // viewport setting.
        target->setTransform(source->combinedTransform());
        if (source->hasClipping())
            target->setClipPath(source->clipPath());
        // Composition modes are not for printers; leaving them out keeps
        // the picture from warning about them.
        m_pictureEngine->setDirty(DirtyFlags(AllDirty & ~DirtyCompositionMode));
        // Drawing goes straight to this engine and not through its painter, so nothing else would
        // hand over the state set above.
        m_pictureEngine->syncState();
    }
    return true;
}

void CCmnPageRecorderEngine::updateState(const QPaintEngineState &newState)
{
    if (m_pictureEngine)
        m_pictureEngine->updateState(newState);
}

void CCmnPageRecorderEngine::drawPath(const QPainterPath &path)
{
    if (m_pictureEngine)
        m_pictureEngine->drawPath(path);
}

void CCmnPageRecorderEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    if (m_pictureEngine)
        m_pictureEngine->drawPolygon(points, pointCount, mode);
}

void CCmnPageRecorderEngine::drawTextItem(const QPointF &point, const QTextItem &textItem)
{
    if (m_pictureEngine)
        m_pictureEngine->drawTextItem(point, textItem);
}

void CCmnPageRecorderEngine::drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source)
{
    if (m_pictureEngine)
        m_pictureEngine->drawPixmap(rect, pixmap, source);
}

void CCmnPageRecorderEngine::drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset)
{
    if (m_pictureEngine)
        m_pictureEngine->drawTiledPixmap(rect, pixmap, offset);
}

QPaintEngine::Type CCmnPageRecorderEngine::type() const
{
    return Picture;
}
