// Narrative phrases: subjects, date, address and place clauses, birth verbs,
// ordinals, counts, parents and children.
#include "render/charts/gednarrativephrases.h"

#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "gedcom/gedcasestyle.h"
#include "gedcom/gedevent.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedattachmentwalk.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedrenderservices.h"
#include "render/charts/gednarrativerows.h"

using namespace GedNarrativeFlags;

namespace {

// Without a document there is no phrase generator and the first variant is used, so lists should
// open with the wording preferred as the default. An empty list then gives an empty string.
QString pick(CGedDocument *document, const QStringList &variants)
{
    if (!document)
        return variants.value(0);
    return document->phraseGenerator.Pick(variants);
}

// Changes its own copy, and only the first character: "in 1850" becomes "In 1850", while a text
// starting with a digit stays as it is.
QString upperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

// Falls back to 0 without a document, the same default that CGedIndiRec::BuildNarrative uses.
int forenameStyle(const CGedDocument *document)
{
    return document ? document->Settings().miscStyles.forenameCaseConversion : 0;
}

// Where a fact's attachments are said to be attached: the narrative's path
// and the fact's title.
CGedPath factPath(const CGedRenderContext &context, const CGedEventDetail &event)
{
    const QString title = GedEventTitle(context.document, event.tag);
    // A tag without a title stands for itself, so the path still names the fact.
    return ExtendPath(context.pathElements, title.isEmpty() ? event.tag : title);
}

} // namespace

// ---- References and contexts ---------------------------------------------

QString RecordReferenceText(quint32 narrativeFlags, const CGedRec *record, const QString &linkText)
{
    // A null record gives an empty text rather than a link, so callers that need wording for a
    // missing person must supply it themselves.
    if (!record)
        return QString();
    // ReferenceForm adds 4 to the flags. An empty linkText leaves the wording to RenderReference,
    // as is done for partners and parents.
    const quint32 referenceFlags = (narrativeFlags & ReferenceForm) ? 5 : 1;
    return record->RenderReference(2, referenceFlags, linkText, QString(), CmnHtmlAttributes(), CmnHtmlAttributes());
}

// Keeps the remaining bits when embedded citations become footnotes: 0x235 loses 0x34 and swaps
// 0x200 for 0x100, giving 0x101. NarrativeContext is stricter and would leave 0x100 alone.
quint32 NarrativeReferenceFlags(quint32 refFlags)
{
    const bool embeddedCitations = refFlags & 0x200;
    refFlags &= ~quint32(0x30 | 0x444);
    if (embeddedCitations)
        refFlags = (refFlags & ~quint32(0x200)) | 0x100;
    return refFlags;
}

// Works on a copy, so the caller's context keeps its flags. Applying it to an already converted
// context changes nothing.
CGedRenderContext NarrativeContext(const CGedRenderContext &context)
{
    CGedRenderContext copy = context;
    // Prose shows no multimedia and no links to attached records, and it
    // cannot hold an embedded citation: when citations would be embedded
    // they become footnotes, and then the only ones.
    if (copy.refFlags & 0x200)
        copy.refFlags = 0x100;
    else
        copy.refFlags &= ~quint32(0x30 | 0x444);
    return copy;
}

// ---- Subjects ------------------------------------------------------------

CGedIndiNarrativeSubject::CGedIndiNarrativeSubject(const CGedIndiRec *person)
{
    document = person ? person->document : nullptr;
    // Only a person known to be female gets "She" and "Her"; a null person and one of unknown sex
    // are told with "He" and "His".
    const bool female = person && person->IsFemale();
    he = female ? QStringLiteral("She") : QStringLiteral("He");
    heLower = he.toLower();
    his = female ? QStringLiteral("Her") : QStringLiteral("His");
    hisLower = his.toLower();
    const int style = forenameStyle(document);
    const QString forename = person ? person->FirstForename(style) : QStringLiteral("?");
    // The placeholder serves as a name but is kept out of both variant lists, so sentences about a
    // person without a forename use the pronoun only.
    name = forename.isEmpty() ? ApplyCaseStyle(style, QStringLiteral("Unnamed person")) : forename;
    if (!forename.isEmpty())
        startVariants.append(CmnHtmlEscape(name));
    startVariants.append(CmnHtmlEscape(he));
    // The pronoun comes first here and the name first in startVariants. For Ann the lists are
    // {Ann, She} and {she, Ann}, so without a document a sentence opens with "Ann" and continues
    // with "she".
    innerVariants.append(CmnHtmlEscape(heLower));
    if (!forename.isEmpty())
        innerVariants.append(CmnHtmlEscape(name));
}

// The variants are already escaped, so the result is appended as it is. Two calls may give
// different words; keep the result if the same one is needed twice.
QString CGedIndiNarrativeSubject::PickSubject() const
{
    return pick(document, startVariants);
}

