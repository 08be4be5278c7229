// The report page: the person list of a saved report, its numbering and
// order, the flag words, the in-page anchors and the footnotes around the
// person sections.
#include "render/charts/gedreportpage.h"

#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedreferencelist.h"
#include "model/gedsortpredicates.h"
#include "pages/gedrendercontext.h"
#include "settings/report.h"

#include <QSet>

#include <algorithm>

namespace {

// Decimal text times two, plus one when asked.
QString doubledDecimal(const QString &number, bool plusOne)
{
    // Works on text so that the numbers of remote generations cannot overflow an integer. Doubling
    // adds at most one digit, hence the one extra place. "57" with plusOne: 7 gives 15, write 5
    // and carry 1; 5 gives 11, write 1 and carry 1; the result is "115".
    QString result(number.size() + 1, QLatin1Char('0'));
    int carry = plusOne ? 1 : 0;
    int out = result.size();
    for (int i = number.size() - 1; i >= 0; --i) {
        const int digit = number.at(i).digitValue();
        // digitValue() gives -1 for a character that is no digit; it counts as 0.
        const int value = 2 * (digit < 0 ? 0 : digit) + carry;
        result[--out] = QChar(QLatin1Char(char('0' + value % 10)));
        carry = value / 10;
    }
    // The loop fills all places but the first, which takes the final carry, often a 0.
    result[--out] = QChar(QLatin1Char(char('0' + carry)));
    // At least one character stays, so empty input without plusOne yields "0" and not an empty
    // string.
    while (result.size() > 1 && result.at(0) == QLatin1Char('0'))
        result.remove(0, 1);
    return result;
}

QString generationHeading(int generation)
{
    return QStringLiteral("Generation %1").arg(generation);
}

// Types 0 and 1: the record table's individuals, in its order.
void listAll(const CGedDocument *document, bool taggedOnly, CGedReportPersonList &list)
{
    for (CGedRec *record : document->Records()) {
        if (record->Type() != GedRecType::Indi)
            continue;
        if (taggedOnly && !record->IsTagged())
            continue;
        // These lists have no generations, so the heading stays empty.
        list.entries.append(CGedReportEntry{static_cast<CGedIndiRec *>(record), QString()});
    }
}

// Types 2 and 3: generation by generation up the natural parents' families.
void listAncestors(const CReport &report, CGedIndiRec *subject, CGedReportPersonList &list)
{
    // The number travels with each queued person because the parents' numbers are derived from it,
    // also when the report does not show it.
    struct Queued
    {
        CGedIndiRec *person;
        QString number;
    };
    QList<Queued> generation{{subject, QStringLiteral("1")}};
    QSet<const CGedIndiRec *> walked;
    // The walk ends when a generation queues nobody. The limit works through that: with
    // generations = 3, rounds 1 and 2 queue parents, while round 3 lists its people and queues
    // none. The subject is listed whatever the limit.
    for (int g = 1; !generation.isEmpty(); ++g) {
        QList<Queued> next;
        for (int i = 0; i < generation.size(); ++i) {
            const Queued &item = generation.at(i);
            CGedReportEntry entry{item.person, QString()};
            if (i == 0 && report.generations > 1)
                entry.heading = generationHeading(g);
            list.entries.append(entry);
            // Someone reached by several lines keeps the first number. The same man as father's
            // father's father and mother's father's father is met as 8 and then 12, and stays 8.
            if (report.ancestorNumbering == CReport::AncestorNumberingAhnentafel && !list.numbers.contains(item.person))
                list.numbers.insert(item.person, item.number);
            // A person reached again is listed again, but its parents are
            // walked only from the first listing.
            if (g >= report.generations || walked.contains(item.person))
                continue;
            // Marking a person before the parents are queued also guards against records that make
            // someone their own ancestor: nobody is walked twice, so the loop ends.
            walked.insert(item.person);
            const CGedFamRec *parents = item.person->ComputeParentFamilies();
            if (!parents)
                continue;
            // Father before mother keeps each generation in rising number order: 2 and 3, then 4
            // to 7.
            if (CGedIndiRec *father = parents->Husband())
                next.append(Queued{father, AhnentafelFather(item.number)});
            if (CGedIndiRec *mother = parents->Wife())
                next.append(Queued{mother, AhnentafelMother(item.number)});
        }
        generation.swap(next);
    }
}

// Type 4: generation by generation down the spouse families, in their
// start-date order, and each family's children.
void listDescendants(const CReport &report, CGedIndiRec *subject, CGedReportPersonList &list)
{
    struct Queued
    {
        CGedIndiRec *person;
        QString code;
    };
    const int numbering = report.descendantNumbering;
    // Only the schemes that build a child's code from its parent's need a start value. For the
    // others the code stays empty throughout, and their numbers come from the counter below or
    // from numberAfterOrdering.
    QString startCode;
    if (numbering >= CReport::DescendantNumberingHenry && numbering <= CReport::DescendantNumberingDAboville)
        startCode = QStringLiteral("1");
    else if (numbering == CReport::DescendantNumberingDeVilliersPama)
        startCode = QStringLiteral("a");
    QList<Queued> generation{{subject, startCode}};
    QSet<const CGedIndiRec *> walked;
    // Runs on through all generations and is not reset between them.
    int counter = 0;
    for (int g = 1; !generation.isEmpty(); ++g) {
        QList<Queued> next;
        for (int i = 0; i < generation.size(); ++i) {
            const Queued &item = generation.at(i);
            CGedReportEntry entry{item.person, QString()};
            if (i == 0 && report.generations >= 2)
                entry.heading = generationHeading(g);
            list.entries.append(entry);
            // Must be read before the insert on the next line, which would make every listing look
            // like a repeat.
            const bool firstListing = !walked.contains(item.person);
            walked.insert(item.person);
            bool hasChildren = false;
            // Counts over all spouse families together, so codes stay distinct within one parent:
            // three children in the first family and two in the second get 1 to 3 and 4 to 5. Null
            // children use up no number.
            int k = 0;
            for (const CGedSpouseFamilyEntry &family : item.person->SpouseFamilyLinks()) {
                for (CGedIndiRec *child : family.first->Children()) {
                    if (!child)
                        continue;
                    ++k;
                    // Set even in the last generation, whose children are not listed, so the
                    // numbering there still shows who had children.
                    hasChildren = true;
                    if (firstListing && g < report.generations)
                        next.append(Queued{child, ReportChildCode(numbering, item.code, g, k)});
                }
            }
            // A later listing keeps the first number and draws none.
            if (list.numbers.contains(item.person))
                continue;
            switch (numbering) {
            // Only people with children draw a number; the others get an empty entry, which still
            // marks them as handled. Parent, childless, parent gives "1", "" and "2".
            case CReport::DescendantNumberingRegister:
                list.numbers.insert(item.person, hasChildren ? QString::number(++counter) : QString());
                break;
            // Everybody draws a number, and a plus marks those with children: "+1", "2", "+3".
            case CReport::DescendantNumberingRecord:
                list.numbers.insert(item.person, (hasChildren ? QStringLiteral("+") : QString())
                                                     + QString::number(++counter));
                break;
            case CReport::DescendantNumberingHenry:
            case CReport::DescendantNumberingModifiedHenry:
            case CReport::DescendantNumberingDAboville:
            case CReport::DescendantNumberingDeVilliersPama:
                list.numbers.insert(item.person, item.code);
                break;
            // Simple numbers and none are left to numberAfterOrdering, as they depend on the final
            // order.
            default:
                break;
            }
        }
        generation.swap(next);
    }
}

void orderList(const CReport &report, QList<CGedReportEntry> &entries)
{
    const bool everyone = report.type == CReport::AllIndividuals || report.type == CReport::AllTaggedIndividuals;
    // Stays null when the list is to keep the order in which it was built.
    bool (*less)(const CGedIndiRec *, const CGedIndiRec *) = nullptr;
    switch (report.ordering) {
    // Automatic sorts only the lists of individuals by name; ancestors and descendants keep their
    // generation order.
    case CReport::OrderAutomatic:
        if (everyone)
            less = LessBySortName;
        break;
    case CReport::OrderByName:
        less = LessBySortName;
        break;
    case CReport::OrderByBirthDate:
        less = LessByLifeStartDate;
        break;
    case CReport::OrderByBirthDateReverse:
        less = GreaterByLifeStartDate;
        break;
    default:
        break;
    }
    if (!less)
        return;
    // Stable, so equal keys keep the walk's or the table's order and a page
    // reads the same on every run.
    std::stable_sort(entries.begin(), entries.end(), [less](const CGedReportEntry &a, const CGedReportEntry &b) {
        return less(a.person, b.person);
    });
}

// Simple numbering, or None, after ordering.
void numberAfterOrdering(const CReport &report, CGedReportPersonList &list)
{
    // Stays at neither 0 nor 1 unless the report type supplies a setting. The code schemes were
    // numbered during the walk and must not be touched here.
    int numbering = -1;
    switch (report.type) {
    case CReport::AllIndividuals:
    case CReport::AllTaggedIndividuals:
        numbering = report.otherNumbering;
        break;
    case CReport::Ancestors:
    case CReport::AncestorsWithChildren:
        numbering = report.ancestorNumbering;
        break;
    case CReport::Descendants:
        numbering = report.descendantNumbering;
        break;
    default:
        return;
    }
    if (numbering != 0 && numbering != 1)
        return;
    // The number is the place in the sorted list. A person listed at places 2 and 5 keeps 2, and 5
    // is then not used. With numbering 0 each person gets an empty entry.
    for (int i = 0; i < list.entries.size(); ++i) {
        const CGedIndiRec *person = list.entries.at(i).person;
        if (!list.numbers.contains(person))
            list.numbers.insert(person, numbering == 1 ? QString::number(i + 1) : QString());
    }
}

} // namespace

