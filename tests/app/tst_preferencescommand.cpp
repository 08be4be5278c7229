// File > Preferences... without a window: the command over a host's live
// settings, the dialog answered through the dialog and message answerers.
// The live settings are compared as the store holds them, key by key.
#include "tests/support/testsupport.h"

#include "tests/app/commandhostsupport.h"
#include "tests/app/mainwindowsupport.h"
#include "tests/app/preferencessupport.h"

#include "app/preferencescommand.h"
#include "app/recordtabspanel.h"
#include "app/rtmmain.h"
#include "foundation/cmnwhatsthis.h"
#include "pages/gedpagedispatch.h"
#include "prefs/miscsettingstab.h"
#include "settings/mainmenuitem.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>

using namespace RmTest;

namespace {

using Stored = QMap<QString, QString>;

// The command over a host's live settings, the sample open unless told.
struct Session
{
    explicit Session(bool document = true)
    {
        if (document)
            host.Open(SamplePath());
    }
    // Runs the command; the answerer gets the built and loaded dialog and
    // answers it.
    void Run(const std::function<int(CPreferencesDialog &)> &answer)
    {
        CmnSetDialogAnswerer([&answer](QDialog &dialog) {
            auto *preferences = qobject_cast<CPreferencesDialog *>(&dialog);
            return preferences ? answer(*preferences) : int(QDialog::Rejected);
        });
        command.Run();
        CmnSetDialogAnswerer();
    }
    Stored Live() const { return storedPreferences(host.settings); }

    TestHost host;
    CPreferencesCommand command{host, &host.settings};
};

int pressOk(CPreferencesDialog &)
{
    return QDialog::Accepted;
}

// Changes every input control of every page but the System tab's reset of
// remembered answers.
void changeEveryControl(CPreferencesDialog &dialog)
{
    for (const PrefsPage &page : prefsPages(dialog)) {
        for (QWidget *control : inputControls(page.widget)) {
            if (qobject_cast<QPushButton *>(control) && !qobject_cast<CCmnColorButton *>(control))
                continue;
            if (control->isEnabled())
                changeControl(control);
        }
    }
}

// Live settings unlike the factory ones in every group: every control
// changed once through the dialog, and the three reference styles each set
// apart from the others, so a swap of two shows.
void giveDistinctValues(Session &session)
{
    CmnGetSystemSettings().SetDontAskAgainResult(7, QMessageBox::Yes);
    session.Run([](CPreferencesDialog &dialog) {
        changeEveryControl(dialog);
        return int(QDialog::Accepted);
    });
    const auto set = [](CRefsStyles &styles, int record, int field, int footnote, bool records, bool links,
                        const char *color, int numbering) {
        styles.kindRecordLevel = record;
        styles.kindFieldLevel = field;
        styles.kindFootnoteLevel = footnote;
        styles.embedIndirectRecords = records;
        styles.embedIndirectRecordLinks = links;
        styles.footnoteRefTextColor = QColor(QLatin1String(color));
        styles.footnoteNumbering = numbering;
    };
    CProgramSettings &live = session.host.settings;
    set(live.noteStructureStyles, 2, 1, 0, false, true, "#aa0000", CRefsStyles::ROMANUPPER);
    set(live.multimediaLinkStyles, 1, 0, 2, true, false, "#00bb00", CRefsStyles::ALPHABETICUPPER);
    set(live.sourceCitationStyles, 0, 2, 1, false, false, "#0000cc", CRefsStyles::ARABIC);
    live.familyChartSettings.maleColours.extraCss = QStringLiteral("font-style: italic");
    live.globalRecordTabs.flags |= 1u << 20;
}

CProgramSettings factorySettings()
{
    CProgramSettings settings;
    settings.noteStructureStyles.SetKindDefaults(CRefsStyles::Notes);
    settings.multimediaLinkStyles.SetKindDefaults(CRefsStyles::Multimedia);
    settings.sourceCitationStyles.SetKindDefaults(CRefsStyles::Citations);
    return settings;
}

const QStringList &preferenceGroups()
{
    static const QStringList groups{"mainmenuitems/",        "globalrecordtabs/",     "miscsettings/",
                                    "cmnsystemsettings/",    "systemsettings/",       "miscstyles/",
                                    "notestructurestyles/",  "multimedialinkstyles/", "sourcecitationstyles/",
                                    "colourscheme/",         "misccolours/",          "familychartsettings/",
                                    "descchartsettings/",    "pedchartsettings/",     "indichronsettings/",
                                    "famchronsettings/"};
    return groups;
}

// The What's This text of every widget names its key ("@Key@"), whatever
// the help page.
void useKeyNamingTexts()
{
    CmnWhatsThisTable().clear();
    CmnLoadWhatsThisTable();
    for (auto it = CmnWhatsThisTable().begin(); it != CmnWhatsThisTable().end(); ++it)
        it.value() = QLatin1Char('@') + it.key().section(QLatin1Char(':'), 1) + QLatin1Char('@');
}

// The key a widget's What's This text names; empty for none.
QString keyOf(const QWidget *widget)
{
    static const QRegularExpression key(QStringLiteral("@([^@<>]+)@"));
    return key.match(widget->whatsThis()).captured(1);
}

// A control by its What's This key, or by its class and position where
// the page gives it no text.
QString controlName(const QWidget *control, int index)
{
    const QString key = keyOf(control);
    return (key.isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : key)
           + QStringLiteral(" #%1").arg(index);
}

QPushButton *resetAllButton(CPreferencesDialog &dialog)
{
    for (QAbstractButton *button : dialog.ButtonBox()->buttons()) {
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("Reset All"))
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// One control, found again in the next dialog by page and position.
struct ControlAt
{
    int page = 0;
    int index = 0;
    QString name;
    QVariant value;
};

} // namespace

class TestPreferencesCommand : public QObject
{
    Q_OBJECT