// For use within a sentence: the pronoun among these variants is in lower case.
QString CGedIndiNarrativeSubject::PickInnerSubject() const
{
    return pick(document, innerVariants);
}

CGedFamNarrativeSubject::CGedFamNarrativeSubject(const CGedFamRec *family)
{
    document = family ? family->document : nullptr;
    const int style = forenameStyle(document);
    const CGedIndiRec *husband = family ? family->Husband() : nullptr;
    const CGedIndiRec *wife = family ? family->Wife() : nullptr;
    const QString husbandName = husband ? husband->FirstForename(style) : QString();
    const QString wifeName = wife ? wife->FirstForename(style) : QString();
    // A missing spouse and one without a forename count alike. The four cases read "They", "John
    // and Mary", "John and his wife" and "Mary and her husband".
    if (husbandName.isEmpty() && wifeName.isEmpty())
        jointSubject = QStringLiteral("They");
    else if (!husbandName.isEmpty() && !wifeName.isEmpty())
        jointSubject = husbandName + QStringLiteral(" and ") + wifeName;
    else if (!husbandName.isEmpty())
        jointSubject = husbandName + QStringLiteral(" and his wife");
    else
        jointSubject = wifeName + QStringLiteral(" and her husband");
    // "They" cannot take the 's of the other cases, so the nameless couple gets "Their". Otherwise
    // the ending goes on the whole phrase: "John and Mary's".
    jointPossessive = (husbandName.isEmpty() && wifeName.isEmpty()) ? QStringLiteral("Their")
                                                                    : jointSubject + QStringLiteral("'s");
    // The joint texts are stored plain and escaped only as they enter the variants, so picked
    // phrases are HTML and the two joint fields are not.
    possessiveVariants << CmnHtmlEscape(jointPossessive) << QStringLiteral("Their");
    subjectVariants << CmnHtmlEscape(jointSubject) << QStringLiteral("They");
}

QString CGedFamNarrativeSubject::PickPossessive() const
{
    return pick(document, possessiveVariants);
}

QString CGedFamNarrativeSubject::PickSubject() const
{
    return pick(document, subjectVariants);
}

// ---- Date, address and place ---------------------------------------------

QString NarrativeDatePhrase(quint32 narrativeFlags, const CGedRenderContext &context, const CGedDateValue &date,
                            bool capitalise)
{
    if (date.kind == CGedDateValue::Empty)
        return QString();
    const QString pattern = context.document ? context.document->Settings().miscStyles.dateFormat : QString();
    // Compact takes the bare date. In full prose no preposition is added here or by the clause
    // builders, unlike "at" and "in" below, so any joining word has to come from FormatInline.
    QString text = (narrativeFlags & Compact) ? date.Format(pattern, CCmnDate::Gregorian)
                                              : date.FormatInline(pattern, CCmnDate::Gregorian);
    // Capitalised before escaping, so the change falls on the date's first character and not on an
    // HTML entity.
    if (capitalise)
        text = upperFirst(text);
    return CmnHtmlEscape(text);
}

QString NarrativeAddressPhrase(quint32 narrativeFlags, const CGedRenderContext &context,
                               const CGedEventDetail &event, QString *rows)
{
    if (!event.rare->address)
        return QString();
    QString phrase;
    const QString line = NarrativeAddressLine(*event.rare->address);
    // An address without a line gives an empty phrase, yet its rows are still appended below, so
    // the phrase alone does not show whether anything was recorded.
    if (!line.isEmpty()) {
        if (!(narrativeFlags & Compact))
            phrase = QStringLiteral("at");
        AppendWithSpace(phrase, CmnHtmlEscape(line));
    }
    if (rows)
        AppendWithSpace(*rows, NarrativeRows(context, *event.rare->address));
    return phrase;
}

QString NarrativePlacePhrase(quint32 narrativeFlags, const CGedRenderContext &context, const CGedEventDetail &event,
                             QString *rows)
{
    if (!event.place)
        return QString();
    const CGedPlace &place = event.place->value;
    const int style = context.document ? context.document->Settings().miscStyles.placeNameCaseConversion : 0;
    const QString name = ApplyCaseStyle(style, NarrativePlaceName(place));
    QString phrase;
    if (!name.isEmpty()) {
        // "in" is added only to an existing name and only in full prose; Compact writes the bare
        // place.
        if (!(narrativeFlags & Compact))
            phrase = QStringLiteral("in");
        AppendWithSpace(phrase, CmnHtmlEscape(name));
    }
    // Done even when the name is empty, so a place's footnotes are not lost. They wait in the
    // markers until the caller next takes marks.
    if (context.markers)
        place.CollectAttachments(context.document, ExtendPath(factPath(context, event), QStringLiteral("Place")),
                                 *context.markers, context.refFlags);
    if (rows)
        AppendWithSpace(*rows, NarrativeRows(context, place));
    return phrase;
}

