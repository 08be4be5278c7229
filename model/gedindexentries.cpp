// What individuals and families contribute to the name, place and date
// indexes, and the document's collectors that fill an index from them.
#include "gedcom/gedtags.h"
#include "gedcom/gedcasestyle.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindex.h"
#include "model/gedindirec.h"

namespace {
const CGedEventPhrases &phrasesOf(const CGedRec *record)
{
    static const CGedEventPhrases fallback;
    return record->document ? record->document->phrases : fallback;
}

bool ldsDataOn(const CGedRec *record)
{
    return record->document && record->document->miscSettings.enableLdsSpecifics;
}

int placeStyleOf(const CGedRec *record)
{
    return record->document ? record->document->miscStyles.placeNameCaseConversion : 0;
}

// The event's PLAC name in the document's place style; empty without PLAC.
QString placeText(const CGedRec *record, const CGedEventDetail &event)
{
    if (!event.place)
        return QString();
    return ApplyCaseStyle(placeStyleOf(record), event.place->value.name);
}

// The lower-case phrase of the event that gave a key date, unless it is the
// main event of that date ("birth" is understood in a birth index).
QString datingPhrase(const CGedRec *record, const CGedEventDetail *event, const QString &mainTag)
{
    if (!event || event->tag == mainTag)
        return QString();
    return phrasesOf(record).LowerCase(event->tag);
}

// The place keys of a place text, the whole place first; empty keys are
// left out.
QStringList placeKeys(const CGedRec *record, const QString &place)
{
    QStringList keys = record->PlaceHierarchy(place);
    keys.removeAll(QString());
    return keys;
}

// Collects parallel entry lists for individuals and families.
struct EntrySink
{
    QStringList &displayTexts;
    QStringList &sortKeys;
    QList<CIndexTarget *> &targets;

    void Add(const QString &display, const QString &sortKey, CIndexTarget *target)
    {
        displayTexts.append(display);
        sortKeys.append(sortKey);
        targets.append(target);
    }
};

struct DateSink : EntrySink
{
    QList<CGedDateValue> &dates;
    void Add(const CGedDateValue &date, const QString &display, const QString &sortKey, CIndexTarget *target)
    {
        dates.append(date);
        EntrySink::Add(display, sortKey, target);
    }
};

struct StringSink : EntrySink
{
    QStringList &keys;
    void Add(const QString &key, const QString &display, const QString &sortKey, CIndexTarget *target)
    {
        keys.append(key);
        EntrySink::Add(display, sortKey, target);
    }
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
        auto *target = new CRecordIndexTarget(subject, CGedFamRec::PartnerText(partner, partnerText, fallback));
        target->secondRecord = partner;
        target->extraText = extraText;
        target->family = family;
        sink.Add(key, subjectTexts.Display(), subjectTexts.Sort(), target);
    };
    add(husband, wife, texts.husband);
    add(wife, husband, texts.wife);
}

// Which listed entries an index files; the rest are dropped. The collectors
// and the emptiness tests below share these, so a menu entry greyed for an
// empty index can never lead to a page with entries, nor the reverse.
bool fileableDateEntry(const CGedDateValue &date, const QString &displayText, const QString &sortKey)
{
    return !displayText.isEmpty() && !sortKey.isEmpty() && !date.first.IsEmpty();
}

bool fileableStringEntry(const QString &displayText, const QString &sortKey)
{
    return !displayText.isEmpty() && !sortKey.isEmpty();
}
} // namespace

// ---- Records in general ----------------------------------------------------

void CGedRec::DateIndexEntries(int, QList<CGedDateValue> &, QStringList &, QStringList &, QList<CIndexTarget *> &)
{
}

void CGedRec::StringIndexEntries(int, QStringList &, QStringList &, QStringList &, QList<CIndexTarget *> &)
{
}

void CGedRec::AddDateIndexEntries(int kind, CGedDateIndex *index)
{
    QList<CGedDateValue> dates;
    QStringList displayTexts;
    QStringList sortKeys;
    QList<CIndexTarget *> targets;
    DateIndexEntries(kind, dates, displayTexts, sortKeys, targets);
    for (int i = 0; i < targets.size(); ++i) {
        const CGedDateValue &date = dates.at(i);
        if (!fileableDateEntry(date, displayTexts.at(i), sortKeys.at(i))) {
            delete targets.at(i);
            continue;
        }
        index->TakeTarget(targets.at(i));
        if (date.second.IsSet()) {
            // A range or period is found under both of its dates.
            index->AddEntry(date.first, 1, displayTexts.at(i), sortKeys.at(i), targets.at(i));
            index->AddEntry(date.second, 2, displayTexts.at(i), sortKeys.at(i), targets.at(i));
        } else {
            index->AddEntry(date.first, 0, displayTexts.at(i), sortKeys.at(i), targets.at(i));
        }
    }
}