// Twice the child's number: the father of 5 is 10.
QString AhnentafelFather(const QString &number)
{
    return doubledDecimal(number, false);
}

// Twice the child's number plus one: the mother of 5 is 11.
QString AhnentafelMother(const QString &number)
{
    return doubledDecimal(number, true);
}

// k is the child's place, from 1, among all children of the parent. A numbering that uses no codes
// gives an empty string.
QString ReportChildCode(int numbering, const QString &parentCode, int parentGeneration, int k)
{
    switch (numbering) {
    case CReport::DescendantNumberingHenry:
        // One character per generation: child 3 of "12" is "123". From 10 on a single character
        // replaces the number, so that the length still tells the generation.
        if (k <= 9)
            return parentCode + QString::number(k);
        if (k == 10)
            return parentCode + QLatin1Char('X');
        // 11 is "A", 12 "B" and on through the character table.
        return parentCode + QChar(ushort(k + 54));
    case CReport::DescendantNumberingModifiedHenry:
        if (k <= 9)
            return parentCode + QString::number(k);
        // The brackets keep two digits together: child 11 of "1" is "1(11)", while "111" is a
        // grandchild's code.
        return parentCode + QLatin1Char('(') + QString::number(k) + QLatin1Char(')');
    case CReport::DescendantNumberingDAboville:
        return parentCode + QLatin1Char('.') + QString::number(k);
    case CReport::DescendantNumberingDeVilliersPama:
        // 97 is the letter a, which stands for the first generation, so children of generation 1
        // get b. Child 2 of "a" is "a.b2", and that person's child 3 is "a.b2.c3".
        return parentCode + QLatin1Char('.') + QChar(ushort(97 + parentGeneration)) + QString::number(k);
    default:
        return QString();
    }
}

