// Narrative prose about a family, seen from one partner.
#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "gedcom/gedevent.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedhtmlhelpers.h"
#include "render/charts/gednarrativephrases.h"
#include "render/charts/gednarrativerows.h"

using namespace GedNarrativeFlags;

namespace {

// Past and known must both fit the opening chosen by possessive: after "Their" comes a noun with a
// singular or plural verb of its own, after "They" a plural verb.
struct FamilyPhrase
{
    const char *tag;
    const char *past;
    // Null for facts that are not worth a sentence without a date, a place or an address.
    const char *known;
    // The sentence opens with the couple's possessive ("Their marriage
    // banns were read") rather than the couple ("They were divorced").
    bool possessive;
};

// There is no MARR row, so the event loop tells no fact with that tag; a marriage is worded by the
// opening sentence instead.
const FamilyPhrase kFamilyPhrases[] = {
    {"ANUL", "marriage was annulled", "marriage is known to have been annulled", true},
    {"CENS", "were recorded in a census", "are known to have been recorded in a census", false},
    {"DIV", "were divorced", "are known to have divorced", false},
    {"DIVF", "filed for divorce", "are known to have filed for divorce", false},
    {"ENGA", "were engaged", "are known to have been engaged", false},
    {"MARB", "marriage banns were read", "marriage banns are known to have been read", true},
    {"MARC", "marriage contract was enacted", "marriage contract is known to have been enacted", true},
    {"MARL", "marriage license was granted", "marriage license is known to have been granted", true},
    {"MARS", "marriage settlement was made", "marriage settlement is known to have been made", true},
    {"RESI", "resided", nullptr, false},
    {"EVEN", "took part in or experienced an event", nullptr, false},
    {"SLGS", "celebrated their LDS spouse sealing", "are known to have celebrated their LDS spouse sealing", false},
};

// Null for a tag without a row, which makes the event loop pass over the fact.
const FamilyPhrase *findPhrase(const QString &tag)
{
    for (const FamilyPhrase &phrase : kFamilyPhrases) {
        if (tag == QLatin1String(phrase.tag))
            return &phrase;
    }
    return nullptr;
}

// Serves both places where FamilyLinks adds a reference, the partner's parents and this family, so
// the two look alike.
QString familyKindReference(const CGedFamRec *family)
{
    return family->RenderReference(4, 10, QString(), QString(), CmnHtmlAttributes(), CmnHtmlAttributes());
}

} // namespace

