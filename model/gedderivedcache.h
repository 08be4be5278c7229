#pragma once
// The caches that records fill on first use: a resolved link, a sorted list,
// a key date or place, a birth estimate, a name text. Each sits behind a
// computed flag; a copy of a record starts with every cache empty, so an
// export copy never points into the record it was copied from. Threads:
// see the rule at CGedDocument.
#include "foundation/cmndate.h"
#include "gedcom/geddatevalue.h"
#include "model/gedchronitem.h"
#include "model/gedlazycache.h"

#include <QList>
#include <QPair>
#include <QString>

class CGedAssociation;
class CGedChildFamilyLink;
class CGedEventDetail;
class CGedFamEventDetail;
class CGedFamRec;
class CGedIndiAttribute;
class CGedIndiEventDetail;
class CGedIndiRec;
class CGedLdsOrdinance;
class CGedRepositoryCitation;
class CGedSourceDataEvent;
class CGedSpouseFamilyLink;
class CGedSubmRec;
class CGedUserReference;

// A value that a copy does not take over: the copy starts as T() would.
template <class T>
class TGedFreshOnCopy : public T
{
public:
    TGedFreshOnCopy() = default;
    TGedFreshOnCopy(const TGedFreshOnCopy &) : T() {}
    TGedFreshOnCopy &operator=(const TGedFreshOnCopy &)
    {
        Reset();
        return *this;
    }
    void Reset() { static_cast<T &>(*this) = T(); }
};

// A list built once and kept.
template <class E>
struct TGedCachedList
{
    bool computed = false;
    QList<E> items;

    // The items, built by fill(*this) on first use. The list counts as built
    // before fill runs, so a fill that comes back to it through other
    // records gets what is there instead of recursing.
    template <class Fill>
    const QList<E> &Get(Fill fill)
    {
        if (!computed) {
            computed = true;
            fill(*this);
        }
        return items;
    }
};

// A value computed once and kept; computed as for TGedCachedList.
template <class T>
struct TGedCachedValue
{
    bool computed = false;
    T value = T();

    template <class Compute>
    const T &Get(Compute compute)
    {
        if (!computed) {
            computed = true;
            value = compute();
        }
        return value;
    }
};

// A family an individual is a child or a spouse in, with the link that names it.
using CGedChildFamilyEntry = QPair<CGedFamRec *, const CGedChildFamilyLink *>;
using CGedSpouseFamilyEntry = QPair<CGedFamRec *, const CGedSpouseFamilyLink *>;

// A birth, death or marriage date in its strict form (the main event only)
// and its lenient form (falling back to the alternate events).
struct CGedKeyDate
{
    bool computed = false;
    CGedDateValue lenient;
    const CGedEventDetail *lenientEvent = nullptr;
    CGedDateValue strict;
    const CGedEventDetail *strictEvent = nullptr;
};

// The place of a key event, in one letter-case style.
struct CGedKeyPlace
{
    bool computed = false;
    int style = 0;
    QString lenient;
    const CGedEventDetail *lenientEvent = nullptr;
    QString strict;
    const CGedEventDetail *strictEvent = nullptr;
};

// An estimated birth date and how uncertain it is, in years; uncertainty -1
// means no estimate (and an empty date).
struct CGedBirthEstimate
{
    bool IsSet() const { return uncertainty >= 0; }

    int uncertainty = -1;
    CCmnDate date;
};

struct CGedEstimateSlot
{
    bool computed = false;
    CGedBirthEstimate value;
};

// A name text and the letter-case styles it was made in.
struct CGedNameTextSlot
{
    bool valid = false;
    int style = 0;
    int surnameStyle = 0;
    QString text;
};

struct CGedIndiDerived
{
    // Links.
    TGedCachedList<CGedIndiRec *> aliases;
    TGedCachedList<CGedSubmRec *> ancestorInterests;
    TGedCachedList<CGedSubmRec *> descendantInterests;
    TGedCachedList<CGedChildFamilyEntry> childFamilyLinks;
    TGedCachedList<CGedSpouseFamilyEntry> spouseFamilyLinks;
    bool parentFamilyComputed = false;
    CGedFamRec *parentFamily = nullptr;
    bool sexComputed = false;
    bool male = false;
    bool female = false;

    // Key dates, places and the life span.
    CGedKeyDate lifeStart;
    CGedKeyDate lifeEnd;
    CGedKeyPlace lifeStartPlace;
    CGedKeyPlace lifeEndPlace;
    // Bit n set once the text of life-span style n is made.
    quint8 lifeSpanMade = 0;
    QString lifeSpanTexts[5]; // by life-span style; 0 stays empty

    // Sorted lists.
    TGedCachedList<const CGedIndiEventDetail *> sortedEvents;
    TGedCachedList<const CGedIndiAttribute *> sortedAttributes;
    TGedCachedList<const CGedLdsOrdinance *> sortedLdsOrdinances;
    TGedCachedList<const CGedEventDetail *> sortedFacts;
    TGedCachedList<const CGedAssociation *> sortedAssociations;
    TGedCachedList<CGedSubmRec *> submitters;
    TGedCachedList<const CGedUserReference *> sortedUserReferences;

    // Birth estimate; busy is set while the person's relatives are asked.
    bool busy = false;
    CGedEstimateSlot finalEstimate;
    CGedEstimateSlot childrenEstimate;
    CGedEstimateSlot parentsEstimate;
    CGedEstimateSlot siblingsEstimate;
    CGedEstimateSlot factsEstimate;

    // Name texts.
    CGedNameTextSlot sortName;
    CGedNameTextSlot fullName;
    CGedNameTextSlot indexName;
    CGedNameTextSlot forenames;
    CGedNameTextSlot firstForename;
    CGedNameTextSlot surname;

    // The chronology, dropped by every reset: it follows the chronology
    // and LDS settings.
    TGedCachedList<CGedIndiChronItem> chronology;
};

struct CGedFamDerived
{
    TGedCachedValue<CGedIndiRec *> husband;
    TGedCachedValue<CGedIndiRec *> wife;
    TGedCachedList<CGedIndiRec *> children;
    CGedKeyDate familyStart;
    CGedKeyPlace familyStartPlace;
    TGedCachedList<const CGedFamEventDetail *> sortedEvents;
    TGedCachedList<const CGedLdsOrdinance *> sortedLdsSealings;
    TGedCachedList<const CGedEventDetail *> sortedFacts;
    TGedCachedList<CGedSubmRec *> submitters;
    TGedCachedList<const CGedUserReference *> sortedUserReferences;
    TGedCachedList<CGedFamChronItem> chronology;
};

struct CGedSourDerived
{
    TGedCachedList<const CGedSourceDataEvent *> sortedDataEvents;
    TGedCachedList<const CGedRepositoryCitation *> sortedRepositoryCitations;
    TGedCachedList<const CGedUserReference *> sortedUserReferences;
};
