#pragma once
// A font chooser whose style and size lists follow the chosen family: a new
// family refills both lists (keeping the style shown when the family has
// it), and every change the user makes gives one SignalFontChanged.
#include "ui/cmnwidgets.h"

#include <QFont>

class QComboBox;
class QFontComboBox;

class CCmnFontCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    // The size and style combo boxes may be null.
    CCmnFontCtrl(QFontComboBox *fontCombo, QComboBox *sizeCombo, QComboBox *styleCombo, QObject *parent = nullptr);

    // The family, style and point size the controls show.
    QFont Font() const;
    // Shows the font without signalling a change.
    void SetFont(const QFont &font);

    QFontComboBox *FontComboBox() const { return m_fontCombo; }
    QComboBox *SizeComboBox() const { return m_sizeCombo; }
    QComboBox *StyleComboBox() const { return m_styleCombo; }

signals:
    void SignalFontChanged();

public slots:
    void Slot_currentFontChanged(const QFont &font);
    void Slot_currentIndexChanged_Size(int index);
    void Slot_currentIndexChanged_Style(int index);

private:
    void Refill(const QFont &font);

    QFontComboBox *m_fontCombo;
    QComboBox *m_sizeCombo;
    QComboBox *m_styleCombo;
};
