// What individuals and families contribute to the name, place and date
// indexes, and the document's collectors that fill an index from them.
#include "gedcom/gedtags.h"
#include "gedcom/gedcasestyle.h"
#include "model/gedderivedsupport.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindex.h"
#include "model/gedindirec.h"

#include <QSet>

namespace {
const CGedEventPhrases &phrasesOf(const CGedRec *record)
{
    static const CGedEventPhrases fallback;
    return record->document ? record->document->phrases : fallback;
}

bool ldsDataOn(const CGedRec *record)
{
    return record->document && record->document->Settings().miscSettings.enableLdsSpecifics;
}

int placeStyleOf(const CGedRec *record)
{
    return record->document ? record->document->Settings().miscStyles.placeNameCaseConversion : 0;
}

// The lower-case phrase of the event that gave a key date, unless it is the
// main event of that date ("birth" is understood in a birth index).
QString datingPhrase(const CGedRec *record, const CGedEventDetail *event, const QString &mainTag)
{
    if (!event || event->tag == mainTag)
        return QString();
    return phrasesOf(record).LowerCase(event->tag);
}

// Where the entry walks below put what they find. Every sink is handed an
// entry's key, a source of its display and sort texts and a maker of its
// target; a sink that only counts asks the texts whether both are non-empty
// (the entry rules drop an entry otherwise) but never makes them nor a
// target. The entries filed under every key of a place come through
// AddKeys, one key after another in key order.
//
// The parallel lists of the records' own entry functions.
struct CDateListSink
{
    QList<CGedDateValue> &dates;
    QStringList &displayTexts;
    QStringList &sortKeys;
    QList<CIndexTarget *> &targets;

    template <class Texts, class Make>
    void Add(const CGedDateValue &date, Texts &texts, Make make)
    {
        dates.append(date);
        displayTexts.append(texts.Display());
        sortKeys.append(texts.Sort());
        targets.append(make());
    }
};

struct CStringListSink
{
    QStringList &keys;
    QStringList &displayTexts;
    QStringList &sortKeys;
    QList<CIndexTarget *> &targets;

    template <class Texts, class Make>
    void Add(const QString &key, Texts &texts, Make make)
    {
        keys.append(key);
        displayTexts.append(texts.Display());
        sortKeys.append(texts.Sort());
        targets.append(make());
    }
    template <class Each>
    void AddKeys(const QStringList &placeKeys, Each each)
    {
        for (const QString &key : placeKeys)
            each(key);
    }
};

// The texts of one of a person's names: its given names and sort key, each
// with the person's life span, made on first use.
class CNameTexts
{
public:
    CNameTexts(const CGedIndiRec *record, const QString &given, const QString &sortKey)
        : m_record(record), m_given(given), m_sortKey(sortKey)
    {
    }
    const QString &Display()
    {
        Make();
        return m_display;
    }
    const QString &Sort()
    {
        Make();
        return m_sort;
    }
    // A text with the life span appended is empty only when both are.
    bool BothNonEmpty() const
    {
        return (!m_given.isEmpty() && !m_sortKey.isEmpty())
            || !m_record->LifeSpan(GedDerived::Settings(m_record).lifeSpanInIndexTargets).isEmpty();
    }

private:
    void Make()
    {
        if (m_made)
            return;
        m_made = true;
        m_display = m_record->NameWithLifeSpan(m_given);
        m_sort = m_record->NameWithLifeSpan(m_sortKey);
    }

    const CGedIndiRec *m_record;
    QString m_given;
    QString m_sortKey;
    bool m_made = false;
    QString m_display;
    QString m_sort;
};

// An individual's display and sort texts, made on first use and shared by
// every entry of one record: a person with many places is filed under each
// level of each place.
class CIndexTexts
{
public:
    explicit CIndexTexts(const CGedIndiRec *record) : m_record(record) {}
    const QString &Display()
    {
        Make();
        return m_display;
    }
    const QString &Sort()
    {
        Make();
        return m_sort;
    }
    // A person's index texts are never empty: the name falls back to "?"
    // and the sort name to "~" (so the life span needs no look).
    bool BothNonEmpty() const { return m_record != nullptr; }

private:
    void Make()
    {
        if (m_made || !m_record)
            return;
        m_made = true;
        m_display = m_record->IndexText();
        m_sort = m_record->IndexSortText();
    }

