#include "render/charts/gednarrativerows.h"

#include "foundation/cmnhtml.h"
#include "gedcom/gedaddress.h"
#include "gedcom/geddatevalue.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedname.h"
#include "gedcom/gedplace.h"
#include "model/geddocument.h"
#include "model/gedrec.h"
#include "pages/gedfieldrows.h"
#include "render/charts/gednarrativephrases.h"

namespace {

// The structure's rows as narratives want them: only what it embeds (its
// own values are the prose's business), notes as sentences, as inline items
// joined into running text.
template <class Structure>
QString inlineRows(const CGedRenderContext &context, const Structure &structure)
{
    CGedRenderContext prose = context;
    prose.flags = GedNarrativeRowFlags;
    return structure.BuildFieldRows(prose, CGedMarkerList()).JoinInline(QStringLiteral(" "), QStringLiteral(" "));
}

} // namespace

QString NarrativeRows(const CGedRenderContext &context, const CGedEventDetail &event)
{
    return inlineRows(context, event);
}

QString NarrativeRows(const CGedRenderContext &context, const CGedPlace &place)
{
    return inlineRows(context, place);
}

QString NarrativeRows(const CGedRenderContext &context, const CGedAddress &address)
{
    return inlineRows(context, address);
}

QString NarrativeRows(const CGedRenderContext &context, const CGedPersonalName &name)
{
    return inlineRows(context, name);
}

QString NarrativeRows(const CGedRenderContext &context, const CGedChildFamilyLink &link)
{
    return inlineRows(context, link);
}

QString NarrativeRows(const CGedRenderContext &context, const CGedSpouseFamilyLink &link)
{
    return inlineRows(context, link);
}

QStringList NarrativeRecordParagraphs(const CGedRenderContext &context, const CGedRec &record, quint32 refFlags)
{
    CGedRenderContext prose = context;
    prose.flags = GedNarrativeRowFlags;
    CGedFieldRows rows;
    record.BuildFieldRows(rows, refFlags, prose, CGedMarkerList());
    QStringList paragraphs;
    for (const QString &item : rows.inlineItems) {
        if (!item.isEmpty())
            paragraphs.append(item);
    }
    return paragraphs;
}

// Sentences tidy what a table shows as written: no final period to double
// the sentence's own, no ", ," left by an empty place part.
QString NarrativeAddressLine(const CGedAddress &address)
{
    return address.FirstLine().trimmed();
}

QString NarrativePlaceName(const CGedPlace &place)
{
    return place.NormalizedName();
}

QString NarrativeDateHtml(const CGedDateValue &date, const CGedDocument *document)
{
    const QString pattern = document ? document->Settings().miscStyles.dateFormat : QString();
    return CmnHtmlEscape(date.Format(pattern, CCmnDate::Gregorian));
}
