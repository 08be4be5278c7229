// Chronology item lists of individuals and families: the record's own facts
// and those of the relatives the chronology settings name, in date order.
#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "model/gedchronitem.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedhtmlhelpers.h"
#include "render/charts/gednarrativerows.h"

#include <QSet>

#include <algorithm>

namespace {

// A settings tag list. Each entry is trimmed: "BIRT, DEAT" names deaths too,
// where an untrimmed comparison would silently drop every tag after the
// first.
QSet<QString> tagSet(const QString &list)
{
    // Empty entries are dropped and repeated tags collapse, so "BIRT,,BIRT" gives one tag. An
    // empty result means that the setting is off, and callers then skip the whole group of
    // relatives.
    QSet<QString> tags;
    for (const QString &entry : CmnSplitAtCommas(list)) {
        const QString tag = entry.trimmed();
        if (!tag.isEmpty())
            tags.insert(tag);
    }
    return tags;
}

// The tag lists for one kind of relative.
struct RelativeTags
{
    // The callers fill these by position, so the order events, attributes, ordinances must stay.
    QSet<QString> events;
    QSet<QString> attributes;
    QSet<QString> lds;

    // Lets callers skip the walk over relatives, and the making of captions, when nothing is asked
    // for.
    bool IsEmpty() const { return events.isEmpty() && attributes.isEmpty() && lds.isEmpty(); }
};

// A null document counts as off.
bool ldsOn(const CGedDocument *document)
{
    return document && document->Settings().miscSettings.enableLdsSpecifics;
}

// The label and suffix are passed on as they are, so callers escape plain text beforehand. The
// record must not be null.
QString reference(const CGedRec *record, int style, quint32 flags, const QString &label,
                  const QString &suffix = QString())
{
    return record->RenderReference(style, flags, label, suffix, CmnHtmlAttributes(), CmnHtmlAttributes());
}

// A bracket group appended with a space: nothing for empty text.
void appendBracketGroup(QString &caption, const QString &text)
{
    if (!text.isEmpty())
        AppendWithSpace(caption, QLatin1Char('[') + text + QLatin1Char(']'));
}

// Escaped, because titles go straight into captions, which are HTML.
QString title(const CGedRec *record)
{
    return CmnHtmlEscape(record->Title(2));
}

// Null means either that the family has no other partner or that the person is neither husband nor
// wife in it. Callers handle both alike, by leaving the partner out.
const CGedIndiRec *partnerIn(const CGedFamRec *family, const CGedIndiRec *person)
{
    if (family->Husband() == person)
        return family->Wife();
    if (family->Wife() == person)
        return family->Husband();
    return nullptr;
}

// The role of the other parent, seen from the person: "Father" beside a
// woman, "Mother" beside a man, "With" when the person's sex is unknown.
QString partnerRoleWord(const CGedIndiRec *person)
{
    if (person->IsFemale())
        return QStringLiteral("Father");
    if (person->IsMale())
        return QStringLiteral("Mother");
    return QStringLiteral("With");
}

// Names the person's own part towards a child, where partnerRoleWord names the other parent's. For
// a man this gives "Father" and partnerRoleWord gives "Mother".
QString ownRoleWord(const CGedIndiRec *person)
{
    if (person->IsMale())
        return QStringLiteral("Father");
    if (person->IsFemale())
        return QStringLiteral("Mother");
    return QStringLiteral("Parent");
}

// "(Adopted)" after a role or name, with a space; nothing for a birth child.
QString withPedigree(const QString &text, const QString &pedigreeWord)
{
    // Works on plain text. The callers escape the finished result, so HTML passed in here would be
    // escaped as well.
    if (pedigreeWord.isEmpty())
        return text;
    return text + QStringLiteral(" (%1)").arg(pedigreeWord);
}

// Appends an item for each of a person's listed facts.
template <class Item>
void addRelativeFacts(QList<Item> &items, const CGedIndiRec *person, const RelativeTags &tags, bool lds,
                      const QString &caption, bool spouse)
{
    // Takes the item by value, completes it and then appends it, so an item enters the list with
    // its relative already set. The relative is a plain pointer to a record that the item does not
    // own.
    auto add = [&](Item item) {
        item.relativeIsSpouse = spouse;
        item.relative = person;
        items.append(item);
    };
    for (const CGedIndiEventDetail *event : person->SortedEvents()) {
        if (tags.events.contains(event->tag))
            add(Item(event, caption));
    }
    for (const CGedIndiAttribute *attribute : person->SortedAttributes()) {
        if (tags.attributes.contains(attribute->tag))
            add(Item(attribute, caption));
    }
    // Tested apart from the tag list, because ordinance tags can still stand in the settings while
    // the LDS features are off.
    if (lds) {
        for (const CGedLdsOrdinance *ordinance : person->SortedLdsOrdinances()) {
            if (tags.lds.contains(ordinance->tag))
                add(Item(ordinance, caption));
        }
    }
}

// Equal and undated items keep the order they were added in, so a page
// reads the same on every run.
template <class Item>
void sortByDate(QList<Item> &items)
{
    // Date() hands back a reference to a value kept in the item, so the many comparisons of a sort
    // do not work the date out again.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.Date() < b.Date(); });
}

} // namespace

