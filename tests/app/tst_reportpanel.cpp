/*
 * Checks the report panel by moving a report through it: a Load transfer fills the widgets, the
 * test changes or reads them, and a Store transfer writes them back to the same report for
 * comparison. Most tests build a PanelHost over a local report, and what needs the filled type and
 * numbering lists has to come after a Load. The later tests reach the panel through CReportDialog,
 * where a callback stands in for the user, and through CReportStackElt, which makes the panel
 * itself. Tests with a matching _data slot run once for each of its rows.
 */
#include "tests/support/testsupport.h"

#include "tests/app/mainwindowsupport.h"

#include "app/reportpanel.h"
#include "foundation/cmnwhatsthis.h"
#include "ui/cmndialog.h"
#include "ui/cmntransfer.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace RmTest;

namespace {

// A panel on a plain widget, as the stack dialog lays it out.
struct PanelHost
{
    // The report is held by pointer and a Store writes into it, so it has to outlive the host; the
    // tests declare it first.
    explicit PanelHost(CReport *report, bool lds = false)
        : layout(new QVBoxLayout(&widget)),
          panel(QStringLiteral("CReportDialog.html"), report, lds, layout, &widget)
    {
    }
    // Declared before the layout and the panel because members are built in this order and both of
    // those take its address. Destruction runs backwards, so the panel goes while the widget and
    // layout it was given still exist.
    QWidget widget;
    QVBoxLayout *layout;
    CReportPanel panel;
};

// Makes a new context for each pass, so nothing carries over from a Load to the Store after it.
// The result is the panel's own verdict, and callers wrap it in QVERIFY.
bool transfer(CReportPanel &panel, int direction)
{
    CCmnTransferContext context(direction);
    return panel.Transfer(context);
}

// Reads the entries by index, so comparing with a list checks their order as well as their texts.
// An empty combo box gives an empty list.
QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The type is a plain int so that data rows can pass their numbers straight in.
CReport withSubject(int type)
{
    CReport report;
    report.id = QStringLiteral("I7");
    report.subjectName = QStringLiteral("Ada Quill");
    report.type = type;
    return report;
}

// Every field away from its factory value, in range for the panel's widgets.
CReport unusualReport()
{
    // Store overwrites the report it was loaded from. A field that Load skipped would come back as
    // whatever its widget held at first, and a value away from the factory one lets that show.
    CReport r = withSubject(CReport::AncestorsWithChildren);
    r.title = QStringLiteral("Quill line");
    // With the automatic title on, Load would replace "Quill line" by a title made from the type,
    // and the report could not come back unchanged.
    r.autoTitle = false;
    r.includeOnMenu = false;
    r.ordering = CReport::OrderByBirthDateReverse;
    r.ancestorNumbering = CReport::AncestorNumberingSimple;
    r.descendantNumbering = CReport::DescendantNumberingDeVilliersPama;
    r.otherNumbering = CReport::OtherNumberingSimple;
    r.generations = 17;
    r.narrativeKind = CReport::NarrativeAll;
    r.narrativeIncludesSpouseInfo = false;
    r.narrativeIncludesParentInfo = false;
    r.narrativeIncludesEvents = false;
    r.narrativeIncludesChildSummary = false;
    r.narrativeIncludesFamilyRecordLinks = true;
    r.narrativeIncludesIndividualRecordLinks = true;
    r.singleParagraphNarrative = true;
    r.includeThumbnail = false;
    // The width box keeps one decimal, so it cannot hold 12.25 itself; the round trip has to bring
    // back the second decimal all the same.
    r.thumbnailWidth = 12.25;
    r.includesChronology = true;
    r.includesEvents = true;
    r.includesAttributes = true;
    r.includeLdsOrdinances = true;
    r.includeFamilyAsAChildChart = true;
    r.includeFamiliesAsASpouseCharts = true;
    r.includePedigreeChart = true;
    r.includeDescendantChart = true;
    r.includeDetails = true;
    r.footnotesKind = CReport::FootnotesNone;
    return r;
}

} // namespace

class TestReportPanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test slot, and around each row of a
    // slot with data. The cleanup also runs when a failed check has made the test return early.
    void init() { ResetProgramState(); }
    void cleanup() { ResetProgramState(); }

    // The rows of the grid: each label before its field and the buddy of it;
    // the fixed lists as offered.
    void layoutAndLists()
    {
        // No transfer happens in this test: it looks only at what the constructor sets up.
        CReport report;
        PanelHost host(&report);
        CReportPanel &panel = host.panel;
        // Before the first load the type list holds only its placeholder.
        QCOMPARE(panel.TypeComboBox()->count(), 1);
        QVERIFY(panel.TypeComboBox()->itemText(0).startsWith(QStringLiteral("All Individuals BLAH")));
        QCOMPARE(panel.NumberingComboBox()->count(), 0);

        // A nested layout of another class, or a widget in its place, gives null here, so a
        // changed nesting stops at the QVERIFY and not at a later use.
        auto *outer = qobject_cast<QVBoxLayout *>(host.layout->itemAt(0)->layout());
        QVERIFY(outer);
        auto *grid = qobject_cast<QGridLayout *>(outer->itemAt(0)->layout());
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 8);
        const QStringList labels{"Type:",       "Numbering style:", "Ordering:",       "Generations:",
                                 "Title:",      "Narrative:",       "Other elements:", "Footnotes:"};
        // Entry n belongs to label n above. Rows 5 and 6, "Narrative:" and "Other elements:", are
        // expected to have no buddy. A new row in the panel means changing the row count and both
        // lists together.
        QWidget *const buddies[] = {panel.TypeComboBox(),  panel.NumberingComboBox(), panel.OrderingComboBox(),
                                    panel.GenerationsSpinBox(), panel.TitleLineEdit(), nullptr, nullptr,
                                    panel.FootnotesComboBox()};
        for (int row = 0; row < labels.size(); ++row) {
            auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
            QVERIFY(label);
            QCOMPARE(label->text(), labels.at(row));
            QCOMPARE(label->buddy(), buddies[row]);
        }
        QCOMPARE(panel.GenerationsLabel()->text(), QStringLiteral("Generations:"));
        QCOMPARE(panel.GenerationsSpinBox()->minimum(), 1);
        QCOMPARE(panel.GenerationsSpinBox()->maximum(), 99);
        QCOMPARE(panel.TitleLineEdit()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

        // The order counts, not just the texts: other tests choose entries of the ordering and
        // narrative lists by using CReport's enum values as indexes.
        QCOMPARE(items(panel.OrderingComboBox()),
                 QStringList({"Automatic", "By name", "By date of birth", "By date of birth (reverse)"}));
        QCOMPARE(items(panel.NarrativeKindComboBox()), QStringList({"None", "Compact", "Normal", "All"}));
        QCOMPARE(items(panel.FootnotesComboBox()),
                 QStringList({"None", "Separate Footnotes For Each Individual",
                              "Combined Footnotes For All Individuals"}));
        // Positions matter here too. narrativeRule() takes index 0 (the chronology table) and
        // index 8 (the details table) to stand for the ordinary elements, and whatsThisKeys()
        // takes the last one.
        QStringList elements;
        for (const CCmnCheckBox *box : panel.ElementCheckBoxes())
            elements << box->text();
        QCOMPARE(elements, QStringList({"Chronology table", "Includes events table", "Attributes table",
                                        "LDS ordinances table", "Family chart (as a child)",
                                        "Family charts (as a spouse)", "Pedigree chart", "Descendant chart",
                                        "Details table"}));
        // QCOMPARE allows for rounding when it compares doubles, so fractions such as 0.1 can be
        // checked directly.
        QCOMPARE(panel.ThumbnailWidthSpinBox()->minimum(), 0.1);
        QCOMPARE(panel.ThumbnailWidthSpinBox()->maximum(), 100.0);
        QCOMPARE(panel.ThumbnailWidthSpinBox()->singleStep(), 0.1);
        QCOMPARE(panel.ThumbnailWidthSpinBox()->decimals(), 1);
        QCOMPARE(panel.ThumbnailWidthSpinBox()->suffix(), QStringLiteral("em"));
    }

    // Each widget shows the text of its own key; "Image, width" keeps the
    // elements' text while the table has none of its own for it.
    void whatsThisKeys()
    {
        // Whatever an earlier test left in the table: only these texts.
        QHash<QString, QString> &table = CmnWhatsThisTable();
        // This has to be a copy, since the reference above is the program's own table and the next
        // line empties it.
        const QHash<QString, QString> saved = table;
        table.clear();
        const QStringList keys{"Type", "Numbering", "Ordering", "Gens", "IncludeOnMenu", "Title", "NarrativeKind",
                               "NarrativeIncludesSpouseInfo", "NarrativeIncludesParentInfo",
                               "NarrativeSinglePara", "NarrativeIncludesEvents", "NarrativeIncludesChildSummary",
                               "NarrativeIncludesFamilyRecordLinks", "NarrativeIncludesIndividualRecordLinks",
                               "OtherElements", "FootnotesKind"};
        // The part before the colon is the page name that PanelHost gives its panel. The key
        // "Gens", for instance, is entered as "CReportDialog.html:Gens" with the text
        // "help-for-Gens". The table must be filled before the panel is built below.
        for (const QString &key : keys)
            table.insert(QStringLiteral("CReportDialog.html:") + key, QStringLiteral("help-for-") + key);

        CReport report;
        PanelHost host(&report);
        CReportPanel &panel = host.panel;
        // Several widgets share a key: the automatic title box uses that of the title, and the
        // image, width, LDS and last element boxes all use "OtherElements".
        const QList<QPair<QWidget *, QString>> expected{
            {panel.TypeComboBox(), "Type"},
            {panel.NumberingComboBox(), "Numbering"},
            {panel.OrderingComboBox(), "Ordering"},
            {panel.GenerationsSpinBox(), "Gens"},
            {panel.IncludeOnMenuCheckBox(), "IncludeOnMenu"},
            {panel.TitleLineEdit(), "Title"},
            {panel.AutoTitleCheckBox(), "Title"},
            {panel.NarrativeKindComboBox(), "NarrativeKind"},
            {panel.IncludeSpousesCheckBox(), "NarrativeIncludesSpouseInfo"},
            {panel.IncludeParentsCheckBox(), "NarrativeIncludesParentInfo"},
            {panel.SingleParagraphCheckBox(), "NarrativeSinglePara"},
            {panel.IncludeEventsCheckBox(), "NarrativeIncludesEvents"},
            {panel.IncludeChildSummaryCheckBox(), "NarrativeIncludesChildSummary"},
            {panel.FamilyRecordLinksCheckBox(), "NarrativeIncludesFamilyRecordLinks"},
            {panel.IndividualRecordLinksCheckBox(), "NarrativeIncludesIndividualRecordLinks"},
            {panel.IncludeThumbnailCheckBox(), "OtherElements"},
            {panel.ThumbnailWidthSpinBox(), "OtherElements"},
            {panel.LdsOrdinancesCheckBox(), "OtherElements"},
            {panel.ElementCheckBoxes().last(), "OtherElements"},
            {panel.FootnotesComboBox(), "FootnotesKind"},
        };
        // The widgets already carry their texts by now, so the table can be put back before the
        // checks. A failing QVERIFY2 returns from the test at once and would skip a restore placed
        // after the loop.
        table = saved;
        for (const auto &entry : expected) {
            // The key must be followed by a tag or by the end of the text. "help-for-Title</p>"
            // passes for "Title", while a longer key that merely begins with "Title" would not.
            QVERIFY2(entry.first->whatsThis().contains(QStringLiteral("help-for-") + entry.second + QLatin1Char('<'))
                         || entry.first->whatsThis().endsWith(QStringLiteral("help-for-") + entry.second),
                     qPrintable(entry.second + QStringLiteral(": ") + entry.first->whatsThis()));
        }
        QVERIFY(panel.HasWhatsThis());
    }

    // The types a report can have depend on whether it has a subject; a
    // type that needs one falls back to "All Individuals" without it.
    void typeList_data()
    {
        QTest::addColumn<bool>("subject");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<int>("shownType");
        QTest::addColumn<bool>("generationsEnabled");
        // The numbers are report types and list indexes at once: 0 all, 1 tagged, 2 ancestors, 3
        // ancestors with children, 4 descendants. Generations are enabled only for the shown types
        // 2 to 4.
        QTest::newRow("no subject, all") << false << 0 << 0 << false;
        QTest::newRow("no subject, tagged") << false << 1 << 1 << false;
        QTest::newRow("no subject, ancestors") << false << 2 << 0 << false;
        QTest::newRow("no subject, with children") << false << 3 << 0 << false;
        QTest::newRow("no subject, descendants") << false << 4 << 0 << false;
        QTest::newRow("subject, tagged") << true << 1 << 1 << false;
        QTest::newRow("subject, ancestors") << true << 2 << 2 << true;
        QTest::newRow("subject, with children") << true << 3 << 3 << true;
        QTest::newRow("subject, descendants") << true << 4 << 4 << true;
    }
    void typeList()
    {
        QFETCH(bool, subject);
        QFETCH(int, storedType);
        QFETCH(int, shownType);
        QFETCH(bool, generationsEnabled);
        CReport report = withSubject(storedType);
        // Only the id is cleared and the name stays, so it is the id that decides whether the
        // report has a subject.
        if (!subject)
            report.id.clear();
        PanelHost host(&report);
        QVERIFY(transfer(host.panel, CCmnTransferContext::Load));

        QStringList expected{"All Individuals", "All Tagged Individuals"};
        if (subject)
            expected << "Ancestors of Ada Quill" << "Ancestors of Ada Quill (with children)"
                     << "Descendants of Ada Quill";
        QCOMPARE(items(host.panel.TypeComboBox()), expected);
        QCOMPARE(host.panel.TypeComboBox()->currentIndex(), shownType);
        QCOMPARE(host.panel.GenerationsSpinBox()->isEnabled(), generationsEnabled);
        QCOMPARE(host.panel.GenerationsLabel()->isEnabled(), generationsEnabled);

        // Store writes the type that is shown, so a fallback becomes permanent: a report of type 3
        // without a subject shows index 0 and is stored as type 0.
        QVERIFY(transfer(host.panel, CCmnTransferContext::Store));
        QCOMPARE(report.type, shownType);
    }

    // The numbering list follows the type's group, and each group's choice
    // comes back after a visit to another group.
    void numberingRememberedPerGroup()
    {
        // Each of the three groups has its own numbering field in the report. They start with
        // different styles, so a mix-up between groups can be seen.
        CReport report = withSubject(CReport::Descendants);
        report.descendantNumbering = CReport::DescendantNumberingHenry;
        report.ancestorNumbering = CReport::AncestorNumberingAhnentafel;
        report.otherNumbering = CReport::OtherNumberingNone;
        PanelHost host(&report);
        CReportPanel &panel = host.panel;
        QVERIFY(transfer(panel, CCmnTransferContext::Load));
        QCOMPARE(items(panel.NumberingComboBox()),
                 QStringList({"None", "Simple", "Register", "Record", "Henry", "Modified Henry", "D'Aboville",
                              "De Villiers/Pama"}));
        QCOMPARE(panel.NumberingComboBox()->currentText(), QStringLiteral("Henry"));

        // Changing the index is enough: the panel refills the numbering list during this call,
        // with the type's enum value serving as the index.
        panel.TypeComboBox()->setCurrentIndex(CReport::Ancestors);
        QCOMPARE(items(panel.NumberingComboBox()), QStringList({"None", "Simple", "Ahnentafel"}));
        QCOMPARE(panel.NumberingComboBox()->currentText(), QStringLiteral("Ahnentafel"));
        // Replaces the loaded Ahnentafel with Simple, so the later checks concern a choice made in
        // the panel and not the one in the report.
        panel.NumberingComboBox()->setCurrentIndex(CReport::AncestorNumberingSimple);

        panel.TypeComboBox()->setCurrentIndex(CReport::AllTaggedIndividuals);
        QCOMPARE(items(panel.NumberingComboBox()), QStringList({"None", "Simple"}));
        QVERIFY(!panel.GenerationsSpinBox()->isEnabled());
        panel.NumberingComboBox()->setCurrentIndex(CReport::OtherNumberingSimple);

        // Within the ancestors group the list keeps its choice.
        panel.TypeComboBox()->setCurrentIndex(CReport::AncestorsWithChildren);
        QCOMPARE(panel.NumberingComboBox()->currentText(), QStringLiteral("Simple"));
        QVERIFY(panel.GenerationsSpinBox()->isEnabled());
        panel.TypeComboBox()->setCurrentIndex(CReport::Descendants);
        QCOMPARE(panel.NumberingComboBox()->currentText(), QStringLiteral("Henry"));

        // All three choices are written, though only the descendants' list is on show. The
        // ancestors' style goes from Ahnentafel to Simple, the other one from None to Simple, and
        // Henry stays.
        QVERIFY(transfer(panel, CCmnTransferContext::Store));
        QCOMPARE(report.type, int(CReport::Descendants));
        QCOMPARE(report.descendantNumbering, int(CReport::DescendantNumberingHenry));
        QCOMPARE(report.ancestorNumbering, int(CReport::AncestorNumberingSimple));
        QCOMPARE(report.otherNumbering, int(CReport::OtherNumberingSimple));
    }

    // With "Auto title" the title follows the type, on load too; without
    // it the title is the user's.
    void autoTitle()
    {
        CReport report = withSubject(CReport::Descendants);
        report.title = QStringLiteral("Stored title");
        report.autoTitle = true;
        PanelHost host(&report);
        CReportPanel &panel = host.panel;
        QVERIFY(transfer(panel, CCmnTransferContext::Load));
        // The automatic title wins over the stored one as soon as the report is loaded.
        QCOMPARE(panel.TitleLineEdit()->text(), QStringLiteral("Descendants of Ada Quill"));
        QVERIFY(!panel.TitleLineEdit()->isEnabled());

        panel.TypeComboBox()->setCurrentIndex(CReport::AncestorsWithChildren);
        // The title leaves out the "(with children)" that the entry in the type list carries, so
        // it cannot simply be copied from the list's text.
        QCOMPARE(panel.TitleLineEdit()->text(), QStringLiteral("Ancestors of Ada Quill"));
        panel.TypeComboBox()->setCurrentIndex(CReport::AllTaggedIndividuals);
        QCOMPARE(panel.TitleLineEdit()->text(), QStringLiteral("All Tagged Individuals"));

        panel.AutoTitleCheckBox()->setChecked(false);
        QVERIFY(panel.TitleLineEdit()->isEnabled());
        // The blanks stay in the edit, even through the type change below, and are trimmed only
        // when Store writes the title.
        panel.TitleLineEdit()->setText(QStringLiteral("  Mine  "));
        panel.TypeComboBox()->setCurrentIndex(CReport::AllIndividuals);
        QCOMPARE(panel.TitleLineEdit()->text(), QStringLiteral("  Mine  "));

        QVERIFY(transfer(panel, CCmnTransferContext::Store));
        QCOMPARE(report.title, QStringLiteral("Mine"));
        QVERIFY(!report.autoTitle);
    }

    // Which narrative options and elements a style offers.
    void narrativeRule_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("lds");
        // Spouses, parents, events, child summary, family links, individual
        // links, single paragraph; image, width, other elements, LDS table.
        QTest::addColumn<QString>("enabled");
        // The compiler joins the two literals into one string of eleven digits, 1 for enabled:
        // seven narrative options, then four for the elements. "1000110" for the compact style
        // therefore enables spouses and the two kinds of record links. The last digit needs both
        // the LDS switch and a style that offers elements, so it is 0 for compact even with the
        // switch on.
        QTest::newRow("none") << 0 << true << "0000000" "1111";
        QTest::newRow("compact") << 1 << true << "1000110" "0000";
        QTest::newRow("normal") << 2 << true << "1111111" "1111";
        QTest::newRow("all") << 3 << true << "0000111" "1111";
        QTest::newRow("none, no LDS") << 0 << false << "0000000" "1110";
        QTest::newRow("compact, no LDS") << 1 << false << "1000110" "0000";
        QTest::newRow("normal, no LDS") << 2 << false << "1111111" "1110";
        QTest::newRow("all, no LDS") << 3 << false << "0000111" "1110";
    }
    void narrativeRule()
    {
        QFETCH(int, kind);
        QFETCH(bool, lds);
        QFETCH(QString, enabled);

        // Gives one digit for each widget in the column's order, but twelve in all, because the
        // other elements are represented by two boxes.
        const auto states = [](const CReportPanel &panel) {
            const QList<const QWidget *> widgets{
                panel.IncludeSpousesCheckBox(),      panel.IncludeParentsCheckBox(),
                panel.IncludeEventsCheckBox(),       panel.IncludeChildSummaryCheckBox(),
                panel.FamilyRecordLinksCheckBox(),   panel.IndividualRecordLinksCheckBox(),
                panel.SingleParagraphCheckBox(),     panel.IncludeThumbnailCheckBox(),
                panel.ThumbnailWidthSpinBox(),       panel.ElementCheckBoxes().at(0),
                panel.ElementCheckBoxes().at(8),     panel.LdsOrdinancesCheckBox()};
            QString text;
            for (const QWidget *widget : widgets)
                text += widget->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            return text;
        };
        // Both ends of the element list stand for the other elements.
        QString picked = enabled;
        // Doubles the digit at index 9 so that the string matches the twelve widgets, and the LDS
        // digit moves from index 10 to 11. "1111111" "1110" becomes "1111111" "11110".
        picked.insert(10, enabled.at(9));
        // Loading applies the width rule last: with "Image, width" checked
        // the width box is enabled whatever the style.
        QString loadedState = picked;
        // Index 8 is the width box. Only the compact rows change by this: their "100011000000"
        // becomes "100011001000".
        loadedState[8] = QLatin1Char('1');

        CReport report = withSubject(CReport::Ancestors);
        report.narrativeKind = kind;
        // Both reports have the image box checked, so the two ways of reaching a style differ only
        // in which rule ran last.
        report.includeThumbnail = true;
        PanelHost loaded(&report, lds);
        QVERIFY(transfer(loaded.panel, CCmnTransferContext::Load));
        QCOMPARE(states(loaded.panel), loadedState);

        CReport other = withSubject(CReport::Ancestors);
        // The starting style has to differ from the one under test, because setting a combo box to
        // its current index signals no change and the rule would not run. Normal is therefore
        // reached from compact, and the other styles from normal.
        other.narrativeKind = kind == CReport::NarrativeNormal ? CReport::NarrativeCompact : CReport::NarrativeNormal;
        other.includeThumbnail = true;
        PanelHost chosen(&other, lds);
        QVERIFY(transfer(chosen.panel, CCmnTransferContext::Load));
        chosen.panel.NarrativeKindComboBox()->setCurrentIndex(kind);
        // Here the style rule has the last word, so compact disables the width box even though
        // "Image, width" is checked.
        QCOMPARE(states(chosen.panel), picked);
    }

    // The width box follows "Image, width", but a style change enables it
    // with the other elements whatever that box says, until the box changes
    // again or the panel is loaded again.
    void widthRule()
    {
        CReport report = withSubject(CReport::Ancestors);
        // The image is off but the style offers elements, so a disabled width box can only be due
        // to the image box.
        report.includeThumbnail = false;
        report.narrativeKind = CReport::NarrativeNormal;
        PanelHost host(&report);
        CReportPanel &panel = host.panel;
        QVERIFY(transfer(panel, CCmnTransferContext::Load));
        QVERIFY(panel.IncludeThumbnailCheckBox()->isEnabled());
        QVERIFY(!panel.ThumbnailWidthSpinBox()->isEnabled());

        panel.IncludeThumbnailCheckBox()->setChecked(true);
        QVERIFY(panel.ThumbnailWidthSpinBox()->isEnabled());
        panel.IncludeThumbnailCheckBox()->setChecked(false);
        QVERIFY(!panel.ThumbnailWidthSpinBox()->isEnabled());

        // The style change enables the width box without checking the image box, which is why the
        // two are looked at separately.
        panel.NarrativeKindComboBox()->setCurrentIndex(CReport::NarrativeAll);
        QVERIFY(!panel.IncludeThumbnailCheckBox()->isChecked());
        QVERIFY(panel.ThumbnailWidthSpinBox()->isEnabled());

        // The box is already unchecked, and unchecking it again would signal nothing. It has to be
        // checked first for the second call to count as a change.
        panel.IncludeThumbnailCheckBox()->setChecked(true);
        panel.IncludeThumbnailCheckBox()->setChecked(false);
        QVERIFY(!panel.ThumbnailWidthSpinBox()->isEnabled());

        panel.NarrativeKindComboBox()->setCurrentIndex(CReport::NarrativeNone);
        QVERIFY(panel.ThumbnailWidthSpinBox()->isEnabled());
        // Nothing has been stored, so the report still has the image off, and loading it applies
        // the width rule after the style rule.
        QVERIFY(transfer(panel, CCmnTransferContext::Load));
        QVERIFY(!panel.ThumbnailWidthSpinBox()->isEnabled());
    }

    // Loading a report and pressing OK gives back the same report, a width
    // finer than the box shows included.
    void loadAndOkChangesNothing_data()
    {
        QTest::addColumn<int>("type");
        // One type from each numbering group. The casts are needed because the column was declared
        // as int and Qt Test expects each value to have exactly its column's type.
        QTest::newRow("ancestors with children") << int(CReport::AncestorsWithChildren);
        QTest::newRow("descendants") << int(CReport::Descendants);
        QTest::newRow("tagged") << int(CReport::AllTaggedIndividuals);
    }
    void loadAndOkChangesNothing()
    {
        QFETCH(int, type);
        CReport report = unusualReport();
        report.type = type;
        // A copy is needed because Store writes into the loaded report itself.
        const CReport original = report;
        PanelHost host(&report, true);
        QVERIFY(transfer(host.panel, CCmnTransferContext::Load));
        QVERIFY(transfer(host.panel, CCmnTransferContext::Store));
        // Checked apart from the whole report because a failure here prints both widths, while the
        // comparison below only says that something differs.
        QCOMPARE(report.thumbnailWidth, 12.25);
        QVERIFY(report == original);
    }

    // An empty title (blanks count as empty) is refused while "Auto title"
    // is off, with the framework's message, and the dialog stays open.
    void emptyTitleRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("autoTitle");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        // For the refused rows the last column is a filler: the stored title is compared only when
        // the dialog accepts.
        QTest::newRow("empty") << QString() << false << false << QString();
        QTest::newRow("blanks") << QStringLiteral("   ") << false << false << QString();
        QTest::newRow("padded") << QStringLiteral("  Quill line ") << false << true << QStringLiteral("Quill line");
        // The blanks are not typed in this row, because the edit is disabled while the automatic
        // title is on. The title made from the type is what gets stored.
        QTest::newRow("auto") << QStringLiteral("   ") << true << true << QStringLiteral("Ancestors of Ada Quill");
    }
    void emptyTitleRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, autoTitle);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        // Has to exist before the dialog runs, since a refusal is recognised by the message box
        // recorded here.
        MessageBoxRecorder boxes;
        CReportDialog dialog(false);
        dialog.m_report = withSubject(CReport::Ancestors);
        dialog.m_report.title = QStringLiteral("Before");
        // Starting with the automatic title on makes unchecking it in the callback a real change,
        // which enables the edit.
        dialog.m_report.autoTitle = true;
        QString windowTitle;
        // Takes the user's place while the dialog is shown, and its return value is the button
        // pressed. The cast relies on the shown dialog being the one run below.
        CmnSetDialogAnswerer([&](QDialog &shown) {
            windowTitle = shown.windowTitle();
            CReportPanel *panel = static_cast<CReportDialog &>(shown).ReportPanel();
            panel->AutoTitleCheckBox()->setChecked(autoTitle);
            // The edit takes typing only while the title is the user's.
            if (panel->TitleLineEdit()->isEnabled())
                panel->TitleLineEdit()->setText(typed);
            return int(QDialog::Accepted);
        });
        // The callback answers Accepted in every row, so a different result means that the dialog
        // turned the answer down.
        const int result = dialog.Exec();
        QCOMPARE(windowTitle, QStringLiteral("Rootmere"));
        QCOMPARE(result == QDialog::Accepted, accepted);
        if (accepted) {
            QVERIFY(boxes.boxes.isEmpty());
            QCOMPARE(dialog.m_report.title, stored);
        } else {
            QCOMPARE(boxes.boxes.size(), 1);
            QVERIFY2(boxes.boxes.first().text.contains(QStringLiteral("The 'Title' box must be filled in")),
                     qPrintable(boxes.boxes.first().text));
        }
    }

    // The dialog hosts its panel over its own report, with help, and hands
    // the LDS switch it was given to the panel.
    void dialog_data()
    {
        QTest::addColumn<bool>("lds");
        QTest::newRow("LDS off") << false;
        QTest::newRow("LDS on") << true;
    }
    void dialog()
    {
        QFETCH(bool, lds);
        CReportDialog dialog(lds);
        QVERIFY(dialog.ReportPanel());
        QCOMPARE(dialog.ReportPanel()->m_helpPageName, QStringLiteral("CReportDialog.html"));
        QVERIFY(dialog.m_report == CReport());
        bool cancelled = false;
        // Starts as the opposite of the expected value, so the check after the run fails if the
        // callback was not called.
        bool ldsOffered = !lds;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            auto &reportDialog = static_cast<CReportDialog &>(shown);
            ldsOffered = reportDialog.ReportPanel()->LdsOrdinancesCheckBox()->isEnabled();
            // Picks an ordering other than the default, so that a change leaking through the
            // cancel would show in the report.
            reportDialog.ReportPanel()->OrderingComboBox()->setCurrentIndex(CReport::OrderByName);
            cancelled = true;
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Rejected));
        QVERIFY(cancelled);
        QCOMPARE(ldsOffered, lds);
        // Cancel leaves the report as it was.
        QCOMPARE(dialog.m_report.ordering, int(CReport::OrderAutomatic));
    }

    // The element of the organize dialog makes a report panel over its own
    // report, with the organize dialog's help and the element's LDS switch.
    void stackElementPanel_data()
    {
        QTest::addColumn<bool>("lds");
        QTest::newRow("LDS off") << false;
        QTest::newRow("LDS on") << true;
    }
    void stackElementPanel()
    {
        QFETCH(bool, lds);
        CReportStackElt element(QStringLiteral("Report 1"), withSubject(CReport::Descendants));
        // The panel's constructor takes the LDS switch, so the element has to know it before
        // CreatePanel() is called.
        element.ldsSpecifics = lds;
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        CCmnPanel *made = element.CreatePanel(layout, &page);
        // CreatePanel() returns the base class; the cast gives null if the element made a panel of
        // another kind.
        auto *panel = qobject_cast<CReportPanel *>(made);
        QVERIFY(panel);
        // The page differs from the report dialog's own, "CReportDialog.html", by a single letter.
        QCOMPARE(panel->m_helpPageName, QStringLiteral("CReportsDialog.html"));
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(element.Transfer(load, panel));
        QCOMPARE(panel->LdsOrdinancesCheckBox()->isEnabled(), lds);
        QCOMPARE(panel->TypeComboBox()->currentText(), QStringLiteral("Descendants of Ada Quill"));
        // The subject and the descendants type have enabled this box. The new value reaches the
        // element's record only through the Store below.
        panel->GenerationsSpinBox()->setValue(9);
        CCmnTransferContext store(CCmnTransferContext::Store);
        QVERIFY(element.Transfer(store, panel));
        QCOMPARE(element.record.generations, 9);
    }
};

// The class uses Q_OBJECT in a source file, so its generated code has to be included at the end,
// after the class definition.
RM_TEST(TestReportPanel);
#include "tst_reportpanel.moc"
