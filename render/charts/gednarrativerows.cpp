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

// Interim: the record content renderers' field rows and value words are not
// built yet; until they are, narratives tell no detail rows.

QString NarrativeRows(const CGedRenderContext &, const CGedEventDetail &)
{
    return QString();
}

QString NarrativeRows(const CGedRenderContext &, const CGedPlace &)
{
    return QString();
}

QString NarrativeRows(const CGedRenderContext &, const CGedAddress &)
{
    return QString();
}

QString NarrativeRows(const CGedRenderContext &, const CGedPersonalName &)
{
    return QString();
}

QString NarrativeRows(const CGedRenderContext &, const CGedChildFamilyLink &)
{
    return QString();
}

QString NarrativeRows(const CGedRenderContext &, const CGedSpouseFamilyLink &)
{
    return QString();
}

QStringList NarrativeRecordParagraphs(const CGedRenderContext &, const CGedRec &, quint32)
{
    return QStringList();
}

QString NarrativeAddressLine(const CGedAddress &address)
{
    if (address.addr && !address.addr->value.isEmpty())
        return address.addr->value.first().trimmed();
    return address.adr1 ? address.adr1->value : QString();
}

QString NarrativePlaceName(const CGedPlace &place)
{
    return place.name;
}

QString NarrativeDateHtml(const CGedDateValue &date, const CGedDocument *document)
{
    const QString pattern = document ? document->miscStyles.dateFormat : QString();
    return CmnHtmlEscape(date.Format(pattern, CCmnDate::Gregorian));
}
