// Events, addresses, change dates, recorded source events and chronology
// items as field rows.
#include "gedcom/gedaddress.h"
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "model/gedchronitem.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "pages/gedattachmentwalk.h"
#include "render/records/gedfieldrowsupport.h"
#include "render/records/gedvaluetext.h"

using namespace GedRenderFlags;

namespace {

// Every date of the record content is shown in the Gregorian calendar mode.
constexpr int kCalendar = CCmnDate::Gregorian;

// Returns a reference into the document's settings, so it must not be kept beyond them. The
// document pointer is used unchecked: a context without a document can't be used for dates.
const QString &datePattern(const CGedRenderContext &context)
{
    return context.document->Settings().miscStyles.dateFormat;
}

// Who the phrase of an event with only "Y" or "N" speaks of. A spouse
// sealing belongs to a couple, in whichever list it stands.
QString subjectWord(const CGedEventDetail &event)
{
    // Tested before the sex flags, so a sealing with isSubjectMale set still gives "They". The
    // last return covers a subject with neither flag set.
    if (event.isFamilyEvent || event.tag == QLatin1String("SLGS"))
        return QStringLiteral("They");
    if (event.isSubjectMale)
        return QStringLiteral("He");
    if (event.isSubjectFemale)
        return QStringLiteral("She");
    return QStringLiteral("He/she");
}

// The phrases of an event recorded as having happened ("Y") or not ("N").
// The document's census phrases speak of a family; an individual's census
// speaks of one person.
QString knownPhrase(const CGedRenderContext &context, const CGedEventDetail &event)
{
    if (event.tag == QLatin1String("CENS") && !event.isFamilyEvent)
        return QStringLiteral("was recorded in a census but no further details are known");
    return context.document->phrases.Known(event.tag);
}

QString negativePhrase(const CGedRenderContext &context, const CGedEventDetail &event)
{
    if (event.tag == QLatin1String("CENS") && !event.isFamilyEvent)
        return QStringLiteral("was not recorded in a census");
    return context.document->phrases.Negative(event.tag);
}

// The comparison ignores case, so "husb" gives "Husband". A value outside the three is quoted as
// it was written, not in upper case: "Aunt" gives "Unknown ('Aunt')".
QString adoptedByText(const QString &value)
{
    const QString upper = value.toUpper();
    if (upper == QLatin1String("HUSB"))
        return QStringLiteral("Husband");
    if (upper == QLatin1String("WIFE"))
        return QStringLiteral("Wife");
    if (upper == QLatin1String("BOTH"))
        return QStringLiteral("Both");
    return QStringLiteral("Unknown ('%1')").arg(value);
}

// The event's value: an attribute keeps every line of it.
QString eventValue(const CGedRowWriter &writer, const CGedEventDetail &event, const QStringList *valueLines)
{
    // Only attributes pass their lines; other events pass null and use the single value. The lines
    // matter from two upwards, since with none or one there is nothing to join. The two forms then
    // join them through different context operations.
    if (!valueLines || valueLines->size() < 2)
        return event.value;
    return writer.TagForm() ? writer.context.JoinValueLines(*valueLines, false)
                            : writer.context.FormatMultiLineValue(*valueLines, false);
}

// Writes the event under its GEDCOM tags, each detail with the value as recorded. Unlike the
// display form it doesn't ask OwnRows, shows the type whatever the EventType flag says, and gives
// the date a row of its own. A "Y" or "N" value is written as it is, without a phrase.
void tagFormEventRows(CGedRowWriter &writer, const CGedEventDetail &event, const QStringList *valueLines)
{
    const CGedRenderContext &context = writer.context;
    const QString value = eventValue(writer, event, valueLines);
    if (!value.isEmpty())
        writer.TagRow(QString(), value);
    if (event.type)
        writer.TagRow(QStringLiteral("TYPE"), event.type->value);
    if (event.date) {
        writer.TagRow(QStringLiteral("DATE"), event.date->value.Format(datePattern(context), kCalendar),
                      event.date->value.ToHtml(datePattern(context), kCalendar));
    }
    if (event.place)
        context.BuildPlaceRows(writer.rows, event.place->value, QStringLiteral("PLAC"), QStringLiteral("Place"));
    // The address writes its tags from ADDR down by itself, such as ADDR and ADDR.CITY, so it gets
    // an empty label here. The element "Address" is still passed, for the structure path.
    if (event.rare->address)
        context.BuildAddressRows(writer.rows, *event.rare->address, QString(), QStringLiteral("Address"));
    if (event.rare->agency)
        writer.TagRow(QStringLiteral("AGNC"), event.rare->agency->value);
    if (event.rare->religion)
        writer.TagRow(QStringLiteral("RELI"), event.rare->religion->value);
    if (event.rare->cause)
        writer.TagRow(QStringLiteral("CAUS"), event.rare->cause->value);
    if (event.rare->restriction)
        writer.TagRow(QStringLiteral("RESN"), event.rare->restriction->value);
    // The plain text of this row is the bare record id, while the HTML is made from the whole
    // cross-reference. The display form does the same.
    if (event.rare->familyLink) {
        writer.TagRow(QStringLiteral("FAMC"), event.rare->familyLink->value.id,
                      GedXrefHtml(context, event.rare->familyLink->value, 0, 4));
    }
    if (event.rare->adoptedBy)
        writer.TagRow(QStringLiteral("FAMC.ADOP"), event.rare->adoptedBy->value);
    writer.Notes(event.notes);
    writer.Citations(event.citations);
    writer.Multimedia(event.multimediaLinks);
}

// Writes the event for reading, with worded labels. The date gets no row here, in contrast to the
// tag form. The value or its phrase comes first, then the details, then notes, citations and
// multimedia.
void displayEventRows(CGedRowWriter &writer, const CGedEventDetail &event, const QStringList *valueLines)
{
    const CGedRenderContext &context = writer.context;
    // The type needs the EventType flag and must say more than the tag: with the flag on, an EVEN
    // of type "Graduation" shows it, but one whose type is just "EVEN" doesn't.
    const bool typeShown =
        event.type && event.type->value != event.tag && (context.flags & GedRenderFlags::EventType);
    const QString value = eventValue(writer, event, valueLines);
    if (!value.isEmpty() && writer.OwnRows()) {
        QString phrase;
        // An attribute's value is data, so "Y" or "N" is shown literally here and never becomes a
        // phrase.
        if (event.isAttribute) {
            writer.DisplayRow(QString(), value);
        } else {
            // Upper case lets "y" and "n" count too. "N" gives its phrase even when details are
            // present, "Y" only without them, and other text is shown as the value.
            const QString upper = value.toUpper();
            if (upper == QLatin1String("N")) {
                phrase = negativePhrase(context, event);
            } else if (upper != QLatin1String("Y")) {
                writer.DisplayRow(QString(), value);
            } else {
                // "Y" says only that it happened; details, a date aside,
                // speak for themselves.
                const CGedEventRareParts &rare = event.rare.Get();
                // This tests typeShown rather than event.type, because a hidden type would leave
                // nothing to read. A "Y" with a place therefore gets no phrase, while a "Y" with
                // only a date, a hidden type or a note still does.
                const bool details = typeShown || event.place || rare.address || rare.agency || rare.religion
                    || rare.cause || rare.restriction || rare.familyLink || rare.adoptedBy;
                if (!details)
                    phrase = knownPhrase(context, event);
            }
        }
        // The phrase stays empty when the value has been shown, when details stand in for it or
        // when the document's phrase is empty; then no row is made. For a woman's census with "N"
        // the row reads "She was not recorded in a census".
        if (!phrase.isEmpty())
            writer.DisplayRow(QString(), subjectWord(event) + QLatin1Char(' ') + phrase);
    }
    // This is asked again outside the value test, because an event without a value still has its
    // details to show.
    if (writer.OwnRows()) {
        if (typeShown)
            writer.DisplayRow(QStringLiteral("Type"), event.type->value);
        if (event.place)
            context.BuildPlaceRows(writer.rows, event.place->value, QStringLiteral("Place"), QStringLiteral("Place"));
        if (event.rare->address)
            context.BuildAddressRows(writer.rows, *event.rare->address, QStringLiteral("Address"),
                                     QStringLiteral("Address"));
        if (event.rare->agency)
            writer.DisplayRow(QStringLiteral("Agency"), event.rare->agency->value);
        if (event.rare->religion)
            writer.DisplayRow(QStringLiteral("Religion"), event.rare->religion->value);
        if (event.rare->cause)
            writer.DisplayRow(QStringLiteral("Cause"), event.rare->cause->value);
        if (event.rare->restriction)
            writer.DisplayRow(QStringLiteral("Restriction Notice"), event.rare->restriction->value);
        if (event.rare->familyLink) {
            // The same link means different things by event: under ADOP it names the adopting
            // family, under other tags simply the parents.
            writer.DisplayRow(event.tag == QLatin1String("ADOP") ? QStringLiteral("Adoptive Parents")
                                                                 : QStringLiteral("Parents"),
                              event.rare->familyLink->value.id,
                              GedXrefHtml(context, event.rare->familyLink->value, 0, 4));
        }
        if (event.rare->adoptedBy)
            writer.DisplayRow(QStringLiteral("Adopted By"), adoptedByText(event.rare->adoptedBy->value));
    }
    // These stand outside the OwnRows test, so they are still handed to the writer when the
    // event's own fields are left out.
    writer.Notes(event.notes);
    writer.Citations(event.citations);
    writer.Multimedia(event.multimediaLinks);
}

// Builds the rows common to all kinds of event in the form the context asks for. The writer
// appends to the local rows, and Finish must come after the last of them. Callers add their extra
// rows afterwards through a second writer on the returned rows. valueLines may be null.
CGedFieldRows eventRows(const CGedEventDetail &event, const CGedRenderContext &context, const CGedMarkerList &marks,
                        const QStringList *valueLines)
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    if (writer.TagForm())
        tagFormEventRows(writer, event, valueLines);
    else
        displayEventRows(writer, event, valueLines);
    writer.Finish();
    return rows;
}

