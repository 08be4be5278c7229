#pragma once
// The framework's dialog bases. CCmnDialog remembers its window geometry and
// opens What's This links as help pages. CCmnDialogEx runs the fixed sequence
// every settings dialog follows: build the controls and the button box, load
// the values into the widgets, give the focus, run; OK reads the widgets back
// and closes only when that succeeds.
#include "foundation/cmndialogflags.h"
#include "ui/cmnpagemixin.h"
#include "ui/cmnwidgets.h"
#include "ui/cmnwindowgeometry.h"

#include <QDialog>

#include <functional>

class CCmnTransferContext;
class QBoxLayout;
class QVBoxLayout;

// Test seam: while set, Exec of every framework dialog builds and loads the
// dialog, shows it and hands it to the answerer instead of running a modal
// loop. The answerer may change the widgets (or the records behind them) and
// may press buttons itself; it returns QDialog::Accepted to press OK or
// QDialog::Rejected to cancel. An OK the dialog refuses (a failing check)
// ends as a cancel, as when the user gives up. An empty function restores
// modal dialogs.
using CmnDialogAnswerer = std::function<int(QDialog &dialog)>;
void CmnSetDialogAnswerer(CmnDialogAnswerer answerer = CmnDialogAnswerer());

// A What's This link click (QWhatsThisClickedEvent) opens the link as a help
// page: true when the event was one. Dialogs and tab pages share it.
bool CmnHandleWhatsThisClicked(QWidget *widget, QEvent *event);

class CCmnDialog : public QDialog, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogFlags);
    // Saves the window geometry first (nothing without a key).
    ~CCmnDialog() override;

    // Takes the record and places the dialog by it at once.
    void SetGeometry(const CmnWindowGeometry &geometry);
    const CmnWindowGeometry &Geometry() const { return m_geometry; }

protected:
    bool event(QEvent *event) override;
    // The modal run: QDialog::exec, or the dialog answerer while one is set.
    int RunModal();

    CmnWindowGeometry m_geometry;
};

class CCmnDialogEx : public CCmnDialog, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    explicit CCmnDialogEx(QWidget *parent = nullptr, Qt::WindowFlags flags = CmnDefaultDialogFlags);
    ~CCmnDialogEx() override;

    // Build, load, focus, run: the one way the program runs such a dialog.
    virtual int Exec();

    // The dialog's own controls, before the button box.
    virtual void AddControls(QBoxLayout *layout);
    // Controls after the button box.
    virtual void AddControlsAfterButtons(QBoxLayout *layout);
    virtual bool Transfer(CCmnTransferContext &context);
    virtual bool HasHelp() const;
    virtual void ShowHelp(QWidget *widget);
    virtual void SetInitialFocus();

    // Where the dialog's controls go; installed on the dialog by Exec.
    QVBoxLayout *MainLayout() const { return m_mainLayout; }
    // None until Exec has built the dialog.
    CCmnDialogButtonBox *ButtonBox() const { return m_buttonBox; }

    QDialogButtonBox::StandardButtons m_standardButtons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    Qt::Orientation m_buttonOrientation = Qt::Horizontal;
    bool m_showHelp = false;
    bool m_assignMnemonics = true;

public slots:
    // Reads the widgets back; closes only when that succeeds.
    void accept() override;
    void Slot_HelpRequested();

protected:
    void Build();

private:
    QVBoxLayout *m_mainLayout;
    CCmnDialogButtonBox *m_buttonBox = nullptr;
};
