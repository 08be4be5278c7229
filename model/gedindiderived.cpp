// What an individual's pages ask again and again: sex, families, natural
// parents, key dates and places, life span and the sorted fact lists.
#include "foundation/cmndatedisplay.h"
#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
#include "model/gedderivedsupport.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedlinewalk.h"
#include "model/gedsortpredicates.h"
#include "model/gedsubmrec.h"

using namespace GedDerived;

namespace {

// Turns family links into pairs of family and link, in order of family start date. A link whose
// target is absent or is not a family is dropped, so users of the list need not test the family
// for null. The pair keeps the address of the link, so the link list must outlive the cache and
// keep its elements in place. Links that compare equal stay in record order.
template <class Entry, class Link>
void resolveFamilyLinks(TGedCachedList<Entry> &cache, const TGedOwnedList<Link> &links, const CGedDocument *document)
{
    for (const Link &link : links) {
        if (auto *family = dynamic_cast<CGedFamRec *>(GedResolveXref(link.xref, document)))
            cache.items.append(Entry(family, &link));
    }
    std::stable_sort(cache.items.begin(), cache.items.end(),
                     [](const Entry &a, const Entry &b) { return LessByFamilyStartDate(a, b); });
}

// The date a year of the life span is read from.
int birthYear(const CGedDateValue &start)
{
    // The earliest year the first date allows, or 0 when that date is not set.
    return start.first.IsSet() ? start.first.FirstYear(CCmnDate::Gregorian) : 0;
}

// A year of the life span as text: a B.C. year keeps its era.
QString yearText(int year)
{
    return CmnProseYearText(year, false);
}

// The footnote marks of a key event: its attachments, as the flags ask,
// collected under the path, and the marks the set gives for them.
QString eventMarksHtml(CGedDocument *document, const CGedEventDetail *event, const QStringList &path,
                       CGedMarkerSet *markers, int referenceFlags)
{
    CGedPath elements;
    for (const QString &label : path)
        AppendPathElement(elements, label);
    // The attachments must be in the marker set before the list is built from it. The set belongs
    // to the caller and keeps what is added here, so several events can share it.
    event->CollectAttachments(document, elements, *markers, quint32(referenceFlags));
    CGedMarkerList marks = markers->BuildMarkerList(document);
    return CGedFootnoteMarks::ToHtml(marks);
}

QString dateHtml(const CGedDateValue &value, const QString &pattern)
{
    return value.ToHtml(pattern, CCmnDate::Gregorian);
}

} // namespace

// ---- Reset ---------------------------------------------------------------

void CGedIndiRec::ClearDerivedData()
{
    // Drops everything derived, including the parts ResetDerivedData would keep.
    derived.Reset();
    CGedRec::ResetDerivedData();
}

void CGedIndiRec::ResetDerivedData()
{
    CGedRec::ResetDerivedData();
    if (!derived.Exists())
        return; // nothing was filled, so nothing to keep
    // Keep what no setting changes: sex, the resolved aliases, interests,
    // submitters, associations, references and the sort name.
    CGedIndiDerived kept;
    // A field not copied here goes back to its uncomputed state and is worked out again on demand.
    // That is needed for values that depend on settings, such as the key dates with their
    // alternate events, the life span texts with their date format and the LDS lists. A new
    // derived field is therefore dropped by default and should be added here only if no setting
    // affects it.
    kept.aliases = derived->aliases;
    kept.ancestorInterests = derived->ancestorInterests;
    kept.descendantInterests = derived->descendantInterests;
    kept.sexComputed = derived->sexComputed;
    kept.male = derived->male;
    kept.female = derived->female;
    kept.sortedAssociations = derived->sortedAssociations;
    kept.submitters = derived->submitters;
    kept.sortedUserReferences = derived->sortedUserReferences;
    kept.sortName = derived->sortName;
    *derived = kept;
}

// ---- Links ----------------------------------------------------------------

const QList<CGedIndiRec *> &CGedIndiRec::Aliases() const
{
    // Inside the filler the plain name aliases is the record's own link list, while
    // derived->aliases is the cache of resolved individuals. The other link lists follow the same
    // pattern.
    return derived->aliases.Get([&](auto &cache) { FillResolved(cache, aliases, document, LessBySortName); });
}