// ---- Items ---------------------------------------------------------------

const CGedDateValue &CGedChronItem::Date() const
{
    // The date is worked out at the first call and kept, although the method is const. The item's
    // fact or individual must therefore be set before that call; a later change would not be
    // noticed.
    if (!dateComputed) {
        dateComputed = true;
        // The first pointer that is set decides, with the ordinance as the last choice. The casts
        // give the branches of the conditional one common type, and fact stays null when none of
        // the four is set.
        const CGedEventDetail *fact = event ? static_cast<const CGedEventDetail *>(event)
            : attribute                     ? attribute
            : familyEvent                   ? familyEvent
                                            : static_cast<const CGedEventDetail *>(lds);
        // A fact without a date gives an empty date and does not fall back to the individual. Only
        // an item with no fact at all, such as a child's entry, is dated by the start of that
        // person's life.
        if (fact)
            date = fact->date ? fact->date->value : CGedDateValue();
        else if (individual)
            date = individual->LifeStartDate(false);
        else
            date = CGedDateValue();
    }
    return date;
}

// Picks the fact in the same order as Date(), so the date printed and the date sorted by come from
// the same source. The two choices have to be changed together.
QString CGedChronItem::DateText(const CGedDocument *document) const
{
    const CGedEventDetail *fact = event ? static_cast<const CGedEventDetail *>(event)
        : attribute                     ? attribute
        : familyEvent                   ? familyEvent
                                        : static_cast<const CGedEventDetail *>(lds);
    // An undated fact prints nothing, even if the item also names an individual.
    if (fact)
        return fact->date ? NarrativeDateHtml(fact->date->value, document) : QString();
    if (individual) {
        const CGedDateValue start = individual->LifeStartDate(false);
        return start.kind == CGedDateValue::Empty ? QString() : NarrativeDateHtml(start, document);
    }
    return QString();
}

// ---- Individual ------------------------------------------------------------

