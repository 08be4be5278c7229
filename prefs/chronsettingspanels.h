#pragma once
// The panels of the individual and family chronology settings: one text box
// per list of GEDCOM tags (as typed, trimmed at its ends) and the check box
// that keeps the children's names in the chronology. The LDS rows are greyed
// while LDS features are off, but still pass their lists through.
#include "settings/prefsettings.h"
#include "ui/cmnpanel.h"

#include <QList>

class QGridLayout;

class CChronSettingsPanelBase : public CCmnPanel
{
    Q_OBJECT
public:
    // ldsSpecifics: whether LDS features are on in the settings being edited.
    CChronSettingsPanelBase(bool ldsSpecifics, QBoxLayout *layout, QObject *parent);

    QGridLayout *Grid() const { return m_grid; }
    // The text boxes in grid order, and the check box.
    const QList<CCmnLineEdit *> &LineEdits() const { return m_edits; }
    CCmnCheckBox *ChildrenCheckBox() const { return m_childrenCheckBox; }

protected:
    // The three heading rows (the chronology named in the first).
    void AddHeading(const QString &firstLine);
    // A label row, then its text box below it.
    CCmnLineEdit *AddListRow(const QString &label, const char *key, bool lds);
    CCmnCheckBox *AddChildrenRow(const QString &text);
    // Greys the LDS rows when LDS features are off.
    void ApplyLdsSwitch();

    QGridLayout *m_grid;
    int m_row = 0;
    QList<CCmnLineEdit *> m_edits;
    QList<QWidget *> m_ldsWidgets;
    CCmnCheckBox *m_childrenCheckBox = nullptr;
    bool m_ldsSpecifics;
};

class CIndiChronSettingsPanel : public CChronSettingsPanelBase
{
    Q_OBJECT
public:
    CIndiChronSettingsPanel(const QString &helpPageName, CIndiChronSettings *settings, bool ldsSpecifics,
                            QBoxLayout *layout, QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

private:
    CIndiChronSettings *m_settings;
};

class CFamChronSettingsPanel : public CChronSettingsPanelBase
{
    Q_OBJECT
public:
    CFamChronSettingsPanel(const QString &helpPageName, CFamChronSettings *settings, bool ldsSpecifics,
                           QBoxLayout *layout, QObject *parent = nullptr);

    bool Transfer(CCmnTransferContext &context) override;

private:
    CFamChronSettings *m_settings;
};
