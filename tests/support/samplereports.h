/*
 * Turns a fixed table into report objects and, on request, appends them to a document under
 * numbered names. The table holds the settings that vary widely between rows, and the loop derives
 * the rest from the row's position or from its empty id. Position therefore carries meaning:
 * moving or inserting a row also means changing the index tests in the loop.
 */
#pragma once
// The eleven reports a user finds on the built-in sample's home page, as the
// main window makes them for it, for the page tests that open the sample.
#include "app/report.h"
#include "foundation/cmnstackelt.h"
#include "model/geddocument.h"

namespace RmTest {

inline QList<CReport> SampleReports()
{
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
    // Column order follows the fields of Row. The two rows with an empty id cover many individuals
    // rather than one.
    const Row rows[] = {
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
    QList<CReport> reports;
    // The bound is written out, so a row added to the table is left out until the bound is raised
    // as well.
    for (int i = 0; i < 11; ++i) {
        const Row &row = rows[i];
        CReport report;
        report.id = QLatin1String(row.id);
        report.title = QString::fromUtf8(row.title);
        // Only rows 8 and 9 have an empty id, so only they get an automatic title.
        report.autoTitle = report.id.isEmpty();
        report.type = row.type;
        report.ancestorNumbering = row.ancestorNumbering;
        report.descendantNumbering = row.descendantNumbering;
        report.generations = row.generations;
        report.narrativeKind = row.narrativeKind;
        report.narrativeIncludesFamilyRecordLinks = row.familyLinks;
        report.narrativeIncludesIndividualRecordLinks = row.individualLinks;
        report.includeThumbnail = row.thumbnail;
        // Rows 2, 3, 4 and 7 each switch on one kind of chart; row 10 switches on all four.
        report.includeDescendantChart = i == 2 || i == 10;
        report.includeFamiliesAsASpouseCharts = i == 3 || i == 10;
        report.includeFamilyAsAChildChart = i == 4 || i == 10;
        report.includePedigreeChart = i == 7 || i == 10;
        report.narrativeIncludesSpouseInfo = i != 7;
        if (i == 10) {
            report.includesChronology = true;
            report.includesEvents = true;
            report.includesAttributes = true;
            report.includeLdsOrdinances = true;
            report.includeDetails = true;
        }
        reports.append(report);
    }
    return reports;
}

// Puts the sample reports in the document's report list.
inline void AddSampleReports(CGedDocument &document)
{
    // Incremented before use, so the names run from "Report 1" to "Report 11", starting afresh on
    // each call.
    int number = 0;
    for (const CReport &report : SampleReports())
        document.reports.Append(new CReportStackElt(QStringLiteral("Report %1").arg(++number), report));
}

} // namespace RmTest
