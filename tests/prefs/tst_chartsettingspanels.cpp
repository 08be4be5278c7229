/*
 * Checks the settings panels of three chart kinds, "desc", "family" and "ped", against the records
 * they edit. Most of the checks run a panel through runKind, which loads a record from stored
 * keys, applies an optional edit and yields the result with the record's fields before and after
 * as text. The layout, range and wording checks build a ChartHost instead and look at the controls
 * directly. The tables in the anonymous namespace hold the expectations: chartEdits pairs one
 * action per control with the field it must change, oddValues lists awkward stored values, and
 * expectedGrid spells out the layout. The kind string selects the panel class, the record class
 * and the page, so these have to stay in step.
 */
#include "tests/support/testsupport.h"

#include "tests/prefs/panelsupport.h"

#include "foundation/cmnlocale.h"
#include "prefs/chartsettingspanels.h"

#include <QBoxLayout>

using namespace RmTest;

namespace {

const QString kDescPage = QStringLiteral("CStylePreferencesTab_DescChartSettingsPanel.html");
const QString kFamilyPage = QStringLiteral("CStylePreferencesTab_FamilyChartSettingsPanel.html");
const QString kPedPage = QStringLiteral("CStylePreferencesTab_PedChartSettingsPanel.html");
// The colour edits expect this as "#1234ab": the hex digits come back in lower case although the
// constant is written with 0xAB.
const QColor kPicked(0x12, 0x34, 0xAB);

using Edit = std::function<void(CChartSettingsPanel &)>;
using Stored = QMap<QString, QVariant>;

using ChartRun = RecordRun;

// The record is built from the stored keys first, and the panel is then created over it by the
// factory lambda. Page and edit are captured by reference, so the lambdas are good only for the
// duration of this call. An empty edit is skipped, because calling an empty std::function throws;
// that is how a run without a change is expressed.
template <class Panel, class Record>
ChartRun runChart(const QString &page, const Stored &stored, const Edit &edit)
{
    return runRecordPanel<Panel>(
        loadedRecord<Record>(stored),
        [&](Record *record, QBoxLayout *layout) { return new Panel(page, record, layout); },
        [&](Panel &panel) {
            if (edit)
                edit(panel);
        });
}

// The panel of a chart kind ("desc", "family", "ped") over a record loaded
// from the stored keys.
ChartRun runKind(const QString &kind, const Stored &stored = {}, const Edit &edit = {})
{
    if (kind == QLatin1String("desc"))
        return runChart<CDescChartSettingsPanel, CDescChartSettings>(kDescPage, stored, edit);
    if (kind == QLatin1String("family"))
        return runChart<CFamilyChartSettingsPanel, CFamilyChartSettings>(kFamilyPage, stored, edit);
    // Any kind other than "desc" and "family" lands here, so a misspelt kind runs as "ped" instead
    // of failing. ChartHost and pageOf fall through in the same way, and a new kind needs a branch
    // in each of them.
    return runChart<CPedChartSettingsPanel, CPedChartSettings>(kPedPage, stored, edit);
}

// A panel of the kind on a plain widget, as the settings stack shows it.
struct ChartHost
{
    // The layout is created in the initialiser list from the address of the widget, which is why
    // the widget is declared before it. The panel is created in the body, when the three records
    // further down already exist and their addresses can be handed over.
    explicit ChartHost(const QString &kind) : layout(new QVBoxLayout(&widget))
    {
        if (kind == QLatin1String("desc"))
            panel = new CDescChartSettingsPanel(kDescPage, &desc, layout, &widget);
        else if (kind == QLatin1String("family"))
            panel = new CFamilyChartSettingsPanel(kFamilyPage, &family, layout, &widget);
        else
            panel = new CPedChartSettingsPanel(kPedPage, &ped, layout, &widget);
    }
    QWidget widget;
    QVBoxLayout *layout;
    // All three records exist for every kind, but only the one matching the kind is bound to the
    // panel. A test that changes a record directly must pick that one, and must run a Load
    // transfer before the controls show the change.
    CDescChartSettings desc;
    CFamilyChartSettings family;
    CPedChartSettings ped;
    // Held as the common base. Tests that need the controls of one kind cast it down, which is
    // valid only for the kind the host was made with.
    CChartSettingsPanel *panel = nullptr;
};

QString pageOf(const QString &kind)
{
    return kind == QLatin1String("desc") ? kDescPage : kind == QLatin1String("family") ? kFamilyPage : kPedPage;
}

// ---- the edits a user makes, one per control ---------------------------------

struct ChartEdit
{
    // Rows are filled by aggregate initialisation, so the order of these fields is part of the
    // contract with the helpers below.
    QString kind;
    QString name;
    Edit act;
    // Path of the one field that must change, written as in the stored keys, for example
    // "margin/width".
    QString key;
    // The field's text after OK, not what was typed or set. It has to differ from the factory
    // value, or the edit shows up as no difference and its row fails.
    QString value;
};

// Turns a pointer to a panel member into a function that finds that group in whichever panel is
// passed later, so that one edit helper can serve several groups and panel classes. The cast is
// unchecked: the group has to be used with the kind whose panel class it names. The explicit
// return type matters, since without it the lambda would return a copy of the group.
template <class Panel, class Group>
std::function<Group &(CChartSettingsPanel &)> groupOf(Group Panel::*member)
{
    return [member](CChartSettingsPanel &panel) -> Group & { return static_cast<Panel &>(panel).*member; };
}

// The group function is captured by value because the edits outlive this call in a static list.
// For the key "margin" this adds "margin/width" expecting "12.5" and "margin/height" expecting
// "7.25". Both numbers lie within 0.1 to 100 and need no more than two decimals, so the boxes
// neither clamp nor round them.
void sizeEdits(QList<ChartEdit> &edits, const QString &kind, const QString &key,
               const std::function<CChartSizeWidgets &(CChartSettingsPanel &)> &group)
{
    edits << ChartEdit{kind, key + " width", [group](CChartSettingsPanel &p) { group(p).m_widthBox->setValue(12.5); },
                       key + "/width", "12.5"}
          << ChartEdit{kind, key + " height", [group](CChartSettingsPanel &p) { group(p).m_heightBox->setValue(7.25); },
                       key + "/height", "7.25"};
}

// Width and height sit one level deeper, under "interior", whereas padding and border thickness
// hang directly off the key. With "rootboxgeometry" the first edit changes
// "rootboxgeometry/interior/width" and the third "rootboxgeometry/padding".
void metricsEdits(QList<ChartEdit> &edits, const QString &kind, const QString &key,
                  const std::function<CChartBoxMetricsWidgets &(CChartSettingsPanel &)> &group)
{
    edits << ChartEdit{kind, key + " width", [group](CChartSettingsPanel &p) { group(p).m_widthBox->setValue(12.5); },
                       key + "/interior/width", "12.5"}
          << ChartEdit{kind, key + " height", [group](CChartSettingsPanel &p) { group(p).m_heightBox->setValue(7.25); },
                       key + "/interior/height", "7.25"}
          << ChartEdit{kind, key + " padding",
                       [group](CChartSettingsPanel &p) { group(p).m_paddingBox->setValue(0.35); }, key + "/padding",
                       "0.35"}
          << ChartEdit{kind, key + " border",
                       [group](CChartSettingsPanel &p) { group(p).m_borderThicknessBox->setValue(0.25); },
                       key + "/borderthickness", "0.25"};
}

// The life span is stored as the position in the list: "Name + Year of Birth (YYYY)" is the fourth
// entry, counted from 0, hence "3". Reordering the list that listItems checks changes this value
// too. The check boxes are clicked, not set, so "false" also relies on the factory value being
// true.
void detailsEdits(QList<ChartEdit> &edits, const QString &kind, const QString &key,
                  const std::function<CChartBoxDetailsWidgets &(CChartSettingsPanel &)> &group)
{
    edits << ChartEdit{kind, key + " life span",
                       [group](CChartSettingsPanel &p) {
                           chooseText(group(p).m_lifeSpanComboBox, QStringLiteral("Name + Year of Birth (YYYY)"));
                       },
                       key + "/includelifespan", "3"}
          << ChartEdit{kind, key + " birth place",
                       [group](CChartSettingsPanel &p) { group(p).m_birthPlaceCheckBox->click(); },
                       key + "/includebirthplace", "false"}
          << ChartEdit{kind, key + " thumbnail",
                       [group](CChartSettingsPanel &p) { group(p).m_thumbnailCheckBox->click(); },
                       key + "/includethumbnail", "false"}
          << ChartEdit{kind, key + " thumbnail width",
                       [group](CChartSettingsPanel &p) { group(p).m_thumbnailWidthBox->setValue(12.5); },
                       key + "/thumbnailwidthem", "12.5"};
}

// One group of controls writes under two keys: style and colour go below the border key, text and
// background below the colours key. For "malecolours" and "maleborder" the edits change
// "maleborder/style", "maleborder/color", "malecolours/text" and "malecolours/background".
void coloursEdits(QList<ChartEdit> &edits, const QString &kind, const QString &colours, const QString &border,
                  const std::function<CChartBoxColorsWidgets &(CChartSettingsPanel &)> &group)
{
    edits << ChartEdit{kind, border + " style",
                       [group](CChartSettingsPanel &p) {
                           chooseText(group(p).m_borderStyleComboBox, QStringLiteral("Dashed"));
                       },
                       border + "/style", "dashed"}
          << ChartEdit{kind, border + " colour",
                       [group](CChartSettingsPanel &p) { pickColor(group(p).m_borderColorButton, kPicked); },
                       border + "/color", "#1234ab"}
          << ChartEdit{kind, colours + " text",
                       [group](CChartSettingsPanel &p) { pickColor(group(p).m_textColorButton, kPicked); },
                       colours + "/text", "#1234ab"}
          << ChartEdit{kind, colours + " background",
                       [group](CChartSettingsPanel &p) { pickColor(group(p).m_backgroundColorButton, kPicked); },
                       colours + "/background", "#1234ab"};
}

// The controls reached through the base class, so the lambdas need no cast and work for all three
// kinds. The font and extra CSS texts are typed with a blank at both ends and expected without
// them, which checks the trimming along with the edit.
void commonEdits(QList<ChartEdit> &edits, const QString &kind)
{
    edits << ChartEdit{kind, "font",
                       [](CChartSettingsPanel &p) { typeText(p.FontLineEdit(), QStringLiteral(" Georgia ")); }, "font",
                       "Georgia"}
          << ChartEdit{kind, "extra CSS",
                       [](CChartSettingsPanel &p) { typeText(p.ExtraCssLineEdit(), QStringLiteral(" border:none; ")); },
                       "extracss", "border:none;"}
          << ChartEdit{kind, "connector thickness",
                       [](CChartSettingsPanel &p) { p.ConnectorThicknessBox()->setValue(0.75); }, "connectorthickness",
                       "0.75"}
          << ChartEdit{kind, "connector colour",
                       [](CChartSettingsPanel &p) { pickColor(p.ConnectorColorButton(), kPicked); }, "connectorcolor",
                       "#1234ab"}
          << ChartEdit{kind, "footnotes", [](CChartSettingsPanel &p) { p.FootnotesCheckBox()->click(); },
                       "footnotesenabled", "false"};
    // The margins come from an accessor and not a member pointer, so groupOf does not fit. The
    // return type is spelt out for the same reason as there: the edit has to reach the panel's own
    // boxes.
    sizeEdits(edits, kind, "margin", [](CChartSettingsPanel &p) -> CChartSizeWidgets & { return p.MarginWidgets(); });
}

// Built on the first call and kept, because the test's data rows carry only an index into this
// list. The data function and the test therefore have to see the same list in the same order. It
// comes to 131 edits: 54 for "desc", 44 for "family" and 33 for "ped".
const QList<ChartEdit> &chartEdits()
{
    static QList<ChartEdit> edits;
    // A filled list doubles as the sign that the work is done; without this check a second call
    // would append every edit again.
    if (!edits.isEmpty())
        return edits;

    using D = CDescChartSettingsPanel;
    commonEdits(edits, "desc");
    edits << ChartEdit{"desc", "max generations",
                       [](CChartSettingsPanel &p) { static_cast<D &>(p).MaxGensSpinBox()->setValue(7); }, "maxgens",
                       "7"}
          << ChartEdit{"desc", "includes spouses",
                       [](CChartSettingsPanel &p) { static_cast<D &>(p).IncludesSpousesCheckBox()->click(); },
                       "includesspouses", "false"}
          << ChartEdit{
                 "desc", "includes spouses without issue",
                 [](CChartSettingsPanel &p) { static_cast<D &>(p).IncludesSpousesWithNoIssueCheckBox()->click(); },
                 "includesspouseswithnoissue", "false"};
    // The keys on these lines are the stored names and the members are the panel's names, and the
    // two do not always match: "indispouse" goes with m_spouseDetails here, and "rootboxgeometry"
    // with m_subjectMetrics further down.
    detailsEdits(edits, "desc", "indispouse", groupOf(&D::m_spouseDetails));
    detailsEdits(edits, "desc", "indidescendant", groupOf(&D::m_descendantDetails));
    metricsEdits(edits, "desc", "spouseboxgeometry", groupOf(&D::m_spouseMetrics));
    metricsEdits(edits, "desc", "descendantboxgeometry", groupOf(&D::m_descendantMetrics));
    sizeEdits(edits, "desc", "descendantgap", groupOf(&D::m_descendantGap));
    sizeEdits(edits, "desc", "spousegap", groupOf(&D::m_spouseGap));
    coloursEdits(edits, "desc", "malecolours", "maleborder", groupOf(&D::m_maleBoxes));
    coloursEdits(edits, "desc", "femalecolours", "femaleborder", groupOf(&D::m_femaleBoxes));
    coloursEdits(edits, "desc", "unknownsexcolours", "unknownsexborder", groupOf(&D::m_unknownSexBoxes));
    coloursEdits(edits, "desc", "spousecolours", "spouseborder", groupOf(&D::m_spouseBoxes));
    coloursEdits(edits, "desc", "subjectcolours", "subjectborder", groupOf(&D::m_subjectBox));
    coloursEdits(edits, "desc", "duplicatecolours", "duplicateborder", groupOf(&D::m_duplicateBoxes));

    using F = CFamilyChartSettingsPanel;
    commonEdits(edits, "family");
    edits << ChartEdit{"family", "children in a row",
                       [](CChartSettingsPanel &p) { static_cast<F &>(p).MaxSingleRowChildrenSpinBox()->setValue(9); },
                       "maxsinglerowchildren", "9"};
    detailsEdits(edits, "family", "parentsdetails", groupOf(&F::m_parentDetails));
    detailsEdits(edits, "family", "childrendetails", groupOf(&F::m_childDetails));
    metricsEdits(edits, "family", "parentboxgeometry", groupOf(&F::m_parentMetrics));
    metricsEdits(edits, "family", "childboxgeometry", groupOf(&F::m_childMetrics));
    sizeEdits(edits, "family", "parentsgap", groupOf(&F::m_parentsGap));
    sizeEdits(edits, "family", "childrengap", groupOf(&F::m_childrenGap));
    coloursEdits(edits, "family", "malecolours", "maleborder", groupOf(&F::m_maleBoxes));
    coloursEdits(edits, "family", "femalecolours", "femaleborder", groupOf(&F::m_femaleBoxes));
    coloursEdits(edits, "family", "unknownsexcolours", "unknownsexborder", groupOf(&F::m_unknownSexBoxes));
    coloursEdits(edits, "family", "highlightcolours", "highlightborder", groupOf(&F::m_highlightBoxes));

    using P = CPedChartSettingsPanel;
    commonEdits(edits, "ped");
    detailsEdits(edits, "ped", "details", groupOf(&P::m_details));
    metricsEdits(edits, "ped", "ancestorboxgeometry", groupOf(&P::m_ancestorMetrics));
    metricsEdits(edits, "ped", "rootboxgeometry", groupOf(&P::m_subjectMetrics));
    sizeEdits(edits, "ped", "boxgap", groupOf(&P::m_boxGap));
    coloursEdits(edits, "ped", "rootcolours", "rootborder", groupOf(&P::m_subjectBox));
    coloursEdits(edits, "ped", "malecolours", "maleborder", groupOf(&P::m_maleBoxes));
    coloursEdits(edits, "ped", "femalecolours", "femaleborder", groupOf(&P::m_femaleBoxes));
    return edits;
}

// Values a settings store can hold that the controls cannot show as they
// are, all of them inside the boxes' ranges.
Stored oddValues(const QString &kind)
{
    // Each value would change if it were rewritten from what a control shows. "SOLID" differs in
    // case from the list's "solid", "#A2BAFE" would come back in lower case, and 0.125 and 2.333
    // have a third decimal that a box with two decimals drops. Numbers outside the ranges are left
    // out on purpose, since those are expected to be clamped and have a test of their own.
    Stored stored{{"maleborder/style", "SOLID"},
                  {"maleborder/color", ""},
                  {"malecolours/text", "rgb(10,20,30)"},
                  {"malecolours/background", "#A2BAFE"},
                  {"malecolours/extracss", "font-weight:bold;"},
                  {"femaleborder/style", ""},
                  {"femalecolours/background", ""},
                  {"connectorcolor", "#ABCDEF"},
                  {"connectorthickness", 0.125},
                  {"margin/width", 0.15},
                  {"margin/height", 2.333}};
    if (kind == QLatin1String("desc")) {
        // The life span list has five entries, positions 0 to 4. The 7 here, and the -1 and 9 in
        // the other branches, match none of them and still have to survive an OK.
        stored.insert("indispouse/includelifespan", 7);
        stored.insert("indidescendant/thumbnailwidthem", 7.125);
        stored.insert("spouseboxgeometry/borderthickness", 0.125);
        stored.insert("duplicateborder/style", "Dashed");
        stored.insert("maxgens", 5);
    } else if (kind == QLatin1String("family")) {
        stored.insert("childrendetails/includelifespan", -1);
        stored.insert("parentboxgeometry/padding", 0.333);
        stored.insert("highlightcolours/text", "not a colour");
    } else {
        stored.insert("details/includelifespan", 9);
        stored.insert("rootboxgeometry/interior/width", 18.05);
        stored.insert("boxgap/height", 1.125);
    }
    return stored;
}

// ---- the grids as the rows of the panels -------------------------------------

QStringList commonGridRows()
{
    return {"0,0: 'Font:'>Font",
            "0,1: edit{Font}",
            "0,2+2: ('Extra CSS:'>ExtraCSS, edit{ExtraCSS})",
            "1,0: 'Connectors:'",
            "1,1: ('Thickness:'>ConnectorThickness, em{ConnectorThickness}, 'Color:'>ConnectorColor, "
            "pastel{ConnectorColor}, ~)",
            "1,2: ('Chart margins, W:'>ChartMarginsWidth, em{ChartMarginsWidth}, 'H:', em{ChartMarginsHeight}, ~)"};
}

// arg() replaces every occurrence of the lowest numbered marker, so a single prefix fills all the
// %2 places in a line. Row 3 with the prefix "SpouseDetails" gives "3,1:
// combo{SpouseDetailsNamesuffix}" for the middle cell.
QStringList detailsRow(int row, const QString &heading, const QString &prefix)
{
    return {
        QStringLiteral("%1,0: '%2'").arg(row).arg(heading),
        QStringLiteral("%1,1: combo{%2Namesuffix}").arg(row).arg(prefix),
        QStringLiteral("%1,2: (check'Birth place'{%2Includebirthplace}, check'Thumbnail, width:'{%2Includethumbnail}, "
                       "em{%2Thumbnailwidth}, ~)")
            .arg(row)
            .arg(prefix)};
}

QStringList metricsRow(int row, const QString &heading, const QString &prefix)
{
    return {
        QStringLiteral("%1,0: '%2'").arg(row).arg(heading),
        QStringLiteral("%1,1: ('Size, W:'>%2Width, em{%2Width}, 'H:'>%2Height, em{%2Height}, ~)").arg(row).arg(prefix),
        QStringLiteral("%1,2: ('Padding:'>%2Padding, em{%2Padding}, 'Border thickness:'>%2Borderthickness, "
                       "em{%2Borderthickness}, ~)")
            .arg(row)
            .arg(prefix)};
}

// The heading is merged into the width label: "Descendants" gives 'Descendants, W:', and an empty
// heading gives plain 'W:', as used for "ped" with its single gap. The last arg() takes both texts
// at once, so a marker inside the heading would not be replaced by the prefix.
QString gapCell(int row, int column, const QString &heading, const QString &prefix)
{
    const QString width = heading.isEmpty() ? QStringLiteral("W:") : heading + QStringLiteral(", W:");
    return QStringLiteral("%1,%2: ('%3'>%4Width, em{%4Width}, 'H:', em{%4Height}, ~)")
        .arg(row)
        .arg(column)
        .arg(width, prefix);
}

// Border and text colours are expected on "named" buttons and the background on a "pastel" one.
// The labels use the American spelling, which holds only because gridRows fixes the locale before
// it builds the panel.
QStringList coloursRow(int row, const QString &heading, const QString &prefix)
{
    return {QStringLiteral("%1,0: '%2'").arg(row).arg(heading),
            QStringLiteral("%1,1: ('Border:'>%2Borderstyle, combo{%2Borderstyle}, 'Color:'>%2Bordercolor, "
                           "named{%2Bordercolor}, ~)")
                .arg(row)
                .arg(prefix),
            QStringLiteral("%1,2: ('Text color:'>%2Textcolor, named{%2Textcolor}, 'B/g color:'>%2Backgroundcolor, "
                           "pastel{%2Backgroundcolor}, ~)")
                .arg(row)
                .arg(prefix)};
}

QString footnotesRow(int row)
{
    return QStringLiteral("%1,0: (check'Enable footnotes'{EnableFootnotes}, ~)").arg(row);
}

// The lines have to follow the order of the grid description, row by row and then by column,
// because gridRows compares them by position. Row numbers are written out, so inserting a row
// means renumbering those after it in that branch. The "ped" branch starts its details at row 2,
// having no row for a generation or child count, and ends at row 9, against 14 for "desc" and 12
// for "family".
QStringList expectedGrid(const QString &kind)
{
    QStringList rows = commonGridRows();
    if (kind == QLatin1String("desc")) {
        rows << "2,0: 'Max #generations:'>MaxGens"
             << "2,1: (spin{MaxGens}, ~)"
             << "2,2: (check'Includes spouses'{IncludesSpouses}, check'Includes spouses without "
                "issue'{IncludesSpousesWithNoIssue}, ~)";
        rows << detailsRow(3, "Spouse details:", "SpouseDetails")
             << detailsRow(4, "Descendant details:", "DescendantDetails")
             << metricsRow(5, "Spouse box metrics:", "SpouseMetrics")
             << metricsRow(6, "Descendant box metrics:", "DescendantMetrics");
        rows << "7,0: 'Box gaps:'" << gapCell(7, 1, "Descendants", "DescendantsBoxgap")
             << gapCell(7, 2, "Spouses", "SpousesBoxgap");
        rows << coloursRow(8, "Male boxes:", "MaleBoxes") << coloursRow(9, "Female boxes:", "FemaleBoxes")
             << coloursRow(10, "Unknown sex boxes:", "UnknownsexBoxes")
             << coloursRow(11, "Spouse boxes:", "SpouseBoxes") << coloursRow(12, "Subject box:", "SubjectBox")
             << coloursRow(13, "Duplicate boxes:", "DuplicateBoxes");
        rows << footnotesRow(14);
    } else if (kind == QLatin1String("family")) {
        rows << "2,0: 'Max #children in a single row:'>MaxChildrenPerRow"
             << "2,1: (spin{MaxChildrenPerRow}, ~)";
        rows << detailsRow(3, "Parent details:", "ParentDetails") << detailsRow(4, "Child details:", "ChildDetails")
             << metricsRow(5, "Parent box metrics:", "ParentMetrics")
             << metricsRow(6, "Child box metrics:", "ChildMetrics");
        rows << "7,0: 'Box gaps:'" << gapCell(7, 1, "Parents", "ParentsBoxgap")
             << gapCell(7, 2, "Children", "ChildrenBoxgap");
        rows << coloursRow(8, "Male boxes:", "MaleBoxes") << coloursRow(9, "Female boxes:", "FemaleBoxes")
             << coloursRow(10, "Unknown sex boxes:", "UnknownsexBoxes")
             << coloursRow(11, "Highlighted individual box:", "HighlightedindividualBoxes");
        rows << footnotesRow(12);
    } else {
        rows << detailsRow(2, "Details:", "Details") << metricsRow(3, "Ancestor box metrics:", "AncestorMetrics")
             << metricsRow(4, "Subject box metrics:", "SubjectMetrics");
        rows << "5,0: 'Box gaps:'" << gapCell(5, 1, QString(), "Boxgap");
        rows << coloursRow(6, "Subject box:", "SubjectBox") << coloursRow(7, "Male ancestor boxes:", "MaleBoxes")
             << coloursRow(8, "Female ancestor boxes:", "FemaleBoxes");
        rows << footnotesRow(9);
    }
    return rows;
}

// Shared by the tests that run once per kind. The column name has to match the variable in their
// QFETCH.
void kinds_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"desc", "family", "ped"})
        QTest::newRow(kind) << kind;
}

} // namespace

