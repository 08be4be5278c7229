// Narrative prose about individuals.
#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedname.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedattachmentwalk.h"
#include "pages/gedhtmlhelpers.h"
#include "render/charts/gednarrativephrases.h"
#include "render/charts/gednarrativerows.h"

using namespace GedNarrativeFlags;

namespace {

// One NAME as the narrative tells it: its text (a link unless names are
// plain), its footnote marks and its detail rows.
struct NameEntry
{
    // Already escaped HTML, so it is appended to paragraphs as it stands and must not be escaped a
    // second time.
    QString text;
    // Taken straight after this name's attachments were collected; empty when the context has no
    // markers. The first entry's marks also cover the person's own notes and citations.
    QString marks;
    // Kept apart from the text because rows are placed after the sentence's full stop, not inside
    // it.
    QString rows;
};

// Compares by pointer. Null means either that the other spouse is not recorded or that the person
// is in neither role, so callers must be ready for it; the compact form then writes "(name
// unknown)".
const CGedIndiRec *partnerIn(const CGedFamRec *family, const CGedIndiRec *person)
{
    if (family->Husband() == person)
        return family->Wife();
    if (family->Wife() == person)
        return family->Husband();
    return nullptr;
}

// Returns HTML that callers append without escaping. It is added only under FamilyLinks: after a
// spouse family in the compact form, after the parents clause in the full one.
QString familyKindReference(const CGedFamRec *family)
{
    return family->RenderReference(4, 10, QString(), QString(), CmnHtmlAttributes(), CmnHtmlAttributes());
}

// The age at death: "aged 3", "aged about 50" or "as an infant"; empty
// unless both dates can be compared.
QString agePhrase(const CGedDateValue &birth, const CGedDateValue &death)
{
    if (!birth.IsComparable() || !death.IsComparable())
        return QString();
    const int calendar = CCmnDate::Gregorian;
    // A difference of calendar years alone: 1850 to 1900 gives 50. Whether the last birthday was
    // reached is settled below, and only for exact dates.
    int years = death.first.FirstYear(calendar) - birth.first.FirstYear(calendar);
    // With a second date on either side, or an inexact first one, the birthday cannot be checked,
    // so the plain difference stands and is told as "about".
    const bool approximate = birth.second.IsSet() || !birth.first.IsSet() || !birth.first.IsExact()
        || death.second.IsSet() || !death.first.IsExact();
    if (!approximate) {
        // Born 20 May 1850 and died 3 May 1900: the months are equal and 3 < 20, so 50 becomes 49.
        // A death on the birthday itself keeps the full 50.
        const int birthMonth = birth.first.Month(calendar);
        const int deathMonth = death.first.Month(calendar);
        if (deathMonth < birthMonth
            || (deathMonth == birthMonth
                && death.first.ExactDayOfMonth(calendar) < birth.first.ExactDayOfMonth(calendar)))
            --years;
    }
    // Tested before the "about" wording, so an approximate age of one or two also reads "as an
    // infant". Three is the lowest age told as a number.
    if (years <= 2)
        return QStringLiteral("as an infant");
    return (approximate ? QStringLiteral("aged about ") : QStringLiteral("aged ")) + CmnIntToText(years);
}

// The sentence phrase of another parent family by the link's PEDI value.
QString otherParentsPhrase(const CGedChildFamilyLink *link)
{
    // Upper-cased so that "adopted" and "Adopted" match alike. A missing link or PEDI gives an
    // empty string, which falls through to the last phrase together with unlisted values.
    const QString pedigree = link && link->pedigree ? link->pedigree->value.toUpper() : QString();
    if (pedigree == QLatin1String("ADOPTED"))
        return QStringLiteral("was adopted by");
    if (pedigree == QLatin1String("FOSTER"))
        return QStringLiteral("was fostered by");
    if (pedigree == QLatin1String("SEALING"))
        return QStringLiteral("was sealed to");
    // The trailing comma closes the aside, because the caller appends the parents' names directly
    // after this phrase.
    return QStringLiteral("is also associated with, for reasons unknown,");
}

// The first burial or cremation among the facts.
const CGedEventDetail *findBurial(const QList<const CGedEventDetail *> &facts)
{
    // The order of the list decides: a cremation is not preferred to a burial, whichever stands
    // first is returned.
    for (const CGedEventDetail *fact : facts) {
        if (fact->tag == QLatin1String("CREM") || fact->tag == QLatin1String("BURI"))
            return fact;
    }
    return nullptr;
}

// Expects an event found by findBurial, so whatever is not CREM is a burial. The phrase has no
// subject; the caller puts one in front.
QString burialLead(const CGedEventDetail *burial)
{
    return burial->tag == QLatin1String("CREM") ? QStringLiteral("was cremated") : QStringLiteral("was buried");
}

// The death event told: the dated death, else the first death recorded at
// all, so a death known without a date is told where it happened ("died in
// Leeds"), a death known without details still reads "d. details unknown"
// in the compact form, and a burial never makes a recorded death unknown.
const CGedEventDetail *toldDeathEvent(const CGedIndiRec &person, const CGedEventDetail *datedDeath)
{
    if (datedDeath)
        return datedDeath;
    for (const CGedEventDetail *fact : person.SortedEvents()) {
        if (fact->tag == QLatin1String("DEAT"))
            return fact;
    }
    // Null means no death is recorded at all. The compact form then leaves the death out, and the
    // full form falls back to the burial sentence, if there is a burial.
    return nullptr;
}

} // namespace

