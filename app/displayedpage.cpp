/*
 * Reads from a view address which page is shown and looks up its record in the document. The
 * result holds plain record pointers that it does not own.
 */
#include "app/displayedpage.h"

#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedpageaddress.h"

#include <QUrl>

CGedRec *CDisplayedPage::Subject() const
{
    return individual || family ? record : nullptr;
}

QString CDisplayedPage::Param(const QString &key) const
{
    return PageParamValue(params, key);
}

CDisplayedPage DisplayedPageOf(CGedDocument *document, const QUrl &address)
{
    CDisplayedPage page;
    if (!document || address.scheme() != QLatin1String("myp") || address.host() != QLatin1String("myp"))
        return page;
    // Still encoded, as every page string is.
    const QString path = address.path(QUrl::FullyEncoded);
    if (path.isEmpty() || path.at(0) != QLatin1Char('/') || path == QLatin1String("/CSS"))
        return page;
    page.pageString = path.mid(1);
    page.pageId = page.pageString;
    const int underscore = page.pageString.indexOf(QLatin1Char('_'));
    // "REC_bid_I1_" gives the id "REC" and the parameters from "bid_I1_"; "index" has no
    // underscore and stays whole. Decoding must precede the record lookup, which reads the "id"
    // parameter.
    if (underscore >= 0) {
        DecodePageParams(page.params, page.pageString.mid(underscore + 1));
        page.pageId.truncate(underscore);
    }
    page.record = document->FindRecord(page.Param(QStringLiteral("id")), 0);
    // The type is tested as bits. Without a record it is 0, so neither typed pointer is set.
    const int type = page.record ? page.record->Type() : 0;
    if (type & GedRecType::Indi)
        page.individual = static_cast<CGedIndiRec *>(page.record);
    if (type & GedRecType::Fam)
        page.family = static_cast<CGedFamRec *>(page.record);
    return page;
}
