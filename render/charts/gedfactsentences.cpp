// The events paragraph of an individual narrative: a sentence per fact.
#include "foundation/cmnhtml.h"
#include "gedcom/gedevent.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedhtmlhelpers.h"
#include "render/charts/gednarrativephrases.h"

using namespace GedNarrativeFlags;

namespace {

// A null known means the fact is told only when it has a date, a place or an address; a bare "Y"
// then gives no sentence.
struct FactPhrase
{
    // Compared with the fact's tag exactly and with regard to case.
    const char *tag;
    // The verb phrase of a told fact; "%1" stands for the fact's value.
    const char *past;
    // The sentence end for a fact recorded only as having happened ("Y").
    const char *known;
};

// A fact whose tag has no row here is passed over without a sentence. Only past may hold "%1":
// known is appended as it stands, so a marker there would show up in the text.
const FactPhrase kFactPhrases[] = {
    {"BIRT", "was born", nullptr},
    {"CHR", "was christened", "is known to have been christened"},
    {"DEAT", "died", "is known to be dead"},
    {"BURI", "was buried", "is known to have been buried"},
    {"CREM", "was cremated", "is known to have been cremated"},
    {"ADOP", "was adopted", "is known to have been adopted"},
    {"BAPM", "was baptized", "is known to have been baptized"},
    {"BAPL", "was baptized into the LDS church", "is known to have been baptized into the LDS church"},
    {"CONL", "was confirmed into the LDS church", "is known to have been confirmed into the LDS church"},
    {"ENDL", "was endowed in the LDS church", "is known to have been endowed in the LDS church"},
    {"SLGC", "was sealed in the LDS church", "is known to have been sealed in the LDS church"},
    {"BARM", "celebrated becoming a Bar Mitzvah", "is known to have celebrated becoming a Bar Mitzvah"},
    {"BASM", "celebrated becoming a Bat Mitzvah", "is known to have celebrated becoming a Bat Mitzvah"},
    {"BLES", "was blessed", "is known to have been blessed"},
    {"CHRA", "was christened as an adult", "is known to have been christened as an adult"},
    {"CONF", "was confirmed", "is known to have been confirmed"},
    {"FCOM", "took first communion", "is known to have taken first communion"},
    {"ORDN", "was ordained", "is known to have been ordained"},
    {"NATU", "was naturalized", "is known to have been naturalized"},
    {"EMIG", "emigrated", "is known to have emigrated"},
    {"IMMI", "immigrated", "is known to have immigrated"},
    {"CENS", "was recorded in a census", "is known to have been recorded in a census"},
    {"PROB", "had probate granted", "is known to have had probate granted"},
    {"WILL", "made a Will", "is known to have made a Will"},
    {"GRAD", "graduated", "is known to have graduated"},
    {"RETI", "retired", "is known to have retired"},
    {"CAST", "was associated with the caste %1", nullptr},
    {"DSCR", "was described as %1", nullptr},
    {"EDUC", "was educated at %1", nullptr},
    {"IDNO", "had identity number %1", nullptr},
    {"NATI", "was %1", nullptr},
    {"NCHI", "had %1 children", nullptr},
    {"NMR", "is recorded as being married %1", nullptr},
    {"OCCU", "was a %1", nullptr},
    {"PROP", "owned %1", nullptr},
    {"RELI", "was %1", nullptr},
    {"RESI", "resided", nullptr},
    {"SSN", "had Social Security Number %1", nullptr},
    {"TITL", "held the title of %1", nullptr},
    {"FACT", "had/was '%1'", nullptr},
};

// A linear search that returns a pointer into the constant table, so the result stays valid and
// needs no release. Null tells the caller to skip the fact.
const FactPhrase *findPhrase(const QString &tag)
{
    for (const FactPhrase &phrase : kFactPhrases) {
        if (tag == QLatin1String(phrase.tag))
            return &phrase;
    }
    return nullptr;
}

// The value a past form is filled with: an attribute's lines run on.
QString factValue(const CGedEventDetail &fact)
{
    // The cast below is unchecked, so both flags have to be tested first: only an attribute that
    // is not a family event is read as a CGedIndiAttribute.
    if (fact.isAttribute && !fact.isFamilyEvent) {
        const auto &attribute = static_cast<const CGedIndiAttribute &>(fact);
        // The lines "smith" and "farrier" become "smith farrier". Without lines the plain value
        // below is used.
        if (!attribute.valueLines.isEmpty())
            return attribute.valueLines.join(QLatin1Char(' '));
    }
    return fact.value;
}

// An absent type reads as empty text, so callers need only the isEmpty() test.
QString typeText(const CGedEventDetail &fact)
{
    return fact.type ? fact.type->value : QString();
}

// The verb phrase of a told fact, plain text.
QString pastForm(const FactPhrase &phrase, const CGedEventDetail &fact)
{
    const QString tag = fact.tag;
    QString value = factValue(fact);
    // The count is reworded before it goes into the phrase: "1" gives "is recorded as being
    // married once", "3" gives "is recorded as being married 3 times".
    if (tag == QLatin1String("NMR"))
        value = value == QLatin1String("1") ? QStringLiteral("once") : QStringLiteral("%1 times").arg(value);
    QString past = QLatin1String(phrase.past);
    // QString::arg() warns at run time when a string has no place marker, so phrases such as
    // "resided" are left alone.
    if (past.contains(QLatin1String("%1")))
        past = past.arg(value);
    // The cause becomes part of the verb phrase, as in "died (pneumonia)", and so stands ahead of
    // anything the clause builders add. It is added unescaped because the caller escapes the whole
    // phrase at once; escaping here as well would do it twice.
    if (tag == QLatin1String("DEAT")) {
        const QString cause = fact.rare->cause ? fact.rare->cause->value : QString();
        if (!cause.isEmpty())
            past += QStringLiteral(" (") + cause + QLatin1Char(')');
    } else if (tag == QLatin1String("IDNO") || tag == QLatin1String("FACT")) {
        // These two values say little without their kind: number 123 of type "passport" reads "had
        // identity number 123 (passport)". An empty type adds no empty parentheses.
        if (!typeText(fact).isEmpty())
            past += QStringLiteral(" (") + typeText(fact) + QLatin1Char(')');
    }
    return past;
}

// Works by tag, where the caller drops birthEvent and deathEvent by pointer. It therefore also
// holds back a second BIRT fact under Birth or Everything, and burials and cremations under Death
// or Everything. Facts with other tags are not held back.
bool toldElsewhere(const QString &tag, quint32 narrativeFlags)
{
    if (tag == QLatin1String("BIRT"))
        return narrativeFlags & (Birth | Everything);
    if (tag == QLatin1String("DEAT") || tag == QLatin1String("BURI") || tag == QLatin1String("CREM"))
        return narrativeFlags & (Death | Everything);
    return false;
}

// "by" and the adoptive parents, then the ADOP value in parentheses.
QString adoptionText(quint32 narrativeFlags, const CGedRenderContext &context, const CGedEventDetail &fact)
{
    QString extra;
    // The result is HTML, unlike that of pastForm(). The dynamic_cast yields null when the link
    // leads to no record or to one of another kind, and the family is then left out.
    if (fact.rare->familyLink) {
        const auto *family =
            dynamic_cast<const CGedFamRec *>(GedResolveXref(fact.rare->familyLink->value, context.document));
        // A family without either partner would leave the word "by" with nobody after it.
        if (family && (family->Husband() || family->Wife())) {
            extra = QStringLiteral("by");
            AppendWithSpace(extra, BuildParentsClause(narrativeFlags, context, family->Husband(), family->Wife()));
        }
    }
    // Escaped here, since the caller inserts the returned text as it is. This part also stands
    // alone when no family was named.
    if (fact.rare->adoptedBy && !fact.rare->adoptedBy->value.isEmpty())
        AppendWithSpace(extra, QLatin1Char('(') + CmnHtmlEscape(fact.rare->adoptedBy->value) + QLatin1Char(')'));
    return extra;
}

} // namespace

