#pragma once
// The pieces narrative prose is assembled from: who a sentence is about (a
// name or a pronoun, picked by the document's phrase generator), when and
// where a fact happened, birth verbs, a child's place among its siblings,
// how many children there were, the parents of a person and one sentence per
// child. Every piece is HTML: plain words are escaped before they are
// joined, links come from the records' references.
#include "pages/gedrendercontext.h"

#include <QList>
#include <QString>
#include <QStringList>

class CGedDateValue;
class CGedDocument;
class CGedEventDetail;
class CGedFamRec;
class CGedIndiRec;
class CGedRec;

// The narrative flag word: which parts a narrative tells and how.
namespace GedNarrativeFlags {
// All paragraphs joined into one at the end.
constexpr quint32 SingleParagraph = 0x1;
// Everything: stands for Names, Birth, Death, Parents, Events,
// FirstParagraph, Families here, and for the four family-narrative parts.
constexpr quint32 Everything = 0x2;
// Every NAME, the further ones in a paragraph of their own.
constexpr quint32 AllNames = 0x4;
// Bracketed family references after parents, families and children.
constexpr quint32 FamilyLinks = 0x8;
// References with their kind link; the first sentence adds the person's.
constexpr quint32 ReferenceForm = 0x10;
constexpr quint32 Birth = 0x40;
// Death with age, cause and burial.
constexpr quint32 Death = 0x80;
// The parents and any other parent families.
constexpr quint32 Parents = 0x100;
// One sentence per fact.
constexpr quint32 Events = 0x800;
constexpr quint32 FirstParagraph = 0x1000;
// One family narrative per spouse family (compact form: a "Married" list).
constexpr quint32 Families = 0x2000;
// Family narrative: the partner's parents, the partner's own facts, the
// children count, the family's events.
constexpr quint32 PartnerParents = 0x4000;
constexpr quint32 PartnerFacts = 0x8000;
constexpr quint32 ChildrenCount = 0x10000;
constexpr quint32 FamilyEvents = 0x20000;
// The first sentence names the person by first forename.
constexpr quint32 ForenameOnly = 0x40000;
// One paragraph of abbreviated facts; terse date, address and place words.
constexpr quint32 Compact = 0x80000;
// Names as plain text, not links.
constexpr quint32 PlainNames = 0x100000;
// A sentence about each child.
constexpr quint32 ChildSentences = 0x200000;
// Family narrative: the partner named by first forename.
constexpr quint32 PartnerForename = 0x400000;
} // namespace GedNarrativeFlags

// The render flags under which field rows come out as inline items that
// prose can run on with.
constexpr quint32 GedNarrativeRowFlags = 0x10204;

// A record's reference as narratives name it: title style 2, with the kind
// link under ReferenceForm, linkText as the link's text (empty: the
// record's name). Empty for no record.
QString RecordReferenceText(quint32 narrativeFlags, const CGedRec *record, const QString &linkText);

// The ways to name one person in a sentence. Each pick among two or more
// variants steps the document's phrase generator.
class CGedIndiNarrativeSubject
{
public:
    explicit CGedIndiNarrativeSubject(const CGedIndiRec *person);

    // A variant for the start of a sentence: the name or "He"/"She".
    QString PickSubject() const;
    // A variant inside a sentence: "he"/"she" or the name.
    QString PickInnerSubject() const;

    QString he;
    QString heLower;
    QString his;
    QString hisLower;
    // The first forename in the document's forename style; "?" without any
    // NAME, "Unnamed person" for a NAME without forename. Plain text.
    QString name;
    // HTML.
    QStringList startVariants;
    QStringList innerVariants;
    CGedDocument *document = nullptr;
};

// The ways to name a couple.
class CGedFamNarrativeSubject
{
public:
    explicit CGedFamNarrativeSubject(const CGedFamRec *family);

    // "John and Mary's" or "Their".
    QString PickPossessive() const;
    // "John and Mary" or "They".
    QString PickSubject() const;

