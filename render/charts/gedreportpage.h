#pragma once
// The report page's working data: whom a report lists, in which order, under
// which numbers and generation headings, and the flag words its narratives
// and tables get. The page writes one section per entry.
#include <QHash>
#include <QList>
#include <QString>

class CGedDocument;
class CGedIndiRec;
class CGedMarkerSet;
class CGedRenderContext;
class CReport;

// One listing of a person. The heading belongs to the listing, not to the
// person, so a person reached twice does not carry one generation's heading
// to the other listing.
struct CGedReportEntry
{
    CGedIndiRec *person = nullptr;
    // "Generation %1" or empty.
    QString heading;
};

// The ordered person list with its numbers. A person listed more than once
// keeps the number of the first listing.
struct CGedReportPersonList
{
    QList<CGedReportEntry> entries;
    // Number text per person; a person without a number is absent or maps
    // to "".
    QHash<const CGedIndiRec *, QString> numbers;

    QString NumberOf(const CGedIndiRec *person) const { return numbers.value(person); }
};

// The list of a report, ordered and numbered. Types 2 to 4 need the subject
// (an empty list without it); an unknown type gives an empty list. Every
// person's parents (ancestors) or children (descendants) are walked once, at
// its first listing, so pedigree collapse and loops in a file stay bounded
// whatever number of generations the report asks for.
CGedReportPersonList BuildReportPersonList(const CGedDocument *document, const CReport &report,
                                           CGedIndiRec *subject);

// Ahnentafel numbers as decimal text, never overflowing: 2n for the father
// of n, 2n + 1 for the mother.
QString AhnentafelFather(const QString &number);
QString AhnentafelMother(const QString &number);

// The code of the k-th child (from 1, across all the parent's families) of
// a parent whose code is parentCode and who stands in generation
// parentGeneration (the subject is 1), under a descendant numbering: Henry,
// Modified Henry, D'Aboville or De Villiers/Pama; empty for the others.
QString ReportChildCode(int numbering, const QString &parentCode, int parentGeneration, int k);

// The flag words of one report page.
struct CGedReportFlags
{
    // The narrative flag word of each listed person.
    quint32 narrative = 0;
    // Reference flag words: the narratives', the sections' tables and
    // charts', the footnotes' and the field level (the render context's).
    quint32 narrativeRefs = 0;
    quint32 sectionRefs = 0;
    quint32 footnoteRefs = 0;
    quint32 fieldRefs = 0;
};

// The flag words for a report; singlePage: the page is being exported as
// one self-contained web page.
CGedReportFlags ReportFlagWords(const CGedDocument *document, const CReport &report, bool singlePage);

// The narrative flag word of a report's persons.
quint32 ReportNarrativeFlags(const CReport &report);

// One person's section, appended to body: entry is the listing's position,
// several whether the list holds more than one entry, context the page's
// render context (its reference flags the field level).
void AppendReportSection(QString &body, const CGedReportPersonList &list, int entry, bool several,
                         const CReport &report, const CGedReportFlags &flags, const CGedRenderContext &context);