    const CGedIndiRec *m_record;
    bool m_made = false;
    QString m_display;
    QString m_sort;
};

// The texts of a family's partners for one record's entries.
struct CPartnerTexts
{
    explicit CPartnerTexts(const CGedFamRec *family) : husband(family->Husband()), wife(family->Wife()) {}
    CIndexTexts husband;
    CIndexTexts wife;
};

// An entry for each partner the family has, under that partner's name and
// naming the other: "spouse Mary Brown [Family]".
template <class Sink, class Key>
void addPartnerEntries(Sink &sink, const Key &key, CGedFamRec *family, CPartnerTexts &texts,
                       const QString &partnerText, const QString &fallback, const QString &extraText)
{
    CGedIndiRec *husband = family->Husband();
    CGedIndiRec *wife = family->Wife();
    const auto add = [&](CGedIndiRec *subject, CGedIndiRec *partner, CIndexTexts &subjectTexts) {
        if (!subject)
            return;
        sink.Add(key, subjectTexts, [&] {
            auto *target = new CRecordIndexTarget(subject, CGedFamRec::PartnerText(partner, partnerText, fallback));
            target->secondRecord = partner;
            target->extraText = extraText;
            target->family = family;
            return target;
        });
    };
    add(husband, wife, texts.husband);
    add(wife, husband, texts.wife);
}

// Which listed entries an index files; the rest are dropped. The collectors
// use these; the counters and the emptiness tests below ask the same of the
// texts' BothNonEmpty without making them, so a menu entry greyed for an
// empty index can never lead to a page with entries, nor a count on the
// home page differ from the page's.
bool fileableDateEntry(const CGedDateValue &date, const QString &displayText, const QString &sortKey)
{
    return !displayText.isEmpty() && !sortKey.isEmpty() && !date.first.IsEmpty();
}

bool fileableStringEntry(const QString &displayText, const QString &sortKey)
{
    return !displayText.isEmpty() && !sortKey.isEmpty();
}

// Files entries straight into an index, as the records' entry lists would
// have them filed: a target is made only for an entry that is kept.
struct CDateIndexSink
{
    CGedDateIndex *index;

    template <class Texts, class Make>
    void Add(const CGedDateValue &date, Texts &texts, Make make)
    {
        const QString &display = texts.Display();
        const QString &sort = texts.Sort();
        if (!fileableDateEntry(date, display, sort))
            return;
        CIndexTarget *target = make();
        index->TakeTarget(target);
        if (date.second.IsSet()) {
            // A range or period is found under both of its dates.
            index->AddEntry(date.first, 1, display, sort, target);
            index->AddEntry(date.second, 2, display, sort, target);
        } else {
            index->AddEntry(date.first, 0, display, sort, target);
        }
    }
};

struct CStringIndexSink
{
    CGedStringIndex *index;

    template <class Texts, class Make>
    void Add(const QString &key, Texts &texts, Make make)
    {
        const QString &display = texts.Display();
        const QString &sort = texts.Sort();
        if (!fileableStringEntry(display, sort))
            return;
        CIndexTarget *target = make();
        index->TakeTarget(target);
        index->AddEntry(key.trimmed(), 0, display, sort, target);
    }
    template <class Each>
    void AddKeys(const QStringList &placeKeys, Each each)
    {
        for (const QString &key : placeKeys)
            each(key);
    }
};

// What those sinks would file, counted: the entries filed and the distinct
// keys their buckets would have, keyed as CGedDateIndex::AddEntry and
// CGedStringIndex::AddEntry key them.
struct CDateCountSink
{
    int total = 0;
    QSet<quint64> keys;

    template <class Texts, class Make>
    void Add(const CGedDateValue &date, Texts &texts, Make)
    {
        // fileableDateEntry without making the texts.
        if (date.first.IsEmpty() || !texts.BothNonEmpty())
            return;
        Count(date.first);
        if (date.second.IsSet())
            Count(date.second);
    }
    void Count(const CCmnDate &date)
    {
        ++total;
        keys.insert(quint64(date.FirstDay()) << 32 | date.LastDay());
    }
};

struct CStringCountSink
{
    int total = 0;
    QSet<QString> keys;

