/*
 * Wires the preference records to the dialog that edits them. The constructor only hands the tabs
 * pointers to lists and records; Run then wraps copies of the style, chart and chronology records
 * in list elements, whose panels edit the element's own copy. After an OK, Run copies the element
 * records back to the dialog's current copies by list position, so the order of the Append calls
 * and the indices read back must agree. A reset works the other way: it writes the current copies
 * directly, and Run then skips the copying back.
 */
#include "prefs/preferencesdialog.h"

#include "app/recordtabspanel.h"
#include "prefs/miscsettingstab.h"
#include "prefs/systemsettingstab.h"

// ---- Style and Advanced elements ---------------------------------------------

CCmnPanel *CMiscStylesStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    // The panel gets a pointer to the element's own record, so edits stay out of the dialog's copy
    // until Run reads them back, and the element has to outlive the panel.
    return new CMiscStylesPanel(helpPage, &record, layout, parent);
}

// The kind is kept beside the record because the panel is made later and needs it for its labels;
// Clone carries it along through the copy constructor.
CRefsStylesStackElt::CRefsStylesStackElt(const QString &theHelpPage, const QString &theName,
                                         const CRefsStyles &theRecord, int theKind)
    : CPrefsStackElt(theHelpPage, theName, theRecord), kind(theKind)
{
}

CCmnPanel *CRefsStylesStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    return new CRefsStylesPanel(helpPage, &record, kind, layout, parent);
}

CCmnPanel *CMiscColorsStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    return new CMiscColorsPanel(helpPage, &record, layout, parent);
}

CCmnPanel *CFamilyChartSettingsStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    return new CFamilyChartSettingsPanel(helpPage, &record, layout, parent);
}

CCmnPanel *CDescChartSettingsStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    return new CDescChartSettingsPanel(helpPage, &record, layout, parent);
}

CCmnPanel *CPedChartSettingsStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    return new CPedChartSettingsPanel(helpPage, &record, layout, parent);
}

CCmnPanel *CIndiChronSettingsStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    return new CIndiChronSettingsPanel(helpPage, &record, ldsSpecifics, layout, parent);
}

CCmnPanel *CFamChronSettingsStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    return new CFamChronSettingsPanel(helpPage, &record, ldsSpecifics, layout, parent);
}

// ---- The dialog ------------------------------------------------------------------

namespace {

CRefsStyles kindDefaults(int kind)
{
    CRefsStyles styles;
    styles.SetKindDefaults(kind);
    return styles;
}

// "NotesPanel" gives "CStylePreferencesTab_NotesPanel.html"; the Advanced elements use the same
// prefix.
QString stylePage(const char *panel)
{
    return QStringLiteral("CStylePreferencesTab_") + QLatin1String(panel) + QStringLiteral(".html");
}

// A Style or Advanced element's record, read back by its position in the list.
template <class Element>
const typename Element::Record &recordAt(const CCmnStackEltList &list, int index)
{
    // The cast is unchecked: Element must be the class that Run appended at this index, or the
    // record is read as the wrong type.
    return static_cast<const Element *>(list.at(index))->record;
}

} // namespace

CPreferencesDialog::CPreferencesDialog(QWidget *parent)
    : CCmnOptionsDialog(parent),
      m_defaultNoteStyles(kindDefaults(CRefsStyles::Notes)),
      m_defaultMultimediaStyles(kindDefaults(CRefsStyles::Multimedia)),
      m_defaultCitationStyles(kindDefaults(CRefsStyles::Citations))
{
    setWindowTitle(QStringLiteral("Preferences"));
    // The user orders the home page; the style and advanced lists keep
    // their fixed order.
    m_mainMenuItems.reorderable = true;
    m_defaultMainMenuItems.reorderable = true;

    AddTab(new CCmnStackTab(&m_mainMenuItems), QStringLiteral("Main Menu"));
    // This list and the Advanced one are still empty here; the tab works from the address, and Run
    // appends the elements before Exec.
    AddTab(new CCmnStackTab(&m_styleList), QStringLiteral("Style"));
    // Kept in a member because Run has to pass it the LDS switch once the caller has filled
    // m_miscSettings.
    m_recordTabsTab = new CRecordTabsTab(QStringLiteral("CDefaultRecordTabsPreferencesTab.html"), &m_recordTabs, false);
    AddTab(m_recordTabsTab, QStringLiteral("Default Record Tabs"));
    AddTab(new CMiscSettingsTab(&m_miscSettings), QStringLiteral("Miscellaneous"));
    AddTab(new CCmnStackTab(&m_advancedList), QStringLiteral("Advanced"));
    AddTab(new CSystemSettingsTab(&m_systemSettings, &m_cmnSystemSettings), QStringLiteral("System"));
}

CPreferencesDialog::~CPreferencesDialog()
{
    // The pages point into the lists and copies below: they go first, while
    // everything they point at is still whole.
    TabWidget()->disconnect(this);
    // Without this step the pages would be deleted as child widgets only in the base destructor,
    // after the lists and records, being members, are gone. The disconnect above keeps the tab
    // widget from signalling this dialog while its pages vanish.
    const auto pages = Pages();
    for (const auto &page : pages)
        delete page.first;
}

