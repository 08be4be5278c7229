#pragma once
// The picture instance of the item popups: a button that shows a small
// picture (a bullet, a marker, an arrow and the like) with its name and opens
// a grid of the framework's built-in pictures. The value is the picture's
// file name, normally a resource path under ":/cmn/pixmaps/"; an empty name
// stands for no picture (the "None" cell of a button with a default entry).
#include "ui/cmnitempopup.h"

#include <QString>

// The 87 built-in pictures, filled on first use: nine shapes in six colours,
// four arrows in six colours, then nine single pictures. The list takes no
// custom pictures, so its popups have no "More" cell; a name outside it shows
// in an "Other" cell.
TCmnPopupItems<QString> *CmnBuiltInPixmaps();

class CCmnPixmapPopupItemSelector : public TCmnItemPopupItemSelector<QString>
{
    Q_OBJECT
public:
    CCmnPixmapPopupItemSelector(TCmnPopupItems<QString> *items, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class CCmnPixmapPopup : public TCmnItemPopup<QString>
{
    Q_OBJECT
public:
    CCmnPixmapPopup(TCmnPopupItems<QString> *items, const QString &defaultText, QWidget *parent);

    // Pictures are only ever chosen from the list.
    void Slot_CustomSelected() override;

signals:
    void selected(const QString &fileName);

protected:
    bool IsValidValue(const QString &fileName) const override { return !fileName.isEmpty(); }
    TCmnItemPopupItemSelector<QString> *CreateItemSelector(TCmnPopupItems<QString> *items) override;
    void EmitSelected() override { emit selected(m_value); }
};

class CCmnPixmapButton : public TCmnItemButton<QString>
{
    Q_OBJECT
public:
    // With the default-entry flag and no text the default entry is "None".
    CCmnPixmapButton(TCmnPopupItems<QString> *items, int flags, const QString &text, QWidget *parent = nullptr);

    QString Filename() const { return m_value; }
    // The button's icon: the picture centred in a framed square; an empty
    // frame for no picture or one that does not load.
    QIcon MakeIcon(const QString &fileName) const override;

signals:
    void valueChanged(const QString &fileName);

public slots:
    // An equal name changes nothing, nor does an empty one unless the button
    // has a default entry.
    void SetFilename(const QString &fileName);

protected:
    void EmitValueChanged(const QString &fileName) override { emit valueChanged(fileName); }
    bool IsValidValue(const QString &fileName) const override { return !fileName.isEmpty(); }
};