// Adds one age row, or nothing when the age is absent or the writer's own rows are off. Both
// labels are passed on, and the row takes the one that fits the form. They must be Latin-1
// literals.
void ageRow(CGedRowWriter &writer, const TGedOwnedPtr<CGedAgeField> &age, const char *tagLabel,
            const char *displayLabel)
{
    if (age && writer.OwnRows()) {
        writer.Row(QLatin1String(tagLabel), QLatin1String(displayLabel), age->value.Format(),
                   age->value.ToHtml());
    }
}

} // namespace

CGedFieldRows CGedEventDetail::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    return eventRows(*this, context, marks, nullptr);
}

// The rows after an event's own carry the event's marks again: they are the
// event's facts as much as its first row is.
CGedFieldRows CGedIndiEventDetail::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    // Finish has already run inside eventRows, so the second writer only appends the age and isn't
    // finished again. The other event kinds below follow the same pattern.
    CGedFieldRows rows = eventRows(*this, context, marks, nullptr);
    CGedRowWriter writer(context, rows, marks);
    ageRow(writer, age, "AGE", "Age");
    return rows;
}

CGedFieldRows CGedIndiAttribute::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    // The attribute is the one kind that passes its value lines, so a value of several lines is
    // kept whole instead of falling back to the single value.
    CGedFieldRows rows = eventRows(*this, context, marks, &valueLines);
    CGedRowWriter writer(context, rows, marks);
    ageRow(writer, age, "AGE", "Age");
    return rows;
}

