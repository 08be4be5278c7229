/*
 * Moves the settings of one report to and from storage, compares two reports, and wraps a report
 * as an element of a stack list. The same Serialize call serves both directions: the accessor
 * handed in decides whether fields are read or written, so there is one list of keys to keep. A
 * report is saved as one element of a list, so the keys here need to be distinct only within a
 * single report. The subject's display name takes part in comparison but not in storage, since it
 * can be looked up again from the stored id.
 */
#include "app/report.h"

#include "foundation/cmnsettingsaccessor.h"

// Each call ties a key to a field and to the same field of the defaults, so all three must stay in
// step when a line is added or copied. The keys are the stored format: renaming one cuts existing
// settings off from their field, while renaming the C++ member alone changes nothing on disk.
void CReport::Serialize(const CCmnSettingsAccessor &accessor, const CReport &defaults)
{
    // This is the record id of the report's subject, empty for a report about no particular
    // individual. The subject name is left out on purpose: a stored name would go stale once the
    // individual is renamed.
    accessor.SerializeString(QStringLiteral("id"), &id, defaults.id);
    accessor.SerializeString(QStringLiteral("title"), &title, defaults.title);
    accessor.SerializeBool(QStringLiteral("autotitle"), &autoTitle, defaults.autoTitle);
    accessor.SerializeBool(QStringLiteral("includeonmenu"), &includeOnMenu, defaults.includeOnMenu);
    accessor.SerializeInt(QStringLiteral("type"), &type, defaults.type);
    accessor.SerializeInt(QStringLiteral("ordering"), &ordering, defaults.ordering);
    // Three numbering styles are stored rather than one, because ancestor, descendant and other
    // reports offer different lists. A report switched from descendants to ancestors and back thus
    // finds its earlier descendant style again.
    accessor.SerializeInt(QStringLiteral("ancestornumbering"), &ancestorNumbering, defaults.ancestorNumbering);
    accessor.SerializeInt(QStringLiteral("descendantnumbering"), &descendantNumbering, defaults.descendantNumbering);
    accessor.SerializeInt(QStringLiteral("othernumbering"), &otherNumbering, defaults.otherNumbering);
    // The key is shorter than the member name; it has to stay as it is for stored reports to keep
    // their generation count.
    accessor.SerializeInt(QStringLiteral("ngens"), &generations, defaults.generations);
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

// Compares each field that Serialize handles, plus the subject name. A new field has to be added
// in both places, or a change to it alone would leave two reports comparing equal.
bool CReport::operator==(const CReport &other) const
{
    // Because the name counts, two reports with the same id differ while only one has had its name
    // looked up. The thumbnail width further down is compared exactly, without a tolerance for
    // rounding.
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

// Goes through the copy constructor, so the copy is a full CReportStackElt even when the caller
// holds only a base pointer. The caller receives a new heap object.
CCmnStackElt *CReportStackElt::Clone() const
{
    return new CReportStackElt(*this);
}

// Stand-in until the report panel exists.
CCmnPanel *CReportStackElt::CreatePanel(QBoxLayout *, QWidget *)
{
    return nullptr;
}