void CGedRec::AddStringIndexEntries(int kind, CGedStringIndex *index)
{
    QStringList keys;
    QStringList displayTexts;
    QStringList sortKeys;
    QList<CIndexTarget *> targets;
    StringIndexEntries(kind, keys, displayTexts, sortKeys, targets);
    for (int i = 0; i < targets.size(); ++i) {
        if (!fileableStringEntry(displayTexts.at(i), sortKeys.at(i))) {
            delete targets.at(i);
            continue;
        }
        index->TakeTarget(targets.at(i));
        index->AddEntry(keys.at(i).trimmed(), 0, displayTexts.at(i), sortKeys.at(i), targets.at(i));
    }
}

void CGedDocument::CollectDateIndex(int kind, int filter, CGedDateIndex *index, int mask)
{
    for (CGedRec *record : Records()) {
        if ((record->Type() & mask) && record->MatchesSummaryFilter(filter))
            record->AddDateIndexEntries(kind, index);
    }
    index->Finalise();
}

void CGedDocument::CollectStringIndex(int kind, int filter, CGedStringIndex *index, int mask)
{
    for (CGedRec *record : Records()) {
        if ((record->Type() & mask) && record->MatchesSummaryFilter(filter))
            record->AddStringIndexEntries(kind, index);
    }
    index->Finalise();
}

bool CGedDocument::HasDateIndexEntries(int kind, int mask)
{
    for (CGedRec *record : Records()) {
        if (!(record->Type() & mask))
            continue;
        QList<CGedDateValue> dates;
        QStringList displayTexts;
        QStringList sortKeys;
        QList<CIndexTarget *> targets;
        record->DateIndexEntries(kind, dates, displayTexts, sortKeys, targets);
        bool found = false;
        for (int i = 0; i < targets.size(); ++i)
            found = found || fileableDateEntry(dates.at(i), displayTexts.at(i), sortKeys.at(i));
        qDeleteAll(targets);
        if (found)
            return true;
    }
    return false;
}