    template <class Texts, class Make>
    void Add(const QString &key, Texts &texts, Make)
    {
        // fileableStringEntry without making the texts.
        if (!texts.BothNonEmpty())
            return;
        ++total;
        if (!m_countingOneKey)
            keys.insert(key.trimmed());
    }
    // Whether an entry is filed does not depend on its key, so every key of
    // a place gets as many entries as its first, and the keys of a place
    // list (held by CPlaceKeys for the whole walk) join the distinct keys
    // once, when something is first filed under them.
    template <class Each>
    void AddKeys(const QStringList &placeKeys, Each each)
    {
        if (placeKeys.isEmpty())
            return;
        const int before = total;
        m_countingOneKey = true;
        each(placeKeys.first());
        m_countingOneKey = false;
        const int perKey = total - before;
        if (perKey == 0)
            return;
        total += perKey * (placeKeys.size() - 1);
        if (m_keyedLists.contains(&placeKeys))
            return;
        m_keyedLists.insert(&placeKeys);
        for (const QString &key : placeKeys)
            keys.insert(key.trimmed());
    }

private:
    bool m_countingOneKey = false;
    QSet<const QStringList *> m_keyedLists;
};

// The place keys of place texts, worked out once per distinct text of a
// walk: a large file names a few thousand places in a million events. The
// settings they depend on do not change during a walk.
class CPlaceKeys
{
public:
    // The event's PLAC name in the document's place style; empty without PLAC.
    const QString &PlaceText(const CGedRec *record, const CGedEventDetail &event)
    {
        if (!event.place)
            return m_none;
        const QString &name = event.place->value.name;
        auto it = m_styled.constFind(name);
        if (it == m_styled.constEnd())
            it = m_styled.insert(name, ApplyCaseStyle(placeStyleOf(record), name));
        return it.value();
    }
    // The keys of a place text, the whole place first; empty keys are left
    // out.
    const QStringList &KeysOf(const CGedRec *record, const QString &place)
    {
        auto it = m_keys.constFind(place);
        if (it == m_keys.constEnd()) {
            QStringList keys = record->PlaceHierarchy(place);
            keys.removeAll(QString());
            it = m_keys.insert(place, keys);
        }
        return it.value();
    }

private:
    const QString m_none;
    QHash<QString, QString> m_styled;
    QHash<QString, QStringList> m_keys;
};

// ---- The entries of individuals and families, by index kind -----------------

template <class Sink>
void indiDateEntries(CGedIndiRec *record, int kind, Sink &sink)
{
    const CGedEventPhrases &phrases = phrasesOf(record);
    CIndexTexts texts(record);
    const auto add = [&](const CGedDateValue &date, const QString &text) {
        sink.Add(date, texts, [&] { return new CRecordIndexTarget(record, text); });
    };
    // Events and attributes with a comparable DATE and a phrase for their tag.
    const auto addDated = [&](const auto &facts) {
        for (const CGedEventDetail *fact : facts) {
            if (!fact->date || !fact->date->value.IsComparable())
                continue;
            const QString phrase = phrases.LowerCase(fact->tag);
            if (!phrase.isEmpty())
                add(fact->date->value, phrase);
        }
    };

    switch (kind) {
    case GedIndexKind::Births: {
        const CGedEventDetail *event = nullptr;
        const CGedDateValue date = record->LifeStartDate(false, &event);
        if (date.IsComparable())
            add(date, datingPhrase(record, event, GedTag::BIRT));
        break;
    }
    case GedIndexKind::Deaths: {
        const CGedEventDetail *event = nullptr;
        const CGedDateValue date = record->LifeEndDate(false, &event);
        if (date.IsComparable())
            add(date, datingPhrase(record, event, GedTag::DEAT));
        break;
    }
    case GedIndexKind::AllDates:
        addDated(record->SortedEvents());
        addDated(record->SortedAttributes());
        if (ldsDataOn(record)) {
            for (const CGedLdsOrdinance *ordinance : record->SortedLdsOrdinances()) {
                if (ordinance->date && ordinance->date->value.IsComparable())
                    add(ordinance->date->value, phrases.LowerCase(ordinance->tag));
            }
        }
        break;
    default:
        break;
    }
}

template <class Sink>
void indiStringEntries(CGedIndiRec *record, int kind, Sink &sink, CPlaceKeys &places)
{
    const CGedEventPhrases &phrases = phrasesOf(record);
    CIndexTexts texts(record);
    const auto addPlace = [&](const QString &place, const QString &text) {
        sink.AddKeys(places.KeysOf(record, place), [&](const QString &key) {
            sink.Add(key, texts, [&] { return new CRecordIndexTarget(record, text); });
        });
    };
    const auto addPlaced = [&](const auto &facts) {
        for (const CGedEventDetail *fact : facts) {
            const QString &place = places.PlaceText(record, *fact);
            if (place.isEmpty())
                continue;
            const QString phrase = phrases.LowerCase(fact->tag);
            if (!phrase.isEmpty())
                addPlace(place, phrase);
        }
    };

    switch (kind) {
    case GedIndexKind::Names: {
        const CGedDocument *document = record->document;
        const int forenameStyle = document ? document->Settings().miscStyles.forenameCaseConversion : 0;
        const int surnameStyle = document ? document->Settings().miscStyles.surnameCaseConversion : 0;
        for (const CGedPersonalName &name : record->names) {
            QStringList surnames;
            QStringList givenNames;
            QStringList nameSortKeys;
            name.AppendNameIndexTexts(surnames, givenNames, nameSortKeys, forenameStyle, surnameStyle);
            CNameTexts nameTexts(record, givenNames.value(0), nameSortKeys.value(0));
            sink.Add(surnames.value(0), nameTexts, [&] { return new CRecordIndexTarget(record, QString()); });
        }
        break;
    }
    case GedIndexKind::BirthPlaces: {
        const CGedEventDetail *event = nullptr;
        const QString place = record->LifeStartPlace(placeStyleOf(record), false, &event);
        if (!place.isEmpty())
            addPlace(place, datingPhrase(record, event, GedTag::BIRT));
        break;
    }
    case GedIndexKind::AllPlaces:
        addPlaced(record->SortedEvents());
        addPlaced(record->SortedAttributes());
        if (ldsDataOn(record)) {
            for (const CGedLdsOrdinance *ordinance : record->SortedLdsOrdinances()) {
                const QString &place = places.PlaceText(record, *ordinance);
                if (!place.isEmpty())
                    addPlace(place, phrases.LowerCase(ordinance->tag));
            }
        }
        break;
    default:
        break;
    }
}

template <class Sink>
void famDateEntries(CGedFamRec *record, int kind, Sink &sink)
{
    const CGedEventPhrases &phrases = phrasesOf(record);
    CPartnerTexts texts(record);

    switch (kind) {
    case GedIndexKind::AllDates:
        // Undated and phrase-only dates are dropped when filed.
        for (const CGedFamEventDetail *event : record->SortedEvents()) {
            if (!event->date)
                continue;
            const QString phrase = phrases.LowerCase(event->tag);
            if (!phrase.isEmpty())
                addPartnerEntries(sink, event->date->value, record, texts, phrases.Partnered(event->tag), phrase,
                                  QString());
        }
        if (ldsDataOn(record)) {
            for (const CGedLdsOrdinance *sealing : record->SortedLdsSealings()) {
                if (sealing->date)
                    addPartnerEntries(sink, sealing->date->value, record, texts, phrases.Partnered(sealing->tag),
                                      phrases.LowerCase(sealing->tag), QString());
            }
        }
        break;
    case GedIndexKind::Marriages: {
        const CGedEventDetail *event = nullptr;
        const CGedDateValue date = record->FamilyStartDate(false, &event);
        if (date.IsComparable())
            addPartnerEntries(sink, date, record, texts, QStringLiteral("spouse"), QString(),
                              datingPhrase(record, event, GedTag::MARR));
        break;
    }
    default:
        break;
    }
}

template <class Sink>
void famStringEntries(CGedFamRec *record, int kind, Sink &sink, CPlaceKeys &places)
{
    const CGedEventPhrases &phrases = phrasesOf(record);
    CPartnerTexts texts(record);

    switch (kind) {
    case GedIndexKind::MarriagePlaces: {
        const CGedEventDetail *event = nullptr;
        const QString place = record->FamilyStartPlace(placeStyleOf(record), false, &event);
        if (place.isEmpty())
            break;
        const QString extra = datingPhrase(record, event, GedTag::MARR);
        const QString partnerText = QStringLiteral("spouse");
        sink.AddKeys(places.KeysOf(record, place), [&](const QString &key) {
            addPartnerEntries(sink, key, record, texts, partnerText, QString(), extra);
        });
        break;
    }
    case GedIndexKind::AllPlaces:
        for (const CGedFamEventDetail *event : record->SortedEvents()) {
            const QString &place = places.PlaceText(record, *event);
            if (place.isEmpty())
                continue;
            const QString phrase = phrases.LowerCase(event->tag);
            if (phrase.isEmpty())
                continue;
            const QString partnerText = phrases.Partnered(event->tag);
            sink.AddKeys(places.KeysOf(record, place), [&](const QString &key) {
                addPartnerEntries(sink, key, record, texts, partnerText, phrase, QString());
            });
        }
        if (ldsDataOn(record)) {
            for (const CGedLdsOrdinance *sealing : record->SortedLdsSealings()) {
                const QString &place = places.PlaceText(record, *sealing);
                if (place.isEmpty())
                    continue;
                const QString partnerText = phrases.Partnered(sealing->tag);
                const QString phrase = phrases.LowerCase(sealing->tag);
                sink.AddKeys(places.KeysOf(record, place), [&](const QString &key) {
                    addPartnerEntries(sink, key, record, texts, partnerText, phrase, QString());
                });
            }
        }
        break;
    default:
        break;
    }
}

// One record's entries of an index kind, handed to the sink; records other
// than individuals and families have none.
template <class Sink>
void recordDateEntries(CGedRec *record, int kind, Sink &sink)
{
    if (record->Type() == GedRecType::Indi)
        indiDateEntries(static_cast<CGedIndiRec *>(record), kind, sink);
    else if (record->Type() == GedRecType::Fam)
        famDateEntries(static_cast<CGedFamRec *>(record), kind, sink);
}

template <class Sink>
void recordStringEntries(CGedRec *record, int kind, Sink &sink, CPlaceKeys &places)
{
    if (record->Type() == GedRecType::Indi)
        indiStringEntries(static_cast<CGedIndiRec *>(record), kind, sink, places);
    else if (record->Type() == GedRecType::Fam)
        famStringEntries(static_cast<CGedFamRec *>(record), kind, sink, places);
}

// Every record of the mask passing the summary filter, in table order, hands
// its entries of an index kind to the sink.
template <class Sink>
void walkDateEntries(const CGedDocument *document, int kind, int filter, int mask, Sink &sink)
{
    for (CGedRec *record : document->Records()) {
        if ((record->Type() & mask) && record->MatchesSummaryFilter(filter))
            recordDateEntries(record, kind, sink);
    }
}

template <class Sink>
void walkStringEntries(const CGedDocument *document, int kind, int filter, int mask, Sink &sink)
{
    CPlaceKeys places;
    for (CGedRec *record : document->Records()) {
        if ((record->Type() & mask) && record->MatchesSummaryFilter(filter))
            recordStringEntries(record, kind, sink, places);
    }
}

// Whether an index would file anything: set at the first fileable entry,
// with no target made.
struct CDateFoundSink
{
    bool found = false;

