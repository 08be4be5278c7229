#pragma once
// Dialogs that ask the user to pick one of a short list of choices, each a
// text with a number, optionally under a header and above a footer (both may
// hold links that open in the desktop browser) and with a check box. The
// start window is one of them.
#include "ui/cmndialog.h"

#include <QList>
#include <QPair>

class CCmnCheckBox;
class CCmnLabel;
class CCmnListWidget;
class CCmnRadioButton;
class CCmnTextEdit;
class QButtonGroup;
class QListWidgetItem;

class CCmnEnumSelectDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnEnumSelectDialog(QWidget *parent = nullptr);

    // Builds the labels, the choices and the check box, then runs.
    int Exec() override;

    // A choice became selected by loading.
    virtual void ChoiceSelected(int index, int value);
    virtual void CreateChoices() = 0;
    virtual void LayoutChoices(QBoxLayout *layout) = 0;

    void AddControls(QBoxLayout *layout) override;
    void AddControlsAfterButtons(QBoxLayout *layout) override;
    bool Transfer(CCmnTransferContext &context) override;

    // Filled by the owner before Exec; the selected value and the check-box
    // value are read after an accepted result.
    QString m_headerText;
    QList<QPair<QString, int>> m_choices;
    int m_selectedValue = 0;
    QString m_footerText;
    // Empty: no check box, and its value is left alone.
    QString m_checkBoxText;
    bool m_checkBoxValue = false;

    CCmnLabel *HeaderLabel() const { return m_headerLabel; }
    CCmnLabel *FooterLabel() const { return m_footerLabel; }
    CCmnCheckBox *CheckBox() const { return m_checkBox; }

protected:
    CCmnLabel *m_headerLabel = nullptr;
    CCmnLabel *m_footerLabel = nullptr;
    CCmnCheckBox *m_checkBox = nullptr;
};

// The choices as radio buttons in one or more columns; a double click on one
// accepts the dialog with that choice.
class CCmnEnumRadioSelectDialog : public CCmnEnumSelectDialog
{
    Q_OBJECT
public:
    explicit CCmnEnumRadioSelectDialog(QWidget *parent = nullptr);

    void CreateChoices() override;
    void LayoutChoices(QBoxLayout *layout) override;
    bool Transfer(CCmnTransferContext &context) override;

    const QList<CCmnRadioButton *> &RadioButtons() const { return m_radioButtons; }

    int m_columnCount = 1;

public slots:
    void Slot_Radio_DoubleClicked(QMouseEvent *event);

private:
    QList<CCmnRadioButton *> m_radioButtons;
    QButtonGroup *m_buttonGroup;
};

// The choices as a list; a double click accepts.
class CCmnEnumListSelectDialog : public CCmnEnumSelectDialog
{
    Q_OBJECT
public:
    explicit CCmnEnumListSelectDialog(QWidget *parent = nullptr);

    void CreateChoices() override;
    void LayoutChoices(QBoxLayout *layout) override;
    bool Transfer(CCmnTransferContext &context) override;

    CCmnListWidget *ListWidget() const { return m_listWidget; }

public slots:
    virtual void Slot_currentRowChanged_ListWidget(int row);
    void Slot_itemDoubleClicked_ListWidget(QListWidgetItem *item);

protected:
    CCmnListWidget *m_listWidget = nullptr;
};

// The built-in sample files to choose from, each with a description shown
// beside the list while its row is current.
class CCmnInbuiltSampleSelectDialog : public CCmnEnumListSelectDialog
{
    Q_OBJECT
public:
    explicit CCmnInbuiltSampleSelectDialog(QWidget *parent = nullptr);

    void CreateChoices() override;
    void LayoutChoices(QBoxLayout *layout) override;

    // One per choice, in the same order.
    QStringList m_descriptions;

    CCmnTextEdit *DescriptionBox() const { return m_descriptionBox; }

public slots:
    void Slot_currentRowChanged_ListWidget(int row) override;

private:
    CCmnTextEdit *m_descriptionBox = nullptr;
};