bool CGedDocument::HasStringIndexEntries(int kind, int mask)
{
    for (CGedRec *record : Records()) {
        if (!(record->Type() & mask))
            continue;
        QStringList keys;
        QStringList displayTexts;
        QStringList sortKeys;
        QList<CIndexTarget *> targets;
        record->StringIndexEntries(kind, keys, displayTexts, sortKeys, targets);
        bool found = false;
        for (int i = 0; i < targets.size(); ++i)
            found = found || fileableStringEntry(displayTexts.at(i), sortKeys.at(i));
        qDeleteAll(targets);
        if (found)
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
    const int forenameStyle = document ? document->miscStyles.forenameCaseConversion : 0;
    const int surnameStyle = document ? document->miscStyles.surnameCaseConversion : 0;
    return NameWithLifeSpan(IndexName(forenameStyle, surnameStyle));
}

void CGedIndiRec::DateIndexEntries(int kind, QList<CGedDateValue> &dates, QStringList &displayTexts,
                                   QStringList &sortKeys, QList<CIndexTarget *> &targets)
{
    DateSink sink{{displayTexts, sortKeys, targets}, dates};
    const CGedEventPhrases &phrases = phrasesOf(this);
    CIndexTexts texts(this);
    const auto add = [&](const CGedDateValue &date, const QString &text) {
        sink.Add(date, texts.Display(), texts.Sort(), new CRecordIndexTarget(this, text));
    };
    // Events and attributes with a comparable DATE and a phrase for their tag.
    const auto addDated = [&](const auto &facts) {
        for (const CGedEventDetail *fact : facts) {
            const QString phrase = phrases.LowerCase(fact->tag);
            if (fact->date && !phrase.isEmpty() && fact->date->value.IsComparable())
                add(fact->date->value, phrase);
        }
    };

    switch (kind) {
    case GedIndexKind::Births: {
        const CGedEventDetail *event = nullptr;
        const CGedDateValue date = LifeStartDate(false, &event);
        if (date.IsComparable())
            add(date, datingPhrase(this, event, GedTag::BIRT));
        break;
    }
    case GedIndexKind::Deaths: {
        const CGedEventDetail *event = nullptr;
        const CGedDateValue date = LifeEndDate(false, &event);
        if (date.IsComparable())
            add(date, datingPhrase(this, event, GedTag::DEAT));
        break;
    }
    case GedIndexKind::AllDates:
        addDated(SortedEvents());
        addDated(SortedAttributes());
        if (ldsDataOn(this)) {
            for (const CGedLdsOrdinance *ordinance : SortedLdsOrdinances()) {
                if (ordinance->date && ordinance->date->value.IsComparable())
                    add(ordinance->date->value, phrases.LowerCase(ordinance->tag));
            }
        }
        break;
    default:
        break;
    }
}

void CGedIndiRec::StringIndexEntries(int kind, QStringList &keys, QStringList &displayTexts, QStringList &sortKeys,
                                     QList<CIndexTarget *> &targets)
{
    StringSink sink{{displayTexts, sortKeys, targets}, keys};
    const CGedEventPhrases &phrases = phrasesOf(this);
    CIndexTexts texts(this);
    const auto addPlace = [&](const QString &place, const QString &text) {
        for (const QString &key : placeKeys(this, place))
            sink.Add(key, texts.Display(), texts.Sort(), new CRecordIndexTarget(this, text));
    };
    const auto addPlaced = [&](const auto &facts) {
        for (const CGedEventDetail *fact : facts) {
            const QString phrase = phrases.LowerCase(fact->tag);
            const QString place = placeText(this, *fact);
            if (!place.isEmpty() && !phrase.isEmpty())
                addPlace(place, phrase);
        }
    };

    switch (kind) {
    case GedIndexKind::Names: {
        const int forenameStyle = document ? document->miscStyles.forenameCaseConversion : 0;
        const int surnameStyle = document ? document->miscStyles.surnameCaseConversion : 0;
        for (const CGedPersonalName &name : names) {
            QStringList surnames;
            QStringList givenNames;
            QStringList nameSortKeys;
            name.AppendNameIndexTexts(surnames, givenNames, nameSortKeys, forenameStyle, surnameStyle);
            sink.Add(surnames.value(0), NameWithLifeSpan(givenNames.value(0)),
                     NameWithLifeSpan(nameSortKeys.value(0)), new CRecordIndexTarget(this, QString()));
        }
        break;
    }
    case GedIndexKind::BirthPlaces: {
        const CGedEventDetail *event = nullptr;
        const QString place = LifeStartPlace(placeStyleOf(this), false, &event);
        if (!place.isEmpty())
            addPlace(place, datingPhrase(this, event, GedTag::BIRT));
        break;
    }
    case GedIndexKind::AllPlaces:
        addPlaced(SortedEvents());
        addPlaced(SortedAttributes());
        if (ldsDataOn(this)) {
            for (const CGedLdsOrdinance *ordinance : SortedLdsOrdinances()) {
                const QString place = placeText(this, *ordinance);
                if (!place.isEmpty())
                    addPlace(place, phrases.LowerCase(ordinance->tag));
            }
        }
        break;
    default:
        break;
    }
}

// ---- Families ---------------------------------------------------------------

void CGedFamRec::DateIndexEntries(int kind, QList<CGedDateValue> &dates, QStringList &displayTexts,
                                  QStringList &sortKeys, QList<CIndexTarget *> &targets)
{
    DateSink sink{{displayTexts, sortKeys, targets}, dates};
    const CGedEventPhrases &phrases = phrasesOf(this);
    CPartnerTexts texts(this);

    switch (kind) {
    case GedIndexKind::AllDates:
        // Undated and phrase-only dates are dropped when filed.
        for (const CGedFamEventDetail *event : SortedEvents()) {
            const QString phrase = phrases.LowerCase(event->tag);
            if (event->date && !phrase.isEmpty())
                addPartnerEntries(sink, event->date->value, this, texts, phrases.Partnered(event->tag), phrase,
                                  QString());
        }
        if (ldsDataOn(this)) {
            for (const CGedLdsOrdinance *sealing : SortedLdsSealings()) {
                if (sealing->date)
                    addPartnerEntries(sink, sealing->date->value, this, texts, phrases.Partnered(sealing->tag),
                                      phrases.LowerCase(sealing->tag), QString());
            }
        }
        break;
    case GedIndexKind::Marriages: {
        const CGedEventDetail *event = nullptr;
        const CGedDateValue date = FamilyStartDate(false, &event);
        if (date.IsComparable())
            addPartnerEntries(sink, date, this, texts, QStringLiteral("spouse"), QString(),
                              datingPhrase(this, event, GedTag::MARR));
        break;
    }
    default:
        break;
    }
}

void CGedFamRec::StringIndexEntries(int kind, QStringList &keys, QStringList &displayTexts, QStringList &sortKeys,
                                    QList<CIndexTarget *> &targets)
{
    StringSink sink{{displayTexts, sortKeys, targets}, keys};
    const CGedEventPhrases &phrases = phrasesOf(this);
    CPartnerTexts texts(this);

    switch (kind) {
    case GedIndexKind::MarriagePlaces: {
        const CGedEventDetail *event = nullptr;
        const QString place = FamilyStartPlace(placeStyleOf(this), false, &event);
        if (place.isEmpty())
            break;
        const QString extra = datingPhrase(this, event, GedTag::MARR);
        for (const QString &key : placeKeys(this, place))
            addPartnerEntries(sink, key, this, texts, QStringLiteral("spouse"), QString(), extra);
        break;
    }
    case GedIndexKind::AllPlaces:
        for (const CGedFamEventDetail *event : SortedEvents()) {
            const QString phrase = phrases.LowerCase(event->tag);
            const QString place = placeText(this, *event);
            if (place.isEmpty() || phrase.isEmpty())
                continue;
            for (const QString &key : placeKeys(this, place))
                addPartnerEntries(sink, key, this, texts, phrases.Partnered(event->tag), phrase, QString());
        }
        if (ldsDataOn(this)) {
            for (const CGedLdsOrdinance *sealing : SortedLdsSealings()) {
                const QString place = placeText(this, *sealing);
                if (place.isEmpty())
                    continue;
                for (const QString &key : placeKeys(this, place))
                    addPartnerEntries(sink, key, this, texts, phrases.Partnered(sealing->tag),
                                      phrases.LowerCase(sealing->tag), QString());
            }
        }
        break;
    default:
        break;
    }
}