int CPreferencesDialog::Run()
{
    // A second call would append every element again behind the first set, while the indices below
    // would still read the first set.
    Q_ASSERT(!m_ran);
    m_ran = true;

    // The LDS rows follow the switch as it stood when the dialog opened.
    const bool lds = m_miscSettings.enableLdsSpecifics;
    m_recordTabsTab->SetLdsSpecifics(lds);

    // The positions count from here: General is 0, Notes 1, and so on to Pedigree Charts at 8. A
    // new element in the middle shifts every later index in the block after Exec.
    m_styleList.Append(new CMiscStylesStackElt(stylePage("GeneralSettingsPanel"), QStringLiteral("General"), m_miscStyles));
    m_styleList.Append(new CRefsStylesStackElt(stylePage("NotesPanel"), QStringLiteral("Notes"), m_noteStyles,
                                               CRefsStyles::Notes));
    m_styleList.Append(new CRefsStylesStackElt(stylePage("MultimediaPanel"), QStringLiteral("Multimedia"),
                                               m_multimediaStyles, CRefsStyles::Multimedia));
    m_styleList.Append(new CRefsStylesStackElt(stylePage("CitationsPanel"), QStringLiteral("Citations"),
                                               m_citationStyles, CRefsStyles::Citations));
    m_styleList.Append(new CCmnColorSchemeStackElt(QStringLiteral("Color Scheme"), m_colorScheme));
    m_styleList.Append(new CMiscColorsStackElt(stylePage("LinkColorsPanel"), QStringLiteral("Link Colors"), m_miscColors));
    m_styleList.Append(new CFamilyChartSettingsStackElt(stylePage("FamilyChartSettingsPanel"),
                                                        QStringLiteral("Family Charts"), m_familyChartSettings));
    m_styleList.Append(new CDescChartSettingsStackElt(stylePage("DescChartSettingsPanel"),
                                                      QStringLiteral("Descendant Charts"), m_descChartSettings));
    m_styleList.Append(new CPedChartSettingsStackElt(stylePage("PedChartSettingsPanel"), QStringLiteral("Pedigree Charts"),
                                                     m_pedChartSettings));

    auto *indiChron = new CIndiChronSettingsStackElt(stylePage("IndiChronSettingsPanel"),
                                                     QStringLiteral("Individual Chronology"), m_indiChronSettings);
    // The inherited constructor leaves the flag false, so it is set before Exec, ahead of the
    // CreatePanel call that passes it on.
    indiChron->ldsSpecifics = lds;
    m_advancedList.Append(indiChron);
    auto *famChron = new CFamChronSettingsStackElt(stylePage("FamChronSettingsPanel"), QStringLiteral("Family Chronology"),
                                                   m_famChronSettings);
    famChron->ldsSpecifics = lds;
    m_advancedList.Append(famChron);

    const int result = Exec();
    // ResetToDefaults does not touch the elements, so after a reset they still hold the earlier
    // records, and copying them back would undo it. With a result other than 1 the edits in the
    // elements are simply not taken over.
    if (result != 1 || m_resetDone)
        return result;

    m_miscStyles = recordAt<CMiscStylesStackElt>(m_styleList, 0);
    m_noteStyles = recordAt<CRefsStylesStackElt>(m_styleList, 1);
    m_multimediaStyles = recordAt<CRefsStylesStackElt>(m_styleList, 2);
    m_citationStyles = recordAt<CRefsStylesStackElt>(m_styleList, 3);
    m_colorScheme = recordAt<CCmnColorSchemeStackElt>(m_styleList, 4);
    m_miscColors = recordAt<CMiscColorsStackElt>(m_styleList, 5);
    m_familyChartSettings = recordAt<CFamilyChartSettingsStackElt>(m_styleList, 6);
    m_descChartSettings = recordAt<CDescChartSettingsStackElt>(m_styleList, 7);
    m_pedChartSettings = recordAt<CPedChartSettingsStackElt>(m_styleList, 8);
    m_indiChronSettings = recordAt<CIndiChronSettingsStackElt>(m_advancedList, 0);
    m_famChronSettings = recordAt<CFamChronSettingsStackElt>(m_advancedList, 1);
    return result;
}

void CPreferencesDialog::ResetToDefaults()
{
    m_mainMenuItems.DeleteAll();
    m_mainMenuItems.CopyFrom(m_defaultMainMenuItems);
    m_recordTabs = m_defaultRecordTabs;
    m_miscSettings = m_defaultMiscSettings;
    // What no tab shows stays: the update check's address (empty keeps it
    // off) and reminder, the last picture folder, the first-run flag.
    CCmnSystemSettings cmnSystemSettings = m_defaultCmnSystemSettings;
    cmnSystemSettings.namedStrings = m_cmnSystemSettings.namedStrings;
    cmnSystemSettings.firstRun = m_cmnSystemSettings.firstRun;
    // Assigned whole, so a field added to the record later is reset too unless it is carried over
    // above.
    m_cmnSystemSettings = cmnSystemSettings;
    m_systemSettings = m_defaultSystemSettings;
    m_miscStyles = m_defaultMiscStyles;
    m_noteStyles = m_defaultNoteStyles;
    m_multimediaStyles = m_defaultMultimediaStyles;
    m_citationStyles = m_defaultCitationStyles;
    m_colorScheme = m_defaultColorScheme;
    m_miscColors = m_defaultMiscColors;
    m_familyChartSettings = m_defaultFamilyChartSettings;
    m_descChartSettings = m_defaultDescChartSettings;
    m_pedChartSettings = m_defaultPedChartSettings;
    m_indiChronSettings = m_defaultIndiChronSettings;
    m_famChronSettings = m_defaultFamChronSettings;
}