    CCmnSystemSettings m_savedCmn;
    CSystemSettings m_savedSystem;

private slots:
    void init()
    {
        ResetProgramState();
        m_savedCmn = CmnGetSystemSettings();
        m_savedSystem = *GetSystemSettings();
    }
    void cleanup()
    {
        CmnSetDialogAnswerer();
        CmnSetMessageBoxAnswerer();
        CmnSetSystemSettings(m_savedCmn);
        SetSystemSettings(m_savedSystem);
        CmnWhatsThisTable().clear();
        CmnLoadWhatsThisTable();
        ResetProgramState();
    }

    // OK on the untouched dialog gives every field of every record back,
    // each reference style to its own kind; the document gets the settings
    // and the page on display is shown again.
    void okUntouchedGivesEveryFieldBack()
    {
        Session session;
        giveDistinctValues(session);
        const Stored before = session.Live();
        const Stored factory = storedPreferences(factorySettings(), CCmnSystemSettings(), CSystemSettings());
        for (const QString &group : preferenceGroups())
            QVERIFY2(!storedDifferences(factory, before, {group}).isEmpty(), qPrintable(group));
        QVERIFY(before.value("notestructurestyles/footnotenumbering")
                != before.value("multimedialinkstyles/footnotenumbering"));

        session.host.applies = 0;
        session.host.refreshes.clear();
        session.Run(pressOk);
        QCOMPARE(storedDifferences(before, session.Live()), QStringList());
        QCOMPARE(session.host.applies, 1);
        QCOMPARE(session.host.refreshes, QList<bool>{false});
        QCOMPARE(session.host.document->Settings().citationRefsStyles.footnoteRefTextColor, QColor("#0000cc"));
        QCOMPARE(session.host.document->Settings().noteRefsStyles.footnoteNumbering, int(CRefsStyles::ROMANUPPER));
    }

