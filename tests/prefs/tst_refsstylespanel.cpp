/*
 * Checks the panel that edits a CRefsStyles record for one of three kinds: notes, multimedia or
 * citations. Layout tests build the panel on a bare widget and describe its grid and lists.
 * Editing tests go through runPanel, which opens the panel on a record, applies a callback, and
 * gives the stored fields before and after, so that each check is a list of exact differences. The
 * locale override, What's This table and custom colours are shared by the whole process, and
 * cleanup puts them back between tests.
 */
#include "tests/support/testsupport.h"

#include "tests/prefs/panelsupport.h"

#include "foundation/cmnlocale.h"
#include "prefs/refsstylespanel.h"

#include <QBoxLayout>

using namespace RmTest;

namespace {

// An unknown kind gets the Notes page, in line with the panel, which labels such a kind as notes.
QString pageOf(int kind)
{
    switch (kind) {
    case CRefsStyles::Multimedia:
        return QStringLiteral("CStylePreferencesTab_MultimediaPanel.html");
    case CRefsStyles::Citations:
        return QStringLiteral("CStylePreferencesTab_CitationsPanel.html");
    default:
        return QStringLiteral("CStylePreferencesTab_NotesPanel.html");
    }
}

CRefsStyles kindDefaults(int kind)
{
    CRefsStyles styles;
    styles.SetKindDefaults(kind);
    return styles;
}

using RefsRun = RecordRun;

// With no callback the dialog is accepted as it opened, which is how untouchedOkKeepsEveryField
// uses it. The same kind picks both the help page and the panel's wording.
RefsRun runPanel(int kind, const CRefsStyles &styles, const std::function<void(CRefsStylesPanel &)> &edit = {})
{
    return runRecordPanel<CRefsStylesPanel>(
        styles,
        [&](CRefsStyles *edited, QBoxLayout *layout) {
            return new CRefsStylesPanel(pageOf(kind), edited, kind, layout);
        },
        edit);
}

// With data, text and item data are joined by a slash, as in "1, 2, 3, .../ARABIC", so one list
// comparison covers both.
QStringList itemsOf(const QComboBox *combo, bool withData)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << (withData ? combo->itemText(i) + QLatin1Char('/') + combo->itemData(i).toString()
                           : combo->itemText(i));
    return items;
}

} // namespace

class TestRefsStylesPanel : public QObject
{
    Q_OBJECT

private slots:
    // Emptied before a test as well as after it, so the first test does not depend on colours left
    // by whatever ran earlier in the process.
    void init() { CmnNamedColors()->customItems.clear(); }
    void cleanup()
    {
        CmnSetDialogAnswerer();
        // Called without an argument this removes the override. gridRows and listItems set one and
        // leave its removal to this function.
        CmnSetSystemLocaleOverride();
        CmnWhatsThisTable().clear();
        CmnNamedColors()->customItems.clear();
    }

