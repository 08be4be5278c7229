#pragma once
// The orders in which the document model lists structures and records. Each
// predicate is a strict weak order: true when a must come before b. Text
// orders fold accents and ignore case unless stated.
#include "model/gedderivedcache.h"

#include <QString>

class CGedRec;

// Dated facts first by their first date; undated and text-only ones last.
bool LessByEventDate(const CGedEventDetail *a, const CGedEventDetail *b);
// Associations by RELA; those without RELA last.
bool LessByOptionalText(const CGedAssociation *a, const CGedAssociation *b);
// Families by their lenient start date, undated last.
bool LessByFamilyStartDate(const CGedChildFamilyEntry &a, const CGedChildFamilyEntry &b);
bool LessByFamilyStartDate(const CGedSpouseFamilyEntry &a, const CGedSpouseFamilyEntry &b);
// Individuals by their lenient life start, undated last; and the reverse.
bool LessByLifeStartDate(const CGedIndiRec *a, const CGedIndiRec *b);
bool GreaterByLifeStartDate(const CGedIndiRec *a, const CGedIndiRec *b);
bool LessBySortName(const CGedIndiRec *a, const CGedIndiRec *b);
// Plain UTF-16 order.
bool LessText(const QString &a, const QString &b);
// User references by value, recorded events by their event text.
bool LessByTextCollated(const CGedUserReference *a, const CGedUserReference *b);
bool LessByTextCollated(const CGedSourceDataEvent *a, const CGedSourceDataEvent *b);
// Repository citations by repository id ignoring case (no accent folding),
// those without an id last.
bool LessByTextNonEmptyFirst(const CGedRepositoryCitation *a, const CGedRepositoryCitation *b);
// Submitters by NAME; those without a name last.
bool LessBySubmitterName(const CGedSubmRec *a, const CGedSubmRec *b);
// Individuals, then families, then the other records grouped by tag; records
// of one kind by their own order.
bool LessByRecordKind(const CGedRec *a, const CGedRec *b);