CGedFieldRows CGedFamEventDetail::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows = eventRows(*this, context, marks, nullptr);
    CGedRowWriter writer(context, rows, marks);
    ageRow(writer, husbandAge, "HUSB.AGE", "Age of Husband");
    ageRow(writer, wifeAge, "WIFE.AGE", "Age of Wife");
    return rows;
}

CGedFieldRows CGedLdsOrdinance::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows = eventRows(*this, context, marks, nullptr);
    CGedRowWriter writer(context, rows, marks);
    // Leaves with the common event rows intact; only the temple and status rows are dropped.
    if (!writer.OwnRows())
        return rows;
    if (temple)
        writer.Row(QStringLiteral("TEMP"), QStringLiteral("Temple"), temple->value);
    if (status)
        writer.Row(QStringLiteral("STAT"), QStringLiteral("Date Status"), status->value);
    // The status date doesn't depend on the status: either can be present alone. Its tag is the
    // nested STAT.DATE, which keeps it apart from the ordinance's own DATE.
    if (statusDate) {
        writer.Row(QStringLiteral("STAT.DATE"), QStringLiteral("Change Date"),
                   statusDate->value.Format(datePattern(context), kCalendar),
                   ExactDateToHtml(statusDate->value, datePattern(context), kCalendar));
    }
    return rows;
}

CGedFieldRows CGedAddress::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    if (writer.OwnRows()) {
        if (addr) {
            // In the display form the postal lines are labelled only when the address stands at
            // the top. Below a path, as inside an event, the label stays empty because the path
            // already leads to the address.
            writer.Row(QStringLiteral("ADDR"), context.path.isEmpty() ? QStringLiteral("Postal Address") : QString(),
                       writer.TagForm() ? context.JoinValueLines(addr->value, false)
                                        : context.FormatMultiLineValue(addr->value, false));
        }
        // The table holds references to this object's members, so no owned pointer is copied or
        // moved. Its order is the order of the rows, and absent parts are skipped: an address with
        // only a city and a postal code gives "City", then "Zip".
        const struct
        {
            const TGedOwnedPtr<CGedValue> &value;
            const char *tagLabel;
            const char *displayLabel;
        } parts[] = {{adr1, "ADDR.ADR1", "Addr1"}, {adr2, "ADDR.ADR2", "Addr2"},  {adr3, "ADDR.ADR3", "Addr3"},
                     {city, "ADDR.CITY", "City"},  {state, "ADDR.STAE", "State"}, {postalCode, "ADDR.POST", "Zip"},
                     {country, "ADDR.CTRY", "Country"}};
        for (const auto &part : parts) {
            if (part.value)
                writer.Row(QLatin1String(part.tagLabel), QLatin1String(part.displayLabel), part.value->value);
        }
        // These values repeat, so each gets a row with the same label: two telephone numbers give
        // two "Phone" rows, and an empty list gives none. Their tags stand beside ADDR, not below
        // it.
        const struct
        {
            const QStringList &values;
            const char *tagLabel;
            const char *displayLabel;
        } lists[] = {{phoneValues, "PHON", "Phone"},
                     {emailValues, "EMAIL", "Email"},
                     {faxValues, "FAX", "Fax"},
                     {wwwValues, "WWW", "WWW"}};
        for (const auto &list : lists) {
            for (const QString &value : list.values)
                writer.Row(QLatin1String(list.tagLabel), QLatin1String(list.displayLabel), value);
        }
    }
    writer.Finish();
    return rows;
}

