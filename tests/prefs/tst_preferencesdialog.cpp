// The Preferences dialog on its own: its tabs, its two fixed lists and their
// elements, its factory copies and "Reset All". What the command does with
// the dialog is tested in tests/app.
#include "tests/support/testsupport.h"

#include "tests/prefs/panelsupport.h"

#include "prefs/preferencesdialog.h"
#include "settings/mainmenuitem.h"
#include "ui/cmnmessagebox.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include <typeinfo>

using namespace RmTest;

namespace {

// The element as its settings group holds it, the default element giving
// the missing keys.
StoredFields storedElement(CCmnStackElt &element, const CCmnStackElt &defaults)
{
    // A new store for each call, so the keys read back below come from this element alone.
    auto settings = std::make_shared<QSettings>(newStorePath(), QSettings::IniFormat);
    // The accessor's first argument chooses the direction: true writes the element to the store,
    // false, as in elementsCloneAndSerialize, reads it. The child name "g" has to match the group
    // opened below.
    element.Serialize(CCmnSettingsAccessor(true, settings).Child(QStringLiteral("g")), defaults);
    StoredFields fields;
    // Inside the group allKeys() gives keys without the "g/" prefix. The map therefore does not
    // depend on the group name, and a caller that writes it back to a store has to add the prefix
    // again.
    settings->beginGroup(QStringLiteral("g"));
    for (const QString &key : settings->allKeys())
        fields.insert(key, settings->value(key).toString());
    return fields;
}

// A dialog as the command fills it: the factory home-page entries in both
// lists.
void fillMainMenu(CPreferencesDialog &dialog)
{
    // The default list has to be filled first, because the current list is copied from it. In the
    // other order the current list would stay without entries.
    FillDefaultMainMenuItems(&dialog.m_defaultMainMenuItems);
    dialog.m_mainMenuItems.CopyFrom(dialog.m_defaultMainMenuItems);
}

// Runs the dialog; the answerer sees it built and loaded.
int runDialog(CPreferencesDialog &dialog, const std::function<int(CPreferencesDialog &)> &answer)
{
    // The lambda ignores the QDialog it is handed and passes on the typed dialog, so tests can
    // call CPreferencesDialog's own methods. It holds references to this function's arguments,
    // which ties its use to this call.
    CmnSetDialogAnswerer([&](QDialog &) { return answer(dialog); });
    const int result = dialog.Run();
    // Removed before returning, since the captured references end with this call and a later
    // dialog would otherwise be answered through them.
    CmnSetDialogAnswerer();
    return result;
}

// The help page is read through the concrete classes, so each is tried in turn. An element of
// another class, such as CCmnColorSchemeStackElt, falls through to a null string, which is what
// tabsAndLists expects for "Color Scheme". A new element class with a help page needs its own
// branch here, or its page reads as empty.
QString helpPageOf(const CCmnStackElt *element)
{
    if (const auto *refs = dynamic_cast<const CRefsStylesStackElt *>(element))
        return refs->helpPage;
    if (const auto *styles = dynamic_cast<const CMiscStylesStackElt *>(element))
        return styles->helpPage;
    if (const auto *colors = dynamic_cast<const CMiscColorsStackElt *>(element))
        return colors->helpPage;
    if (const auto *chart = dynamic_cast<const CFamilyChartSettingsStackElt *>(element))
        return chart->helpPage;
    if (const auto *chart = dynamic_cast<const CDescChartSettingsStackElt *>(element))
        return chart->helpPage;
    if (const auto *chart = dynamic_cast<const CPedChartSettingsStackElt *>(element))
        return chart->helpPage;
    if (const auto *chron = dynamic_cast<const CIndiChronSettingsStackElt *>(element))
        return chron->helpPage;
    if (const auto *chron = dynamic_cast<const CFamChronSettingsStackElt *>(element))
        return chron->helpPage;
    return QString();
}

} // namespace

