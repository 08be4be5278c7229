#include "ui/cmnfontctrl.h"

#include "ui/cmnwidgethelpers.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

// The row of the style list that is the font's own style: its style name,
// else, of those with its weight and slant, the one with the plainest (the
// shortest) name: a width or optical variant adds words of its own
// ("Condensed", "Display").
int ownStyleRow(const QComboBox *styles, const QFont &font)
{
    QFontDatabase database;
    const int named = styles->findText(database.styleString(font));
    if (named >= 0)
        return named;
    const QString family = QFontInfo(font).family();
    int best = -1;
    for (int row = 0; row < styles->count(); ++row) {
        const QString style = styles->itemText(row);
        const QFont candidate = database.font(family, style, 12);
        if (candidate.weight() != font.weight() || candidate.style() != font.style())
            continue;
        if (best < 0 || style.size() < styles->itemText(best).size())
            best = row;
    }
    return best;
}

} // namespace

CCmnFontCtrl::CCmnFontCtrl(QFontComboBox *fontCombo, QComboBox *sizeCombo, QComboBox *styleCombo, QObject *parent)
    : CCmnCtrl(parent), m_fontCombo(fontCombo), m_sizeCombo(sizeCombo), m_styleCombo(styleCombo)
{
    {
        const CCmnSlotBlocker blocker(this);
        Refill(m_fontCombo->currentFont());
    }
    connect(m_fontCombo, &QFontComboBox::currentFontChanged, this, &CCmnFontCtrl::Slot_currentFontChanged);
    if (m_sizeCombo)
        connect(m_sizeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnFontCtrl::Slot_currentIndexChanged_Size);
    if (m_styleCombo)
        connect(m_styleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnFontCtrl::Slot_currentIndexChanged_Style);
}

QFont CCmnFontCtrl::Font() const
{
    const QString family = m_fontCombo->currentFont().family();
    bool sizeRead = false;
    const int size = m_sizeCombo ? m_sizeCombo->currentText().toInt(&sizeRead) : 0;
    const int pointSize = sizeRead && size > 0 ? size : m_fontCombo->currentFont().pointSize();
    if (m_styleCombo && !m_styleCombo->currentText().isEmpty()) {
        QFont font = QFontDatabase().font(family, m_styleCombo->currentText(), pointSize);
        // The database answers with its default font for a style it has not
        // got: the family stays the chosen one.
        font.setFamily(family);
        return font;
    }
    QFont font(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

void CCmnFontCtrl::SetFont(const QFont &font)
{
    const CCmnSlotBlocker blocker(this);
    m_fontCombo->setCurrentFont(font);
    if (m_styleCombo)
        CmnFillFontStyleCombo(m_styleCombo, font, QFontDatabase().styleString(font));
    if (m_sizeCombo)
        CmnFillFontSizeCombo(m_sizeCombo, font, font.pointSize());
}

void CCmnFontCtrl::Refill(const QFont &font)
{
    if (m_styleCombo) {
        const QString previous = m_styleCombo->currentText();
        CmnFillFontStyleCombo(m_styleCombo, font, previous);
        // A family without the style shown so far: the font's own style
        // rather than whichever the family lists first.
        if (m_styleCombo->currentText() != previous) {
            const int own = ownStyleRow(m_styleCombo, font);
            if (own >= 0)
                m_styleCombo->setCurrentIndex(own);
        }
    }
    if (m_sizeCombo)
        CmnFillFontSizeCombo(m_sizeCombo, font, -1);
}

void CCmnFontCtrl::Slot_currentFontChanged(const QFont &font)
{
    if (SlotsBlocked())
        return;
    {
        // Filling the lists moves their current rows, and whatever reacts to
        // that may choose another family: none of it may signal again.
        const CCmnSlotBlocker blocker(this);
        Refill(font);
    }
    emit SignalFontChanged();
}

void CCmnFontCtrl::Slot_currentIndexChanged_Size(int)
{
    if (!SlotsBlocked())
        emit SignalFontChanged();
}

void CCmnFontCtrl::Slot_currentIndexChanged_Style(int)
{
    if (!SlotsBlocked())
        emit SignalFontChanged();
}