// Clears result, fills it with HTML paragraphs and returns the same list. Names, life events and
// the parent family are worked out first. Compact then yields one paragraph and returns early;
// otherwise the first paragraph, other names, facts, record paragraphs and families follow in that
// order. Attachments are collected into ctx.markers and become marks where NarrativeTakeMarks is
// called, so moving a call moves a footnote to another phrase.
QStringList &CGedIndiRec::BuildNarrative(QStringList &result, quint32 narrativeFlags, quint32 refFlags,
                                         CGedRenderContext context) const
{
    result.clear();
    const quint32 flags = narrativeFlags;
    const bool everything = flags & Everything;
    const CGedRenderContext narrativeContext = NarrativeContext(context);
    const CGedRenderContext &ctx = narrativeContext;
    // Two sets of flags live on from here: this one decides the person's own notes and citations
    // and goes to the record paragraphs, while ctx.refFlags goes to the CollectAttachments calls.
    refFlags = NarrativeReferenceFlags(refFlags);
    // Differs from ctx in its flags alone, so detail rows keep the same path, markers and
    // reference flags as the prose.
    CGedRenderContext rowsContext = ctx;
    rowsContext.flags = GedNarrativeRowFlags;

    const CGedIndiNarrativeSubject subject(this);
    const int forenameStyle = document ? document->Settings().miscStyles.forenameCaseConversion : 0;
    const int surnameStyle = document ? document->Settings().miscStyles.surnameCaseConversion : 0;

    // Names.
    QList<NameEntry> nameEntries;
    const bool allNames = flags & (Everything | AllNames);
    for (const CGedPersonalName &name : names) {
        NameEntry entry;
        // An empty NAME names no one: the person is unnamed, as everywhere.
        QString fullName = name.FullName(forenameStyle, surnameStyle);
        if (fullName.isEmpty())
            fullName = QStringLiteral("Unnamed Person");
        // Escaped in either case: with PlainNames the text goes straight into the paragraph,
        // otherwise it becomes the link text of the reference.
        entry.text = CmnHtmlEscape(fullName);
        if (!(flags & PlainNames))
            entry.text = RecordReferenceText(flags, this, entry.text);
        if (ctx.markers) {
            const CGedPath namePath = ExtendPath(ctx.pathElements, QStringLiteral("Name"));
            name.CollectAttachments(document, namePath, *ctx.markers, ctx.refFlags);
            // The list is still empty only during the first name, so the person's own notes and
            // citations are collected once and share that name's marks. Embedded citations get
            // here too, since NarrativeReferenceFlags turned 0x200 into 0x100.
            if (nameEntries.isEmpty()) {
                if ((refFlags & 0x1) && !notes.isEmpty())
                    CollectNoteStructures(notes, document, ExtendPath(ctx.pathElements, QStringLiteral("Note")),
                                          *ctx.markers);
                if ((refFlags & 0x100) && !citations.isEmpty())
                    CollectSourceCitations(citations, document,
                                           ExtendPath(ctx.pathElements, QStringLiteral("Citation")), *ctx.markers);
            }
            entry.marks = NarrativeTakeMarks(ctx);
        }
        entry.rows = NarrativeRows(rowsContext, name);
        nameEntries.append(entry);
        // Later names would each need a sentence of their own, so without AllNames or Everything
        // the loop ends after the first.
        if (!allNames)
            break;
    }
    // Guarantees at least one entry for a person without any NAME; the nameEntries.first() calls
    // below rely on it.
    if (nameEntries.isEmpty())
        nameEntries.append(NameEntry{CmnHtmlEscape(subject.name), QString(), QString()});

    const QList<const CGedEventDetail *> &facts = SortedFacts();
    const CGedEventDetail *birthEvent = nullptr;
    // The event's tag is not assumed to be BIRT: both forms let BirthVerbPhrase choose the verb
    // from it. With no event the pointer stays null and no birth is told.
    const CGedDateValue birthDate = LifeStartDate(false, &birthEvent);
    const CGedEventDetail *datedDeath = nullptr;
    const CGedDateValue deathDate = LifeEndDate(true, &datedDeath);
    const CGedEventDetail *deathEvent = toldDeathEvent(*this, datedDeath);
    // May be null. No parents clause is built then, and the loop over other parent families
    // further down skips none of them.
    const CGedFamRec *naturalFamily = ComputeParentFamilies();

    // ForenameOnly swaps the linked full name for the bare forename, but the marks remain those of
    // the first name entry.
    const QString nameSpan = HtmlClassSpan(QStringLiteral("c-nar-indi"), (flags & ForenameOnly)
                                                                             ? CmnHtmlEscape(subject.name)
                                                                             : nameEntries.first().text)
        + nameEntries.first().marks;

    // Gives a single line such as "John Smith, b. 1850 Leeds; d. 1900 York." and returns before
    // the clauses below are built.
    if (flags & Compact) {
        QString p = nameSpan;
        const CGedEventDetail *death = deathEvent;
        if (birthEvent || death)
            p += QLatin1Char(',');
        // Date, marks, then address and place, then marks again.
        auto appendWhenWhere = [&](const CGedEventDetail &event) -> bool {
            // This call also collects the event's attachments, so the marks taken next belong to
            // the date. The null rows argument leaves detail rows out of the compact form.
            const QString date = NarrativeDateClause(flags, ctx, event, nullptr, false);
            AppendWithSpace(p, date);
            p += NarrativeTakeMarks(ctx);
            // Asked for before the address but written after it. Its attachments are collected
            // here, after the date's marks were taken, so the caller takes marks once more.
            const QString place = NarrativePlacePhrase(flags, ctx, event);
            const QString address = NarrativeAddressPhrase(flags, ctx, event);
            if (!address.isEmpty()) {
                AppendWithSpace(p, address);
                AppendWithComma(p, place);
            } else {
                AppendWithSpace(p, place);
            }
            // Tells whether any text was written. The death uses this to add "details unknown";
            // footnote marks alone do not count as details.
            return !date.isEmpty() || !place.isEmpty() || !address.isEmpty();
        };
        if (birthEvent) {
            AppendWithSpace(p, CmnHtmlEscape(BirthVerbPhrase(birthEvent->tag, true)));
            appendWhenWhere(*birthEvent);
            p += NarrativeTakeMarks(ctx);
        }
        if (death) {
            if (birthEvent)
                p += QLatin1Char(';');
            AppendWithSpace(p, QStringLiteral("d."));
            if (!appendWhenWhere(*death))
                AppendWithSpace(p, QStringLiteral("details unknown"));
            p += NarrativeTakeMarks(ctx);
        }
        p += QLatin1Char('.');
        if (flags & Families) {
            const QList<CGedSpouseFamilyEntry> &links = SpouseFamilyLinks();
            int number = 0;
            for (const CGedSpouseFamilyEntry &entry : links) {
                ++number;
                const CGedFamRec *family = entry.first;
                const CGedIndiRec *partner = partnerIn(family, this);
                QString linkMarks;
                if (ctx.markers) {
                    entry.second->CollectAttachments(document, ExtendPath(ctx.pathElements, QStringLiteral("Family")),
                                                     *ctx.markers, ctx.refFlags);
                    // Taken before the marriage is looked at, so the link's marks can stand behind
                    // the partner's name without mixing with the marriage's own.
                    linkMarks = NarrativeTakeMarks(ctx);
                }
                if (number == 1)
                    AppendWithSpace(p, QStringLiteral("Married"));
                else
                    p += QLatin1Char(';');
                // Numbers appear only when there are several families: "Married (1) Ann Lee 1870
                // York - 2 children; (2) Mary Hill."
                if (links.size() > 1)
                    AppendWithSpace(p, QStringLiteral("(%1)").arg(number));
                AppendWithSpace(p, partner ? RecordReferenceText(flags, partner, QString())
                                           : QStringLiteral("(name unknown)"));
                p += linkMarks;
                const CGedEventDetail *marriage = nullptr;
                // The returned date is ignored; only the event is wanted, and it stays null when
                // no such event is found.
                family->FamilyStartDate(true, &marriage);
                if (marriage) {
                    AppendWithSpace(p, NarrativeDateClause(flags, ctx, *marriage, nullptr, false));
                    p += NarrativeTakeMarks(ctx);
                    AppendWithSpace(p, NarrativePlacePhrase(flags, ctx, *marriage));
                    p += NarrativeTakeMarks(ctx);
                }
                const int childCount = family->Children().size();
                if (childCount == 1)
                    AppendWithSpace(p, QStringLiteral("- 1 child"));
                else if (childCount > 1)
                    AppendWithSpace(p, CmnHtmlEscape(QStringLiteral("- %1 children").arg(childCount)));
                if (flags & FamilyLinks)
                    AppendWithSpace(p, familyKindReference(family));
            }
            if (number > 0)
                p += QLatin1Char('.');
        }
        result.append(p);
        return result;
    }

    // Clauses.
    QString birthRows;
    // Clause and rows are kept apart so that the rows can follow the full stop of the sentence
    // that uses the clause.
    QString birthClause;
    if ((flags & (Birth | Everything)) && birthEvent)
        birthClause = NarrativeEventClause(flags, ctx, CmnHtmlEscape(BirthVerbPhrase(birthEvent->tag, false)),
                                           *birthEvent, &birthRows);

    QString deathRows;
    QString deathClause;
    if (flags & (Death | Everything)) {
        const CGedEventDetail *burial = findBurial(facts);
        if (deathEvent) {
            deathClause = NarrativeEventClause(flags, ctx, QStringLiteral("died"), *deathEvent, &deathRows);
            AppendWithSpace(deathClause, CmnHtmlEscape(agePhrase(birthDate, deathDate)));
            const QString cause = deathEvent->rare->cause ? deathEvent->rare->cause->value : QString();
            // The cause starts a sentence that is left open, as the clause itself is: the first
            // paragraph adds the closing full stop after whichever part came last.
            if (!cause.isEmpty())
                deathClause += QStringLiteral(". Cause of death - ") + CmnHtmlEscape(cause);
            if (burial) {
                QString burialRows;
                // Closes the death sentence and opens another with its own subject: "died in
                // Leeds. He was buried in York".
                deathClause += QLatin1Char('.');
                AppendWithSpace(deathClause, subject.PickSubject());
                AppendWithSpace(deathClause,
                                NarrativeEventClause(flags, ctx, burialLead(burial), *burial, &burialRows));
                AppendWithSpace(deathRows, burialRows);
            }
        } else if (burial) {
            // With no recorded death the burial becomes the whole clause: "was buried in York (his
            // death is not known)".
            deathClause = NarrativeEventClause(flags, ctx, burialLead(burial), *burial, &deathRows);
            AppendWithSpace(deathClause, CmnHtmlEscape(QStringLiteral("(") + subject.hisLower
                                                       + QStringLiteral(" death is not known)")));
        }
    }

    QString parentsClause;
    if ((flags & (Parents | Everything)) && naturalFamily) {
        // A bare noun phrase such as "eldest son". The first paragraph adds "was the" when the
        // phrase has to carry the sentence by itself.
        parentsClause = CmnHtmlEscape(ChildOrdinalPhrase(this, naturalFamily->Children()));
        const CGedIndiRec *father = naturalFamily->Husband();
        const CGedIndiRec *mother = naturalFamily->Wife();
        // A family without husband and wife records still gives the ordinal, but must not leave a
        // dangling "of" behind it.
        if (father || mother) {
            AppendWithSpace(parentsClause, QStringLiteral("of"));
            AppendWithSpace(parentsClause, BuildParentsClause(flags, ctx, father, mother));
        }
        if (flags & FamilyLinks)
            AppendWithSpace(parentsClause, familyKindReference(naturalFamily));
    }

    // The first paragraph.
    if (flags & (FirstParagraph | Everything)) {
        QString p = nameSpan;
        // The bracketed kind link follows the name once: a name written as
        // a reference in that form ends in it already.
        const bool nameIsReference = !(flags & (PlainNames | ForenameOnly));
        if ((flags & ReferenceForm) && !nameIsReference)
            AppendWithSpace(p, RenderReference(4, 2, QString(), QString(), CmnHtmlAttributes(), CmnHtmlAttributes()));
        if (everything || ((flags & Birth) && (flags & Parents))) {
            // With both clauses known, the parents become an aside: "Ann Lee, eldest daughter of
            // John Lee and Mary Hill, was born in 1850". With neither, the sentence is just the
            // name and its full stop.
            if (!birthClause.isEmpty() && !parentsClause.isEmpty()) {
                AppendWithComma(p, parentsClause);
                AppendWithComma(p, birthClause);
            } else if (!birthClause.isEmpty()) {
                AppendWithSpace(p, birthClause);
            } else if (!parentsClause.isEmpty()) {
                AppendWithSpace(p, QStringLiteral("was the"));
                AppendWithSpace(p, parentsClause);
            }
        } else if (flags & Birth) {
            AppendWithSpace(p, birthClause);
        } else if ((flags & Parents) && !parentsClause.isEmpty()) {
            AppendWithSpace(p, QStringLiteral("was the"));
            AppendWithSpace(p, parentsClause);
        }
        p += QLatin1Char('.');
        AppendWithSpace(p, birthRows);
        const bool parents = flags & (Parents | Everything);
        if (parents && naturalFamily) {
            // Searches for the link to the natural family, since the link and not the family
            // carries these rows and attachments. The first match is enough.
            for (const CGedChildFamilyEntry &entry : ChildFamilyLinks()) {
                if (entry.first != naturalFamily)
                    continue;
                AppendWithSpace(p, NarrativeRows(rowsContext, *entry.second));
                if (ctx.markers) {
                    entry.second->CollectAttachments(document, ExtendPath(ctx.pathElements, QStringLiteral("Parents")),
                                                     *ctx.markers, ctx.refFlags);
                    p += NarrativeTakeMarks(ctx);
                }
                break;
            }
        }
        AppendWithSpace(p, nameEntries.first().rows);
        if (parents) {
            for (const CGedChildFamilyEntry &entry : ChildFamilyLinks()) {
                // The natural family was told above. When there is none, this compares with null
                // and passes over no family.
                if (entry.first == naturalFamily)
                    continue;
                // A family that names no parent has nothing to say "by
                // whom"; its details still follow.
                if (!entry.first->Husband() && !entry.first->Wife()) {
                    AppendWithSpace(p, NarrativeRows(rowsContext, *entry.second));
                    continue;
                }
                AppendWithSpace(p, subject.PickSubject());
                AppendWithSpace(p, CmnHtmlEscape(otherParentsPhrase(entry.second)));
                AppendWithSpace(p, BuildParentsClause(flags, ctx, entry.first->Husband(), entry.first->Wife()));
                if (ctx.markers) {
                    entry.second->CollectAttachments(document, ExtendPath(ctx.pathElements, QStringLiteral("Parents")),
                                                     *ctx.markers, ctx.refFlags);
                    // Marks go before the full stop and rows after it, as in the opening sentence.
                    p += NarrativeTakeMarks(ctx);
                }
                p += QLatin1Char('.');
                AppendWithSpace(p, NarrativeRows(rowsContext, *entry.second));
            }
        }
        if (!deathClause.isEmpty()) {
            AppendWithSpace(p, subject.PickSubject());
            AppendWithSpace(p, deathClause);
            p += QLatin1Char('.');
        }
        AppendWithSpace(p, deathRows);
        result.append(p);
    }

    // Other names.
    if (nameEntries.size() > 1) {
        QString p;
        // Starts at 1 because entry 0 already opened the first paragraph. There are further
        // entries only when all names were asked for.
        for (int i = 1; i < nameEntries.size(); ++i) {
            const NameEntry &entry = nameEntries.at(i);
            AppendWithSpace(p, subject.PickSubject());
            p += QStringLiteral(" was also known as ") + entry.text + entry.marks + QLatin1Char('.');
            AppendWithSpace(p, entry.rows);
        }
        result.append(p);
    }

    if (flags & (Events | Everything))
        result.append(BuildFactSentences(flags, ctx, *this, birthEvent, datedDeath, subject));

    result += NarrativeRecordParagraphs(rowsContext, *this, refFlags);

    if (flags & (Families | Everything)) {
        for (const CGedSpouseFamilyEntry &entry : SpouseFamilyLinks()) {
            const CGedFamRec *family = entry.first;
            QString linkMarks;
            if (ctx.markers) {
                // The link's marks and rows are prepared here and handed to the family's
                // BuildNarrative with the person and partner, so that the family decides where
                // they stand.
                entry.second->CollectAttachments(document, ExtendPath(ctx.pathElements, QStringLiteral("Family")),
                                                 *ctx.markers, ctx.refFlags);
                linkMarks = NarrativeTakeMarks(ctx);
            }
            const QString linkRows = NarrativeRows(rowsContext, *entry.second);
            QStringList familyParagraphs;
            family->BuildNarrative(familyParagraphs, flags, ctx.refFlags, ctx, this, partnerIn(family, this),
                                   linkMarks, linkRows);
            result += familyParagraphs;
        }
    } else if (flags & ChildrenCount) {
        // Children of all spouse families go into one list, so the count and the ordinals run
        // across marriages: with two by the first and one by the second, the last stands at
        // position 3.
        QList<CGedIndiRec *> children;
        for (const CGedSpouseFamilyEntry &entry : SpouseFamilyLinks())
            children += entry.first->Children();
        // The phrase comes in lower case, hence the capital: "One son and one daughter listed." or
        // "No children listed."
        QString p = CmnHtmlEscape(CmnCapitalizeFirst(ChildrenCountPhrase(children)) + QStringLiteral(" listed."));
        if (flags & ChildSentences)
            AppendWithSpace(p, BuildChildrenSentences(flags, ctx, subject.his, children));
        result.append(p);
    }

    if ((flags & SingleParagraph) && result.size() > 1) {
        // Joined into a separate string because the loop still reads result; the list is replaced
        // only afterwards. An empty or single-paragraph result needs no joining.
        QString joined;
        for (const QString &paragraph : qAsConst(result))
            AppendWithSpace(joined, paragraph);
        result = QStringList(joined);
    }
    return result;
}
