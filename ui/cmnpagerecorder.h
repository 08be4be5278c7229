#pragma once
// The paint engine behind a printer's preview mode: whatever is painted on
// the printer is recorded, one QPicture per page, instead of being printed.
// Coordinates stay the printer's device pixels, so a recorded page replays
// at the printer's own resolution.
#include <QList>
#include <QPaintEngine>

class QPainter;
class QPicture;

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