const QList<CGedSubmRec *> &CGedIndiRec::AncestorInterests() const
{
    return derived->ancestorInterests.Get(
        [&](auto &cache) { FillResolved(cache, ancestorInterests, document, LessBySubmitterName); });
}

const QList<CGedSubmRec *> &CGedIndiRec::DescendantInterests() const
{
    return derived->descendantInterests.Get(
        [&](auto &cache) { FillResolved(cache, descendantInterests, document, LessBySubmitterName); });
}

const QList<CGedChildFamilyEntry> &CGedIndiRec::ChildFamilyLinks() const
{
    GED_ASSERT_OWNER_THREAD(document);
    return derived->childFamilyLinks.Get([&](auto &cache) { resolveFamilyLinks(cache, childFamilyLinks, document); });
}

const QList<CGedSpouseFamilyEntry> &CGedIndiRec::SpouseFamilyLinks() const
{
    GED_ASSERT_OWNER_THREAD(document);
    return derived->spouseFamilyLinks.Get([&](auto &cache) { resolveFamilyLinks(cache, spouseFamilyLinks, document); });
}

// Picks the natural parents' family from the child links. A BIRTH pedigree wins over everything;
// next comes a link without a pedigree, then one with an unknown pedigree. ADOPTED, FOSTER and
// SEALING never count, so a person with only such links gets null. If family A has no pedigree and
// family B says "birth", the result is B.
CGedFamRec *CGedIndiRec::ComputeParentFamilies() const
{
    GED_ASSERT_OWNER_THREAD(document);
    if (derived->parentFamilyComputed)
        return derived->parentFamily;
    // A separate flag is needed because null is a valid result; testing the pointer would repeat
    // the search for everyone without natural parents.
    derived->parentFamilyComputed = true;
    CGedFamRec *birthCandidate = nullptr;
    CGedFamRec *otherCandidate = nullptr;
    for (const CGedChildFamilyEntry &entry : ChildFamilyLinks()) {
        const CGedChildFamilyLink *link = entry.second;
        if (!link->pedigree) {
            // This overwrites an earlier candidate, whereas an unknown pedigree below fills only
            // an empty place. A link without a pedigree therefore beats an unknown one in either
            // order, and among several such links the last by family start date is taken.
            otherCandidate = entry.first;
            continue;
        }
        const QString pedigree = link->pedigree->value.toUpper();
        if (pedigree == QLatin1String("BIRTH"))
            birthCandidate = entry.first;
        else if (pedigree == QLatin1String("ADOPTED") || pedigree == QLatin1String("FOSTER")
                 || pedigree == QLatin1String("SEALING"))
            continue;
        else if (!otherCandidate)
            otherCandidate = entry.first;
    }
    derived->parentFamily = birthCandidate ? birthCandidate : otherCandidate;
    return derived->parentFamily;
}

CGedFamRec *CGedIndiRec::PrimaryParentFamily() const
{
    if (CGedFamRec *natural = ComputeParentFamilies())
        return natural;
    // Reached only when every link is one of these three kinds or there are no links. The outer
    // loop goes by kind, so a FOSTER family is preferred to a SEALING one even if the latter
    // started earlier; within a kind the earliest family wins. The result is null only when no
    // child link leads to a family.
    static const char *const kNext[] = {"ADOPTED", "FOSTER", "SEALING"};
    for (const char *pedigree : kNext) {
        for (const CGedChildFamilyEntry &entry : ChildFamilyLinks()) {
            const CGedChildFamilyLink *link = entry.second;
            if (link->pedigree && link->pedigree->value.toUpper() == QLatin1String(pedigree))
                return entry.first;
        }
    }
    return nullptr;
}

QString CGedIndiRec::ParentsHeading(const CGedFamRec *family, const CGedChildFamilyLink *link) const
{
    QString heading;
    // The test for a family matters: with null on both sides, a person without natural parents
    // would otherwise be given the heading of natural parents. "Birth Parents" is used only where
    // a second family needs telling apart.
    if (family && family == ComputeParentFamilies())
        heading = ChildFamilyLinks().size() >= 2 ? QStringLiteral("Birth Parents") : QStringLiteral("Parents");
    else if (link)
        heading = link->ParentsHeading();
    return heading.isEmpty() ? QStringLiteral("Other Parents") : heading;
}

