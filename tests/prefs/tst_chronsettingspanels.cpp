/*
 * These tests run the two chronology settings panels, one for individuals and one for families,
 * against a settings record and check which fields change. Most tests go through runKind(), which
 * loads a record, runs the panel over it and returns the field values before and after; the layout
 * and enabling tests build a ChronHost and look at the widgets directly. Both routes read a shared
 * LDS flag at the moment the panel is constructed, so a test has to set it first. listKeys() ties
 * each text box index to its record key, and cleanup() puts the shared state back between rows.
 */
#include "tests/support/testsupport.h"

#include "tests/prefs/panelsupport.h"

#include "prefs/chronsettingspanels.h"

#include <QBoxLayout>

using namespace RmTest;

namespace {

const QString kIndiPage = QStringLiteral("CStylePreferencesTab_IndiChronSettingsPanel.html");
const QString kFamPage = QStringLiteral("CStylePreferencesTab_FamChronSettingsPanel.html");

using Edit = std::function<void(CChronSettingsPanelBase &)>;

using ChronRun = RecordRun;

// Whether the settings being edited have LDS features on, as the dialog
// hands it to the panels it builds.
bool s_ldsSpecifics = false;

// Takes effect only for panels built afterwards, because the flag is handed to the panel's
// constructor.
void SetLdsSpecificsEnabled(bool on)
{
    s_ldsSpecifics = on;
}

// Panel comes first so that callers name only the panel class and Record is deduced from the
// argument. The record is taken by value, which leaves the caller's own copy alone.
template <class Panel, class Record>
ChronRun runChron(const QString &page, Record record, const Edit &edit)
{
    // The factory lambda reads the LDS flag when the panel is built, not when runChron() is
    // entered.
    return runRecordPanel<Panel>(
        record, [&](Record *edited, QBoxLayout *layout) { return new Panel(page, edited, s_ldsSpecifics, layout); },
        [&](Panel &panel) {
            // Calling an empty std::function throws, and runs that only press OK pass none, so the
            // edit is tested first.
            if (edit)
                edit(panel);
        });
}

// Any kind other than "indi" is treated as the family panel. With the defaults, nothing is edited
// and the record is loaded from an empty map, which the tests use as the factory state.
ChronRun runKind(const QString &kind, const Edit &edit = {}, const QMap<QString, QVariant> &stored = {})
{
    if (kind == QLatin1String("indi"))
        return runChron<CIndiChronSettingsPanel>(kIndiPage, loadedRecord<CIndiChronSettings>(stored), edit);
    return runChron<CFamChronSettingsPanel>(kFamPage, loadedRecord<CFamChronSettings>(stored), edit);
}

// The record's keys in the order of the panel's text boxes.
QStringList listKeys(const QString &kind)
{
    // Index i here must name the field edited by LineEdits().at(i), as the tests pair the two by
    // position. The individual panel puts the child lists before the spouse lists.
    if (kind == QLatin1String("indi"))
        return {"includeseventsfromfamiliesasachild",
                "includeseventsfromfamiliesasaspouse",
                "includeschildevents",
                "includeschildattributes",
                "includeschildldsindividualordinances",
                "includesspouseevents",
                "includesspouseattributes",
                "includesspouseldsindividualordinances"};
    // The family panel has six boxes instead of eight and starts with the spouse lists, so index 0
    // means a different field than on the individual panel.
    return {"includesspouseevents", "includesspouseattributes", "includesspouseldsindividualordinances",
            "includeschildevents",  "includeschildattributes",  "includeschildldsindividualordinances"};
}

// A panel of the kind ("indi", "fam") on a plain widget, as the settings
// stack shows it.
struct ChronHost
{
    // Members are initialised in the order they are declared, so the widget exists before the
    // layout is installed on it, and both records exist by the time the body passes their
    // addresses on.
    explicit ChronHost(const QString &kind) : layout(new QVBoxLayout(&widget))
    {
        if (kind == QLatin1String("indi"))
            panel = new CIndiChronSettingsPanel(kIndiPage, &indi, s_ldsSpecifics, layout, &widget);
        else
            panel = new CFamChronSettingsPanel(kFamPage, &fam, s_ldsSpecifics, layout, &widget);
    }
    // Has to stay ahead of the layout pointer, whose initialiser uses this widget's address. The
    // widget also owns that layout.
    QWidget widget;
    QVBoxLayout *layout;
    CIndiChronSettings indi;
    CFamChronSettings fam;
    // A base class pointer lets one test body handle both kinds. It points at the panel over
    // either indi or fam, and the other record stays unused.
    CChronSettingsPanelBase *panel = nullptr;
};

// Both panels, with LDS features off and on.
void kindsAndLdsSwitch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("lds");
    // Gives four rows, from "indi, LDS off" to "fam, LDS on".
    for (const char *kind : {"indi", "fam"}) {
        QTest::addRow("%s, LDS off", kind) << kind << false;
        QTest::addRow("%s, LDS on", kind) << kind << true;
    }
}

} // namespace