const QList<CGedIndiChronItem> &CGedIndiRec::BuildChronology() const
{
    // The lambda fills the list held in the record's cache, and callers get a reference to it.
    // Facts are added group by group and sorted only at the end, so the order of the groups
    // decides between items of equal date.
    return derived->chronology.Get([&](TGedCachedList<CGedIndiChronItem> &cache) {
        QList<CGedIndiChronItem> &items = cache.items;
        // Emptied first, so that filling the cache again does not double the entries.
        items.clear();
        // The settings come from the document, so a record without one has an empty chronology.
        if (!document)
            return;
        const CIndiChronSettings &settings = document->Settings().indiChronSettings;
        const bool lds = ldsOn(document);

        // The person's own facts have an empty caption; a caption is what tells the facts of
        // relatives and families apart from them.
        for (const CGedIndiEventDetail *fact : SortedEvents())
            items.append(CGedIndiChronItem(fact, QString()));
        for (const CGedIndiAttribute *fact : SortedAttributes())
            items.append(CGedIndiChronItem(fact, QString()));
        if (lds) {
            for (const CGedLdsOrdinance *fact : SortedLdsOrdinances())
                items.append(CGedIndiChronItem(fact, QString()));
        }

        // An empty tag set skips the families altogether.
        const QSet<QString> childFamilyTags = tagSet(settings.includesEventsFromFamiliesAsAChild);
        if (!childFamilyTags.isEmpty()) {
            const QList<CGedChildFamilyEntry> &links = ChildFamilyLinks();
            for (const CGedChildFamilyEntry &entry : links) {
                const CGedFamRec *family = entry.first;
                // The caption is made at the first matching event and reused for the rest of the
                // family's events. A family without a match costs no rendering.
                QString caption;
                bool captionMade = false;
                for (const CGedFamEventDetail *fact : family->SortedEvents()) {
                    if (!childFamilyTags.contains(fact->tag))
                        continue;
                    if (!captionMade) {
                        captionMade = true;
                        caption = QStringLiteral("As Child");
                        QString group =
                            reference(family, 2, 9, CmnHtmlEscape(ParentsHeading(family, entry.second)));
                        // With several parent families the title tells them apart. The dash is put
                        // in only after existing text, so the group does not begin with one.
                        if (links.size() > 1) {
                            if (!group.isEmpty())
                                AppendWithSpace(group, CmnHtmlEscapeChar('-'));
                            AppendWithSpace(group, title(family));
                        }
                        appendBracketGroup(caption, group);
                    }
                    // The family's events are added directly and not through addRelativeFacts, so
                    // these items are given no relative.
                    items.append(CGedIndiChronItem(fact, caption));
                }
            }
        }

        // This counts family links, not partners: a person linked to two families gets the longer
        // captions below even if one of them names no partner.
        const QList<CGedSpouseFamilyEntry> &spouseLinks = SpouseFamilyLinks();
        const bool severalSpouseFamilies = spouseLinks.size() > 1;
        const QSet<QString> spouseFamilyTags = tagSet(settings.includesEventsFromFamiliesAsASpouse);
        if (!spouseFamilyTags.isEmpty()) {
            for (const CGedSpouseFamilyEntry &entry : spouseLinks) {
                const CGedFamRec *family = entry.first;
                QString caption;
                bool captionMade = false;
                for (const CGedFamEventDetail *fact : family->SortedEvents()) {
                    if (!spouseFamilyTags.contains(fact->tag))
                        continue;
                    if (!captionMade) {
                        captionMade = true;
                        QString familyReference = reference(family, 4, 10, QString());
                        const CGedIndiRec *partner = partnerIn(family, this);
                        // Gives "As Spouse", the family's reference and "(Spouse Mary Smith)". The
                        // bracket is closed without a space before it, and the whole part is left
                        // out when there is only one family or the partner is missing.
                        if (severalSpouseFamilies && partner) {
                            AppendWithSpace(familyReference, QStringLiteral("(Spouse"));
                            AppendWithSpace(familyReference, title(partner));
                            familyReference += QLatin1Char(')');
                        }
                        caption = QStringLiteral("As Spouse");
                        AppendWithSpace(caption, familyReference);
                    }
                    items.append(CGedIndiChronItem(fact, caption));
                }
            }
        }

        // The values go by position into events, attributes and ordinances.
        const RelativeTags spouseTags = {tagSet(settings.includesSpouseEvents),
                                         tagSet(settings.includesSpouseAttributes),
                                         tagSet(settings.includesSpouseLdsIndividualOrdinances)};
        if (!spouseTags.IsEmpty()) {
            for (const CGedSpouseFamilyEntry &entry : spouseLinks) {
                const CGedIndiRec *partner = partnerIn(entry.first, this);
                if (!partner)
                    continue;
                // The caption reads "[Spouse]", or "[Spouse - Mary Smith]" when the person has
                // several spouse families.
                QString group = reference(partner, 2, 9, QStringLiteral("Spouse"));
                if (severalSpouseFamilies) {
                    AppendWithSpace(group, CmnHtmlEscapeChar('-'));
                    AppendWithSpace(group, title(partner));
                }
                QString caption;
                appendBracketGroup(caption, group);
                // The last argument marks the items as a spouse's; the children's items further
                // down pass false.
                addRelativeFacts(items, partner, spouseTags, lds, caption, true);
            }
        }

        // The partner part of a child's caption: "- Mother Mary Smith" when
        // there is more than one family to tell apart.
        auto appendPartnerPart = [&](QString &group, const CGedFamRec *family) {
            const CGedIndiRec *partner = partnerIn(family, this);
            if (!severalSpouseFamilies || !partner)
                return;
            AppendWithSpace(group, CmnHtmlEscape(QStringLiteral("- ") + partnerRoleWord(this)));
            AppendWithSpace(group, title(partner));
        };

        const RelativeTags childTags = {tagSet(settings.includesChildEvents), tagSet(settings.includesChildAttributes),
                                        tagSet(settings.includesChildLdsIndividualOrdinances)};
        if (!childTags.IsEmpty()) {
            for (const CGedSpouseFamilyEntry &entry : spouseLinks) {
                const CGedFamRec *family = entry.first;
                for (const CGedIndiRec *child : family->Children()) {
                    // For a man with an adopted child and several families the caption reads "As
                    // Father (Adopted)", then in brackets the child's reference and "- Mother Mary
                    // Smith". Only the role words are escaped here, since the bracket group is
                    // HTML already.
                    QString caption = CmnHtmlEscape(withPedigree(QStringLiteral("As ") + ownRoleWord(this),
                                                                 family->ChildPedigreeWord(child)));
                    QString group = reference(child, 2, 1, QString());
                    appendPartnerPart(group, family);
                    appendBracketGroup(caption, group);
                    addRelativeFacts(items, child, childTags, lds, caption, false);
                }
            }
        }

        // Adds one item for the child itself, independent of the child tag lists above. With both
        // settings on, a child can appear here and again through its own facts.
        if (settings.includesChildren) {
            for (const CGedSpouseFamilyEntry &entry : spouseLinks) {
                const CGedFamRec *family = entry.first;
                for (const CGedIndiRec *child : family->Children()) {
                    QString caption =
                        CmnHtmlEscape(withPedigree(ownRoleWord(this), family->ChildPedigreeWord(child)));
                    // The link leads to the family, because the item is about the child already.
                    // For a woman with one family and an adopted child the caption is "Mother
                    // (Adopted) [Family]".
                    QString group = reference(family, 2, 9, QStringLiteral("Family"));
                    appendPartnerPart(group, family);
                    appendBracketGroup(caption, group);
                    // The item is made from a child and carries no fact, so Date() places it at
                    // the start of the child's life.
                    items.append(CGedIndiChronItem(child, caption));
                }
            }
        }

        // Has to come after all groups are added. Between equal dates the person's own facts stand
        // first, because they were added first.
        sortByDate(items);
    });
}

