#pragma once
// The colour instance of the item popups: a button that shows a colour and
// opens a grid of colours, and the two colour lists the preference panels
// offer. Colours picked through "More" that are in neither list join the
// list's custom colours for the rest of the run, in every button of that list.
#include "ui/cmnitempopup.h"

#include <QColor>

// The 17 named web colours, "Aqua" to "Yellow"; two per row.
TCmnPopupItems<QColor> *CmnNamedColors();
// 98 pale background tints, each named by its "#RRGGBB" text, then the 17
// named colours; duplicates stay separate cells.
TCmnPopupItems<QColor> *CmnPastelColors();

class CCmnColorPopupItemSelector : public TCmnItemPopupItemSelector<QColor>
{
    Q_OBJECT
public:
    CCmnColorPopupItemSelector(TCmnPopupItems<QColor> *items, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class CCmnColorPopup : public TCmnItemPopup<QColor>
{
    Q_OBJECT
public:
    CCmnColorPopup(TCmnPopupItems<QColor> *items, const QString &defaultText, QWidget *parent);

    // "More": the colour chooser, starting from the popup's colour.
    void Slot_CustomSelected() override;

signals:
    void selected(const QColor &color);

protected:
    bool IsValidValue(const QColor &color) const override { return color.isValid(); }
    TCmnItemPopupItemSelector<QColor> *CreateItemSelector(TCmnPopupItems<QColor> *items) override;
    void EmitSelected() override { emit selected(m_value); }
};

class CCmnColorButton : public TCmnItemButton<QColor>
{
    Q_OBJECT
public:
    // With the default-entry flag and no text the default entry is "Default".
    CCmnColorButton(TCmnPopupItems<QColor> *items, int flags, const QString &text, QWidget *parent = nullptr);

    QColor Color() const { return m_value; }
    // The icon a colour gets: a framed square of it, an empty frame for none.
    QIcon MakeIcon(const QColor &color) const override;

signals:
    void valueChanged(const QColor &color);

public slots:
    // An equal colour changes nothing, nor does an invalid one unless the
    // button has a default entry; a new colour in neither list becomes the
    // next custom colour.
    void SetColor(const QColor &color);

protected:
    void EmitValueChanged(const QColor &color) override { emit valueChanged(color); }
    bool IsValidValue(const QColor &color) const override { return color.isValid(); }
};