// Besides wording the date, this is where the event's own attachments are collected and its rows
// added, even if it has no date. Call it once for an event and before taking its marks; a second
// call would collect them again.
QString NarrativeDateClause(quint32 narrativeFlags, const CGedRenderContext &context, const CGedEventDetail &event,
                            QString *rows, bool capitalise)
{
    const QString phrase =
        event.date ? NarrativeDatePhrase(narrativeFlags, context, event.date->value, capitalise) : QString();
    if (context.markers)
        event.CollectAttachments(context.document, factPath(context, event), *context.markers, context.refFlags);
    if (rows)
        AppendWithSpace(*rows, NarrativeRows(context, event));
    return phrase;
}

namespace {

// Marks, then the address and the place: "[1] at 12 High Street, in Leeds".
void appendMarksAndWhere(QString &text, quint32 narrativeFlags, const CGedRenderContext &context,
                         const CGedEventDetail &event, QString *rows)
{
    // Must come before the place phrase, which collects attachments of its own; taken later, the
    // place's marks would run together with the event's.
    text += NarrativeTakeMarks(context);
    QString where = NarrativeAddressPhrase(narrativeFlags, context, event, rows);
    AppendWithComma(where, NarrativePlacePhrase(narrativeFlags, context, event, rows));
    AppendWithSpace(text, where);
}

} // namespace

// The lead must already be escaped HTML and start in lower case: "In 1870 he married" with a date,
// "He married" without one, where the lead takes over the capital.
QString NarrativeLeadingClause(quint32 narrativeFlags, const CGedRenderContext &context, const QString &lead,
                               const CGedEventDetail &event, QString *rows)
{
    QString text = NarrativeDateClause(narrativeFlags, context, event, rows, true);
    if (text.isEmpty())
        text = upperFirst(lead);
    else
        AppendWithSpace(text, lead);
    appendMarksAndWhere(text, narrativeFlags, context, event, rows);
    return text;
}

// Puts the lead before the date: "was born in 1850 at 12 High Street, in Leeds". The lead is not
// escaped here, and no full stop is added because callers may extend the clause.
QString NarrativeEventClause(quint32 narrativeFlags, const CGedRenderContext &context, const QString &lead,
                             const CGedEventDetail &event, QString *rows)
{
    QString text = lead;
    AppendWithSpace(text, NarrativeDateClause(narrativeFlags, context, event, rows, false));
    appendMarksAndWhere(text, narrativeFlags, context, event, rows);
    return text;
}

QString NarrativeTakeMarks(const CGedRenderContext &context)
{
    if (!context.markers)
        return QString();
    CGedMarkerList marks = context.markers->BuildMarkerList(context.document);
    // With nothing collected no markup is written, so callers may ask for marks after a phrase
    // without checking first.
    if (marks.marks.isEmpty())
        return QString();
    return CGedFootnoteMarks::ToHtml(marks);
}

// ---- Birth verbs, ordinals and counts ------------------------------------

QString BirthVerbPhrase(const QString &tag, bool shortForm)
{
    if (tag == QLatin1String("BIRT"))
        return shortForm ? QStringLiteral("b.") : QStringLiteral("was born");
    if (tag == QLatin1String("CHR"))
        return shortForm ? QStringLiteral("ch.") : QStringLiteral("was christened");
    if (tag == QLatin1String("BAPM"))
        return shortForm ? QStringLiteral("bap.") : QStringLiteral("was baptized");
    if (tag == QLatin1String("BAPL"))
        return shortForm ? QStringLiteral("bap.") : QStringLiteral("was baptized into the LDS church");
    // An unlisted tag has no verb, so a clause built from it starts with the date or place.
    return QString();
}

