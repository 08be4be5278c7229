/*
 * Decides which of two structures or records comes first. Text goes through collatedLess and start
 * dates through lessByDateValue, while event dates are first filtered by comparableDate. Where a
 * value may be missing, the predicates test a before b, so two items that both lack it count as
 * equal. LessByRecordKind sits on top and hands records with the same tag to their own LessThan.
 */
#include "model/gedsortpredicates.h"

#include "foundation/cmnfold.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gednotes.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedsubmrec.h"

namespace {

bool collatedLess(const QString &a, const QString &b)
{
    return CmnCompareFolded(a, b) < 0;
}

// Null stands for a null event, a missing date and a date that cannot be compared alike, so the
// caller needs one test. The pointer leads into the event and is not owned.
const CGedDateValue *comparableDate(const CGedEventDetail *event)
{
    if (event && event->date && event->date->value.IsComparable())
        return &event->date->value;
    return nullptr;
}

// Comparable values first by their first date; the others after them.
bool lessByDateValue(const CGedDateValue &a, const CGedDateValue &b)
{
    // Testing a first makes two values without a comparable date equal, as neither then comes
    // before the other.
    if (!a.IsComparable())
        return false;
    return !b.IsComparable() || a.first < b.first;
}

QString recordKindKey(const CGedRec *record)
{
    switch (record->Type()) {
    case GedRecType::Indi:
        return QStringLiteral("0");
    case GedRecType::Fam:
        return QStringLiteral("1");
    default:
        // The leading digit ranks the kinds and the tag orders the rest: "0" and "1" come before
        // "2NOTE", which comes before "2SOUR".
        return QLatin1Char('2') + (record->node ? record->node->Tag() : QString());
    }
}

QString recordTag(const CGedRec *record)
{
    return record->node ? record->node->Tag() : QString();
}

} // namespace

bool LessByEventDate(const CGedEventDetail *a, const CGedEventDetail *b)
{
    const CGedDateValue *da = comparableDate(a);
    if (!da)
        return false;
    const CGedDateValue *db = comparableDate(b);
    return !db || da->first < db->first;
}

bool LessByOptionalText(const CGedAssociation *a, const CGedAssociation *b)
{
    if (!a->relation)
        return false;
    return !b->relation || collatedLess(a->relation->value, b->relation->value);
}

bool LessByFamilyStartDate(const CGedChildFamilyEntry &a, const CGedChildFamilyEntry &b)
{
    return lessByDateValue(a.first->FamilyStartDate(false), b.first->FamilyStartDate(false));
}

bool LessByFamilyStartDate(const CGedSpouseFamilyEntry &a, const CGedSpouseFamilyEntry &b)
{
    return lessByDateValue(a.first->FamilyStartDate(false), b.first->FamilyStartDate(false));
}

bool LessByLifeStartDate(const CGedIndiRec *a, const CGedIndiRec *b)
{
    return lessByDateValue(a->LifeStartDate(false), b->LifeStartDate(false));
}

bool GreaterByLifeStartDate(const CGedIndiRec *a, const CGedIndiRec *b)
{
    // Swapping the arguments keeps equal items equal, which negating the result would not. It also
    // puts individuals without a comparable date first.
    return LessByLifeStartDate(b, a);
}

bool LessBySortName(const CGedIndiRec *a, const CGedIndiRec *b)
{
    return collatedLess(a->SortName(), b->SortName());
}

bool LessText(const QString &a, const QString &b)
{
    // Case counts here, so "Zebra" comes before "apple".
    return a < b;
}

bool LessByTextCollated(const CGedUserReference *a, const CGedUserReference *b)
{
    return collatedLess(a->value, b->value);
}

bool LessByTextCollated(const CGedSourceDataEvent *a, const CGedSourceDataEvent *b)
{
    return collatedLess(a->events, b->events);
}

bool LessByTextNonEmptyFirst(const CGedRepositoryCitation *a, const CGedRepositoryCitation *b)
{
    const QString &ka = a->xref.id;
    const QString &kb = b->xref.id;
    // With at least one id empty, a comes first only if it has the id; two empty ids are equal.
    // Ids compare as text, so "R10" comes before "R2".
    if (ka.isEmpty() || kb.isEmpty())
        return !ka.isEmpty() && kb.isEmpty();
    return QString::compare(ka, kb, Qt::CaseInsensitive) < 0;
}

bool LessBySubmitterName(const CGedSubmRec *a, const CGedSubmRec *b)
{
    if (!a->name)
        return false;
    return !b->name || collatedLess(a->name->value, b->name->value);
}

bool CGedIndiRec::LessThan(const CGedRec *other) const
{
    // The cast is unchecked: other must be an individual.
    return LessBySortName(this, static_cast<const CGedIndiRec *>(other));
}

bool CGedFamRec::LessThan(const CGedRec *other) const
{
    const auto *family = static_cast<const CGedFamRec *>(other);
    const CGedIndiRec *ownHusband = Husband();
    const CGedIndiRec *ownWife = Wife();
    const CGedIndiRec *otherHusband = family->Husband();
    const CGedIndiRec *otherWife = family->Wife();
    // Like is compared with like where both families have that partner, and a husband with a wife
    // only failing that. The partners are individuals, so their sort names decide.
    if (ownHusband && otherHusband)
        return ownHusband->LessThan(otherHusband);
    if (ownWife && otherWife)
        return ownWife->LessThan(otherWife);
    if (ownHusband && otherWife)
        return ownHusband->LessThan(otherWife);
    if (ownWife && otherHusband)
        return ownWife->LessThan(otherHusband);
    return false;
}

bool LessByRecordKind(const CGedRec *a, const CGedRec *b)
{
    // Both LessThan bodies above cast their argument to their own class, so records with different
    // tags must not reach them.
    if (recordTag(a) == recordTag(b))
        return a->LessThan(b);
    return QString::compare(recordKindKey(a), recordKindKey(b), Qt::CaseInsensitive) < 0;
}
