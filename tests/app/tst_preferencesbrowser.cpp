// File > Preferences... as a new user meets it: the real main window over
// the test's settings folder shows a page of the built-in sample in its web
// view; one change on one tab or element, then what the page shows at once
// and after a restart. Cancel changes nothing, then or after.
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"
#include "tests/app/preferencessupport.h"
#include "tests/prefs/panelsupport.h"

#include "app/mainmenuitempanel.h"
#include "app/recordtabspanel.h"
#include "app/rtmmain.h"
#include "app/tagcommands.h"
#include "pages/gedpageaddress.h"
#include "prefs/miscsettingstab.h"
#include "prefs/systemsettingstab.h"

#include <QTemporaryDir>

#include <memory>

using namespace RmTest;

namespace {

// Drives a real main window through single preference changes and asks the rendered page whether
// they show. A table of named cases supplies the page, the edit made inside the dialog and a
// yes-or-no check; the session opens the window, answers the dialog and plays a restart by
// storing, dropping to defaults and loading again. The check has to fail before the edit, then
// agree with the button pressed, both at once and after the restart. System settings are global,
// so they are saved before and put back after every test. With I5 and pedigree, the page name
// becomes REC_bid_I5_tab_pedigree_.
QUrl recordPage(const QString &id, const QString &tab = QString())
{
    QString page = QStringLiteral("REC_bid_") + id + QLatin1Char('_');
    if (!tab.isEmpty())
        page += QStringLiteral("tab_") + tab + QLatin1Char('_');
    return QUrl(ScreenPageUrl(page));
}

// A window (restarted at will) on a page of the sample or of a copy of a
// fixture in a folder of its own.
class Session
{
public:
    // An empty fixture leaves path empty, which Open() takes as the sign to use the sample.
    explicit Session(const QString &fixture)
    {
        if (!fixture.isEmpty()) {
            path = folder.filePath(QStringLiteral("family.ged"));
            QFile::copy(dataPath(fixture), path);
            // QFile::copy carries the source's permissions over, so a copy of a read-only fixture
            // would be read-only too.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    // The window goes first, while the temporary folder holding its file still exists; the folder
    // is deleted with the members afterwards.
    ~Session() { window.reset(); }

    // Three loads follow one another: the new window's own, the opened file's and the requested
    // page's. Each is waited for before the next starts, so that a late finish is not taken for
    // that of the following load. Any failure gives false.
    bool Open(const QUrl &page)
    {
        window = std::make_unique<CMainWindow>();
        if (!WaitForLoad(window->WebView()))
            return false;
        const bool opened = path.isEmpty() ? window->OpenFile(SamplePath(), 1) : window->OpenFile(path, 0);
        return opened && WaitForLoad(window->WebView()) && LoadAndWait(window->WebView(), page);
    }
    // The program's store at its end, a new process's load at its start.
    bool Restart(const QUrl &page)
    {
        window->StoreSettings();
        RtmSerializeStartupGroups(true);
        window.reset();
        // The globals outlive the window. Without this return to defaults the changed values would
        // still be in memory, and the page would look right even if nothing had been stored.
        CmnSetSystemSettings(CCmnSystemSettings());
        SetSystemSettings(CSystemSettings());
        RtmSerializeStartupGroups(false);
        return Open(page);
    }
    // File > Preferences...: the edit, then OK or Cancel; after OK the page
    // on display is shown again.
    bool Preferences(const std::function<void(CPreferencesDialog &)> &edit, bool ok)
    {
        // The spy has to exist before the action is triggered, because the reload may finish
        // before trigger() returns.
        QSignalSpy finished(window->WebView(), &QWebView::loadFinished);
        // The dialog is answered while trigger() runs. The answerer refers to this call's
        // arguments, so it is removed straight after.
        CmnSetDialogAnswerer([&](QDialog &dialog) {
            edit(static_cast<CPreferencesDialog &>(dialog));
            return int(ok ? QDialog::Accepted : QDialog::Rejected);
        });
        window->PreferencesAction()->trigger();
        CmnSetDialogAnswerer();
        // After Cancel a reload counts as failure, but only one finished by now is noticed; there
        // is no further wait.
        if (!ok)
            return finished.isEmpty();
        // wait() looks only for a new signal, so one already caught is checked first. No reload
        // within 30 seconds gives false.
        return !finished.isEmpty() || finished.wait(30000);
    }
    QString Html() const { return PageHtml(window->WebView()); }
    QString Text() const { return PageText(window->WebView()); }

    QTemporaryDir folder;
    QString path;
    std::unique_ptr<CMainWindow> window;
};

// Finds an element by the exact text of its list row, so a case does not depend on row order. The
// tab at that index must hold a stack panel; an unknown name gives nullptr.
CCmnPanel *elementPanel(CPreferencesDialog &dialog, int tab, const QString &name)
{
    CCmnStackPanel *stack = stackPanelOf(dialog.Pages().at(tab).first);
    for (int row = 0; row < stack->ListWidget()->count(); ++row) {
        if (stack->ListWidget()->item(row)->text() == name)
            return stack->PanelAtRow(row);
    }
    return nullptr;
}

// Looks on tab 1 only. The result is null if the name is missing or the element is of another
// class, and the edits use it unchecked, so name and class must both fit.
template <class Panel>
Panel *styleElement(CPreferencesDialog &dialog, const QString &name)
{
    return qobject_cast<Panel *>(elementPanel(dialog, 1, name));
}

// One change a user makes, the page it shows on, and whether that page
// shows it.
struct Case
{
    QString fixture;
    QUrl page;
    std::function<void(CPreferencesDialog &)> edit;
    // Runs three times per test row, so it must leave the session as it found it, even when it
    // acts on the window.
    std::function<bool(Session &)> shows;
};

// The key serves as row name and as lookup key. The table is built afresh on each call, and its
// functions capture nothing, so a copied case can outlive it.
QMap<QString, Case> cases()
{
    const QUrl person = recordPage(QStringLiteral("I3"));
    QMap<QString, Case> all;
    all.insert("surnames unchanged",
               {QString(), person,
                [](CPreferencesDialog &d) {
                    chooseText(styleElement<CMiscStylesPanel>(d, "General")->CaseComboBoxes().at(1), "None");
                },
                [](Session &s) {
                    // The capitalised form must also be gone; finding the unchanged one alone
                    // would not rule out a page that mixes both.
                    return s.Text().contains("Ambrose Kestrel b.") && s.Text().contains("Thomas Kestrel")
                           && !s.Text().contains("Thomas KESTREL");
                }});
    all.insert("notes mark red",
               {QString(), person,
                [](CPreferencesDialog &d) {
                    styleElement<CRefsStylesPanel>(d, "Notes")->MarkColorButton()->SetColor(QColor(Qt::red));
                },
                [](Session &s) { return s.Html().contains("*.c-fj-n a { font-weight: bold; color: #ff0000; }"); }});
    all.insert("colour scheme Slate",
               {QString(), person,
                [](CPreferencesDialog &d) {
                    chooseText(styleElement<CCmnColorSchemePanel>(d, "Color Scheme")->StyleComboBox(), "Slate");
                },
                [](Session &s) { return s.Html().contains("tab_bkgd-SLATE.gif"); }});
    all.insert("normal link colour",
               {QString(), person,
                [](CPreferencesDialog &d) {
                    styleElement<CMiscColorsPanel>(d, "Link Colors")->ColorButtons().at(0)->SetColor(QColor("#2e8b57"));
                },
                [](Session &s) { return s.Html().contains("a:link { color: #2e8b57;"); }});
    all.insert("pedigree male box background",
               {QString(), recordPage(QStringLiteral("I5"), QStringLiteral("pedigree")),
                [](CPreferencesDialog &d) {
                    // The check searches the whole HTML for this colour, so it must be one the
                    // page does not use beforehand.
                    styleElement<CPedChartSettingsPanel>(d, "Pedigree Charts")
                        ->m_maleBoxes.m_backgroundColorButton->SetColor(QColor("#d2b48c"));
                },
                [](Session &s) { return s.Html().contains("#d2b48c"); }});
    all.insert("chronology without family events",
               {QString(), recordPage(QStringLiteral("I3"), QStringLiteral("chronology")),
                [](CPreferencesDialog &d) {
                    auto *panel = qobject_cast<CIndiChronSettingsPanel *>(elementPanel(d, 4, "Individual Chronology"));
                    panel->LineEdits().at(1)->clear();
                },
                [](Session &s) {
                    // The child event must remain, which tells a dropped kind of event from a
                    // chronology that is empty or did not load.
                    return s.Text().contains("Child Event As Father") && !s.Text().contains("Family Event As Spouse");
                }});
    all.insert("names with year of birth",
               {QString(), person,
                [](CPreferencesDialog &d) {
                    auto *misc = qobject_cast<CMiscSettingsTab *>(d.Pages().at(3).first);
                    misc->RecordNamesLifeSpanComboBox()->setCurrentIndex(3);
                },
                [](Session &s) {
                    // The year must be the last word before a line end: "Ambrose KESTREL (1694)"
                    // matches, while "(1694-1760)" does not, because the second year's digits are
                    // word characters.
                    return s.Text().contains(QRegularExpression(QStringLiteral("\\nAmbrose KESTREL\\W+1694\\W*\\n")));
                }});
    all.insert("no Gallery tab",
               {QString(), person,
                [](CPreferencesDialog &d) {
                    auto *tab = qobject_cast<CCmnPanelTab *>(d.Pages().at(2).first);
                    qobject_cast<CRecordTabsPanel *>(tab->Panel())->CheckBoxes().at(6)->setChecked(false);
                },
                [](Session &s) { return !s.Html().contains("tab_gallery_"); }});
    all.insert("home-page entry disabled",
               {QString(), QUrl(ScreenPageUrl(QStringLiteral("index"))),
                [](CPreferencesDialog &d) {
                    auto *item = qobject_cast<CMainMenuItemPanel *>(elementPanel(d, 0, "Marriage Place Index"));
                    item->EnabledCheckBox()->setChecked(false);
                },
                [](Session &s) {
                    // The birth place entry must still be listed, so a blank page cannot pass for
                    // a disabled entry.
                    return s.Text().contains("Index of Birth Place Names")
                           && !s.Text().contains("Index of Marriage Place Names");
                }});
    all.insert("tags stored nowhere",
               {QStringLiteral("app/tagging.ged"), recordPage(QStringLiteral("I1")),
                [](CPreferencesDialog &d) {
                    chooseText(qobject_cast<CSystemSettingsTab *>(d.Pages().at(5).first)->PersistTagsComboBox(), "None");
                },
                [](Session &s) {
                    // Nothing on the page tells where tags are stored, so this check tags the
                    // record and looks for the sidecar file. A leftover file is removed first, as
                    // it would count as written.
                    const QString sidecar = TagsSidecarPath(s.path);
                    QFile::remove(sidecar);
                    s.window->TagAction()->trigger();
                    WaitForLoad(s.window->WebView());
                    // Read before untagging, so that only the effect of tagging is judged.
                    // Untagging and the second removal then restore the starting state for the
                    // next check.
                    const bool written = QFile::exists(sidecar);
                    s.window->UntagAction()->trigger();
                    WaitForLoad(s.window->WebView());
                    QFile::remove(sidecar);
                    return !written;
                }});
    return all;
}

} // namespace

class TestPreferencesBrowser : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageBoxRecorder> m_boxes;
    CCmnSystemSettings m_savedCmn;
    CSystemSettings m_savedSystem;

private slots:
    // The settings are saved only after the reset, so the copies hold the state each test starts
    // from. The message box recorder is in place before any window is opened.
    void init()
    {
        ResetProgramState();
        m_savedCmn = CmnGetSystemSettings();
        m_savedSystem = *GetSystemSettings();
        m_boxes = std::make_unique<MessageBoxRecorder>();
    }
    void cleanup()
    {
        m_boxes.reset();
        CmnSetSystemSettings(m_savedCmn);
        SetSystemSettings(m_savedSystem);
        ResetProgramState();
    }