// Tests that need the lists built run the dialog through runDialog and then examine the dialog
// object, which keeps its records and lists after it has closed. defaultCopies does not run it,
// because the default copies are there from construction.
class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, also when a failed check has left it early.
    // Both answerers outlive a single test, so one left in place would answer the dialogs of the
    // next.
    void cleanup()
    {
        CmnSetDialogAnswerer();
        CmnSetMessageBoxAnswerer();
    }

    // Six tabs in order; the Style list's nine and the Advanced list's two
    // elements in their fixed order, neither reorderable, each with its
    // class, help page and panel; the home-page list reorderable.
    void tabsAndLists()
    {
        CPreferencesDialog dialog;
        fillMainMenu(dialog);
        QStringList tabs;
        QList<bool> draggable;
        QString title;
        bool hasReset = false;
        // The callback gathers values and the checks come after the run: QCOMPARE leaves its
        // function with a bare return, which a lambda returning int cannot have. The pages are
        // read here while the dialog is up.
        const int result = runDialog(dialog, [&](CPreferencesDialog &shown) {
            title = shown.windowTitle();
            for (const auto &page : shown.Pages()) {
                tabs << page.second;
                // Pages that are not a panel tab, or whose panel is not a stack panel, add
                // nothing. Three of the six tabs get through, so the expected true, false, false
                // stand for Main Menu, Style and Advanced in page order.
                if (auto *tab = qobject_cast<CCmnPanelTab *>(page.first)) {
                    if (auto *stack = qobject_cast<CCmnStackPanel *>(tab->Panel()))
                        draggable << (stack->ListWidget()->dragDropMode() == QAbstractItemView::InternalMove);
                }
            }
            // The ampersand marking a button's mnemonic is taken out before comparing, so the test
            // does not depend on which letter carries it.
            for (QAbstractButton *button : shown.ButtonBox()->buttons())
                hasReset = hasReset || button->text().remove('&') == QLatin1String("Reset All");
            // Rejected makes Run() return 0, while resetAllSetsEveryCopy expects 1 from an
            // accepted dialog.
            return int(QDialog::Rejected);
        });
        QCOMPARE(result, 0);
        QCOMPARE(title, QStringLiteral("Preferences"));
        QCOMPARE(tabs, QStringList({"Main Menu", "Style", "Default Record Tabs", "Miscellaneous", "Advanced", "System"}));
        QCOMPARE(draggable, QList<bool>({true, false, false}));
        QVERIFY(hasReset);
        QCOMPARE(dialog.m_mainMenuItems.size(), 22);

        struct Expected
        {
            const char *name;
            // A type_info object cannot be copied, so the row holds a reference. What typeid
            // refers to lasts until the program ends.
            const std::type_info &type;
            const char *helpPage;
            const char *panel;
        };
        // The rows follow the two lists joined together: the first nine belong to the Style list,
        // the last two to the Advanced list. The position of a row is what pairs it with an
        // element, so a new element needs its row at the same place.
        const QList<Expected> expected{
            {"General", typeid(CMiscStylesStackElt), "GeneralSettingsPanel", "CMiscStylesPanel"},
            {"Notes", typeid(CRefsStylesStackElt), "NotesPanel", "CRefsStylesPanel"},
            {"Multimedia", typeid(CRefsStylesStackElt), "MultimediaPanel", "CRefsStylesPanel"},
            {"Citations", typeid(CRefsStylesStackElt), "CitationsPanel", "CRefsStylesPanel"},
            {"Color Scheme", typeid(CCmnColorSchemeStackElt), "", "CCmnColorSchemePanel"},
            {"Link Colors", typeid(CMiscColorsStackElt), "LinkColorsPanel", "CMiscColorsPanel"},
            {"Family Charts", typeid(CFamilyChartSettingsStackElt), "FamilyChartSettingsPanel",
             "CFamilyChartSettingsPanel"},
            {"Descendant Charts", typeid(CDescChartSettingsStackElt), "DescChartSettingsPanel",
             "CDescChartSettingsPanel"},
            {"Pedigree Charts", typeid(CPedChartSettingsStackElt), "PedChartSettingsPanel", "CPedChartSettingsPanel"},
            {"Individual Chronology", typeid(CIndiChronSettingsStackElt), "IndiChronSettingsPanel",
             "CIndiChronSettingsPanel"},
            {"Family Chronology", typeid(CFamChronSettingsStackElt), "FamChronSettingsPanel", "CFamChronSettingsPanel"},
        };
        QList<const CCmnStackElt *> elements;
        // Style goes before Advanced to match the order of the expected rows. orderIndex starts
        // again at 0 in each list: "Individual Chronology" is at 9 in the joined list but has
        // orderIndex 0.
        for (const CCmnStackEltList *list : {&dialog.StyleList(), &dialog.AdvancedList()}) {
            QVERIFY(!list->reorderable);
            for (int i = 0; i < list->size(); ++i) {
                QCOMPARE(list->at(i)->orderIndex, i);
                elements << list->at(i);
            }
        }
        // Together with the total of eleven this fixes the split at nine and two. The total alone
        // would let an element slip from one list to the other.
        QCOMPARE(dialog.StyleList().size(), 9);
        QCOMPARE(elements.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const CCmnStackElt *element = elements.at(i);
            QCOMPARE(element->name, QString::fromLatin1(expected.at(i).name));
            // typeid on the dereferenced pointer gives the object's real class, so a class derived
            // from the expected one fails too, which a dynamic_cast would let through.
            QVERIFY2(typeid(*element) == expected.at(i).type, expected.at(i).name);
            // The test is on the first character, so "" gives a null string, while "NotesPanel"
            // gives "CStylePreferencesTab_NotesPanel.html".
            const QString page = *expected.at(i).helpPage
                                     ? QStringLiteral("CStylePreferencesTab_%1.html").arg(expected.at(i).helpPage)
                                     : QString();
            QCOMPARE(helpPageOf(element), page);
            QWidget parent;
            QVBoxLayout layout(&parent);
            // CreatePanel is not const, whereas the elements were gathered as pointers to const,
            // hence the cast. The panel is declared after its parent widget and so destroyed
            // before it; in the reverse order the parent could delete a child that the unique_ptr
            // still owns.
            std::unique_ptr<CCmnPanel> panel(const_cast<CCmnStackElt *>(element)->CreatePanel(&layout, &parent));
            QCOMPARE(panel->metaObject()->className(), expected.at(i).panel);
        }
        // Notes, Multimedia and Citations share one class and one panel class, so kind is what
        // tells them apart. The casts rely on the class check in the loop above.
        QCOMPARE(static_cast<const CRefsStylesStackElt *>(elements.at(1))->kind, 0);
        QCOMPARE(static_cast<const CRefsStylesStackElt *>(elements.at(2))->kind, 1);
        QCOMPARE(static_cast<const CRefsStylesStackElt *>(elements.at(3))->kind, 2);
    }

    // Clone copies every part of an element; Serialize loads and stores its
    // record, the default element's record giving missing keys.
    void elementsCloneAndSerialize()
    {
        CPreferencesDialog dialog;
        // These records are changed before the dialog runs, and the end of the test looks for two
        // of the changes in the elements' own records. Set after the run, they would come too late
        // to be seen there.
        dialog.m_citationStyles.footnoteNumbering = CRefsStyles::ALPHABETICUPPER;
        dialog.m_miscStyles.galleryColumns = 6;
        dialog.m_pedChartSettings.font = QStringLiteral("9pt serif");
        dialog.m_famChronSettings.includesChildEvents = QStringLiteral("BIRT");
        dialog.m_colorScheme.id = QStringLiteral("SLATE");
        dialog.m_miscSettings.enableLdsSpecifics = true;
        runDialog(dialog, [](CPreferencesDialog &) { return int(QDialog::Rejected); });

        for (const CCmnStackEltList *list : {&dialog.StyleList(), &dialog.AdvancedList()}) {
            for (CCmnStackElt *element : list->elements) {
                // Clone hands over a new object that the caller has to delete.
                std::unique_ptr<CCmnStackElt> clone(element->Clone());
                QVERIFY(typeid(*clone) == typeid(*element));
                QCOMPARE(clone->name, element->name);
                QCOMPARE(clone->orderIndex, element->orderIndex);
                QCOMPARE(helpPageOf(clone.get()), helpPageOf(element));
                // kind belongs to the element and not to its record, so it is compared directly
                // instead of through the stored fields.
                if (auto *refs = dynamic_cast<CRefsStylesStackElt *>(element))
                    QCOMPARE(static_cast<CRefsStylesStackElt *>(clone.get())->kind, refs->kind);
                if (auto *chron = dynamic_cast<CIndiChronSettingsStackElt *>(element))
                    QVERIFY(static_cast<CIndiChronSettingsStackElt *>(clone.get())->ldsSpecifics && chron->ldsSpecifics);
                // The element serves as the default for both itself and its clone. With the same
                // fallback on both sides, a difference between the two maps can come only from the
                // clone.
                const StoredFields stored = storedElement(*element, *element);
                QCOMPARE(storedElement(*clone, *element), stored);

                // Loaded from the store into a fresh copy whose record was
                // changed: the stored values come back.
                auto settings = std::make_shared<QSettings>(newStorePath(), QSettings::IniFormat);
                // storedElement took the group prefix off the keys, so it is put back here to let
                // Child("g") find them. The values need not reach the disk first, because loading
                // uses this same QSettings object.
                for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                    settings->setValue(QStringLiteral("g/") + it.key(), it.value());
                std::unique_ptr<CCmnStackElt> loaded(element->Clone());
                QVERIFY(!dialog.StyleList().elements.isEmpty());
                loaded->Serialize(CCmnSettingsAccessor(false, settings).Child(QStringLiteral("g")), *element);
                // The loaded element is stored once more and the maps are compared, which checks
                // reading and writing together without naming the fields of each record class.
                QCOMPARE(storedElement(*loaded, *element), stored);
            }
        }
        // Rows 3 and 4 of the Style list are "Citations" and "Color Scheme", by the fixed order
        // that tabsAndLists checks.
        QCOMPARE(static_cast<CRefsStylesStackElt *>(dialog.StyleList().at(3))->record.footnoteNumbering,
                 int(CRefsStyles::ALPHABETICUPPER));
        QCOMPARE(static_cast<CCmnColorSchemeStackElt *>(dialog.StyleList().at(4))->record.id, QStringLiteral("SLATE"));
    }

    // The default copies: each reference kind's own values, tags kept in
    // sidecar files, the first colour scheme, no home-page entries until the
    // caller gives the factory ones.
    void defaultCopies()
    {
        CPreferencesDialog dialog;
        QVERIFY(dialog.m_defaultMainMenuItems.isEmpty());
        // 2 is the "Sidecar Files" row of the System tab's "Store tags:" list.
        QCOMPARE(dialog.m_defaultSystemSettings.persistTags, 2);
        QCOMPARE(dialog.m_defaultColorScheme.id, QStringLiteral("SEPIA"));
        // The order matters: the position in this list is the kind number given to
        // SetKindDefaults, 0 for notes, 1 for multimedia and 2 for citations.
        const QList<const CRefsStyles *> defaults{&dialog.m_defaultNoteStyles, &dialog.m_defaultMultimediaStyles,
                                                  &dialog.m_defaultCitationStyles};
        for (int kind = 0; kind < 3; ++kind) {
            CRefsStyles expected;
            expected.SetKindDefaults(kind);
            QCOMPARE(storedFields(*defaults.at(kind)), storedFields(expected));
        }
        // The loop compares with what SetKindDefaults itself gives, so a changed default would
        // pass there on both sides. Naming two of the values here catches that.
        QCOMPARE(dialog.m_defaultCitationStyles.footnoteNumbering, int(CRefsStyles::ROMANLOWER));
        QCOMPARE(dialog.m_defaultMultimediaStyles.footnoteNumbering, int(CRefsStyles::ALPHABETICLOWER));
        QCOMPARE(storedFields(dialog.m_defaultPedChartSettings), storedFields(CPedChartSettings()));
        QCOMPARE(storedFields(dialog.m_defaultMiscStyles), storedFields(CMiscStyles()));
    }

    // Reset All answered Yes: every current copy becomes its default, the
    // home-page list holding clones of the default list's entries, and the
    // dialog closes accepted without reading its widgets back.
    void resetAllSetsEveryCopy()
    {
        CPreferencesDialog dialog;
        fillMainMenu(dialog);
        // The first entry is disabled and then moved to row 5, which shifts the next five up by
        // one. The reset therefore has to restore both the contents and the order.
        static_cast<CMainMenuItemStackElt *>(dialog.m_mainMenuItems.at(0))->record.enabled = false;
        dialog.m_mainMenuItems.elements.move(0, 5);
        dialog.m_citationStyles.footnoteNumbering = CRefsStyles::ARABIC;
        dialog.m_multimediaStyles.kindRecordLevel = 2;
        dialog.m_systemSettings.persistTags = 0;
        dialog.m_colorScheme.id = QStringLiteral("DESERT");
        dialog.m_recordTabs.flags = 1;
        dialog.m_miscSettings.largeThumbnailPixelExtent = 300;
        dialog.m_indiChronSettings.includesChildren = false;
        dialog.m_cmnSystemSettings.measurementUnits = 2;
        dialog.m_cmnSystemSettings.rememberedAnswers.insert(4, QMessageBox::Yes);
        dialog.m_cmnSystemSettings.SetNamedString(QStringLiteral("lastpicfolder"), QStringLiteral("/photos"));
        // This has to be in place before the dialog runs, because the question comes up inside the
        // click made in the callback below.
        CmnSetMessageBoxAnswerer([](QMessageBox &box) { return box.button(QMessageBox::Yes); });
        const int result = runDialog(dialog, [](CPreferencesDialog &shown) {
            // An edit in a panel is not read back.
            auto *stack = qobject_cast<CCmnStackPanel *>(qobject_cast<CCmnPanelTab *>(shown.Pages().at(1).first)->Panel());
            // Page 1 is Style and its row 0 is "General". If the reset went on to read the widgets
            // back, the 9 would reach m_miscStyles and the comparison with a fresh CMiscStyles
            // further down would fail.
            qobject_cast<CMiscStylesPanel *>(stack->PanelAtRow(0))->GalleryColumnsSpinBox()->setValue(9);
            for (QAbstractButton *button : shown.ButtonBox()->buttons()) {
                if (button->text().remove('&') == QLatin1String("Reset All"))
                    button->click();
            }
            // The callback ends with Rejected, yet the result checked next is 1, so it is the
            // click on Reset All that decides how the dialog closes.
            return int(QDialog::Rejected);
        });
        QCOMPARE(result, 1);
        QVERIFY(dialog.m_resetDone);
        QCOMPARE(dialog.m_mainMenuItems.size(), 22);
        for (int i = 0; i < 22; ++i) {
            // Equal contents in separate objects: were the pointers shared, an edit to a current
            // entry would also change its default.
            QVERIFY(dialog.m_mainMenuItems.at(i) != dialog.m_defaultMainMenuItems.at(i));
            QCOMPARE(dialog.m_mainMenuItems.at(i)->key, dialog.m_defaultMainMenuItems.at(i)->key);
            QVERIFY(static_cast<CMainMenuItemStackElt *>(dialog.m_mainMenuItems.at(i))->record
                    == static_cast<CMainMenuItemStackElt *>(dialog.m_defaultMainMenuItems.at(i))->record);
        }
        QCOMPARE(storedFields(dialog.m_citationStyles), storedFields(dialog.m_defaultCitationStyles));
        QCOMPARE(storedFields(dialog.m_multimediaStyles), storedFields(dialog.m_defaultMultimediaStyles));
        QCOMPARE(dialog.m_systemSettings.persistTags, 2);
        QCOMPARE(dialog.m_colorScheme.id, QStringLiteral("SEPIA"));
        QVERIFY(dialog.m_recordTabs == CRecordTabsSettings());
        QCOMPARE(storedFields(dialog.m_miscSettings), storedFields(CMiscSettings()));
        QCOMPARE(storedFields(dialog.m_indiChronSettings), storedFields(CIndiChronSettings()));
        QCOMPARE(storedFields(dialog.m_miscStyles), storedFields(CMiscStyles()));
        // The framework's record is reset in part, so its fields are checked one by one instead of
        // through a comparison with a whole fresh record.
        QCOMPARE(dialog.m_cmnSystemSettings.measurementUnits, CCmnSystemSettings().measurementUnits);
        QVERIFY(dialog.m_cmnSystemSettings.rememberedAnswers.isEmpty());
        // What the System tab does not show stays as it was.
        QCOMPARE(dialog.m_cmnSystemSettings.NamedString(QStringLiteral("lastpicfolder")), QStringLiteral("/photos"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file
// and not in a header.
RM_TEST(TestPreferencesDialog);
#include "tst_preferencesdialog.moc"
