#include "app/displayedpage.h"

#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "model/gedpagerequest.h"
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
    // Read as the page reply reads it: the path still encoded, as every page
    // string is.
    CGedPageRequest request;
    if (!ParsePagePath(*document, address.path(QUrl::FullyEncoded), &request))
        return page;
    page.pageString = request.pageString;
    page.pageId = request.pageId;
    page.params = request.pageParams;
    page.record = request.currentRecord;
    page.individual = request.currentIndi;
    page.family = request.currentFam;
    return page;
}
