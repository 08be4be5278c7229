/*
 * Carries report definitions through the forms they take: keys in a settings group, elements of a
 * settings stack and plain lists of values. Serialize loads or stores one report and bounds its
 * generation count on loading. ReplaceReportList and ReportsOf are opposites, turning a list of
 * reports into stack elements and back, and NewReportElement derives the name, key and order of an
 * element from its position. SampleReports builds a ready-made list from a table, in the form that
 * ReplaceReportList takes.
 */
#include "settings/report.h"

#include "foundation/cmnsettingsaccessor.h"
#include "foundation/cmntext.h"
#include "settings/settingspanels.h"

// The subject's name has no key here, so loading leaves that field as it was. A new field needs a
// line here and a term in operator==, or it is lost on storing or ignored when reports are
// compared.
void CReport::Serialize(const CCmnSettingsAccessor &accessor, const CReport &defaults)
{
    accessor.SerializeString(QStringLiteral("id"), &id, defaults.id);
    accessor.SerializeString(QStringLiteral("title"), &title, defaults.title);
    accessor.SerializeBool(QStringLiteral("autotitle"), &autoTitle, defaults.autoTitle);
    accessor.SerializeBool(QStringLiteral("includeonmenu"), &includeOnMenu, defaults.includeOnMenu);
    accessor.SerializeInt(QStringLiteral("type"), &type, defaults.type);
    accessor.SerializeInt(QStringLiteral("ordering"), &ordering, defaults.ordering);
    accessor.SerializeInt(QStringLiteral("ancestornumbering"), &ancestorNumbering, defaults.ancestorNumbering);
    accessor.SerializeInt(QStringLiteral("descendantnumbering"), &descendantNumbering, defaults.descendantNumbering);
    accessor.SerializeInt(QStringLiteral("othernumbering"), &otherNumbering, defaults.otherNumbering);
    // The bounds below are applied after the read, so they also hold for a count that came from
    // the defaults record. Storing writes the count as it is held.
    accessor.SerializeInt(QStringLiteral("ngens"), &generations, defaults.generations);
    // Every generation of a line thousands deep, each person with an
    // ancestor number of thousands of digits, would not fit in memory.
    if (accessor.IsLoading())
        generations = qBound(int(MinGenerations), generations, int(MaxGenerations));
    accessor.SerializeInt(QStringLiteral("narrativekind"), &narrativeKind, defaults.narrativeKind);
    accessor.SerializeBool(QStringLiteral("narrativeincludesspouseinfo"), &narrativeIncludesSpouseInfo,
                           defaults.narrativeIncludesSpouseInfo);
    accessor.SerializeBool(QStringLiteral("narrativeincludesparentinfo"), &narrativeIncludesParentInfo,
                           defaults.narrativeIncludesParentInfo);
    accessor.SerializeBool(QStringLiteral("narrativeincludesevents"), &narrativeIncludesEvents,
                           defaults.narrativeIncludesEvents);
    accessor.SerializeBool(QStringLiteral("narrativeincludeschildsummary"), &narrativeIncludesChildSummary,
                           defaults.narrativeIncludesChildSummary);
    accessor.SerializeBool(QStringLiteral("narrativeincludesfamilyrecordlinks"), &narrativeIncludesFamilyRecordLinks,
                           defaults.narrativeIncludesFamilyRecordLinks);
    accessor.SerializeBool(QStringLiteral("narrativeincludesindividualrecordlinks"),
                           &narrativeIncludesIndividualRecordLinks, defaults.narrativeIncludesIndividualRecordLinks);
    accessor.SerializeBool(QStringLiteral("singleparagraphnarrative"), &singleParagraphNarrative,
                           defaults.singleParagraphNarrative);
    accessor.SerializeBool(QStringLiteral("includethumbnail"), &includeThumbnail, defaults.includeThumbnail);
    accessor.SerializeDouble(QStringLiteral("thumbnailwidth"), &thumbnailWidth, defaults.thumbnailWidth);
    accessor.SerializeBool(QStringLiteral("includeschronology"), &includesChronology, defaults.includesChronology);
    accessor.SerializeBool(QStringLiteral("includesevents"), &includesEvents, defaults.includesEvents);
    accessor.SerializeBool(QStringLiteral("includesattributes"), &includesAttributes, defaults.includesAttributes);
    accessor.SerializeBool(QStringLiteral("includeldsordinances"), &includeLdsOrdinances,
                           defaults.includeLdsOrdinances);
    accessor.SerializeBool(QStringLiteral("includefamilyasachildchart"), &includeFamilyAsAChildChart,
                           defaults.includeFamilyAsAChildChart);
    accessor.SerializeBool(QStringLiteral("includefamiliesasaspousecharts"), &includeFamiliesAsASpouseCharts,
                           defaults.includeFamiliesAsASpouseCharts);
    accessor.SerializeBool(QStringLiteral("includepedigreechart"), &includePedigreeChart,
                           defaults.includePedigreeChart);
    accessor.SerializeBool(QStringLiteral("includedescendantchart"), &includeDescendantChart,
                           defaults.includeDescendantChart);
    accessor.SerializeBool(QStringLiteral("includedetails"), &includeDetails, defaults.includeDetails);
    accessor.SerializeInt(QStringLiteral("footnoteskind"), &footnotesKind, defaults.footnotesKind);
}

