#pragma once
// A report definition: whom a narrative report page covers, in what order
// and numbering, over how many generations, and what each individual gets.
// A file keeps up to 20 of them, each in a stack element whose key ("001" to
// "020") names its settings sub-group. The report page and the home page
// read them from the document.
#include "foundation/cmnstackelt.h"

#include <QList>
#include <QString>

class CCmnSettingsAccessor;
class CReportPanel;

class CReport
{
public:
    // Who is covered ("type").
    enum { AllIndividuals = 0, AllTaggedIndividuals = 1, Ancestors = 2, AncestorsWithChildren = 3, Descendants = 4 };
    // Order of the individuals ("ordering").
    enum { OrderAutomatic = 0, OrderByName = 1, OrderByBirthDate = 2, OrderByBirthDateReverse = 3 };
    // Numbering of types 0 and 1 ("othernumbering").
    enum { OtherNumberingNone = 0, OtherNumberingSimple = 1 };
    // Numbering of types 2 and 3 ("ancestornumbering").
    enum { AncestorNumberingNone = 0, AncestorNumberingSimple = 1, AncestorNumberingAhnentafel = 2 };
    // Numbering of type 4 ("descendantnumbering").
    enum {
        DescendantNumberingNone = 0,
        DescendantNumberingSimple = 1,
        DescendantNumberingRegister = 2,
        DescendantNumberingRecord = 3,
        DescendantNumberingHenry = 4,
        DescendantNumberingModifiedHenry = 5,
        DescendantNumberingDAboville = 6,
        DescendantNumberingDeVilliersPama = 7
    };
    // Narrative style ("narrativekind").
    enum { NarrativeNone = 0, NarrativeCompact = 1, NarrativeNormal = 2, NarrativeAll = 3 };
    // Footnote placement ("footnoteskind").
    enum { FootnotesNone = 0, FootnotesPerIndividual = 1, FootnotesCombined = 2 };
    // The generations a report covers ("ngens").
    enum { MinGenerations = 1, MaxGenerations = 99 };

    // Every one of the thirty keys, in this order, whatever its value; the
    // subject's name is neither read nor written. A missing key takes the
    // defaults record's value; a stored empty text stays empty; a stored
    // "ngens" outside MinGenerations to MaxGenerations reads as the nearer
    // of the two.
    void Serialize(const CCmnSettingsAccessor &accessor, const CReport &defaults);

    bool operator==(const CReport &other) const;
    bool operator!=(const CReport &other) const { return !(*this == other); }

    // The subject's display name, filled just before the report panel is
    // shown; empty after a load.
    QString subjectName;
    // The subject's id without at signs; empty for no subject.
    QString id;                                      // "id"
    QString title;                                   // "title"
    bool autoTitle = true;                           // "autotitle"
    bool includeOnMenu = true;                       // "includeonmenu"
    int type = Ancestors;                            // "type"
    int ordering = OrderAutomatic;                   // "ordering"
    int ancestorNumbering = AncestorNumberingAhnentafel;   // "ancestornumbering"
    int descendantNumbering = DescendantNumberingRegister; // "descendantnumbering"
    int otherNumbering = OtherNumberingNone;         // "othernumbering"
    // The subject counts as generation 1; MinGenerations to MaxGenerations.
    int generations = 4;                             // "ngens"
    int narrativeKind = NarrativeNormal;             // "narrativekind"
    bool narrativeIncludesSpouseInfo = true;         // "narrativeincludesspouseinfo"
    bool narrativeIncludesParentInfo = true;         // "narrativeincludesparentinfo"
    bool narrativeIncludesEvents = true;             // "narrativeincludesevents"
    bool narrativeIncludesChildSummary = true;       // "narrativeincludeschildsummary"
    bool narrativeIncludesFamilyRecordLinks = false; // "narrativeincludesfamilyrecordlinks"
    bool narrativeIncludesIndividualRecordLinks = false; // "narrativeincludesindividualrecordlinks"
    bool singleParagraphNarrative = false;           // "singleparagraphnarrative"
    bool includeThumbnail = true;                    // "includethumbnail"
    // In em, 0.1 to 100.
    double thumbnailWidth = 10.0;                    // "thumbnailwidth"
    bool includesChronology = false;                 // "includeschronology"
    bool includesEvents = false;                     // "includesevents"
    bool includesAttributes = false;                 // "includesattributes"
    bool includeLdsOrdinances = false;               // "includeldsordinances"
    bool includeFamilyAsAChildChart = false;         // "includefamilyasachildchart"
    bool includeFamiliesAsASpouseCharts = false;     // "includefamiliesasaspousecharts"
    bool includePedigreeChart = false;               // "includepedigreechart"
    bool includeDescendantChart = false;             // "includedescendantchart"
    bool includeDetails = false;                     // "includedetails"
    int footnotesKind = FootnotesCombined;           // "footnoteskind"
};

// A report in a settings stack: list text ("Report 1"), key ("001") and
// order index, with the report by value.
class CReportStackElt : public CCmnStdStackElt<CReport, CReportPanel>
{
public:
    // Empty key, order index -1, a copy of the report.
    CReportStackElt(const QString &theName, const CReport &theReport);
    CReportStackElt(const CReportStackElt &other) = default;

    CCmnStackElt *Clone() const override;
    // A CReportPanel over this element's report, help page
    // "CReportsDialog.html", made by the registered factory
    // (settings/settingspanels.h).
    CCmnPanel *CreatePanel(QBoxLayout *layout, QWidget *parent) override;

    // Whether the panel offers the LDS ordinances choice: the "enableldsspecifics"
    // of the settings in force where the panel is shown. Not stored.
    bool ldsSpecifics = false;
};

// ---- report lists ----------------------------------------------------------
// A file's list is kept in normal form: element i (from 0) has the list text
// "Report i+1", the key "001" to "020" and the order index i.

// A new element in normal form for position i, holding a copy of the report.
CReportStackElt *NewReportElement(int index, const CReport &report);
// Deletes the list's elements and appends the reports in normal form.
void ReplaceReportList(CCmnStackEltList *list, const QList<CReport> &reports);
// The reports a list holds, in list order; elements of other kinds are left
// out.
QList<CReport> ReportsOf(const CCmnStackEltList &list);

// The eleven reports the built-in sample comes with, in menu order. Their
// subjects are the sample's first individual, Edmund Lyle ("I1"), and Anne
// Kestrel ("I14"); two cover every or every tagged individual.
QList<CReport> SampleReports();