    template <class Texts, class Make>
    void Add(const CGedDateValue &date, Texts &texts, Make)
    {
        found = found || (!date.first.IsEmpty() && texts.BothNonEmpty());
    }
};

struct CStringFoundSink
{
    bool found = false;

    template <class Texts, class Make>
    void Add(const QString &, Texts &texts, Make)
    {
        found = found || texts.BothNonEmpty();
    }
    template <class Each>
    void AddKeys(const QStringList &placeKeys, Each each)
    {
        for (const QString &key : placeKeys)
            each(key);
    }
};
} // namespace

// ---- Records in general ----------------------------------------------------

void CGedRec::DateIndexEntries(int, QList<CGedDateValue> &, QStringList &, QStringList &, QList<CIndexTarget *> &)
{
}

void CGedRec::StringIndexEntries(int, QStringList &, QStringList &, QStringList &, QList<CIndexTarget *> &)
{
}

void CGedDocument::CollectDateIndex(int kind, int filter, CGedDateIndex *index, int mask)
{
    GED_ASSERT_OWNER_THREAD(this);
    CDateIndexSink sink{index};
    walkDateEntries(this, kind, filter, mask, sink);
    index->Finalise();
}

void CGedDocument::CollectStringIndex(int kind, int filter, CGedStringIndex *index, int mask)
{
    GED_ASSERT_OWNER_THREAD(this);
    CStringIndexSink sink{index};
    walkStringEntries(this, kind, filter, mask, sink);
    index->Finalise();
}

