#pragma once
// The panel that picks the colour scheme of the pages, with a sample picture
// of the scheme chosen, and the settings-stack element that holds it.
#include "foundation/cmncolorscheme.h"
#include "foundation/cmnstackelt.h"
#include "ui/cmnpanel.h"

#include <QStringList>

#include <memory>

class CCmnComboBox;
class CCmnLabel;
class QPixmap;

class CCmnColorSchemePanel : public CCmnPanel
{
    Q_OBJECT
public:
    // Edits the record in place.
    CCmnColorSchemePanel(CCmnColorScheme *record, QBoxLayout *layout, QObject *parent = nullptr);
    ~CCmnColorSchemePanel() override;

    // A stored id that names no scheme is shown, and stored back, as the
    // default scheme.
    bool Transfer(CCmnTransferContext &context) override;

    CCmnComboBox *StyleComboBox() const { return m_styleComboBox; }
    CCmnLabel *SampleLabel() const { return m_sampleLabel; }

public slots:
    // Shows the sample of the combo box's current scheme.
    void Slot_currentIndexChanged_Style(int index);

private:
    CCmnColorScheme *m_record;
    CCmnComboBox *m_styleComboBox;
    std::unique_ptr<QPixmap> m_samplePixmap;
    CCmnLabel *m_sampleLabel;
    QStringList m_ids;
    QStringList m_names;
};

class CCmnColorSchemeStackElt : public CCmnStdStackElt<CCmnColorScheme, CCmnColorSchemePanel>
{
public:
    CCmnColorSchemeStackElt(const QString &theName, const CCmnColorScheme &theRecord)
        : CCmnStdStackElt(theName, theRecord)
    {
    }

    CCmnStackElt *Clone() const override { return new CCmnColorSchemeStackElt(*this); }
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;

protected:
    CCmnColorSchemeStackElt(const CCmnColorSchemeStackElt &) = default;
};
