#pragma once
// Where a top-level window opens and how big, and whether (and under which
// settings key) its size and position are remembered between runs.
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// A plain value; assignment copies every field. A size counts as set when
// both sides are 0 or more, a point when both coordinates are.
struct CmnWindowGeometry
{
    // Anchor modes: which point of the window's outer frame lies on the anchor.
    enum {
        AnchorCentre = 0,
        AnchorTopCentre = 1,
        AnchorBottomCentre = 2,
        AnchorRightCentre = 3,
        AnchorLeftCentre = 4,
        AnchorTopRight = 5,
        AnchorTopLeft = 6,
        AnchorBottomRight = 7,
        AnchorBottomLeft = 8,
    };

    // What the caller insists on: a content size and a placement.
    QSize requestedSize{-1, -1};
    int requestedAnchorMode = AnchorCentre;
    QPoint requestedAnchorPoint{-1, -1};
    // Empty: nothing is remembered.
    QString key;
    bool rememberSize = false;
    bool rememberPosition = false;
    // What applies when neither the caller nor the settings store says.
    QSize defaultSize{-1, -1};
    int defaultAnchorMode = AnchorCentre;
    QPoint defaultAnchorPoint{-1, -1};

    // Sets the key and remembers both size and position.
    void SetKey(const QString &settingsKey);
    void SetAnchor(int mode, const QPoint &point);
    // Both fractions within 0.1 to 1: the default size becomes that share of
    // the available desktop (truncated); anything else: no default size.
    void SetSizeFraction(double widthFraction, double heightFraction);

    // Sizes and places the window: requested values first, then remembered
    // ones, then the defaults; kept inside the available desktop. A window
    // for which nothing is known keeps its place and size.
    void Restore(QWidget *window) const;
    // Remembers the window under the key: both flags as key + "/geometry",
    // the size alone as key + "/size", the position alone as key + "/position".
    void Save(QWidget *window) const;
};