CGedReportPersonList BuildReportPersonList(const CGedDocument *document, const CReport &report,
                                           CGedIndiRec *subject)
{
    CGedReportPersonList list;
    switch (report.type) {
    case CReport::AllIndividuals:
    case CReport::AllTaggedIndividuals:
        if (document)
            listAll(document, report.type == CReport::AllTaggedIndividuals, list);
        break;
    case CReport::Ancestors:
    case CReport::AncestorsWithChildren:
        if (subject)
            listAncestors(report, subject, list);
        break;
    case CReport::Descendants:
        if (subject)
            listDescendants(report, subject, list);
        break;
    default:
        break;
    }
    // Sorting has to come before the simple numbering, which counts places in the sorted list.
    // Codes given during the walk are stored by person and so survive the sort. An empty list
    // passes through both steps unchanged.
    orderList(report, list.entries);
    numberAfterOrdering(report, list);
    return list;
}

quint32 ReportNarrativeFlags(const CReport &report)
{
    const int kind = report.narrativeKind;
    // The words are made of GedNarrativeFlags bits. PlainNames is in all of them; compact adds
    // Compact; normal adds Birth, Death and FirstParagraph. NarrativeAll sets Everything and also
    // spells out the parts it stands for, so tests for single bits, like the one for 0x10000
    // below, work on it too.
    quint32 word = 0x100000;
    if (kind == CReport::NarrativeCompact)
        word = 0x180000;
    else if (kind == CReport::NarrativeNormal)
        word = 0x1010C0;
    else if (kind == CReport::NarrativeAll)
        word = 0x13F9C2;
    // Adds Families. NarrativeAll already has it.
    if ((kind == CReport::NarrativeCompact || kind == CReport::NarrativeNormal) && report.narrativeIncludesSpouseInfo)
        word |= 0x2000;
    // SingleParagraph is not set for the compact form, which is one paragraph anyway.
    if ((kind == CReport::NarrativeNormal || kind == CReport::NarrativeAll) && report.singleParagraphNarrative)
        word |= 0x1;
    if (kind == CReport::NarrativeNormal) {
        // Parents and PartnerParents go together, so one option covers both sides of a couple.
        if (report.narrativeIncludesParentInfo)
            word |= 0x4100;
        // Events, PartnerFacts and FamilyEvents.
        if (report.narrativeIncludesEvents)
            word |= 0x28800;
        if (report.narrativeIncludesChildSummary)
            word |= 0x10000;
    }
    if (report.narrativeIncludesFamilyRecordLinks)
        word |= 0x8;
    if (report.narrativeIncludesIndividualRecordLinks)
        word |= 0x10;
    // ChildrenCount may come from the child summary option or from NarrativeAll; in both cases
    // ChildSentences follows it, except in these two report types.
    if ((word & 0x10000) && report.type != CReport::AncestorsWithChildren && report.type != CReport::Descendants)
        word |= 0x200000;
    return word;
}

