#pragma once
// What narratives and chronologies take from the record content renderers:
// the field rows of a structure as running text, the words of a place, an
// address and a date. Kept in one place so the prose and the tables show a
// value the same way.
#include "pages/gedrendercontext.h"

#include <QString>
#include <QStringList>

class CGedAddress;
class CGedChildFamilyLink;
class CGedDateValue;
class CGedDocument;
class CGedEventDetail;
class CGedPersonalName;
class CGedPlace;
class CGedRec;
class CGedSpouseFamilyLink;

// The structure's field rows under the narrative render flags, their inline
// items joined by single blanks.
QString NarrativeRows(const CGedRenderContext &context, const CGedEventDetail &event);
QString NarrativeRows(const CGedRenderContext &context, const CGedPlace &place);
QString NarrativeRows(const CGedRenderContext &context, const CGedAddress &address);
QString NarrativeRows(const CGedRenderContext &context, const CGedPersonalName &name);
QString NarrativeRows(const CGedRenderContext &context, const CGedChildFamilyLink &link);
QString NarrativeRows(const CGedRenderContext &context, const CGedSpouseFamilyLink &link);
// The record's own details under the narrative render flags, one HTML
// paragraph per inline item, empty items left out.
QStringList NarrativeRecordParagraphs(const CGedRenderContext &context, const CGedRec &record, quint32 refFlags);

// The address's first line; the place's name tidied, without letter case.
QString NarrativeAddressLine(const CGedAddress &address);
QString NarrativePlaceName(const CGedPlace &place);
// The display text of a date value in the document's date pattern, escaped.
QString NarrativeDateHtml(const CGedDateValue &date, const CGedDocument *document);
