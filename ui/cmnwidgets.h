#pragma once
// The framework's thin widget classes: each is a Qt widget that carries the
// slot-blocking counter, so code filling widgets from data can silence the
// slots that react to user changes.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QWidget>

class CCmnSlotBlockingMixin
{
public:
    // Slots that react to user changes return at once while this is above zero.
    bool SlotsBlocked() const { return m_slotBlockCount > 0; }

private:
    friend class CCmnSlotBlocker;
    int m_slotBlockCount = 0;
};

// Scope guard: holds the slots of an object blocked while it lives.
class CCmnSlotBlocker
{
public:
    explicit CCmnSlotBlocker(CCmnSlotBlockingMixin *object) : m_object(object)
    {
        if (m_object)
            ++m_object->m_slotBlockCount;
    }
    ~CCmnSlotBlocker()
    {
        if (m_object)
            --m_object->m_slotBlockCount;
    }
    CCmnSlotBlocker(const CCmnSlotBlocker &) = delete;
    CCmnSlotBlocker &operator=(const CCmnSlotBlocker &) = delete;

private:
    CCmnSlotBlockingMixin *m_object;
};

class CCmnWidget : public QWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnWidget(QWidget *parent = nullptr) : QWidget(parent) {}
};

class CCmnComboBox : public QComboBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnComboBox(QWidget *parent = nullptr) : QComboBox(parent) {}
};

class CCmnDoubleSpinBox : public QDoubleSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDoubleSpinBox(QWidget *parent = nullptr) : QDoubleSpinBox(parent) {}
};

class CCmnLineEdit : public QLineEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnLineEdit(QWidget *parent = nullptr) : QLineEdit(parent) {}
};
