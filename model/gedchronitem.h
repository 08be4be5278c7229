#pragma once
// A row of an individual's or a family's chronology: a small value pointing
// at the fact it shows (an event, an attribute, a family event, an LDS
// ordinance or a whole individual), able to name its kind and origin.
#include "gedcom/geddatevalue.h"

#include <QString>

class CGedDocument;
class CGedFamEventDetail;
class CGedFieldRows;
class CGedMarkerList;
class CGedRenderContext;
class CGedIndiAttribute;
class CGedIndiEventDetail;
class CGedIndiRec;
class CGedLdsOrdinance;

class CGedChronItem
{
public:
    // Exactly one pointer is set; none is owned: they point into records
    // of the document, which outlive the chronology lists.
    CGedChronItem(const CGedFamEventDetail *familyEvent, const QString &caption);
    CGedChronItem(const CGedIndiAttribute *attribute, const QString &caption);
    CGedChronItem(const CGedIndiEventDetail *event, const QString &caption);
    CGedChronItem(const CGedIndiRec *individual, const QString &caption);
    CGedChronItem(const CGedLdsOrdinance *lds, const QString &caption);
    CGedChronItem(const CGedChronItem &) = default;
    CGedChronItem &operator=(const CGedChronItem &) = default;
    virtual ~CGedChronItem();

    // The "Kind" column.
    virtual QString KindText(const CGedDocument *document) const = 0;
    // The date the item sorts by, computed on first use (bodies in
    // render/charts): the fact's DATE, or for a whole individual the
    // lenient life-start date; empty otherwise.
    const CGedDateValue &Date() const;
    // The "Date" column: the date's display text in the document's date
    // pattern, escaped; empty without a date.
    QString DateText(const CGedDocument *document) const;
    // The "Origin" column: the caption of the fact's tag ("Unknown" for a
    // tag without one), or for a child listed as a whole "Son", "Daughter"
    // or "Child".
    QString OriginText(const CGedDocument *document) const;
    // The fact the item shows as field rows, under a structure path of its
    // own: the origin, then the fact's title; a related individual as one
    // row linking to them (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    QString caption;
    // The item's date once computed; travels with every copy.
    mutable bool dateComputed = false;
    mutable CGedDateValue date;
    const CGedIndiEventDetail *event = nullptr;
    const CGedIndiAttribute *attribute = nullptr;
    const CGedFamEventDetail *familyEvent = nullptr;
    const CGedLdsOrdinance *lds = nullptr;
    const CGedIndiRec *individual = nullptr;

protected:
    // "Spouse" or "Child" when the item shows a relative's own fact.
    static QString RelativeWord(const CGedIndiRec *relative, bool relativeIsSpouse);
};

// A row of a family's chronology.
class CGedFamChronItem : public CGedChronItem
{
public:
    using CGedChronItem::CGedChronItem;
    QString KindText(const CGedDocument *document) const override;

    bool relativeIsSpouse = false;
    // The relative whose own fact the row shows; null for the family's own.
    const CGedIndiRec *relative = nullptr;
};

// A row of an individual's chronology.
class CGedIndiChronItem : public CGedChronItem
{
public:
    using CGedChronItem::CGedChronItem;
    QString KindText(const CGedDocument *document) const override;

    bool relativeIsSpouse = false;
    const CGedIndiRec *relative = nullptr;
};