// Covers every field that Serialize stores and the subject's name as well, so two reports with the
// same stored keys can still be unequal. The thumbnail width is compared exactly, with no
// tolerance for rounding.
bool CReport::operator==(const CReport &other) const
{
    return subjectName == other.subjectName && id == other.id && title == other.title
           && autoTitle == other.autoTitle && includeOnMenu == other.includeOnMenu && type == other.type
           && ordering == other.ordering && ancestorNumbering == other.ancestorNumbering
           && descendantNumbering == other.descendantNumbering && otherNumbering == other.otherNumbering
           && generations == other.generations && narrativeKind == other.narrativeKind
           && narrativeIncludesSpouseInfo == other.narrativeIncludesSpouseInfo
           && narrativeIncludesParentInfo == other.narrativeIncludesParentInfo
           && narrativeIncludesEvents == other.narrativeIncludesEvents
           && narrativeIncludesChildSummary == other.narrativeIncludesChildSummary
           && narrativeIncludesFamilyRecordLinks == other.narrativeIncludesFamilyRecordLinks
           && narrativeIncludesIndividualRecordLinks == other.narrativeIncludesIndividualRecordLinks
           && singleParagraphNarrative == other.singleParagraphNarrative
           && includeThumbnail == other.includeThumbnail && thumbnailWidth == other.thumbnailWidth
           && includesChronology == other.includesChronology && includesEvents == other.includesEvents
           && includesAttributes == other.includesAttributes && includeLdsOrdinances == other.includeLdsOrdinances
           && includeFamilyAsAChildChart == other.includeFamilyAsAChildChart
           && includeFamiliesAsASpouseCharts == other.includeFamiliesAsASpouseCharts
           && includePedigreeChart == other.includePedigreeChart
           && includeDescendantChart == other.includeDescendantChart && includeDetails == other.includeDetails
           && footnotesKind == other.footnotesKind;
}

CReportStackElt::CReportStackElt(const QString &theName, const CReport &theReport)
    : CCmnStdStackElt(theName, theReport)
{
}

// Going through the copy constructor keeps the element's full type, which ReportsOf relies on to
// recognise it. The result is a bare new object that the caller must take over.
CCmnStackElt *CReportStackElt::Clone() const
{
    return new CReportStackElt(*this);
}

// The panel comes from a function looked up at each call, which keeps this code free of the
// panel's class. When no report factory is set the result is null, so callers must be ready to get
// no panel.
CCmnPanel *CReportStackElt::CreatePanel(QBoxLayout *layout, QWidget *parent)
{
    const auto factory = SettingsPanelFactories().report;
    return factory ? factory(*this, layout, parent) : nullptr;
}

// The index counts from 0, but the name and key count from 1: index 0 gives "Report 1" with order
// index 0, and index 9 gives "Report 10". The number in the key is padded to three places so that
// keys compared as text keep numeric order, where a bare "10" would come before "2". The caller
// owns the element until it hands it on.
CReportStackElt *NewReportElement(int index, const CReport &report)
{
    auto *element = new CReportStackElt(QStringLiteral("Report %1").arg(index + 1), report);
    element->key = CmnZeroPad(index + 1, 3);
    element->orderIndex = index;
    return element;
}

// The old elements go first, so pointers to them must not be used afterwards. Names and keys are
// made anew from the position: the third report becomes "Report 3" whatever its element was called
// before. An empty list of reports leaves the stack empty. The result of ReportsOf for the same
// stack can be passed in, since it holds copies and does not depend on the deleted elements.
void ReplaceReportList(CCmnStackEltList *list, const QList<CReport> &reports)
{
    list->DeleteAll();
    for (int i = 0; i < reports.size(); ++i)
        list->Append(NewReportElement(i, reports.at(i)));
}

QList<CReport> ReportsOf(const CCmnStackEltList &list)
{
    QList<CReport> reports;
    for (const CCmnStackElt *element : list.elements) {
        // The cast gives null for an element of another type, which is then skipped. The result
        // can therefore be shorter than the stack, and a position in it need not be the position
        // of the element. The order is that of the stack, not of the order indexes.
        if (const auto *report = dynamic_cast<const CReportStackElt *>(element))
            reports.append(report->record);
    }
    return reports;
}