    // Edits on every tab, then Cancel, Escape or the close button: nothing
    // changes, nothing is applied, the page stays.
    void closingWithoutOkChangesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close button") << 2;
    }
    void closingWithoutOkChangesNothing()
    {
        QFETCH(int, how);
        Session session;
        giveDistinctValues(session);
        const Stored before = session.Live();
        session.host.applies = 0;
        session.host.refreshes.clear();
        int result = -1;
        CmnSetMessageBoxAnswerer([](QMessageBox &box) { return box.button(QMessageBox::Ok); });
        session.Run([&](CPreferencesDialog &dialog) {
            changeEveryControl(dialog);
            // The remembered answers too.
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text().contains(QLatin1String("Don't Ask Again")))
                    button->click();
            }
            if (how == 0)
                dialog.ButtonBox()->button(QDialogButtonBox::Cancel)->click();
            else if (how == 1)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
            result = dialog.result();
            return int(QDialog::Accepted); // too late: the dialog has closed
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(storedDifferences(before, session.Live()), QStringList());
        QCOMPARE(CmnGetSystemSettings().DontAskAgainResult(7), int(QMessageBox::Yes));
        QCOMPARE(session.host.applies, 0);
        QVERIFY(session.host.refreshes.isEmpty());
    }

    // Odd values a store can hold come back as they were after OK on the
    // untouched dialog; only a number the box cannot show is clamped and an
    // unknown colour scheme becomes the first.
    void oddStoredValuesKept_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("factory") << QVariantMap() << QStringList();
        QTest::newRow("0.15 em borders")
            << QVariantMap{{"pedchartsettings/rootboxgeometry/borderthickness", "0.15"},
                           {"descchartsettings/spouseboxgeometry/padding", "0.15"},
                           {"familychartsettings/connectorthickness", "0.15"}}
            << QStringList();
        QTest::newRow("7em and 4.25em widths")
            << QVariantMap{{"miscstyles/gallerythumbnailwidth", "7em"},
                           {"miscstyles/detailstabphotowidth", "4.25em"}}
            << QStringList();
        QTest::newRow("empty chart colours")
            << QVariantMap{{"pedchartsettings/malecolours/background", ""},
                           {"descchartsettings/connectorcolor", ""},
                           {"familychartsettings/femaleborder/color", ""}}
            << QStringList();
        QTest::newRow("SOLID") << QVariantMap{{"pedchartsettings/maleborder/style", "SOLID"}} << QStringList();
        QTest::newRow("life span 7") << QVariantMap{{"pedchartsettings/details/includelifespan", 7},
                                                     {"miscsettings/includelifespaninrecordnames", 7}}
                                     << QStringList();
        QTest::newRow("display kind 9") << QVariantMap{{"notestructurestyles/kindrecordlevel", 9},
                                                        {"sourcecitationstyles/footnotenumbering", 9}}
                                        << QStringList();
        QTest::newRow("persisttags 5") << QVariantMap{{"systemsettings/persisttags", 5}} << QStringList();
        QTest::newRow("numbers out of range clamped")
            << QVariantMap{{"descchartsettings/maxgens", 21}, {"miscstyles/gallerycolumns", 0}}
            << QStringList{"descchartsettings/maxgens: 21 -> 20", "miscstyles/gallerycolumns: 0 -> 1"};
        QTest::newRow("unknown colour scheme")
            << QVariantMap{{"colourscheme/id", "PURPLE"}} << QStringList{"colourscheme/id: PURPLE -> SEPIA"};
    }
    void oddStoredValuesKept()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QStringList, expected);
        {
            QSettings store;
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                store.setValue(it.key(), it.value());
        }
        Session session;
        // The program's own load at its start.
        RtmSerializeStartupGroups(false);
        session.host.settings.Serialize(CCmnSettingsAccessor(false));
        const Stored before = session.Live();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(before.value(it.key()), it.value().toString());

        session.Run(pressOk);
        QCOMPARE(storedDifferences(before, session.Live()), expected);
    }

    // Every input control of every tab and element, set to another valid
    // value and OK pressed, changes exactly its own field: the next dialog
    // shows it, and it survives the program's store at its end and load at
    // its start. Controls that another enables are reached by changing that
    // one first. A control is named by its page and What's This key.
    void everyControlRoundTrips()
    {
        useKeyNamingTexts();
        CmnSetMessageBoxAnswerer([](QMessageBox &box) { return box.button(QMessageBox::Ok); });
        Session session(false);
        // As the program starts: each reference style at its own kind's values.
        session.host.settings.Serialize(CCmnSettingsAccessor(false));
        session.host.settings.miscSettings.enableLdsSpecifics = true;
        CmnGetSystemSettings().SetDontAskAgainResult(7, QMessageBox::Yes);

        // First the controls that enable others, until every control is on:
        // switches alone change.
        const Stored start = session.Live();
        session.Run([](CPreferencesDialog &dialog) {
            for (const PrefsPage &page : prefsPages(dialog)) {
                const QList<QWidget *> controls = inputControls(page.widget);
                for (QWidget *control : controls) {
                    auto *check = qobject_cast<QCheckBox *>(control);
                    if (!check || !check->isEnabled())
                        continue;
                    const auto disabled = [&controls] {
                        return std::count_if(controls.cbegin(), controls.cend(),
                                             [](QWidget *w) { return !w->isEnabled(); });
                    };
                    const auto before = disabled();
                    check->click();
                    if (disabled() >= before)
                        check->click();
                }
            }
            return int(QDialog::Accepted);
        });
        for (const QString &difference : storedDifferences(start, session.Live())) {
            QVERIFY2(difference.endsWith(QLatin1String("false -> true"))
                         || difference.endsWith(QLatin1String("true -> false")),
                     qPrintable(difference));
        }
        const CProgramSettings base = session.host.settings;
        const CCmnSystemSettings baseCmn = CmnGetSystemSettings();
        const CSystemSettings baseSystem = *GetSystemSettings();
        const Stored baseStored = session.Live();

        int controlCount = 0;
        for (int round = 0;; ++round) {
            session.host.settings = base;
            CmnSetSystemSettings(baseCmn);
            SetSystemSettings(baseSystem);

            // Round n changes the n-th control of every page that has one.
            QList<ControlAt> changed;
            QStringList problems;
            QList<PrefsPage> pages;
            session.Run([&](CPreferencesDialog &dialog) {
                pages = prefsPages(dialog);
                for (int p = 0; p < pages.size(); ++p) {
                    const QList<QWidget *> controls = inputControls(pages.at(p).widget);
                    if (round >= controls.size())
                        continue;
                    QWidget *control = controls.at(round);
                    ControlAt at;
                    at.page = p;
                    at.index = round;
                    at.name = pages.at(p).name + QLatin1Char('/') + controlName(control, round);
                    if (!control->isEnabled())
                        problems << at.name + QStringLiteral(": disabled");
                    else if (!changeControl(control))
                        problems << at.name + QStringLiteral(": offers no other value");
                    at.value = controlValue(control);
                    changed << at;
                }
                return int(QDialog::Accepted);
            });
            if (changed.isEmpty())
                break;
            controlCount += changed.size();
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

            // Exactly one field of the control's own page changed, nothing
            // outside the pages changed.
            const Stored after = session.Live();
            QStringList claimed;
            for (const ControlAt &at : qAsConst(changed)) {
                const QStringList groups = pages.at(at.page).groups;
                const QStringList differences = storedDifferences(baseStored, after, groups);
                QVERIFY2(differences.size() == 1,
                         qPrintable(at.name + QStringLiteral(" changed ") + QString::number(differences.size())
                                    + QStringLiteral(" fields: ") + differences.join(QStringLiteral("; "))));
                claimed << groups;
            }
            QStringList unclaimed;
            for (const QString &difference : storedDifferences(baseStored, after)) {
                if (std::none_of(claimed.cbegin(), claimed.cend(),
                                 [&difference](const QString &g) { return difference.startsWith(g); }))
                    unclaimed << difference;
            }
            QVERIFY2(unclaimed.isEmpty(), qPrintable(QStringLiteral("round %1 changed ").arg(round)
                                                     + unclaimed.join(QStringLiteral("; "))));

            // The next dialog shows each value.
            session.Run([&](CPreferencesDialog &dialog) {
                const QList<PrefsPage> again = prefsPages(dialog);
                for (const ControlAt &at : qAsConst(changed)) {
                    if (!at.value.isValid())
                        continue;
                    const QVariant shown = controlValue(inputControls(again.at(at.page).widget).at(at.index));
                    if (shown != at.value)
                        problems << at.name + QStringLiteral(": the next dialog shows ") + shown.toString()
                                        + QStringLiteral(", not ") + at.value.toString();
                }
                return int(QDialog::Rejected);
            });
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

            // The program's store at its end and load at its start.
            session.host.settings.Serialize(CCmnSettingsAccessor(true));
            RtmSerializeStartupGroups(true);
            CmnSetSystemSettings(CCmnSystemSettings());
            SetSystemSettings(CSystemSettings());
            session.host.settings = CProgramSettings();
            RtmSerializeStartupGroups(false);
            session.host.settings.Serialize(CCmnSettingsAccessor(false));
            QCOMPARE(storedDifferences(after, session.Live()), QStringList());
            QSettings().clear();
        }
        // Every page was walked: 22 home-page entries, nine styles, two
        // chronologies and three tabs.
        QVERIFY2(controlCount > 300, qPrintable(QString::number(controlCount)));
    }

    // Reset All answered Yes closes the dialog; afterwards every live
    // record holds its factory value, each reference style its own kind's,
    // and the home page its 22 factory entries. Answered No, the dialog stays
    // open and unchanged.
    void resetAll()
    {
        Session session;
        giveDistinctValues(session);
        CmnGetSystemSettings().SetNamedString(QStringLiteral("updateinfoaddress"), QString());
        QString question;
        bool stillOpen = false;
        CmnSetMessageBoxAnswerer([&](QMessageBox &box) {
            question = box.text();
            return box.button(QMessageBox::Yes);
        });
        session.host.refreshes.clear();
        session.Run([&](CPreferencesDialog &dialog) {
            resetAllButton(dialog)->click();
            stillOpen = dialog.isVisible();
            return int(QDialog::Rejected); // too late: Reset All has closed it
        });
        QCOMPARE(question, QStringLiteral("<p>This will reset all preferences to their default settings.</p>"
                                          "<p>Are you sure about that?</p>"));
        QVERIFY(!stillOpen);
        CCmnSystemSettings factoryCmn;
        factoryCmn.namedStrings = CmnGetSystemSettings().namedStrings;
        QCOMPARE(storedDifferences(storedPreferences(factorySettings(), factoryCmn, CSystemSettings()), session.Live()),
                 QStringList());
        const CProgramSettings &live = session.host.settings;
        const CRefsStyles &citations = live.sourceCitationStyles;
        QCOMPARE(QList<int>({citations.kindRecordLevel, citations.kindFieldLevel, citations.kindFootnoteLevel}),
                 QList<int>({2, 2, 2}));
        QVERIFY(!citations.embedIndirectRecords);
        QVERIFY(citations.embedIndirectRecordLinks);
        QCOMPARE(citations.footnoteNumbering, int(CRefsStyles::ROMANLOWER));
        QCOMPARE(live.multimediaLinkStyles.footnoteNumbering, int(CRefsStyles::ALPHABETICLOWER));
        QCOMPARE(GetSystemSettings()->persistTags, 2);
        QCOMPARE(live.mainMenuItems.size(), 22);
        for (int i = 0; i < 22; ++i)
            QVERIFY(*MainMenuItemOf(live.mainMenuItems.at(i)) == *MainMenuItemOf(live.defaultMainMenuItems.at(i)));
        QCOMPARE(CmnGetSystemSettings().DontAskAgainResult(7), 0);
        // What no tab shows is kept: the update check stays off.
        QVERIFY(CmnGetSystemSettings().namedStrings.contains(QStringLiteral("updateinfoaddress")));
        QCOMPARE(session.host.refreshes, QList<bool>{false});
        QCOMPARE(session.host.document->Settings().citationRefsStyles.footnoteNumbering, int(CRefsStyles::ROMANLOWER));
    }

    void resetAllAnsweredNo()
    {
        Session session;
        giveDistinctValues(session);
        const Stored before = session.Live();
        CmnSetMessageBoxAnswerer([](QMessageBox &box) { return box.button(QMessageBox::No); });
        bool stillOpen = false;
        QStringList shownNumbering;
        session.Run([&](CPreferencesDialog &dialog) {
            resetAllButton(dialog)->click();
            stillOpen = dialog.isVisible() && !dialog.m_resetDone;
            // The current copies are still the caller's.
            shownNumbering << QString::number(dialog.m_citationStyles.footnoteNumbering);
            return int(QDialog::Accepted);
        });
        QVERIFY(stillOpen);
        QCOMPARE(shownNumbering, QStringList{QString::number(CRefsStyles::ARABIC)});
        QCOMPARE(storedDifferences(before, session.Live()), QStringList());
    }

    // "Reset "Don't Ask Again" Prompts" then OK forgets the remembered
    // answers; then Cancel keeps them.
    void resetPromptsTakesEffectOnOkOnly_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void resetPromptsTakesEffectOnOkOnly()
    {
        QFETCH(bool, ok);
        Session session;
        CmnGetSystemSettings().SetDontAskAgainResult(7, QMessageBox::Yes);
        CmnGetSystemSettings().SetDontAskAgainResult(9, QMessageBox::No);
        CmnSetMessageBoxAnswerer([](QMessageBox &box) { return box.button(QMessageBox::Ok); });
        session.Run([&](CPreferencesDialog &dialog) {
            bool clicked = false;
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text().remove('&') == QLatin1String("Reset \"Don't Ask Again\" Prompts")) {
                    button->click();
                    clicked = true;
                }
            }
            return int(clicked && ok ? QDialog::Accepted : QDialog::Rejected);
        });
        QCOMPARE(CmnGetSystemSettings().rememberedAnswers.isEmpty(), ok);
    }

    // Without a document the changes are taken all the same; nothing is
    // applied or refreshed.
    void worksWithoutDocument()
    {
        Session session(false);
        session.Run([](CPreferencesDialog &dialog) {
            dialog.m_miscStyles.surnameCaseConversion = 0; // too early: the element holds its own copy
            return int(QDialog::Accepted);
        });
        QCOMPARE(session.host.settings.miscStyles.surnameCaseConversion, 2);
        session.Run([](CPreferencesDialog &dialog) {
            auto *panel = qobject_cast<CMiscStylesPanel *>(stackPanelOf(dialog.Pages().at(1).first)->PanelAtRow(0));
            panel->CaseComboBoxes().at(1)->setCurrentIndex(0);
            return int(QDialog::Accepted);
        });
        QCOMPARE(session.host.settings.miscStyles.surnameCaseConversion, 0);
        QCOMPARE(session.host.applies, 0);
        QVERIFY(session.host.refreshes.isEmpty());
    }

    // Ticking "Enable LDS specific features" enables the LDS rows of the
    // next dialog, not of this one.
    void ldsSwitchReachesTheNextDialog()
    {
        Session session;
        const auto ldsRowsEnabled = [](CPreferencesDialog &dialog) {
            QList<bool> enabled;
            auto *recordTabs = qobject_cast<CRecordTabsPanel *>(
                qobject_cast<CCmnPanelTab *>(dialog.Pages().at(2).first)->Panel());
            enabled << recordTabs->CheckBoxes().at(5)->isEnabled();
            for (int row = 0; row < 2; ++row) {
                auto *chron = qobject_cast<CChronSettingsPanelBase *>(
                    stackPanelOf(dialog.Pages().at(4).first)->PanelAtRow(row));
                enabled << std::all_of(chron->LineEdits().cbegin(), chron->LineEdits().cend(),
                                       [](QWidget *edit) { return edit->isEnabled(); });
            }
            return enabled;
        };
        QList<bool> first;
        session.Run([&](CPreferencesDialog &dialog) {
            first = ldsRowsEnabled(dialog);
            qobject_cast<CMiscSettingsTab *>(dialog.Pages().at(3).first)->LdsCheckBox()->click();
            return int(QDialog::Accepted);
        });
        QCOMPARE(first, QList<bool>({false, false, false}));
        QVERIFY(session.host.settings.miscSettings.enableLdsSpecifics);
        QVERIFY(session.host.document->Settings().miscSettings.enableLdsSpecifics);
        QList<bool> next;
        session.Run([&](CPreferencesDialog &dialog) {
            next = ldsRowsEnabled(dialog);
            return int(QDialog::Rejected);
        });
        QCOMPARE(next, QList<bool>({true, true, true}));
    }
};

RM_TEST(TestPreferencesCommand);
#include "tst_preferencescommand.moc"