CGedFieldRows CGedChangeDate::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    if (writer.OwnRows()) {
        if (date) {
            writer.Row(QStringLiteral("DATE"), QStringLiteral("Date"),
                       date->value.Format(datePattern(context), kCalendar),
                       ExactDateToHtml(date->value, datePattern(context), kCalendar));
        }
        // Tested apart from the date, so a time without a date is still shown, although its tag
        // DATE.TIME places it below the date.
        if (time) {
            writer.Row(QStringLiteral("DATE.TIME"), QStringLiteral("Time"), time->value.Format(),
                       TimeValueToHtml(time->value));
        }
    }
    writer.Notes(notes);
    writer.Finish();
    return rows;
}

CGedFieldRows CGedSourceDataEvent::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedFieldRows rows;
    CGedRowWriter writer(context, rows, marks);
    // The tag form writes the event list even when it is empty and without asking OwnRows. The
    // display form drops an empty one.
    if (writer.TagForm()) {
        writer.TagRow(QString(), events);
    } else if (writer.OwnRows() && !events.isEmpty()) {
        writer.DisplayRow(QStringLiteral("Events"), events);
    }
    if (writer.OwnRows()) {
        if (date) {
            writer.Row(QStringLiteral("DATE"), QStringLiteral("Date Period"),
                       date->value.Format(datePattern(context), kCalendar),
                       date->value.ToHtml(datePattern(context), kCalendar));
        }
        // The place is written as plain text in a single row; it doesn't go through
        // BuildPlaceRows, which would also collect attachments.
        if (place)
            writer.Row(QStringLiteral("PLAC"), QStringLiteral("Place"), place->value);
    }
    writer.Finish();
    return rows;
}

// ---- Chronology items ------------------------------------------------------------

CGedFieldRows CGedChronItem::BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const
{
    CGedRenderContext itemContext = context;
    // The item's attachments are placed by where the item stands in the
    // chronology, not by where the chronology stands.
    itemContext.pathElements.clear();
    // Must be added before factContext is called: the lambda sees itemContext by reference and
    // copies it at each call. The path is then the origin text followed by the title of the fact.
    AppendPathElement(itemContext.pathElements, OriginText(context.document));
    const auto factContext = [&](const QString &tag, bool eventType) {
        CGedRenderContext fact = itemContext;
        QString title = context.document->phrases.Title(tag);
        AppendPathElement(fact.pathElements, title.isEmpty() ? QStringLiteral("Unknown") : title);
        // The flag is only ever added. If the caller's context already has EventType set, facts of
        // other tags keep it as well.
        if (eventType)
            fact.flags |= GedRenderFlags::EventType;
        return fact;
    };
    // The first pointer that is set decides, in the order event, attribute, family event,
    // ordinance. An EVEN says little by its tag, so its type is asked for; displayEventRows then
    // shows it.
    if (event)
        return event->BuildFieldRows(factContext(event->tag, event->tag == QLatin1String("EVEN")), marks);
    if (attribute) {
        // FACT and IDNO are the attributes that need their type in order to be understood, as EVEN
        // does among events.
        const bool typed = attribute->tag == QLatin1String("FACT") || attribute->tag == QLatin1String("IDNO");
        return attribute->BuildFieldRows(factContext(attribute->tag, typed), marks);
    }
    if (familyEvent) {
        return familyEvent->BuildFieldRows(factContext(familyEvent->tag, familyEvent->tag == QLatin1String("EVEN")),
                                           marks);
    }
    if (lds)
        return lds->BuildFieldRows(factContext(lds->tag, false), marks);
    CGedFieldRows rows;
    // An item without a fact is a bare reference to a person. Without a person either, what
    // remains to be written is the row for the footnote marks.
    if (individual) {
        itemContext.AddFieldRow(rows, QString(), QString(),
                                individual->RenderReference(0, 0, QString(), QString(), CmnHtmlAttributes(),
                                                            CmnHtmlAttributes()),
                                marks);
    } else {
        itemContext.AddCitationFootnoteRow(rows, marks);
    }
    return rows;
}
