/*
 * Turns a chronology row into the words of its "Kind" and "Origin" columns. The constructor chosen
 * by pointer type sets one fact pointer and leaves the others null, and the text methods branch on
 * which one is set. The derived rows inherit these constructors, so whoever builds a row for a
 * relative must set relative and relativeIsSpouse afterwards, before asking for KindText.
 */
#include "model/gedchronitem.h"

#include "model/geddocument.h"
#include "model/gedindirec.h"

namespace {
// Joins the parts that are not empty with single blanks.
QString joinParts(std::initializer_list<QString> parts)
{
    QString text;
    for (const QString &part : parts) {
        // Skipping empty parts keeps stray blanks out: "", "Event", "Baptism" gives "Event
        // Baptism".
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += part;
    }
    return text;
}
} // namespace

CGedChronItem::CGedChronItem(const CGedFamEventDetail *theFamilyEvent, const QString &theCaption)
    : caption(theCaption), familyEvent(theFamilyEvent)
{
}

CGedChronItem::CGedChronItem(const CGedIndiAttribute *theAttribute, const QString &theCaption)
    : caption(theCaption), attribute(theAttribute)
{
}

CGedChronItem::CGedChronItem(const CGedIndiEventDetail *theEvent, const QString &theCaption)
    : caption(theCaption), event(theEvent)
{
}

CGedChronItem::CGedChronItem(const CGedIndiRec *theIndividual, const QString &theCaption)
    : caption(theCaption), individual(theIndividual)
{
}

CGedChronItem::CGedChronItem(const CGedLdsOrdinance *theLds, const QString &theCaption) : caption(theCaption), lds(theLds)
{
}

CGedChronItem::~CGedChronItem() = default;

QString CGedChronItem::RelativeWord(const CGedIndiRec *relative, bool relativeIsSpouse)
{
    // Without a relative the flag means nothing, and the empty word drops out of the joined text.
    if (!relative)
        return QString();
    return relativeIsSpouse ? QStringLiteral("Spouse") : QStringLiteral("Child");
}

QString CGedChronItem::OriginText(const CGedDocument *document) const
{
    const CGedEventDetail *fact = nullptr;
    if (event)
        fact = event;
    else if (attribute)
        fact = attribute;
    else if (familyEvent)
        fact = familyEvent;
    else if (lds)
        fact = lds;
    if (fact) {
        // Without a document, a temporary phrase table supplies the title, which is held by value
        // to outlast it.
        const QString title = document ? document->phrases.Title(fact->tag) : CGedEventPhrases().Title(fact->tag);
        return title.isEmpty() ? QStringLiteral("Unknown") : title;
    }
    if (individual) {
        if (individual->IsMale())
            return QStringLiteral("Son");
        if (individual->IsFemale())
            return QStringLiteral("Daughter");
        return QStringLiteral("Child");
    }
    // Reached only when every pointer is null, as when a constructor was given null.
    return QString();
}

QString CGedIndiChronItem::KindText(const CGedDocument *) const
{
    QString factWord;
    if (event)
        factWord = QStringLiteral("Event");
    else if (attribute)
        factWord = QStringLiteral("Attribute");
    else if (familyEvent)
        factWord = QStringLiteral("Family Event");
    else if (lds)
        factWord = QStringLiteral("LDS Individual Ordinance");
    // A row for a whole individual has no fact word, leaving the relative's word and the caption.
    return joinParts({RelativeWord(relative, relativeIsSpouse), factWord, caption});
}

QString CGedFamChronItem::KindText(const CGedDocument *) const
{
    QString factWord;
    if (relative) {
        if (event)
            factWord = QStringLiteral("Event");
        else if (attribute)
            factWord = QStringLiteral("Attribute");
        else if (lds)
            factWord = QStringLiteral("LDS Individual Ordinance");
    }
    // A relative's row holding a family event also lands here and reads "Event". Its ordinance was
    // named above, so the sealing wording is left to rows without a relative.
    if (factWord.isEmpty()) {
        if (familyEvent)
            factWord = QStringLiteral("Event");
        else if (lds)
            factWord = QStringLiteral("LDS Spouse Sealing");
    }
    return joinParts({RelativeWord(relative, relativeIsSpouse), factWord, caption});
}