    // Gives two rows per case, one ending in OK and one in Cancel, so every edit is also tried as
    // one that must leave no trace.
    void changeShowsAtOnceAndAfterRestart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        for (const QString &name : cases().keys()) {
            QTest::newRow(qPrintable(name + " OK")) << name << true;
            QTest::newRow(qPrintable(name + " Cancel")) << name << false;
        }
    }
    void changeShowsAtOnceAndAfterRestart()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        const Case change = cases().value(name);
        Session session(change.fixture);
        QVERIFY(session.Open(change.page));
        // Without this, a check that is true from the start would pass the OK row without the edit
        // having done anything.
        QVERIFY2(!change.shows(session), "shown before the change");
        QVERIFY(session.Preferences(change.edit, ok));
        // The reload after OK has to return to the same address, not to a start page.
        QCOMPARE(session.window->WebView()->url(), change.page);
        // For OK the check goes from false to true and stays true after the restart; for Cancel it
        // is false all three times.
        QCOMPARE(change.shows(session), ok);
        QVERIFY(session.Restart(change.page));
        QCOMPARE(change.shows(session), ok);
        QVERIFY(m_boxes->boxes.isEmpty());
    }

    // Ticking "Enable LDS specific features" enables the LDS rows of the
    // next dialog.
    void ldsRowsFollowTheSwitch()
    {
        // Braces are needed: with round brackets the line would declare a function instead of a
        // session.
        Session session{QString()};
        QVERIFY(session.Open(recordPage(QStringLiteral("I3"))));
        QVERIFY(session.Preferences(
            [](CPreferencesDialog &d) { qobject_cast<CMiscSettingsTab *>(d.Pages().at(3).first)->LdsCheckBox()->click(); },
            true));
        // Starts as false, so the test fails if the second dialog never appears.
        bool enabled = false;
        // This dialog only serves to read the state of the rows, hence Cancel.
        session.Preferences(
            [&](CPreferencesDialog &d) {
                auto *panel = qobject_cast<CIndiChronSettingsPanel *>(elementPanel(d, 4, "Individual Chronology"));
                enabled = std::all_of(panel->LineEdits().cbegin(), panel->LineEdits().cend(),
                                      [](QWidget *edit) { return edit->isEnabled(); });
            },
            false);
        QVERIFY(enabled);
    }
};

RM_TEST(TestPreferencesBrowser);
#include "tst_preferencesbrowser.moc"
