/*
 * Ties line edits, buttons and labels to a state kept beside what they show: the last accepted
 * text, an action or a source picture. The line edit takes a snapshot of its text when focus
 * arrives or Return is reported, and tests the text when focus leaves. Between button and action,
 * changes flow into the button and clicks flow back as a trigger. The label holds a scaled copy
 * next to its source, and painting decides when to remake the copy.
 */
#include "ui/cmnwidgets.h"

#include "foundation/cmntext.h"
#include "ui/cmnwidgethelpers.h"

#include <QAction>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

void CCmnLineEdit::SetMinChars(int count)
{
    m_minChars = count;
    setMinimumWidth(CmnCharsWidth(fontMetrics(), count));
}

void CCmnLineEdit::SetMaxChars(int count)
{
    m_maxChars = count;
    setMaximumWidth(CmnCharsWidth(fontMetrics(), count));
}

void CCmnLineEdit::Slot_this_returnPressed()
{
    if (m_keepValid)
        m_lastAccepted = text();
}

void CCmnLineEdit::focusInEvent(QFocusEvent *event)
{
    if (m_keepValid)
        m_lastAccepted = text();
    QLineEdit::focusInEvent(event);
}

void CCmnLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Only edited text is tested, since setText() clears the modified flag. validate() may change
    // its arguments, so it gets copies. The check comes before the base handler, so that an
    // editingFinished emitted there finds the restored text.
    if (m_keepValid && isModified() && validator()) {
        QString current = text();
        int position = cursorPosition();
        if (validator()->validate(current, position) != QValidator::Acceptable)
            setText(m_lastAccepted);
    }
    QLineEdit::focusOutEvent(event);
}

CCmnPushButton::CCmnPushButton(QWidget *parent) : CCmnPushButton(QString(), parent)
{
}

CCmnPushButton::CCmnPushButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    connect(this, &QAbstractButton::clicked, this, &CCmnPushButton::Slot_clicked);
}

void CCmnPushButton::SetAction(QAction *action, const QString &ownText)
{
    // Without this the old action's later changes would still call the slot.
    if (m_action)
        disconnect(m_action, nullptr, this, nullptr);
    m_action = action;
    m_ownText = ownText;
    // The button keeps the text, tool tip and enabled state it last had.
    if (!m_action)
        return;
    connect(m_action, &QAction::changed, this, &CCmnPushButton::Slot_changed_Action);
    Slot_changed_Action();
}

void CCmnPushButton::Slot_changed_Action()
{
    if (!m_action)
        return;
    setEnabled(m_action->isEnabled());
    const QString shown = m_ownText.isEmpty() ? CmnStripEllipsis(m_action->text()) : m_ownText;
    if (shown != text())
        setText(shown);
    if (m_action->toolTip() != toolTip())
        setToolTip(m_action->toolTip());
}

void CCmnPushButton::Slot_clicked(bool)
{
    if (m_action && isEnabled() && m_action->isEnabled())
        m_action->trigger();
}

void CCmnRadioButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit SignalDoubleClicked(event);
    QRadioButton::mouseDoubleClickEvent(event);
}

void CCmnLabel::SetPixmap(const QPixmap &pixmap)
{
    if (!m_scaledPixmap) {
        setPixmap(pixmap);
        return;
    }
    m_sourcePixmap = pixmap;
    // Starts unscaled; the next paint measures this copy against the label.
    m_scaledPixmapImage = pixmap;
    update();
}

void CCmnLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_scaledPixmap || m_sourcePixmap.isNull())
        return;
    const int widgetWidth = width();
    const int widgetHeight = height();
    const int shownWidth = m_scaledPixmapImage.width();
    const int shownHeight = m_scaledPixmapImage.height();
    if (widgetWidth <= 0 || widgetHeight <= 0 || shownWidth <= 0 || shownHeight <= 0)
        return;

    // A 400x200 source in a 200x200 label gives ratios 2 and 1, so it is scaled to the width and
    // drawn as 200x100 at (0, 50). The next paint finds the widths equal and keeps the copy. In a
    // 300x300 label the ratios are 0.67 and 0.33: width again, 300x150.
    const double widthRatio = double(shownWidth) / widgetWidth;
    const double heightRatio = double(shownHeight) / widgetHeight;
    const bool wider = shownWidth > widgetWidth;
    const bool taller = shownHeight > widgetHeight;
    const bool narrower = shownWidth < widgetWidth;
    const bool shorter = shownHeight < widgetHeight;
    // Always from the source: a picture scaled down and up again would blur.
    if ((wider && !taller) || (wider && taller && widthRatio > heightRatio)
        || (narrower && shorter && widthRatio > heightRatio))
        m_scaledPixmapImage = m_sourcePixmap.scaledToWidth(widgetWidth, Qt::SmoothTransformation);
    else if ((taller && !wider) || (wider && taller && heightRatio >= widthRatio)
             || (narrower && shorter && heightRatio > widthRatio))
        m_scaledPixmapImage = m_sourcePixmap.scaledToHeight(widgetHeight, Qt::SmoothTransformation);

    QPainter painter(this);
    painter.drawPixmap((widgetWidth - m_scaledPixmapImage.width()) / 2,
                       (widgetHeight - m_scaledPixmapImage.height()) / 2, m_scaledPixmapImage);
}
