#pragma once
// Shared steps of the derived data of individuals and families: the settings
// they read, the key-date and key-place walk, link resolution and list
// building. Internal to the model.
#include "gedcom/gedcasestyle.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedplace.h"
#include "model/gedderivedcache.h"
#include "model/gedrec.h"
#include "settings/prefsettings.h"

#include <algorithm>

namespace GedDerived {

// The document's copy of the settings, or the defaults for a record that
// belongs to no document yet.
const CMiscSettings &Settings(const CGedRec *record);
const CMiscStyles &Styles(const CGedRec *record);

// Which alternate-event setting to split.
enum AlternateList { LifeStart = 0, LifeEnd = 1, FamilyStart = 2 };
// The setting split at commas, kept until the setting text changes.
const QStringList &Alternates(AlternateList which, const QString &setting);

// A place name in a letter-case style, worked out once per name and style:
// a large file names a few thousand places in a million events. Like
// Alternates, for the thread that works out derived data.
QString StyledPlaceName(int caseStyle, const QString &name);

// The date of an event when it has one.
inline const CGedDateValue *EventDate(const CGedEventDetail *event)
{
    return event->date ? &event->date->value : nullptr;
}

// Walks the sorted events for the main tag, noting the first alternate
// before it; the BAPL ordinances come in only for the lenient birth.
template <class List>
void ComputeKeyDate(CGedKeyDate &out, const List &events, const QString &mainTag, const QStringList &alternates,
                    const QList<const CGedLdsOrdinance *> *ldsOrdinances)
{
    const CGedEventDetail *main = nullptr;
    const CGedEventDetail *alternate = nullptr;
    for (const CGedEventDetail *event : events) {
        if (!event->date)
            continue;
        if (event->tag == mainTag) {
            main = event;
            break;
        }
        if (!alternate && alternates.contains(event->tag))
            alternate = event;
    }
    out.strict = CGedDateValue();
    out.strictEvent = nullptr;
    if (main && main->date->value.IsComparable()) {
        out.strict = main->date->value;
        out.strictEvent = main;
        out.lenient = out.strict;
        out.lenientEvent = main;
        return;
    }
    out.lenient = CGedDateValue();
    out.lenientEvent = nullptr;
    if (alternate && alternate->date->value.IsComparable()) {
        out.lenient = alternate->date->value;
        out.lenientEvent = alternate;
        return;
    }
    if (ldsOrdinances && alternates.contains(QLatin1String("BAPL"))) {
        for (const CGedLdsOrdinance *ordinance : *ldsOrdinances) {
            if (ordinance->tag != QLatin1String("BAPL") || !ordinance->date)
                continue;
            if (ordinance->date->value.IsComparable()) {
                out.lenient = ordinance->date->value;
                out.lenientEvent = ordinance;
            }
            break;
        }
    }
}

// The same walk for the place text of the events, in a letter-case style.
template <class List>
void ComputeKeyPlace(CGedKeyPlace &out, const List &events, const QString &mainTag, const QStringList &alternates,
                     int caseStyle)
{
    out = CGedKeyPlace();
    out.computed = true;
    out.style = caseStyle;
    for (const CGedEventDetail *event : events) {
        if (!event->place)
            continue;
        // Only the main event and, until one is found, the alternates can
        // give the place: the others are passed over unstyled.
        const bool main = event->tag == mainTag;
        if (!main && (out.lenientEvent || !alternates.contains(event->tag)))
            continue;
        const QString text = StyledPlaceName(caseStyle, event->place->value.name);
        if (text.isEmpty())
            continue;
        if (main) {
            out.strict = text;
            out.strictEvent = event;
            break;
        }
        if (!out.lenientEvent && alternates.contains(event->tag)) {
            out.lenient = text;
            out.lenientEvent = event;
        }
    }
    if (out.strictEvent) {
        out.lenient = out.strict;
        out.lenientEvent = out.strictEvent;
    }
}

// Pointers to the list's elements in a stable sorted order.
template <class E, class Owned, class Less>
void FillSorted(TGedCachedList<const E *> &cache, const Owned &owned, Less less)
{
    cache.items.clear();
    cache.items.reserve(owned.size());
    for (int i = 0; i < owned.size(); ++i)
        cache.items.append(&owned.at(i));
    std::stable_sort(cache.items.begin(), cache.items.end(), less);
}

// The records that the links resolve to, in link order, of class R.
template <class R>
QList<R *> ResolveLinks(const QList<CGedRecordLink> &links, const CGedDocument *document)
{
    QList<R *> records;
    for (const CGedRecordLink &link : links) {
        if (CGedRec *record = GedResolveXref(link.value, document))
            if (R *typed = dynamic_cast<R *>(record))
                records.append(typed);
    }
    return records;
}

// The records that the links resolve to, in a stable sorted order.
template <class R, class Less>
void FillResolved(TGedCachedList<R *> &cache, const QList<CGedRecordLink> &links, const CGedDocument *document,
                  Less less)
{
    cache.items = ResolveLinks<R>(links, document);
    std::stable_sort(cache.items.begin(), cache.items.end(), less);
}

// A record's user references by their text, the same order for every kind
// of record.
const QList<const CGedUserReference *> &SortedReferences(TGedCachedList<const CGedUserReference *> &cache,
                                                         const TGedOwnedList<CGedUserReference> &references);

} // namespace GedDerived
