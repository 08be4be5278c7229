#pragma once
// The paint engine behind a printer's preview mode: whatever is painted on
// the printer is recorded, one QPicture per page, instead of being printed.
// Coordinates stay the printer's device pixels, so a recorded page replays
// at the printer's own resolution.
#include <QList>
#include <QPaintEngine>

class QPainter;
class QPicture;
class QPointF;

// Draws a recorded page with its top left at `position`, one recorded unit
// to one unit of the painter. QPicture scales what it replays by the
// target's resolution against the default screen's; that is undone here, so
// a page looks the same on a screen, in a cached pixmap or in an image of
// any resolution.
void CmnDrawPagePicture(QPainter *painter, const QPointF &position, const QPicture &picture);

class CCmnPageRecorderEngine : public QPaintEngine
{
public:
    CCmnPageRecorderEngine();
    ~CCmnPageRecorderEngine() override;

    // A new pass forgets the pages of the last one.
    bool begin(QPaintDevice *device) override;
    bool end() override;
    // Starts the next picture, carrying the painter's state over to it.
    bool NewPage();

    void updateState(const QPaintEngineState &newState) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawTextItem(const QPointF &point, const QTextItem &textItem) override;
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override;
    void drawTiledPixmap(const QRectF &rect, const QPixmap &pixmap, const QPointF &offset) override;
    Type type() const override;

    // The pages of the last pass, in order; they live until the next pass or
    // the engine's end.
    const QList<const QPicture *> &Pages() const { return m_pages; }
    void ClearPages();

private:
    void startPicture();

    QList<const QPicture *> m_pages;
    QPainter *m_picturePainter = nullptr;
    QPaintEngine *m_pictureEngine = nullptr;
};