    // The labels take the kind's words; any kind the program does not know
    // reads as notes.
    void gridRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("notes") << 0 << "Notes" << "notes";
        QTest::newRow("multimedia") << 1 << "Multimedia" << "multimedia";
        QTest::newRow("citations") << 2 << "Citations" << "citations";
        QTest::newRow("unknown kind") << 7 << "Notes" << "notes";
    }
    void gridRows()
    {
        QFETCH(int, kind);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        // The override has to come before the panel is built, because the label is worded for the
        // locale at that time: "color" here, "colour" for the British locale in listItems.
        CmnSetSystemLocaleOverride(&american);
        useKeyNamingWhatsThisTexts(pageOf(kind));
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        CRefsStyles styles;
        auto *panel = new CRefsStylesPanel(pageOf(kind), &styles, kind, layout, &host);
        QCOMPARE(describeGrid(panel->Grid()),
                 QStringList({"0,0: 'Record level " + lower + ":'>KindRecordLevel", "0,1: combo{KindRecordLevel}",
                              "1,0: 'Field level " + lower + ":'>KindFieldLevel", "1,1: combo{KindFieldLevel}",
                              "2,0: '" + upper + " nested within footnotes:'>KindFootnoteLevel",
                              "2,1: combo{KindFootnoteLevel}",
                              "3,0: 'Footnote reference color:'>FootnoteRefTextColor",
                              "3,1: named{FootnoteRefTextColor}", "4,0: 'Footnote numbering:'>FootnoteNumbering",
                              "4,1: combo{FootnoteNumbering}",
                              "5,0+2: check'Embed indirect records'{EmbedIndirectRecords}",
                              "6,0+2: check'Embed indirect record links'{EmbedIndirectRecordLinks}"}));
        // Column 2 holds no control of its own and takes the spare width, so the labels and lists
        // are not pulled apart.
        QCOMPARE(panel->Grid()->columnStretch(2), 1);
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->stretch(1), 1);
        QCOMPARE(panel->MarkColorButton()->Flags(), 0);
        QVERIFY(panel->MarkColorButton()->DefaultText().isEmpty());
    }

    void listItems()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        CRefsStyles styles;
        // This panel is on the stack and declared after host, so it is destroyed first and leaves
        // host's children before host deletes them.
        CRefsStylesPanel panel(pageOf(0), &styles, 0, layout, &host);
        for (const QComboBox *combo :
             {panel.RecordLevelComboBox(), panel.FieldLevelComboBox(), panel.FootnoteLevelComboBox()}) {
            QCOMPARE(itemsOf(combo, false), QStringList({"Not Shown", "Show Embedded", "Show As Footnotes"}));
            // These rows carry no data, so the row number is the value stored: 0 for "Not Shown",
            // 1 for "Show Embedded", 2 for "Show As Footnotes".
            QVERIFY(!combo->itemData(0).isValid());
        }
        QScopedPointer<CCmnComboBox> numbering(CreateNumberingStyleComboBox(&host));
        // The cast gives both sides the type QObject *, since QCOMPARE wants two operands of one
        // type.
        QCOMPARE(numbering->parent(), static_cast<QObject *>(&host));
        QCOMPARE(itemsOf(numbering.data(), true),
                 QStringList({"1, 2, 3, .../ARABIC", "i, ii, iii, .../ROMANLOWER", "I, II, III, .../ROMANUPPER",
                              "a, b, c, .../ALPHABETICLOWER", "A, B, C, .../ALPHABETICUPPER"}));
        QCOMPARE(itemsOf(panel.NumberingComboBox(), true), itemsOf(numbering.data(), true));

        // Elsewhere than North America the mark colour is a colour.
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        // The first panel stays as built; the new locale shows in the panel created next.
        CmnSetSystemLocaleOverride(&british);
        CRefsStylesPanel local(pageOf(2), &styles, 2, layout, &host);
        auto *label = qobject_cast<QLabel *>(local.Grid()->itemAtPosition(3, 0)->widget());
        QCOMPARE(label->text(), QStringLiteral("Footnote reference colour:"));
    }

    // OK without a change gives back each kind's factory record, and one
    // whose lists hold values no row holds and whose colour is unset.
    void untouchedOkKeepsEveryField_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("odd");
        for (int kind : {0, 1, 2}) {
            QTest::addRow("kind %d", kind) << kind << false;
            QTest::addRow("kind %d, odd values", kind) << kind << true;
        }
    }
    void untouchedOkKeepsEveryField()
    {
        QFETCH(int, kind);
        QFETCH(bool, odd);
        CRefsStyles styles = kindDefaults(kind);
        // The loaded record replaces the kind's defaults altogether. 9 and 8 lie past the last
        // rows, 2 and 4, so the lists open with no selection. Writing the current index back
        // without a check would turn them into -1, which the comparison below would report.
        if (odd)
            styles = loadedRecord<CRefsStyles>({{"kindrecordlevel", 9},
                                                {"kindfieldlevel", -1},
                                                {"footnotenumbering", 8},
                                                {"footnotereftextcolor", ""},
                                                {"embedindirectrecords", false}});
        const RefsRun run = runPanel(kind, styles);
        QCOMPARE(run.result, int(QDialog::Accepted));
        if (odd)
            QCOMPARE(run.before.value("footnotereftextcolor"), QString());
        QCOMPARE(fieldDifferences(run.before, run.after), QStringList());
    }

    // Each value has to differ from the notes default of its field. If they were equal the edit
    // would change nothing, and the expected single difference would be missing.
    void eachControlEditsItsField_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("record level") << 0 << "kindrecordlevel" << "0";
        QTest::newRow("field level") << 1 << "kindfieldlevel" << "1";
        QTest::newRow("nested in footnotes") << 2 << "kindfootnotelevel" << "0";
        QTest::newRow("mark colour") << 3 << "footnotereftextcolor" << "#1234ab";
        QTest::newRow("numbering") << 4 << "footnotenumbering" << "4";
        QTest::newRow("embed records") << 5 << "embedindirectrecords" << "false";
        QTest::newRow("embed record links") << 6 << "embedindirectrecordlinks" << "false";
    }
    void eachControlEditsItsField()
    {
        QFETCH(int, control);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const RefsRun run = runPanel(0, kindDefaults(0), [&](CRefsStylesPanel &panel) {
            switch (control) {
            case 0:
                chooseText(panel.RecordLevelComboBox(), QStringLiteral("Not Shown"));
                break;
            case 1:
                chooseText(panel.FieldLevelComboBox(), QStringLiteral("Show Embedded"));
                break;
            case 2:
                chooseText(panel.FootnoteLevelComboBox(), QStringLiteral("Not Shown"));
                break;
            case 3:
                // The colour is stored as lower-case hex text, so 0x12, 0x34, 0xAB becomes
                // "#1234ab".
                pickColor(panel.MarkColorButton(), QColor(0x12, 0x34, 0xAB));
                break;
            case 4:
                // This is row 4 of the list. The field stores that number as "4", not the item
                // data "ALPHABETICUPPER".
                chooseText(panel.NumberingComboBox(), QStringLiteral("A, B, C, ..."));
                break;
            case 5:
                // A click toggles the box, and the expected "false" relies on the notes defaults
                // having it ticked. The same holds for the link box below.
                panel.EmbedRecordsCheckBox()->click();
                break;
            default:
                panel.EmbedRecordLinksCheckBox()->click();
                break;
            }
        });
        // The list must hold exactly this one entry, so a control that also changes a neighbouring
        // field fails. The old value is taken from the run, which keeps the defaults out of the
        // table.
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({key + ": " + run.before.value(key) + " -> " + value}));
    }

    // A display kind no row holds stays until the user picks a row.
    void unknownDisplayKindReplacedByAPick()
    {
        CRefsStyles styles = kindDefaults(0);
        styles.kindFieldLevel = 9;
        const RefsRun run = runPanel(0, styles, [](CRefsStylesPanel &panel) {
            // A failed check here returns from the lambda alone, before the pick. The test then
            // continues with the record unedited, and the failure has already been recorded.
            QCOMPARE(panel.FieldLevelComboBox()->currentIndex(), -1);
            chooseText(panel.FieldLevelComboBox(), QStringLiteral("Show As Footnotes"));
        });
        // The pick is row 2, so the stored 9 becomes 2 and no other field moves.
        QCOMPARE(fieldDifferences(run.before, run.after), QStringList({"kindfieldlevel: 9 -> 2"}));
    }
};

RM_TEST(TestRefsStylesPanel);
#include "tst_refsstylespanel.moc"