CGedReportFlags ReportFlagWords(const CGedDocument *document, const CReport &report, bool singlePage)
{
    const bool keepEmbedded = report.includeDetails || report.narrativeKind == CReport::NarrativeNormal
                              || report.narrativeKind == CReport::NarrativeAll;
    const quint32 field = document->FieldLevelRefFlags(keepEmbedded);
    const quint32 record = document->RecordLevelRefFlags(keepEmbedded);
    // Embedded record-level attachments become footnotes where the field
    // level makes footnotes of their kind, else they are dropped.
    quint32 reduced = record & ~quint32(0x2 | 0x20 | 0x200);
    for (const quint32 footnote : {0x1u, 0x10u, 0x100u}) {
        if ((record & (footnote << 1)) && (field & footnote))
            reduced |= footnote;
    }

    CGedReportFlags flags;
    flags.narrative = ReportNarrativeFlags(report);
    // Only the normal and full narratives get the record level unreduced; the sections use the
    // reduced word in every report.
    flags.narrativeRefs = (report.narrativeKind == CReport::NarrativeNormal
                           || report.narrativeKind == CReport::NarrativeAll)
                              ? record
                              : reduced;
    flags.sectionRefs = reduced;
    flags.footnoteRefs = document->FootnoteLevelRefFlags();
    flags.fieldRefs = field;
    if (singlePage) {
        flags.narrativeRefs |= 0x888;
        flags.sectionRefs |= 0x888;
        flags.footnoteRefs |= 0x888;
        flags.fieldRefs |= 0x888;
    } else {
        flags.narrativeRefs |= 0x444;
        flags.fieldRefs |= 0x444;
    }
    return flags;
}

