/*
 * Runs the system settings tab inside a small preferences dialog and checks its labels, help
 * texts, both choices and the button that resets remembered prompts. Values travel from the global
 * record into the dialog's copy, from there into the controls, and back the same way when the
 * dialog is accepted. The tests change the global record before creating the dialog, because the
 * copy is taken in its constructor. Answerers stand in for the user.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnwhatsthis.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnsystemsettingstab.h"
#include "ui/cmnwidgethelpers.h"

#include <QGridLayout>

namespace {

// The preferences as the program runs them: the tab edits a copy, which goes
// back into the global record only on OK.
class Preferences : public CCmnOptionsDialog
{
public:
    Preferences() : copy(CmnGetSystemSettings())
    {
        // The tab gets the address of copy, so this object must stay where it is for as long as
        // the tab is used.
        tab = new CCmnSystemSettingsTab(&copy);
        AddTab(tab, QStringLiteral("System"));
    }
    // Assigns into the existing copy, which keeps the tab's pointer to it valid.
    void ResetToDefaults() override { copy = CCmnSystemSettings(); }

    // The global record is replaced only after an accepted Exec; any other result leaves it alone,
    // whatever was done to the copy.
    int Run()
    {
        const int result = Exec();
        if (result == QDialog::Accepted)
            CmnSetSystemSettings(copy);
        return result;
    }

    CCmnSystemSettings copy;
    CCmnSystemSettingsTab *tab;
};

} // namespace

class TestSystemSettingsTab : public QObject
{
    Q_OBJECT

    CCmnSystemSettings m_saved;
    QStringList m_messages;

private slots:
    // The global record outlives a single test, so it is saved here and put back in cleanup().
    void init()
    {
        m_saved = CmnGetSystemSettings();
        m_messages.clear();
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_messages << box.text();
            return box.button(QMessageBox::Ok);
        });
    }
    void cleanup()
    {
        CmnSetSystemSettings(m_saved);
        CmnSetMessageBoxAnswerer();
        CmnSetDialogAnswerer();
        CmnWhatsThisTable().clear();
    }

    void rowsAndHelpTexts()
    {
        // Loads the table itself instead of inserting entries, so a control without a text in it
        // fails the check below.
        CmnLoadWhatsThisTable();
        Preferences preferences;
        Qt::WindowFlags flags;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            flags = shown.windowFlags();
            return int(QDialog::Rejected);
        });
        preferences.Run();
        CCmnSystemSettingsTab *tab = preferences.tab;
        QCOMPARE(tab->m_helpPageName, QStringLiteral("CCmnSystemSettingsTab.html"));
        const QList<QWidget *> controls{tab->DateFormatComboBox(), tab->UnitComboBox(),
                                        tab->ResetMessagePromptsButton()};
        for (QWidget *control : controls)
            QVERIFY2(!control->whatsThis().isEmpty(), qPrintable(control->metaObject()->className()));
        QVERIFY(flags.testFlag(Qt::WindowContextHelpButtonHint));

        // Each label names its box, and the labels and the button carry mnemonics.
        QStringList labels;
        // Each label needs a mnemonic, but only those with a buddy enter the comparison. The
        // ampersand is removed from a copy of the text, so the test does not fix which letter is
        // used.
        for (QLabel *label : tab->findChildren<QLabel *>()) {
            if (label->buddy())
                labels << label->text().remove(QLatin1Char('&')) + QStringLiteral(" -> ") +
                              label->buddy()->metaObject()->className();
            QVERIFY(label->text().contains(QLatin1Char('&')));
        }
        // Sorted so that the order in which findChildren returns the labels does not matter.
        labels.sort();
        QCOMPARE(labels, QStringList({"Date format: -> CCmnComboBox", "Measurement units: -> CCmnComboBox"}));
        QCOMPARE(tab->ResetMessagePromptsButton()->text().remove(QLatin1Char('&')),
                 QStringLiteral("Reset \"Don't Ask Again\" Prompts"));
    }

    void transfersBothChoices_data()
    {
        QTest::addColumn<QString>("storedFormat");
        QTest::addColumn<int>("storedUnits");
        QTest::addColumn<int>("pickFormatRow"); // -1: untouched
        QTest::addColumn<int>("pickUnitsRow");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("units");
        QTest::newRow("untouched") << "[[dd/]mm/]yyyy" << 2 << -1 << -1 << "[[dd/]mm/]yyyy" << 2;
        QTest::newRow("both changed") << "[[dd/]mm/]yyyy" << 2 << 0 << 0 << "[mm/[dd/]]yyyy" << 0;
        // Neither value is offered by the boxes. Accepting the dialog untouched must still leave
        // "[[yyyy]]" and 7 in the record instead of replacing them with a listed choice.
        QTest::newRow("unknown values stay") << "[[yyyy]]" << 7 << -1 << -1 << "[[yyyy]]" << 7;
    }
    void transfersBothChoices()
    {
        QFETCH(QString, storedFormat);
        QFETCH(int, storedUnits);
        QFETCH(int, pickFormatRow);
        QFETCH(int, pickUnitsRow);
        CmnGetSystemSettings().inputDateFormat = storedFormat;
        CmnGetSystemSettings().measurementUnits = storedUnits;
        Preferences preferences;
        QString shownFormat;
        // No row stores -2, so the comparison would show it if the answerer had not run.
        int shownUnits = -2;
        CmnSetDialogAnswerer([&](QDialog &) {
            CCmnComboBox *formats = preferences.tab->DateFormatComboBox();
            CCmnComboBox *units = preferences.tab->UnitComboBox();
            shownFormat = formats->currentData().toString();
            shownUnits = units->currentData().toInt();
            if (pickFormatRow >= 0)
                formats->setCurrentIndex(pickFormatRow);
            if (pickUnitsRow >= 0)
                units->setCurrentIndex(pickUnitsRow);
            return int(QDialog::Accepted);
        });
        QCOMPARE(preferences.Run(), int(QDialog::Accepted));
        // Limits the check of the displayed values to the untouched row with known values. For 7
        // units, only the stored result is checked.
        if (pickFormatRow < 0 && storedUnits <= 2) {
            QCOMPARE(shownFormat, storedFormat);
            QCOMPARE(shownUnits, storedUnits);
        }
        QTEST(CmnGetSystemSettings().inputDateFormat, "format");
        QTEST(CmnGetSystemSettings().measurementUnits, "units");
    }

    void resetPromptsTouchesTheCopyOnly_data()
    {
        QTest::addColumn<int>("close");
        QTest::addColumn<int>("remembered"); // the global answer of prompt 103 afterwards
        // Both rows click the button, which empties the copy at once. After Cancel the global
        // answer is still Ok; after OK the emptied copy replaces it, and prompt 103 reads 0,
        // meaning no remembered answer.
        QTest::newRow("Cancel keeps the answers") << int(QDialog::Rejected) << int(QMessageBox::Ok);
        QTest::newRow("OK forgets them") << int(QDialog::Accepted) << 0;
    }
    void resetPromptsTouchesTheCopyOnly()
    {
        QFETCH(int, close);
        CmnGetSystemSettings().SetDontAskAgainResult(103, QMessageBox::Ok);
        Preferences preferences;
        bool globalKeptWhileOpen = false;
        CmnSetDialogAnswerer([&](QDialog &) {
            preferences.tab->ResetMessagePromptsButton()->click();
            // Read after the click but before the dialog closes, to show that the button alone
            // does not reach the global record.
            globalKeptWhileOpen = CmnGetSystemSettings().DontAskAgainResult(103) == QMessageBox::Ok;
            return close;
        });
        preferences.Run();
        QVERIFY(globalKeptWhileOpen);
        QVERIFY(preferences.copy.rememberedAnswers.isEmpty());
        QCOMPARE(m_messages,
                 QStringList({"The \"Don't Ask Again\" preferences will now be reset to their defaults."}));
        QTEST(CmnGetSystemSettings().DontAskAgainResult(103), "remembered");
    }
};

RM_TEST(TestSystemSettingsTab);
#include "tst_systemsettingstab.moc"