class TestChronSettingsPanels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row as well as after each plain test, so no row inherits
    // the answerer, flag or help texts of the one before.
    void cleanup()
    {
        CmnSetDialogAnswerer();
        // Off is also the starting value, so a test that never sets the flag, such as gridRows(),
        // builds its panel with LDS features off.
        SetLdsSpecificsEnabled(false);
        CmnWhatsThisTable().clear();
    }

    void gridRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("trailingStretch");
        // The spacer and the note are shared because rows 1 and 2 of the grid are the same on both
        // panels.
        const QString spacer = QStringLiteral("2,0+2: ' '");
        const QString note =
            QStringLiteral("1,0+2: 'Each box should be a comma-separated list of GEDCOM event names.'");
        // Eight label and box pairs fill rows 3 to 18, with each label directly above its box, and
        // the check box follows in row 19. The order of the boxes has to agree with
        // listKeys("indi"). The check box text ends in a colon here but not on the family panel.
        QTest::newRow("indi")
            << "indi"
            << QStringList{"0,0+2: 'Select the GEDCOM events and attributes you want to have "
                           "displayed on the Individual Chronology tab.'",
                           note,
                           spacer,
                           "3,0: 'Events from families (as child):'>IncludesEventsFromFamiliesAsAChild",
                           "4,0: edit{IncludesEventsFromFamiliesAsAChild}",
                           "5,0: 'Events from families (as spouse):'>IncludesEventsFromFamiliesAsASpouse",
                           "6,0: edit{IncludesEventsFromFamiliesAsASpouse}",
                           "7,0: 'Child events:'>IncludesChildEvents",
                           "8,0: edit{IncludesChildEvents}",
                           "9,0: 'Child attributes:'>IncludesChildAttributes",
                           "10,0: edit{IncludesChildAttributes}",
                           "11,0: 'Child LDS ordinances:'>IncludesChildLdsIndividualOrdinances",
                           "12,0: edit{IncludesChildLdsIndividualOrdinances}",
                           "13,0: 'Spouse events:'>IncludesSpouseEvents",
                           "14,0: edit{IncludesSpouseEvents}",
                           "15,0: 'Spouse attributes:'>IncludesSpouseAttributes",
                           "16,0: edit{IncludesSpouseAttributes}",
                           "17,0: 'Spouse LDS ordinances:'>IncludesSpouseLdsIndividualOrdinances",
                           "18,0: edit{IncludesSpouseLdsIndividualOrdinances}",
                           "19,0+2: check'Always include names of children (even when no child "
                           "events are included):'{IncludesChildren}"}
            << false;
        // Six pairs fill rows 3 to 14, spouse lists first, so the check box lands in row 15. This
        // panel also expects a stretch after its grid.
        QTest::newRow("fam") << "fam"
                             << QStringList{"0,0+2: 'Select the GEDCOM events and attributes you want to have "
                                            "displayed on the Family Chronology tab.'",
                                            note,
                                            spacer,
                                            "3,0: 'Spouse events:'>IncludesSpouseEvents",
                                            "4,0: edit{IncludesSpouseEvents}",
                                            "5,0: 'Spouse attributes:'>IncludesSpouseAttributes",
                                            "6,0: edit{IncludesSpouseAttributes}",
                                            "7,0: 'Spouse LDS ordinances:'>IncludesSpouseLdsIndividualOrdinances",
                                            "8,0: edit{IncludesSpouseLdsIndividualOrdinances}",
                                            "9,0: 'Child events:'>IncludesChildEvents",
                                            "10,0: edit{IncludesChildEvents}",
                                            "11,0: 'Child attributes:'>IncludesChildAttributes",
                                            "12,0: edit{IncludesChildAttributes}",
                                            "13,0: 'Child LDS ordinances:'>IncludesChildLdsIndividualOrdinances",
                                            "14,0: edit{IncludesChildLdsIndividualOrdinances}",
                                            "15,0+2: check'Always include names of children (even when no child "
                                            "events are included)'{IncludesChildren}"}
                             << true;
    }
    void gridRows()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, rows);
        QFETCH(bool, trailingStretch);
        // Done before the host builds its panel, since the expected rows identify the controls by
        // key names such as IncludesChildEvents.
        useKeyNamingWhatsThisTexts(kind == QLatin1String("indi") ? kIndiPage : kFamPage);
        ChronHost host(kind);
        CChronSettingsPanelBase *panel = host.panel;
        QVBoxLayout *layout = host.layout;
        QCOMPARE(describeGrid(panel->Grid()), rows);
        // A stretch counts as a layout item, so the family panel gives 2 (grid and stretch) and
        // the individual panel gives 1.
        QCOMPARE(layout->count(), trailingStretch ? 2 : 1);
        QCOMPARE(layout->itemAt(0)->layout(), static_cast<QLayout *>(panel->Grid()));
    }

    void untouchedOkKeepsEveryField_data() { kindsAndLdsSwitch_data(); }
    void untouchedOkKeepsEveryField()
    {
        QFETCH(QString, kind);
        QFETCH(bool, lds);
        // Must come before runKind(), which constructs the panel with the flag's current value.
        SetLdsSpecificsEnabled(lds);
        const ChronRun factory = runKind(kind);
        QCOMPARE(factory.result, int(QDialog::Accepted));
        QCOMPARE(fieldDifferences(factory.before, factory.after), QStringList());

        // Emptied lists stay empty, odd tags stay as they are.
        QMap<QString, QVariant> stored;
        // The LDS lists get an unknown tag, "XYZ", and the other lists become empty, so the run
        // covers both text that might be tidied up and text that might be refilled with defaults.
        for (const QString &key : listKeys(kind))
            stored.insert(key, key.contains(QLatin1String("lds")) ? QStringLiteral("BAPL, XYZ") : QString());
        stored.insert(QStringLiteral("includeschildren"), false);
        const ChronRun odd = runKind(kind, {}, stored);
        // Shows that the stored values really reached the record. Without it, the comparison below
        // would also pass if loading had ignored them all.
        QCOMPARE(odd.before.value(QStringLiteral("includeschildren")), QStringLiteral("false"));
        QCOMPARE(fieldDifferences(odd.before, odd.after), QStringList());
    }

    // Only the LDS rows are greyed while LDS features are off, and they
    // still pass their lists through.
    void ldsRowsFollowTheSwitch_data() { kindsAndLdsSwitch_data(); }
    void ldsRowsFollowTheSwitch()
    {
        QFETCH(QString, kind);
        QFETCH(bool, lds);
        SetLdsSpecificsEnabled(lds);
        ChronHost host(kind);
        CChronSettingsPanelBase *panel = host.panel;
        const QStringList keys = listKeys(kind);
        QStringList disabled;
        for (int i = 0; i < keys.size(); ++i) {
            // Relies on the boxes coming in the order of listKeys(); a box moved on the panel has
            // to move in that list too.
            QLineEdit *box = panel->LineEdits().at(i);
            if (!box->isEnabled())
                disabled << keys.at(i);
            // The label above the box goes with it.
            int index = panel->Grid()->indexOf(box);
            // getItemPosition() returns its results through these pointers. The first box sits in
            // row 4, so row - 1 below is never negative.
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            panel->Grid()->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            // A box in row 4 has its label in row 3, column 0. An empty cell there would give a
            // null item, so this depends on the layout that gridRows() checks.
            QWidget *label = panel->Grid()->itemAtPosition(row - 1, 0)->widget();
            QCOMPARE(label->isEnabled(), box->isEnabled());
        }
        // filter() matches substrings and keeps the order, so the expected list has the two LDS
        // keys in box order.
        QCOMPARE(disabled, lds ? QStringList() : keys.filter(QStringLiteral("lds")));
        // Pins the number as well, because the comparison above would still hold if listKeys()
        // lost its LDS keys and no box were disabled.
        QCOMPARE(disabled.size(), lds ? 0 : 2);
        QVERIFY(panel->ChildrenCheckBox()->isEnabled());

        // Greyed or not, the stored lists come back as they were.
        const ChronRun run = runKind(kind, {}, {{keys.filter(QStringLiteral("lds")).first(), "BAPL,ENDL"}});
        // The stored "BAPL,ENDL" has no blank after the comma, so this also fails if the panel
        // reformats a list nobody touched.
        QCOMPARE(fieldDifferences(run.before, run.after), QStringList());
    }

    // One control changed: its own field takes the new value.
    void eachControlEditsItsField_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("box"); // -1: the check box
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each kind gets one row per text box, one for the check box and one for emptying the
        // first box: ten rows for "indi" and eight for "fam".
        for (const char *kind : {"indi", "fam"}) {
            const QStringList keys = listKeys(kind);
            for (int i = 0; i < keys.size(); ++i)
                QTest::addRow("%s %s", kind, qPrintable(keys.at(i))) << kind << i << keys.at(i) << "BIRT, DEAT";
            // The click toggles, so expecting "false" relies on the box being ticked in the
            // factory record.
            QTest::addRow("%s includeschildren", kind) << kind << -1 << "includeschildren"
                                                       << "false";
            QTest::addRow("%s emptied", kind) << kind << 0 << keys.first() << "";
        }
    }
    void eachControlEditsItsField()
    {
        QFETCH(QString, kind);
        QFETCH(int, box);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // With the flag off the LDS boxes would be disabled, and this test types into them too.
        SetLdsSpecificsEnabled(true);
        const ChronRun run = runKind(kind, [&](CChronSettingsPanelBase &panel) {
            if (box < 0)
                panel.ChildrenCheckBox()->click();
            else if (value.isEmpty())
                panel.LineEdits().at(box)->clear();
            else
                // Blanks at the ends go, those after the commas stay.
                typeText(panel.LineEdits().at(box), QStringLiteral("  ") + value + QStringLiteral(" "));
        });
        // The list must hold exactly one entry, so a control that also changes a second field
        // fails here. For the check box the entry is "includeschildren: true -> false".
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({key + ": " + run.before.value(key) + " -> " + value}));
    }
};

// The moc include that follows supplies the meta-object code for a Q_OBJECT class declared in a
// .cpp file; Qt Test finds the private slots through it.
RM_TEST(TestChronSettingsPanels);
#include "tst_chronsettingspanels.moc"