// True as soon as one spouse family lists a child; families without children do not end the
// search.
bool CGedIndiRec::HasIssue() const
{
    for (const CGedSpouseFamilyEntry &entry : SpouseFamilyLinks()) {
        if (!entry.first->Children().isEmpty())
            return true;
    }
    return false;
}

void CGedIndiRec::ComputeSex() const
{
    derived->sexComputed = true;
    const QString value = sex ? sex->value.toUpper() : QString();
    // Letter case is ignored. An absent or different value leaves both flags false, so a person
    // who is not male is not thereby female.
    derived->male = value == QLatin1String("M");
    derived->female = value == QLatin1String("F");
}

bool CGedIndiRec::IsMale() const
{
    if (!derived->sexComputed)
        ComputeSex();
    return derived->male;
}

bool CGedIndiRec::IsFemale() const
{
    if (!derived->sexComputed)
        ComputeSex();
    return derived->female;
}

void CGedIndiRec::MarkDescendants()
{
    // The first callback accepts a person once and refuses null or anyone already flagged, which
    // matters where descendants marry each other and the same person is reached along two lines.
    // The third marks each child it is handed as private. The visited flag is not cleared in this
    // function, so it must be unset on these people before another walk that relies on it.
    GedWalkDescendants(
        this, 0,
        [](CGedIndiRec *individual, int) {
            if (!individual || individual->descendantWalkVisited)
                return false;
            individual->descendantWalkVisited = true;
            return true;
        },
        [](CGedFamRec *, CGedIndiRec *, int) {}, [](CGedIndiRec *child) { child->privatize = true; });
}

// ---- Key dates and places -------------------------------------------------

CGedDateValue CGedIndiRec::LifeStartDate(bool strict, const CGedEventDetail **event) const
{
    // One computation fills the strict and the lenient result together, so asking for both costs
    // no more than asking for one. BIRT is the main event, the alternates come from the settings,
    // and the LDS ordinances are offered as well; that list is empty while LDS specifics are
    // switched off.
    GED_ASSERT_OWNER_THREAD(document);
    CGedKeyDate &cache = derived->lifeStart;
    if (!cache.computed) {
        cache.computed = true;
        const CMiscSettings &settings = Settings(this);
        ComputeKeyDate(cache, SortedEvents(), QStringLiteral("BIRT"),
                       Alternates(LifeStart, settings.lifeStartAlternateEvents), &SortedLdsOrdinances());
    }
    // The event goes with the date of the same strictness. Callers that do not need it pass null.
    if (event)
        *event = strict ? cache.strictEvent : cache.lenientEvent;
    return strict ? cache.strict : cache.lenient;
}

CGedDateValue CGedIndiRec::LifeEndDate(bool strict, const CGedEventDetail **event) const
{
    GED_ASSERT_OWNER_THREAD(document);
    // Works as LifeStartDate does, with DEAT as the main event and no LDS ordinances.
    CGedKeyDate &cache = derived->lifeEnd;
    if (!cache.computed) {
        cache.computed = true;
        const CMiscSettings &settings = Settings(this);
        ComputeKeyDate(cache, SortedEvents(), QStringLiteral("DEAT"),
                       Alternates(LifeEnd, settings.lifeEndAlternateEvents), nullptr);
    }
    if (event)
        *event = strict ? cache.strictEvent : cache.lenientEvent;
    return strict ? cache.strict : cache.lenient;
}

QString CGedIndiRec::LifeStartPlace(int caseStyle, bool strict, const CGedEventDetail **event) const
{
    // The place text depends on the case style, so a cached result serves only the style it was
    // made for. There is one slot, and alternating between two styles computes the place each
    // time. Neither the computed flag nor the style is set here; that is left to ComputeKeyPlace.
    CGedKeyPlace &cache = derived->lifeStartPlace;
    if (!cache.computed || cache.style != caseStyle)
        ComputeKeyPlace(cache, SortedEvents(), QStringLiteral("BIRT"),
                        Alternates(LifeStart, Settings(this).lifeStartAlternateEvents), caseStyle);
    if (event)
        *event = strict ? cache.strictEvent : cache.lenientEvent;
    return strict ? cache.strict : cache.lenient;
}