CGedIndexCount CGedDocument::CountDateIndex(int kind, int mask) const
{
    CDateCountSink sink;
    walkDateEntries(this, kind, 0, mask, sink);
    return CGedIndexCount{sink.total, int(sink.keys.size())};
}

CGedIndexCount CGedDocument::CountStringIndex(int kind, int mask) const
{
    CStringCountSink sink;
    walkStringEntries(this, kind, 0, mask, sink);
    return CGedIndexCount{sink.total, int(sink.keys.size())};
}

void CGedDocument::CountIndexes(const int (&masks)[GedIndexKindCount],
                                CGedIndexCount (&counts)[GedIndexKindCount]) const
{
    GED_ASSERT_OWNER_THREAD(this);
    static const int dateKinds[] = {GedIndexKind::Births, GedIndexKind::Deaths, GedIndexKind::AllDates,
                                    GedIndexKind::Marriages};
    static const int stringKinds[] = {GedIndexKind::Names, GedIndexKind::BirthPlaces,
                                      GedIndexKind::MarriagePlaces, GedIndexKind::AllPlaces};
    CDateCountSink dateSinks[GedIndexKindCount];
    CStringCountSink stringSinks[GedIndexKindCount];
    // Outlives the string sinks' use of its key lists.
    CPlaceKeys places;
    for (CGedRec *record : Records()) {
        const int type = record->Type();
        // No summary filter here: every record counts.
        if (!(type & (GedRecType::Indi | GedRecType::Fam)))
            continue;
        for (const int kind : dateKinds) {
            if (type & masks[kind])
                recordDateEntries(record, kind, dateSinks[kind]);
        }
        for (const int kind : stringKinds) {
            if (type & masks[kind])
                recordStringEntries(record, kind, stringSinks[kind], places);
        }
    }
    for (const int kind : dateKinds)
        counts[kind] = CGedIndexCount{dateSinks[kind].total, int(dateSinks[kind].keys.size())};
    for (const int kind : stringKinds)
        counts[kind] = CGedIndexCount{stringSinks[kind].total, int(stringSinks[kind].keys.size())};
}