// The rows name their subjects by record id, so they suit data in which I1 and I14 are the people
// in the titles. The two rows of type 0 and 1 have an empty id because they report on no single
// subject. The subject's name is not set here and stays at its default.
QList<CReport> SampleReports()
{
    // Settings every sample shares are the defaults of a report, but for
    // those set here: the narrative options spouse, parent, events and child
    // summary on, "othernumbering" 0, "ordering" 0, width 10, combined
    // footnotes.
    struct Row
    {
        const char *id;
        const char *title;
        int type;
        int ancestorNumbering;
        int descendantNumbering;
        int generations;
        int narrativeKind;
        bool familyLinks;
        bool individualLinks;
        bool thumbnail;
    };
    // The first row reads: subject I1, type 2, ancestor and descendant numbering 2, four
    // generations, narrative kind 3, no family links, but individual links and a thumbnail. The
    // four chart rows have one generation, narrative kind 0 and no links or thumbnail; which chart
    // they show is decided by their position, not by a column.
    static const Row rows[] = {
        {"I1", "Ancestors of Edmund Lyle - Narrative, All Details", 2, 2, 2, 4, 3, false, true, true},
        {"I1", "Ancestors of Edmund Lyle - Compact Narrative", 2, 2, 2, 4, 1, false, true, true},
        {"I1", "Descendants of Edmund Lyle - Chart", 4, 2, 0, 1, 0, false, false, false},
        {"I1", "Families of Edmund Lyle - Family Charts", 4, 2, 0, 1, 0, false, false, false},
        {"I1", "Parents of Edmund Lyle - Family Chart", 4, 2, 0, 1, 0, false, false, false},
        {"I1", "Immediate Family of Edmund Lyle - Narrative", 4, 2, 3, 2, 2, true, true, true},
        {"I1", "Descendants of Edmund Lyle - Compact Narrative", 4, 2, 3, 4, 1, false, true, true},
        {"I14", "Anne Kestrel - Pedigree Chart", 4, 2, 0, 1, 0, false, false, false},
        {"", "All Individuals Report - Narrative", 0, 2, 2, 4, 2, true, true, true},
        {"", "Tagged Individuals Report - Narrative", 1, 2, 2, 4, 2, true, true, true},
        {"I1", "Edmund Lyle - All Details And Charts", 2, 0, 0, 1, 3, true, true, true},
    };
    // Positions in the table above, counted from 0. They must be changed along with the rows, and
    // the compiler will not notice a mismatch: one row added at the top would make position 7 the
    // compact descendants narrative, which would then get the pedigree chart.
    enum { DescendantChart = 2, SpouseCharts = 3, ChildChart = 4, Pedigree = 7, Everything = 10 };

    QList<CReport> reports;
    for (int i = 0; i < int(sizeof rows / sizeof rows[0]); ++i) {
        const Row &row = rows[i];
        // A new report for each row, so nothing carries over from the row before.
        CReport report;
        report.id = QLatin1String(row.id);
        report.title = QLatin1String(row.title);
        // Every title is the sample's own: with "Auto title" on, the report
        // dialog would replace the titles of the two without a subject by
        // the plain names of their types at its first OK.
        report.autoTitle = false;
        report.includeOnMenu = true;
        report.type = row.type;
        report.ordering = CReport::OrderAutomatic;
        report.ancestorNumbering = row.ancestorNumbering;
        report.descendantNumbering = row.descendantNumbering;
        report.otherNumbering = CReport::OtherNumberingNone;
        // Set directly, without the bounds that Serialize applies on loading, so a new row must
        // itself keep between MinGenerations and MaxGenerations.
        report.generations = row.generations;
        report.narrativeKind = row.narrativeKind;
        // The pedigree sample is the only one with spouse information off.
        report.narrativeIncludesSpouseInfo = i != Pedigree;
        report.narrativeIncludesParentInfo = true;
        report.narrativeIncludesEvents = true;
        report.narrativeIncludesChildSummary = true;
        report.narrativeIncludesFamilyRecordLinks = row.familyLinks;
        report.narrativeIncludesIndividualRecordLinks = row.individualLinks;
        report.singleParagraphNarrative = false;
        report.includeThumbnail = row.thumbnail;
        report.thumbnailWidth = 10.0;
        // Only the last row turns on the details, the chronology and all four charts. A chart
        // sample gets exactly one chart: at position 3 this is false and only the spouse charts
        // test below holds. The six narrative samples match none of the tests and get no charts.
        const bool everything = i == Everything;
        report.includesChronology = everything;
        report.includesEvents = everything;
        report.includesAttributes = everything;
        report.includeLdsOrdinances = everything;
        report.includeFamilyAsAChildChart = everything || i == ChildChart;
        report.includeFamiliesAsASpouseCharts = everything || i == SpouseCharts;
        report.includePedigreeChart = everything || i == Pedigree;
        report.includeDescendantChart = everything || i == DescendantChart;
        report.includeDetails = everything;
        report.footnotesKind = CReport::FootnotesCombined;
        reports.append(report);
    }
    return reports;
}