class TestChartSettingsPanels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row. The custom colours sit in
    // palettes shared across tests, so they are emptied here as well as in cleanup, and a test
    // starts from the same state whatever ran before it.
    void init()
    {
        CmnNamedColors()->customItems.clear();
        CmnPastelColors()->customItems.clear();
    }
    // Also runs after a failed check, which leaves the test function early. Overrides are
    // therefore undone here and not at the end of the tests that set them.
    void cleanup()
    {
        CmnSetDialogAnswerer();
        CmnSetColorChooser();
        CmnSetSystemLocaleOverride();
        CmnWhatsThisTable().clear();
        CmnNamedColors()->customItems.clear();
        CmnPastelColors()->customItems.clear();
    }

    // The grid row by row: cells, spans, labels and their buddies, and the
    // What's This key of every control, each of which has its text.
    void gridRows_data() { kinds_data(); }
    void gridRows()
    {
        QFETCH(QString, kind);
        // The locale is declared before the host, so it outlives the panel built under it; its
        // address, not a copy, goes to the override.
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        CmnSetSystemLocaleOverride(&american);
        // Locale and What's This texts must be in place before the host exists, because
        // constructing it builds the panel with its labels.
        useKeyNamingWhatsThisTexts(pageOf(kind));
        ChartHost host(kind);
        // The panel adds two things to the layout it is given: its grid, and below it a spacer
        // with stretch 1 that takes up spare height.
        QCOMPARE(host.layout->count(), 2);
        QCOMPARE(host.layout->itemAt(0)->layout(), static_cast<QLayout *>(host.panel->Grid()));
        QVERIFY(host.layout->itemAt(1)->spacerItem());
        QCOMPARE(host.layout->stretch(1), 1);
        const QStringList shown = describeGrid(host.panel->Grid());
        const QStringList expected = expectedGrid(kind);
        // Rows are compared before the counts, so a missing or extra cell is reported as the first
        // line that differs and not just as two unequal numbers.
        for (int i = 0; i < qMin(shown.size(), expected.size()); ++i)
            QCOMPARE(shown.at(i), expected.at(i));
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(host.panel->HasWhatsThis());
    }

    // Every length box holds 0.1 to 100 em in steps of 0.1 with two
    // decimals; the colour buttons offer no "Default" entry.
    void controlRanges_data() { kinds_data(); }
    void controlRanges()
    {
        QFETCH(QString, kind);
        ChartHost host(kind);
        const QList<CCmnDoubleSpinBox *> boxes = host.widget.findChildren<CCmnDoubleSpinBox *>();
        // Guards the loop below, which would pass without checking anything if no boxes were
        // found.
        QVERIFY(boxes.size() >= 10);
        for (const CCmnDoubleSpinBox *box : boxes) {
            QCOMPARE(box->minimum(), 0.1);
            QCOMPARE(box->maximum(), 100.0);
            QCOMPARE(box->singleStep(), 0.1);
            QCOMPARE(box->decimals(), 2);
            QCOMPARE(box->suffix(), QStringLiteral("em"));
        }
        // For "ped" no integer box is expected in the grid, so there is no lower limit on how many
        // are found here.
        for (const CCmnSpinBox *box : host.widget.findChildren<CCmnSpinBox *>()) {
            QCOMPARE(box->minimum(), 3);
            QCOMPARE(box->maximum(), 20);
        }
        for (const CCmnColorButton *button : host.widget.findChildren<CCmnColorButton *>()) {
            QVERIFY(button->DefaultText().isEmpty());
            // Only the connector's button is expected to carry flags; the comparison by pointer
            // singles it out.
            QCOMPARE(button->Flags(), button == host.panel->ConnectorColorButton() ? 3 : 0);
        }
    }

    // The border styles with their CSS words, and the life spans with the
    // name in front.
    void listItems()
    {
        ChartHost host(QStringLiteral("ped"));
        auto *panel = static_cast<CPedChartSettingsPanel *>(host.panel);
        QStringList styles;
        QComboBox *combo = panel->m_maleBoxes.m_borderStyleComboBox;
        for (int i = 0; i < combo->count(); ++i)
            styles << combo->itemText(i) + QLatin1Char('/') + combo->itemData(i).toString();
        QCOMPARE(styles, QStringList({"None/none", "Dotted/dotted", "Dashed/dashed", "Solid/solid", "Double/double",
                                      "Groove/groove", "Ridge/ridge", "Inset/inset", "Outset/outset"}));
        QStringList spans;
        combo = panel->m_details.m_lifeSpanComboBox;
        for (int i = 0; i < combo->count(); ++i)
            spans << combo->itemText(i);
        QCOMPARE(spans, QStringList({"Name Only", "Name + Concise Life Span (YYYY-YYYY)",
                                     "Name + Full Life Span (b. <date> d. <date>)", "Name + Year of Birth (YYYY)",
                                     "Name + Year of Death (YYYY)"}));
    }

    // Outside North America the colour labels say "colour".
    void colourWordFollowsTheLocale()
    {
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        CmnSetSystemLocaleOverride(&british);
        ChartHost host(QStringLiteral("family"));
        auto *panel = static_cast<CFamilyChartSettingsPanel *>(host.panel);
        QCOMPARE(panel->m_maleBoxes.m_borderColorLabel->text(), QStringLiteral("Colour:"));
        QCOMPARE(panel->m_maleBoxes.m_textColorLabel->text(), QStringLiteral("Text colour:"));
        QCOMPARE(panel->m_maleBoxes.m_backgroundLabel->text(), QStringLiteral("B/g colour:"));
    }

    // OK without a change gives the record back field by field: the factory
    // record, and one with values the controls cannot show as they are.
    void untouchedOkKeepsEveryField_data()
    {
        // Two rows per kind, six in all.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("odd");
        for (const char *kind : {"desc", "family", "ped"}) {
            QTest::addRow("%s, factory", kind) << kind << false;
            QTest::addRow("%s, odd values", kind) << kind << true;
        }
    }
    void untouchedOkKeepsEveryField()
    {
        QFETCH(QString, kind);
        QFETCH(bool, odd);
        const Stored stored = odd ? oddValues(kind) : Stored();
        const ChartRun run = runKind(kind, stored);
        QCOMPARE(run.result, int(QDialog::Accepted));
        // The odd values really are in the record.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(run.before.value(it.key()), it.value().toString());
        QCOMPARE(fieldDifferences(run.before, run.after), QStringList());
    }

    // One control changed: its one field takes the new value, every other
    // field stays.
    void eachControlEditsItsField_data()
    {
        QTest::addColumn<int>("index");
        const QList<ChartEdit> &edits = chartEdits();
        for (int i = 0; i < edits.size(); ++i)
            QTest::addRow("%s %s", qPrintable(edits.at(i).kind), qPrintable(edits.at(i).name)) << i;
    }
    // The expected list has exactly one entry in the form "key: old -> new". That covers three
    // faults at once: a control that changes nothing gives an empty list, one that writes
    // elsewhere gives another key, and one that touches a second field gives two entries.
    void eachControlEditsItsField()
    {
        QFETCH(int, index);
        const ChartEdit &edit = chartEdits().at(index);
        const ChartRun run = runKind(edit.kind, {}, edit.act);
        QCOMPARE(run.result, int(QDialog::Accepted));
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({edit.key + ": " + run.before.value(edit.key) + " -> " + edit.value}));
    }

    // A stored number out of its box's range is stored back at the nearest
    // end of the range.
    void outOfRangeNumbersClamped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        // A double serves the integer fields as well, so one column fits all rows. The result is
        // kept as text because that is how the fields are read back: 150 ends as "100" and -1 as
        // "0.1".
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("result");
        for (const char *key : {"maxgens", "maxsinglerowchildren"}) {
            // Wrapped in a QByteArray so that the characters are compared and not the two
            // pointers.
            const char *kind = QByteArray(key) == "maxgens" ? "desc" : "family";
            QTest::addRow("%s 2", key) << kind << key << 2.0 << "3";
            QTest::addRow("%s 21", key) << kind << key << 21.0 << "20";
            QTest::addRow("%s 500", key) << kind << key << 500.0 << "20";
        }
        QTest::newRow("connector 0.05em") << "desc"
                                          << "connectorthickness" << 0.05 << "0.1";
        QTest::newRow("padding 150em") << "ped"
                                       << "ancestorboxgeometry/padding" << 150.0 << "100";
        QTest::newRow("thumbnail 0.05em") << "family"
                                          << "childrendetails/thumbnailwidthem" << 0.05 << "0.1";
        QTest::newRow("margin -1em") << "family"
                                     << "margin/height" << -1.0 << "0.1";
    }
    void outOfRangeNumbersClamped()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(double, stored);
        QFETCH(QString, result);
        const ChartRun run = runKind(kind, {{key, stored}});
        // Confirms that the record itself accepted the number unclamped, so the change seen
        // afterwards comes from the panel.
        QCOMPARE(run.before.value(key).toDouble(), stored);
        QCOMPARE(run.after.value(key), result);
        // Every other field keeps its factory value.
        StoredFields others = run.after;
        // The reference is a second run with nothing stored, also taken after OK. The field under
        // test is removed from both sides because it may differ from the factory value; the rest
        // must match.
        StoredFields factory = runKind(kind).after;
        others.remove(key);
        factory.remove(key);
        QCOMPARE(fieldDifferences(factory, others), QStringList());
    }

    // "Includes spouses without issue" stays editable whatever "Includes
    // spouses" holds; no control enables another.
    void spousesWithoutIssueAlwaysEditable()
    {
        ChartHost host(QStringLiteral("desc"));
        auto *panel = static_cast<CDescChartSettingsPanel *>(host.panel);
        // The host's panel is already built, so the changed record reaches the check boxes only
        // through the Load transfer below.
        host.desc.includesSpouses = false;
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(panel->Transfer(load));
        QVERIFY(!panel->IncludesSpousesCheckBox()->isChecked());
        QVERIFY(panel->IncludesSpousesWithNoIssueCheckBox()->isEnabled());
        // The factory value is true, so one click clears the box, and the Store transfer has to
        // carry that into the record even though "Includes spouses" is off.
        panel->IncludesSpousesWithNoIssueCheckBox()->click();
        CCmnTransferContext store(CCmnTransferContext::Store);
        QVERIFY(panel->Transfer(store));
        QVERIFY(!host.desc.includesSpousesWithNoIssue);
        QVERIFY(panel->IsLoaded());
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
RM_TEST(TestChartSettingsPanels);
#include "tst_chartsettingspanels.moc"
