#pragma once
// The framework's thin widget classes: each is a Qt widget that carries the
// slot-blocking counter, so code filling widgets from data can silence the
// slots that react to user changes. A few add behaviour of their own: line
// edits that fall back to their last valid text and size themselves in
// characters, push buttons that mirror an action, radio buttons that report
// double clicks.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTextEdit>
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

// Scope guard: holds the slots of an object blocked while it lives. It is a
// plain counter, not a lock.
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

// A control that works on widgets its owner creates.
class CCmnCtrl : public QObject, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnCtrl(QObject *parent = nullptr) : QObject(parent) {}
};

// Page widgets of tabs and stacks.
class CCmnWidget : public QWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnWidget(QWidget *parent = nullptr) : QWidget(parent) {}
};

// A label that can also show a picture at the largest size that fits it:
// with the scaled-pixmap flag set the picture is drawn centred, and every
// new size scales it again from the source, so shrinking the label and
// enlarging it again loses nothing.
class CCmnLabel : public QLabel, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags()) : QLabel(parent, flags)
    {
    }
    explicit CCmnLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QLabel(text, parent, flags)
    {
    }

    // Without the scaled-pixmap flag the label shows the picture as QLabel
    // does; with it the label keeps the picture as its source and draws it
    // scaled itself.
    void SetPixmap(const QPixmap &pixmap);

    bool ScaledPixmapFlag() const { return m_scaledPixmap; }
    void SetScaledPixmapFlag(bool on) { m_scaledPixmap = on; }
    const QPixmap &SourcePixmap() const { return m_sourcePixmap; }
    // The picture as last drawn with the scaled-pixmap flag.
    const QPixmap &ScaledPixmap() const { return m_scaledPixmapImage; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_scaledPixmap = false;
    QPixmap m_sourcePixmap;
    QPixmap m_scaledPixmapImage;
};

// A line edit that can keep its text valid (leaving it with text its
// validator does not accept puts back the last accepted text) and that sizes
// itself in characters of its font.
class CCmnLineEdit : public QLineEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnLineEdit(QWidget *parent = nullptr) : QLineEdit(parent) {}

    // The narrowest (widest) the edit gets: n characters of its font.
    void SetMinChars(int count);
    void SetMaxChars(int count);
    int MinChars() const { return m_minChars; }
    int MaxChars() const { return m_maxChars; }

    void SetKeepValid(bool keep) { m_keepValid = keep; }
    bool KeepValid() const { return m_keepValid; }

public slots:
    // The owner connects returnPressed here: Return accepts the text as it is.
    void Slot_this_returnPressed();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_minChars = -1;
    int m_maxChars = -1;
    bool m_keepValid = false;
    QString m_lastAccepted;
};

// A push button that can mirror an action: its enabled state, text and tool
// tip follow the action, and a click triggers it.
class CCmnPushButton : public QPushButton, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnPushButton(QWidget *parent = nullptr);
    explicit CCmnPushButton(const QString &text, QWidget *parent = nullptr);

    // Mirrors the action from now on (none: the button is a plain button
    // again). An own text replaces the action's text on the button.
    void SetAction(QAction *action, const QString &ownText = QString());
    QAction *Action() const { return m_action; }

public slots:
    void Slot_changed_Action();
    void Slot_clicked(bool checked);

private:
    QPointer<QAction> m_action;
    QString m_ownText;
};

class CCmnCheckBox : public QCheckBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnCheckBox(QWidget *parent = nullptr) : QCheckBox(parent) {}
    explicit CCmnCheckBox(const QString &text, QWidget *parent = nullptr) : QCheckBox(text, parent) {}
};

class CCmnRadioButton : public QRadioButton, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnRadioButton(QWidget *parent = nullptr) : QRadioButton(parent) {}
    explicit CCmnRadioButton(const QString &text, QWidget *parent = nullptr) : QRadioButton(text, parent) {}

signals:
    void SignalDoubleClicked(QMouseEvent *event);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class CCmnGroupBox : public QGroupBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnGroupBox(QWidget *parent = nullptr) : QGroupBox(parent) {}
    explicit CCmnGroupBox(const QString &title, QWidget *parent = nullptr) : QGroupBox(title, parent) {}
};

class CCmnComboBox : public QComboBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnComboBox(QWidget *parent = nullptr) : QComboBox(parent) {}
};

class CCmnSpinBox : public QSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnSpinBox(QWidget *parent = nullptr) : QSpinBox(parent) {}
};

class CCmnDoubleSpinBox : public QDoubleSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDoubleSpinBox(QWidget *parent = nullptr) : QDoubleSpinBox(parent) {}
};

class CCmnListWidget : public QListWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnListWidget(QWidget *parent = nullptr) : QListWidget(parent) {}

    // The options the view paints its items with, for measuring them.
    QStyleOptionViewItem ItemViewOptions() const { return viewOptions(); }
};

class CCmnStackedWidget : public QStackedWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnStackedWidget(QWidget *parent = nullptr) : QStackedWidget(parent) {}
};

class CCmnTabWidget : public QTabWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnTabWidget(QWidget *parent = nullptr) : QTabWidget(parent) {}
};

class CCmnDialogButtonBox : public QDialogButtonBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDialogButtonBox(QWidget *parent = nullptr) : QDialogButtonBox(parent) {}
    CCmnDialogButtonBox(StandardButtons buttons, Qt::Orientation orientation, QWidget *parent = nullptr)
        : QDialogButtonBox(buttons, orientation, parent)
    {
    }
};

class CCmnTextEdit : public QTextEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnTextEdit(QWidget *parent = nullptr) : QTextEdit(parent) {}
};

// The base of popups and sample widgets.
class CCmnFrame : public QFrame, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnFrame(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags()) : QFrame(parent, flags)
    {
    }
};

class CCmnSlider : public QSlider, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnSlider(QWidget *parent = nullptr) : QSlider(parent) {}
    explicit CCmnSlider(Qt::Orientation orientation, QWidget *parent = nullptr) : QSlider(orientation, parent) {}
};

class CCmnProgressDialog : public QProgressDialog, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    CCmnProgressDialog(const QString &labelText, const QString &cancelButtonText, int minimum, int maximum,
                       QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QProgressDialog(labelText, cancelButtonText, minimum, maximum, parent, flags)
    {
    }
};

// A header view whose section labels the application style can draw
// vertically and right-aligned (CCmnProxyStyleEx).
class CCmnHeaderView : public QHeaderView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr)
        : QHeaderView(orientation, parent)
    {
    }

    bool VerticalText() const { return m_verticalText; }
    void SetVerticalText(bool on) { m_verticalText = on; }
    bool RightAligned() const { return m_rightAligned; }
    void SetRightAligned(bool on) { m_rightAligned = on; }

private:
    bool m_verticalText = false;
    bool m_rightAligned = false;
};