bool CGedDocument::HasDateIndexEntries(int kind, int mask)
{
    CDateFoundSink sink;
    for (CGedRec *record : Records()) {
        if (record->Type() & mask)
            recordDateEntries(record, kind, sink);
        if (sink.found)
            return true;
    }
    return false;
}

bool CGedDocument::HasStringIndexEntries(int kind, int mask)
{
    CStringFoundSink sink;
    CPlaceKeys places;
    for (CGedRec *record : Records()) {
        if (record->Type() & mask)
            recordStringEntries(record, kind, sink, places);
        if (sink.found)
            return true;
    }
    return false;
}

// ---- Individuals ------------------------------------------------------------

QString CGedIndiRec::IndexSortText() const
{
    return NameWithLifeSpan(SortName());
}

QString CGedIndiRec::IndexText() const
{
    const int forenameStyle = document ? document->Settings().miscStyles.forenameCaseConversion : 0;
    const int surnameStyle = document ? document->Settings().miscStyles.surnameCaseConversion : 0;
    return NameWithLifeSpan(IndexName(forenameStyle, surnameStyle));
}

void CGedIndiRec::DateIndexEntries(int kind, QList<CGedDateValue> &dates, QStringList &displayTexts,
                                   QStringList &sortKeys, QList<CIndexTarget *> &targets)
{
    CDateListSink sink{dates, displayTexts, sortKeys, targets};
    indiDateEntries(this, kind, sink);
}

void CGedIndiRec::StringIndexEntries(int kind, QStringList &keys, QStringList &displayTexts, QStringList &sortKeys,
                                     QList<CIndexTarget *> &targets)
{
    CStringListSink sink{keys, displayTexts, sortKeys, targets};
    CPlaceKeys places;
    indiStringEntries(this, kind, sink, places);
}

// ---- Families ---------------------------------------------------------------

void CGedFamRec::DateIndexEntries(int kind, QList<CGedDateValue> &dates, QStringList &displayTexts,
                                  QStringList &sortKeys, QList<CIndexTarget *> &targets)
{
    CDateListSink sink{dates, displayTexts, sortKeys, targets};
    famDateEntries(this, kind, sink);
}

void CGedFamRec::StringIndexEntries(int kind, QStringList &keys, QStringList &displayTexts, QStringList &sortKeys,
                                    QList<CIndexTarget *> &targets)
{
    CStringListSink sink{keys, displayTexts, sortKeys, targets};
    CPlaceKeys places;
    famStringEntries(this, kind, sink, places);
}