QString CGedIndiRec::LifeEndPlace(int caseStyle, bool strict, const CGedEventDetail **event) const
{
    // Same one-slot caching by case style as in LifeStartPlace, for DEAT and its alternates.
    CGedKeyPlace &cache = derived->lifeEndPlace;
    if (!cache.computed || cache.style != caseStyle)
        ComputeKeyPlace(cache, SortedEvents(), QStringLiteral("DEAT"),
                        Alternates(LifeEnd, Settings(this).lifeEndAlternateEvents), caseStyle);
    if (event)
        *event = strict ? cache.strictEvent : cache.lenientEvent;
    return strict ? cache.strict : cache.lenient;
}

// ---- Life span --------------------------------------------------------------

QString CGedIndiRec::LifeSpan(int style) const
{
    // The style is both the array index and the bit number below, so values outside 1 to 4 must
    // stop here.
    if (style < 1 || style > 4)
        return QString();
    // Each style is made when first asked: an index wants one style of every
    // person, and the dated styles cost a date formatting each.
    const quint8 bit = quint8(1u << style);
    QString &text = derived->lifeSpanTexts[style];
    if (derived->lifeSpanMade & bit)
        return text;
    // The bit also covers an empty result, so a person without usable dates is not worked out
    // again.
    derived->lifeSpanMade |= bit;
    text.clear();
    const CGedDateValue start = LifeStartDate(false);
    const CGedDateValue end = LifeEndDate(false);
    const bool hasStart = start.IsComparable();
    const bool hasEnd = end.IsComparable();
    switch (style) {
    // Gives "1850-1920", "1850-" with no end date and "-1920" with no start date; without either
    // the text stays empty, not a lone hyphen.
    case 1:
        if (hasStart)
            text = yearText(birthYear(start)) + QLatin1Char('-');
        if (hasEnd) {
            if (text.isEmpty())
                text = QStringLiteral("-");
            text += yearText(end.Year(CCmnDate::Gregorian));
        }
        break;
    // Each date carries its own "b." or "d.", so one can stand alone; the space is added only
    // between two.
    case 2: {
        const QString &pattern = Styles(this).dateFormat;
        if (hasStart)
            text = QStringLiteral("b. %1").arg(start.Format(pattern, CCmnDate::Gregorian));
        if (hasEnd) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += QStringLiteral("d. %1").arg(end.Format(pattern, CCmnDate::Gregorian));
        }
        break;
    }
    case 3:
        if (hasStart)
            text = yearText(birthYear(start));
        break;
    case 4:
        if (hasEnd)
            text = yearText(end.Year(CCmnDate::Gregorian));
        break;
    default:
        break;
    }
    return text;
}