QString NarrativeOrdinal(int number)
{
    const char *suffix = "th";
    // 11, 12 and 13 keep "th" in every hundred: 112 gives 12 and stays "112th", while 22 becomes
    // "22nd" and 101 "101st". The absolute value keeps the remainders of a negative number usable.
    const int lastTwo = qAbs(number) % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (qAbs(number) % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return CmnIntToText(number) + QLatin1String(suffix);
}

QString ChildOrdinalPhrase(const CGedIndiRec *child, const QList<CGedIndiRec *> &siblings)
{
    // An empty list also counts as an only child, so the code below can rely on at least two
    // siblings.
    if (siblings.size() <= 1)
        return QStringLiteral("only child");
    // A child missing from the list stands after all of it.
    int position = siblings.indexOf(const_cast<CGedIndiRec *>(child));
    if (position < 0)
        position = siblings.size();
    int sons = 0;
    int others = 0;
    int sonsBefore = 0;
    int othersBefore = 0;
    for (int i = 0; i < siblings.size(); ++i) {
        // Whoever is not male counts among the others, unknown sex included. A daughter is
        // therefore called simply "daughter" only when no sibling of unknown sex is listed.
        const bool male = siblings.at(i)->IsMale();
        (male ? sons : others) += 1;
        if (i < position)
            (male ? sonsBefore : othersBefore) += 1;
    }
    const bool male = child && child->IsMale();
    const bool female = child && child->IsFemale();
    // Tested before the position, so an only son who is also the firstborn is "son" and not
    // "eldest child".
    if (male && sons == 1)
        return QStringLiteral("son");
    if (female && others == 1)
        return QStringLiteral("daughter");
    if (position == 0)
        return QStringLiteral("eldest child");
    if (male && sonsBefore == 0)
        return QStringLiteral("eldest son");
    if (female && othersBefore == 0)
        return QStringLiteral("eldest daughter");
    // The list order is taken as the order of birth. For John, Ann, Mary and Tom the results are
    // "eldest child", "eldest daughter", "3rd child" and "4th child".
    return NarrativeOrdinal(position + 1) + QStringLiteral(" child");
}

QString ChildrenCountPhrase(const QList<CGedIndiRec *> &children)
{
    if (children.isEmpty())
        return QStringLiteral("no children");
    int sons = 0;
    int daughters = 0;
    int others = 0;
    for (const CGedIndiRec *child : children) {
        if (child->IsMale())
            ++sons;
        else if (child->IsFemale())
            ++daughters;
        else
            ++others;
    }
    // Groups with nobody in them are left out and the rest joined by "and": two sons, a daughter
    // and one more give "2 sons and one daughter and one child of unknown sex".
    QString text;
    if (sons > 0)
        text = sons == 1 ? QStringLiteral("one son") : QStringLiteral("%1 sons").arg(sons);
    if (daughters > 0) {
        if (!text.isEmpty())
            text += QStringLiteral(" and ");
        text += daughters == 1 ? QStringLiteral("one daughter") : QStringLiteral("%1 daughters").arg(daughters);
    }
    if (others > 0) {
        if (!text.isEmpty())
            text += QStringLiteral(" and ");
        text += (others == 1 ? QStringLiteral("one child") : QStringLiteral("%1 children").arg(others))
            + QStringLiteral(" of unknown sex");
    }
    return text;
}

// ---- Parents and children ------------------------------------------------

QString BuildParentsClause(quint32 narrativeFlags, const CGedRenderContext &, const CGedIndiRec *father,
                           const CGedIndiRec *mother)
{
    auto span = [&](const CGedIndiRec *parent) {
        return HtmlClassSpan(QStringLiteral("c-nar-parent"), RecordReferenceText(narrativeFlags, parent, QString()));
    };
    if (father && mother)
        return span(father) + QStringLiteral(" and ") + span(mother);
    if (father)
        return span(father);
    if (mother)
        return span(mother);
    // With no parent at all the clause is empty, so callers check for one before writing "of" or
    // "was adopted by".
    return QString();
}

QString BuildChildrenSentences(quint32 narrativeFlags, const CGedRenderContext &context, const QString &lead,
                               const QList<CGedIndiRec *> &children)
{
    QString result;
    for (const CGedIndiRec *child : children) {
        const QString reference = RecordReferenceText(
            narrativeFlags, child, CmnHtmlEscape(child->Forenames(forenameStyle(context.document))));
        QString piece;
        // The lead and ordinal help to tell several children apart; a single child, or a call
        // without a lead, gets the reference alone. Otherwise it reads "His eldest son John was
        // born in 1850".
        if (children.size() == 1 || lead.isEmpty()) {
            piece = reference;
        } else {
            piece = CmnHtmlEscape(lead);
            AppendWithSpace(piece, CmnHtmlEscape(ChildOrdinalPhrase(child, children)));
            AppendWithSpace(piece, reference);
        }
        const CGedEventDetail *birth = nullptr;
        // Only the event is used, not the returned date, so a birth found without a date can still
        // be told by its place.
        child->LifeStartDate(false, &birth);
        QString rows;
        if (birth)
            AppendWithSpace(piece, NarrativeEventClause(narrativeFlags, context,
                                                        CmnHtmlEscape(BirthVerbPhrase(birth->tag, false)), *birth,
                                                        &rows));
        // A child told without a birth is still a sentence of its own.
        piece += QLatin1Char('.');
        // Rows come after the full stop, and the next child's sentence follows them in the same
        // string; no paragraphs are started here.
        AppendWithSpace(piece, rows);
        AppendWithSpace(result, piece);
    }
    return result;
}