QString CGedDocument::HtmlReportPage(const CReport &report, CGedIndiRec *subject)
{
    // The two reports on all individuals need no subject; any other type stops here before any
    // page state is changed.
    const bool everyone = report.type == CReport::AllIndividuals || report.type == CReport::AllTaggedIndividuals;
    if (!everyone && !subject)
        return CmnHtmlP(CmnHtmlEscape(QStringLiteral("cannot locate individual")));

    const CGedReportPersonList list = BuildReportPersonList(this, report, subject);

    const bool singlePage = webExport && webExportOptions.selfContained;
    if (singlePage)
        selfContainedReport = true;
    const CGedReportFlags flags = ReportFlagWords(this, report, singlePage);

    // References to listed persons lead to their place on this page; a page
    // of one person keeps its links to the record pages.
    const bool several = list.entries.size() > 1;
    // The anchors belong to the document, so entries from a report rendered earlier must go first,
    // also when this page sets none.
    reportAnchors.clear();
    if (several) {
        for (int i = 0; i < list.entries.size(); ++i) {
            // Without an id there is no key to look the anchor up by, so such a person is left
            // out.
            const QString id = list.entries.at(i).person->Xref();
            if (!id.isEmpty())
                reportAnchors.insert(id, QStringLiteral("r%1").arg(i));
        }
        reportPage = true;
    }

    const int footnotesKind = report.footnotesKind;
    CGedMarkerSet markers;
    CGedRenderContext context;
    context.document = this;
    context.flags = 0;
    context.refFlags = flags.fieldRefs;
    // Without a marker set nothing is collected, and the narrative's marks come out empty.
    // Otherwise the context points at the local set, so both must live until the last footnotes
    // are rendered.
    context.markers = footnotesKind == CReport::FootnotesNone ? nullptr : &markers;

    QString body;
    if (list.entries.isEmpty())
        body = CmnHtmlP(CmnHtmlEscape(QStringLiteral("None found")));
    // The index is the one used for the anchors above, so "r%1" and the section it leads to agree
    // as long as the list is not reordered in between.
    for (int i = 0; i < list.entries.size(); ++i) {
        // Footnote ids must differ between the blocks of one page and, being
        // HTML ids, start with a letter: "r0_" ties them to the person's
        // own anchor "r0".
        if (footnotesKind == CReport::FootnotesPerIndividual)
            markers.idPrefix = QStringLiteral("r%1_").arg(i);
        AppendReportSection(body, list, i, several, report, flags, context);
        if (footnotesKind == CReport::FootnotesPerIndividual) {
            // Attachments reached only through other attachments have to join the set before the
            // footnotes are rendered, or they would be missing from the block.
            markers.CollectNestedAttachments(this, 4, flags.footnoteRefs);
            body += markers.RenderFootnotes(this, 0x8004, flags.footnoteRefs);
            // Assigning an empty set clears it in place: context.markers still points at the same
            // object, and the next person starts without the footnotes just written.
            markers = CGedMarkerSet();
        }
    }
    // One block after the last person, gathered from all sections, which is why the set is not
    // cleared inside the loop for this kind.
    if (footnotesKind == CReport::FootnotesCombined) {
        markers.CollectNestedAttachments(this, 4, flags.footnoteRefs);
        body += markers.RenderFootnotes(this, 4, flags.footnoteRefs);
    }
    return RenderPageShell(CmnHtmlEscape(report.title), QString(), QString(), body);
}