// The same four styles as LifeSpan, with footnote marks after each date. The result is not cached,
// since the marks depend on the caller's path, marker set and flags. A change to the wording of a
// style has to be made in both methods.
QString CGedIndiRec::LifeSpanHtml(int style, const QStringList &path, CGedMarkerSet *markers,
                                  int referenceFlags) const
{
    const CGedEventDetail *startEvent = nullptr;
    const CGedEventDetail *endEvent = nullptr;
    const CGedDateValue start = LifeStartDate(false, &startEvent);
    const CGedDateValue end = LifeEndDate(false, &endEvent);
    const bool hasStart = start.IsComparable();
    const bool hasEnd = end.IsComparable();
    // A date that is not comparable is not printed, so its event is given no marks. Without a
    // marker set the dates come out plain.
    const QString startMarks =
        hasStart && startEvent && markers ? eventMarksHtml(document, startEvent, path, markers, referenceFlags) : QString();
    const QString endMarks =
        hasEnd && endEvent && markers ? eventMarksHtml(document, endEvent, path, markers, referenceFlags) : QString();
    const QString &pattern = Styles(this).dateFormat;

    QString html;
    switch (style) {
    case 1:
        // Year texts are escaped here, while the marks are already HTML and must be added as they
        // are.
        if (hasStart)
            html = CmnHtmlEscape(yearText(birthYear(start))) + startMarks + QLatin1Char('-');
        if (hasEnd) {
            if (html.isEmpty())
                html = QStringLiteral("-");
            html += CmnHtmlEscape(yearText(end.Year(CCmnDate::Gregorian))) + endMarks;
        }
        break;
    case 2:
        if (hasStart)
            html = CmnHtmlEscape(QStringLiteral("b.")) + QLatin1Char(' ') + dateHtml(start, pattern) + startMarks;
        if (hasEnd) {
            if (!html.isEmpty())
                html += QLatin1Char(' ');
            html += CmnHtmlEscape(QStringLiteral("d.")) + QLatin1Char(' ') + dateHtml(end, pattern) + endMarks;
        }
        break;
    case 3:
        if (hasStart)
            html = CmnHtmlEscape(yearText(birthYear(start))) + startMarks;
        break;
    case 4:
        if (hasEnd)
            html = CmnHtmlEscape(yearText(end.Year(CCmnDate::Gregorian))) + endMarks;
        break;
    default:
        break;
    }
    return html;
}

QString CGedIndiRec::NameWithLifeSpan(const QString &name) const
{
    // A style setting outside 1 to 4 makes LifeSpan return an empty text, which leaves the name
    // unchanged.
    const QString span = LifeSpan(Settings(this).lifeSpanInIndexTargets);
    if (span.isEmpty())
        return name;
    // A surname entry's person without a given name is its life span alone,
    // never one after a dangling comma.
    return name.isEmpty() ? span : name + QLatin1String(", ") + span;
}

// ---- Sorted lists -----------------------------------------------------------

const QList<const CGedIndiEventDetail *> &CGedIndiRec::SortedEvents() const
{
    return derived->sortedEvents.Get([&](auto &cache) { FillSorted(cache, events, LessByEventDate); });
}

const QList<const CGedIndiAttribute *> &CGedIndiRec::SortedAttributes() const
{
    return derived->sortedAttributes.Get([&](auto &cache) { FillSorted(cache, attributes, LessByEventDate); });
}

const QList<const CGedLdsOrdinance *> &CGedIndiRec::SortedLdsOrdinances() const
{
    return derived->sortedLdsOrdinances.Get([&](auto &cache) {
        // With LDS specifics off the list is left empty. Because it depends on that setting,
        // ResetDerivedData does not carry it over.
        if (Settings(this).enableLdsSpecifics)
            FillSorted(cache, ldsOrdinances, LessByEventDate);
    });
}

const QList<const CGedEventDetail *> &CGedIndiRec::SortedFacts() const
{
    return derived->sortedFacts.Get([&](auto &cache) {
        // The list holds addresses of elements in the record's own lists, so it is valid only
        // while those lists stay unchanged.
        for (const CGedIndiEventDetail &event : events)
            cache.items.append(&event);
        for (const CGedIndiAttribute &attribute : attributes)
            cache.items.append(&attribute);
        if (Settings(this).enableLdsSpecifics) {
            for (const CGedLdsOrdinance &ordinance : ldsOrdinances)
                cache.items.append(&ordinance);
        }
        // One stable sort over the joined list: facts that compare equal come out as events, then
        // attributes, then ordinances.
        std::stable_sort(cache.items.begin(), cache.items.end(), LessByEventDate);
    });
}

const QList<const CGedAssociation *> &CGedIndiRec::SortedAssociations() const
{
    return derived->sortedAssociations.Get([&](auto &cache) { FillSorted(cache, associations, LessByOptionalText); });
}

const QList<CGedSubmRec *> &CGedIndiRec::Submitters() const
{
    return derived->submitters.Get([&](auto &cache) { FillResolved(cache, submitters, document, LessBySubmitterName); });
}

const QList<const CGedUserReference *> &CGedIndiRec::SortedUserReferences() const
{
    return SortedReferences(derived->sortedUserReferences, userReferences);
}