// Goes through the person's facts in their sorted order and joins the sentences into one paragraph
// of HTML. The narrative flags decide which facts are left to other parts of the narrative and are
// handed on to the clause builders. The result is empty when no fact is told.
QString BuildFactSentences(quint32 narrativeFlags, const CGedRenderContext &context, const CGedIndiRec &person,
                           const CGedEventDetail *birthEvent, const CGedEventDetail *deathEvent,
                           const CGedIndiNarrativeSubject &subject)
{
    QString paragraph;
    for (const CGedEventDetail *fact : person.SortedFacts()) {
        // This test comes before the draw below, so the two events use up no random number. A null
        // birthEvent or deathEvent excludes nothing.
        if (fact == birthEvent || fact == deathEvent)
            continue;
        // One draw per fact, told or not, so the shapes of later facts do
        // not depend on which earlier ones were told.
        const bool verbFirst = context.document ? (context.document->Request().phraseGenerator.Next() & 1) : true;
        const FactPhrase *phrase = findPhrase(fact->tag);
        // Skipping is allowed only after the draw above; moved ahead of it, a change of flags
        // would alter the shape of the sentences that follow.
        if (!phrase || toldElsewhere(fact->tag, narrativeFlags))
            continue;
        // Adoption alone has this addition. It is kept apart from the verb phrase because it is
        // already HTML and must not be escaped again.
        const QString extra = fact->tag == QLatin1String("ADOP") ? adoptionText(narrativeFlags, context, *fact)
                                                                 : QString();
        QString sentence;
        QString rows;
        // Any one of the three is enough for a full sentence. A fact with none of them can only be
        // told in its known form.
        if (fact->date || fact->place || fact->rare->address) {
            // The two choices on verbFirst belong together: a lead from PickSubject() goes to
            // NarrativeEventClause(), one from PickInnerSubject() to NarrativeLeadingClause().
            QString lead = verbFirst ? subject.PickSubject() : subject.PickInnerSubject();
            AppendWithSpace(lead, CmnHtmlEscape(pastForm(*phrase, *fact)));
            sentence = verbFirst ? NarrativeEventClause(narrativeFlags, context, lead, *fact, &rows)
                                 : NarrativeLeadingClause(narrativeFlags, context, lead, *fact, &rows);
        } else {
            // Picked ahead of the test that may drop the fact, so PickSubject() is called for a
            // dropped fact too.
            sentence = subject.PickSubject();
            // A lower-case "y" counts as well. A GRAD fact with "Y" ends "is known to have
            // graduated but there is no further information"; a BIRT fact with "Y" is dropped, as
            // its known is null.
            if (fact->value.toUpper() != QLatin1String("Y") || !phrase->known)
                continue;
            AppendWithSpace(sentence, CmnHtmlEscapeCString(phrase->known));
            AppendWithSpace(sentence, QStringLiteral("but there is no further information"));
        }
        // Applies to both kinds of sentence, so an adoption known only by "Y" still names the
        // adoptive parents.
        if (!extra.isEmpty())
            AppendWithSpace(sentence, QStringLiteral(" (") + extra + QLatin1Char(')'));
        // The full stop has to come before the rows, which the clause builders hand back
        // separately to follow the finished sentence. In the known form rows is still empty.
        sentence += QLatin1Char('.');
        AppendWithSpace(sentence, rows);
        AppendWithSpace(paragraph, sentence);
    }
    return paragraph;
}