    // Plain text.
    QString jointSubject;
    QString jointPossessive;
    // HTML.
    QStringList possessiveVariants;
    QStringList subjectVariants;
    CGedDocument *document = nullptr;
};

// The date in running text ("on 3 May 1850"), or in its display form under
// Compact; escaped; empty for an empty date.
QString NarrativeDatePhrase(quint32 narrativeFlags, const CGedRenderContext &context, const CGedDateValue &date,
                            bool capitalise);
// "at" and the address's first line ("at" left out under Compact); empty
// without ADDR. rows, when given, receives the address rows.
QString NarrativeAddressPhrase(quint32 narrativeFlags, const CGedRenderContext &context,
                               const CGedEventDetail &event, QString *rows = nullptr);
// "in" and the place name in the document's place style ("in" left out
// under Compact); empty without PLAC. The place's attachments go into the
// context's marker set; rows, when given, receives the place rows.
QString NarrativePlacePhrase(quint32 narrativeFlags, const CGedRenderContext &context, const CGedEventDetail &event,
                             QString *rows = nullptr);
// The event's date phrase; the event's attachments go into the marker set,
// its rows into rows when given.
QString NarrativeDateClause(quint32 narrativeFlags, const CGedRenderContext &context, const CGedEventDetail &event,
                            QString *rows, bool capitalise);
// "On 3 May 1850 he was christened at 12 High Street, in Leeds": the date
// first, then the lead, the marks, address and place.
QString NarrativeLeadingClause(quint32 narrativeFlags, const CGedRenderContext &context, const QString &lead,
                               const CGedEventDetail &event, QString *rows = nullptr);
// "was born on 3 May 1850 at 12 High Street, in Leeds": the lead first.
QString NarrativeEventClause(quint32 narrativeFlags, const CGedRenderContext &context, const QString &lead,
                             const CGedEventDetail &event, QString *rows = nullptr);

// The marks of everything the context's marker set collected since marks
// were last taken, as HTML; empty without a marker set.
QString NarrativeTakeMarks(const CGedRenderContext &context);

// "was born" / "b." and the like for BIRT, CHR, BAPM and BAPL; empty for
// any other tag. Plain text.
QString BirthVerbPhrase(const QString &tag, bool shortForm);
// "1st", "2nd", "3rd", "4th", "11th", "21st", "112th".
QString NarrativeOrdinal(int number);
// "only child", "son", "eldest daughter", "3rd child", ... of child among
// siblings (in their order). Plain text.
QString ChildOrdinalPhrase(const CGedIndiRec *child, const QList<CGedIndiRec *> &siblings);
// "2 sons and one daughter and one child of unknown sex", "no children".
// Plain text.
QString ChildrenCountPhrase(const QList<CGedIndiRec *> &children);
// The parents' references in "c-nar-parent" spans, joined by "and".
QString BuildParentsClause(quint32 narrativeFlags, const CGedRenderContext &context, const CGedIndiRec *father,
                           const CGedIndiRec *mother);
// One sentence per child: "His son John was born in 1850 in Leeds." lead
// (plain text) opens each sentence when there are several children.
QString BuildChildrenSentences(quint32 narrativeFlags, const CGedRenderContext &context, const QString &lead,
                               const QList<CGedIndiRec *> &children);

// The individual's events paragraph: one sentence for each fact other than
// the birth and death events told elsewhere. One generator step per fact
// chooses between the verb-first and the date-first shape.
QString BuildFactSentences(quint32 narrativeFlags, const CGedRenderContext &context, const CGedIndiRec &person,
                           const CGedEventDetail *birthEvent, const CGedEventDetail *deathEvent,
                           const CGedIndiNarrativeSubject &subject);

// The same copy of a context every narrative works on: the reference
// display flags reduced so footnotes are collected but nothing is embedded.
CGedRenderContext NarrativeContext(const CGedRenderContext &context);
// The reference flag word reduced the same way.
quint32 NarrativeReferenceFlags(quint32 refFlags);