// Fills the caller's list and returns the same list. Its first entry is a single paragraph with
// all the prose, put together in p section by section as the flags ask; the record paragraphs
// follow. The context and refFlags come by value, so adapting them here does not affect the
// caller.
QStringList &CGedFamRec::BuildNarrative(QStringList &result, quint32 narrativeFlags, quint32 refFlags,
                                        CGedRenderContext context, const CGedIndiRec *viewpoint,
                                        const CGedIndiRec *partner, const QString &linkMarks,
                                        const QString &linkRows) const
{
    result.clear();
    const quint32 flags = narrativeFlags;
    // The prose uses ctx. The record paragraphs at the end use a copy that differs only in its
    // flags, so the two must not be interchanged.
    const CGedRenderContext ctx = NarrativeContext(context);
    refFlags = NarrativeReferenceFlags(refFlags);
    CGedRenderContext rowsContext = ctx;
    rowsContext.flags = GedNarrativeRowFlags;

    const CGedFamNarrativeSubject couple(this);
    const QList<CGedIndiRec *> &familyChildren = Children();
    const CGedEventDetail *marriage = nullptr;
    // Also sets marriage, which stays null if no such event is found. The opening sentence depends
    // on both results: a marriage with a date, one without, or none.
    const CGedDateValue marriageDate = FamilyStartDate(true, &marriage);

    QString p;
    // A family with neither partner has no one to see it from: its
    // narrative starts with what the couple did.
    if (viewpoint) {
        const CGedIndiNarrativeSubject subject(viewpoint);
        QString partnerPhrase;
        if (partner) {
            // A family that belongs to no document has no settings to ask, and style 0 is used.
            const int forenameStyle = document ? document->Settings().miscStyles.forenameCaseConversion : 0;
            const QString linkText =
                (flags & PartnerForename) ? CmnHtmlEscape(partner->FirstForename(forenameStyle)) : QString();
            partnerPhrase = RecordReferenceText(flags, partner, linkText);
            const CGedFamRec *parents = partner->ComputeParentFamilies();
            // Adds the partner's place among the siblings and the parents' names between commas
            // and "of". Parents of whom neither is recorded are left out, since "of" would then
            // have nothing after it.
            if ((flags & (PartnerParents | Everything)) && parents && (parents->Husband() || parents->Wife())) {
                partnerPhrase += QLatin1Char(',');
                AppendWithSpace(partnerPhrase, CmnHtmlEscape(ChildOrdinalPhrase(partner, parents->Children())));
                AppendWithSpace(partnerPhrase, QStringLiteral("of"));
                AppendWithSpace(partnerPhrase, BuildParentsClause(flags, ctx, parents->Husband(), parents->Wife()));
                if (flags & FamilyLinks)
                    AppendWithSpace(partnerPhrase, familyKindReference(parents));
            }
        } else {
            partnerPhrase = QStringLiteral("(name unknown)");
        }

        // A dated marriage opens with the date and then the name, an undated one with the name.
        // Without a marriage the wording depends on whether children are listed: "had a family
        // with" or "had a partner".
        if (marriage) {
            if (marriageDate.kind != CGedDateValue::Empty) {
                p = NarrativeDatePhrase(flags, ctx, marriageDate, true);
                AppendWithSpace(p, CmnHtmlEscape(subject.name));
            } else {
                p = CmnHtmlEscape(subject.name);
            }
            AppendWithSpace(p, QStringLiteral("married"));
        } else {
            p = subject.PickSubject();
            AppendWithSpace(p, familyChildren.isEmpty() ? QStringLiteral("had a partner") : QStringLiteral("had a family with"));
        }
        AppendWithSpace(p, partnerPhrase);
        // The link marks belong to the sentence and stand before its full stop; the rows follow
        // it.
        p += linkMarks + QLatin1Char('.');
        AppendWithSpace(p, linkRows);
    }

    // The caller's flags are not passed on: whatever was asked for the family, the partner's
    // narrative gets only Events and SingleParagraph. Only its first paragraph is taken over, and
    // it may have none.
    if ((flags & (PartnerFacts | Everything)) && partner) {
        QStringList partnerParagraphs;
        partner->BuildNarrative(partnerParagraphs, Events | SingleParagraph, ctx.refFlags, ctx);
        if (!partnerParagraphs.isEmpty())
            AppendWithSpace(p, partnerParagraphs.first());
    }

    if (flags & (ChildrenCount | Everything)) {
        // A number stated in the record takes precedence over the listed children: "3" with two
        // children listed gives "They had 3 children". Only without a stated number are the listed
        // ones described, and "given" marks that.
        const QString stated = numberOfChildren ? numberOfChildren->value : QString();
        QString sentence;
        if (stated == QLatin1String("0"))
            sentence = QStringLiteral("They had no children");
        else if (stated == QLatin1String("1"))
            sentence = QStringLiteral("They had one child");
        else if (!stated.isEmpty())
            sentence = QStringLiteral("They had %1 children").arg(stated);
        else
            sentence = CmnCapitalizeFirst(ChildrenCountPhrase(familyChildren)) + QStringLiteral(" given");
        // The stated number is free text from the record, so the sentence is escaped as a whole.
        // The family reference is markup and is therefore added afterwards, still before the full
        // stop.
        AppendWithSpace(p, CmnHtmlEscape(sentence));
        if (flags & FamilyLinks)
            AppendWithSpace(p, familyKindReference(this));
        p += QLatin1Char('.');
    }

    if (flags & (FamilyEvents | Everything)) {
        for (const CGedEventDetail *fact : SortedFacts()) {
            // Compared by pointer, as this event belongs to the opening sentence.
            if (fact == marriage)
                continue;
            const FamilyPhrase *phrase = findPhrase(fact->tag);
            if (!phrase)
                continue;
            QString past = QLatin1String(phrase->past);
            // Added as plain text, because past is escaped as a whole further down. The known form
            // does not use it.
            if (fact->tag == QLatin1String("SLGS") && fact->type && !fact->type->value.isEmpty())
                past += QStringLiteral(" (%1)").arg(fact->type->value);
            // Picked before it is certain that the fact will be told, so a fact dropped below has
            // also made its pick.
            const QString subjectPick = phrase->possessive ? couple.PickPossessive() : couple.PickSubject();
            QString sentence;
            QString rows;
            if (fact->date || fact->place || fact->rare->address) {
                QString lead = subjectPick;
                AppendWithSpace(lead, CmnHtmlEscape(past));
                sentence = NarrativeEventClause(flags, ctx, lead, *fact, &rows);
            } else {
                // A DIV fact with only "Y" ends "are known to have divorced but there is no
                // further information". RESI and EVEN have no such form and are dropped.
                if (fact->value.toUpper() != QLatin1String("Y") || !phrase->known)
                    continue;
                sentence = subjectPick;
                AppendWithSpace(sentence, CmnHtmlEscapeCString(phrase->known));
                AppendWithSpace(sentence, QStringLiteral("but there is no further information"));
            }
            // As with the opening sentence, the rows come after the full stop; they are empty for
            // the known form.
            sentence += QLatin1Char('.');
            AppendWithSpace(sentence, rows);
            AppendWithSpace(p, sentence);
        }
    }

    // Unlike the sections above, this one is not switched on by testing Everything; it needs
    // ChildSentences.
    if (flags & ChildSentences)
        AppendWithSpace(p, BuildChildrenSentences(flags, ctx, QStringLiteral("Their"), familyChildren));

    // Appended even when empty, so the first entry is the prose in every case and the record
    // paragraphs start at the second.
    result.append(p);
    result += NarrativeRecordParagraphs(rowsContext, *this, refFlags);
    return result;
}