// ---- Family ------------------------------------------------------------------

const QList<CGedFamChronItem> &CGedFamRec::BuildChronology() const
{
    // Works like the individual's chronology: the family's own facts, then those of the partners
    // and the children, then the children themselves, and one sort at the end.
    return derived->chronology.Get([&](TGedCachedList<CGedFamChronItem> &cache) {
        QList<CGedFamChronItem> &items = cache.items;
        items.clear();
        // Without a document there are no settings to read, and the list stays empty.
        if (!document)
            return;
        const CFamChronSettings &settings = document->Settings().famChronSettings;
        const bool lds = ldsOn(document);

        for (const CGedFamEventDetail *fact : SortedEvents())
            items.append(CGedFamChronItem(fact, QString()));
        // A family's own ordinances are its sealings, listed only while the LDS features are on.
        if (lds) {
            for (const CGedLdsOrdinance *fact : SortedLdsSealings())
                items.append(CGedFamChronItem(fact, QString()));
        }

        const RelativeTags spouseTags = {tagSet(settings.includesSpouseEvents),
                                         tagSet(settings.includesSpouseAttributes),
                                         tagSet(settings.includesSpouseLdsIndividualOrdinances)};
        if (!spouseTags.IsEmpty()) {
            // The husband is taken before the wife, which settles their order when dates are
            // equal. A missing partner is skipped.
            for (const CGedIndiRec *partner : {Husband(), Wife()}) {
                if (!partner)
                    continue;
                // The role word becomes the text of the link, so the whole caption is one
                // reference to the partner.
                const QString role = partner == Husband() ? QStringLiteral("Husband") : QStringLiteral("Wife");
                addRelativeFacts(items, partner, spouseTags, lds, reference(partner, 2, 10, role), true);
            }
        }

        const QList<CGedIndiRec *> &familyChildren = Children();
        const RelativeTags childTags = {tagSet(settings.includesChildEvents), tagSet(settings.includesChildAttributes),
                                        tagSet(settings.includesChildLdsIndividualOrdinances)};
        if (!childTags.IsEmpty()) {
            for (const CGedIndiRec *child : familyChildren) {
                const QString word = ChildPedigreeWord(child);
                // The pedigree word goes in as the suffix of the child's reference, for example
                // "(Adopted)". It is escaped here because reference() passes it on unchanged; a
                // birth child gets no suffix.
                const QString suffix = word.isEmpty() ? QString() : CmnHtmlEscape(QStringLiteral("(%1)").arg(word));
                addRelativeFacts(items, child, childTags, lds, reference(child, 2, 10, QString(), suffix), false);
            }
        }

        // A child's own entry is dated by the start of its life and captioned "This Family", or
        // "This Family (Adopted)" for an adopted child.
        if (settings.includesChildren) {
            for (const CGedIndiRec *child : familyChildren)
                items.append(CGedFamChronItem(
                    child, CmnHtmlEscape(withPedigree(QStringLiteral("This Family"), ChildPedigreeWord(child)))));
        }

        sortByDate(items);
    });
}
