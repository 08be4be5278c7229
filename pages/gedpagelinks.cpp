#include "pages/gedpagelinks.h"

#include "model/geddocument.h"
#include "pages/gedpageaddress.h"

#include <QHostAddress>
#include <QUrl>

#include <climits>

namespace {

const QLatin1String kSourceName("src");

CmnHtmlAttributes arrowIcon(const char *file, const char *size)
{
    const QString extent = QLatin1String(size);
    return CmnHtmlAttributes{{kSourceName, QStringLiteral("qrc:/cmn/pixmaps/") + QLatin1String(file)},
                             {QStringLiteral("width"), extent},
                             {QStringLiteral("height"), extent},
                             {QStringLiteral("border"), QStringLiteral("0")}};
}

} // namespace

QString LocalFileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString ResourceUrl(const QString &resourcePath)
{
    // ":/cmn/x.png": the "/" after the colon stays the path's first character.
    return QStringLiteral("qrc:") + QString::fromLatin1(QUrl::toPercentEncoding(resourcePath.mid(1), "/"));
}

QString ThumbnailUrl(int extent, const QString &path)
{
    return QStringLiteral("thumb://%1/").arg(extent) + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

bool ReadThumbnailUrl(const QUrl &url, int *extent, QString *path)
{
    if (url.scheme() != QLatin1String("thumb"))
        return false;
    // Still encoded: decoding here, once, is what turns "%25" back into "%"
    // and nothing else.
    const QString encoded = url.path(QUrl::FullyEncoded);
    if (encoded.size() < 2 || encoded.at(0) != QLatin1Char('/'))
        return false;
    const quint32 number = QHostAddress(url.host()).toIPv4Address();
    *extent = (number > 0 && number <= quint32(INT_MAX)) ? int(number) : 100;
    *path = QUrl::fromPercentEncoding(encoded.mid(1).toUtf8());
    return true;
}

bool ReadThumbnailUrl(const QString &url, int *extent, QString *path)
{
    return ReadThumbnailUrl(QUrl(url), extent, path);
}

CmnHtmlAttributes HtmlTaggedRecordIcon()
{
    return CmnHtmlAttributes{{kSourceName, QStringLiteral("qrc:/cmn/pixmaps/taggedrecord-14x14.png")},
                             {QStringLiteral("style"), QStringLiteral("vertical-align: top;")},
                             {QStringLiteral("width"), QStringLiteral("14")},
                             {QStringLiteral("height"), QStringLiteral("14")},
                             {QStringLiteral("border"), QStringLiteral("0")}};
}

// ---- Document members --------------------------------------------------------

QString CGedDocument::PageLink(const QString &page)
{
    return Request().webExport ? WebExportPageFileName(page) : ScreenPageUrl(page);
}

QString CGedDocument::HtmlPageAnchor(const CmnHtmlAttributes &attributes, const QString &page,
                                     const QString &content)
{
    return CmnHtmlAnchor(attributes, PageLink(page), content);
}

QString CGedDocument::HtmlPageParamsAnchor(const CmnHtmlAttributes &attributes, const QString &id,
                                           const CmnHtmlAttributes &params, const QString &content)
{
    return HtmlPageAnchor(attributes, id + EncodePageParams(params), content);
}

QString CGedDocument::HtmlPageLink(const QString &page, const QString &content)
{
    return HtmlPageAnchor(CmnHtmlAttributes(), page, content);
}

QString CGedDocument::HtmlPageParamsLink(const QString &id, const CmnHtmlAttributes &params,
                                         const QString &content)
{
    return HtmlPageParamsAnchor(CmnHtmlAttributes(), id, params, content);
}

QString CGedDocument::HtmlImage(const CmnHtmlAttributes &attributes)
{
    if (!Request().webExport)
        return CmnHtmlSelfClosingTag(attributes, QStringLiteral("img"));
    CmnHtmlAttributes mapped = attributes;
    QString source;
    bool hasSource = false;
    for (const auto &pair : qAsConst(mapped)) {
        if (pair.first == kSourceName) {
            source = pair.second;
            hasSource = true;
            break;
        }
    }
    if (hasSource) {
        RemovePageParam(mapped, kSourceName);
        // A picture the export does not write is left out of the page
        // rather than shown broken or loaded from outside the site.
        const QString fileName = WebExportMediaFileName(source);
        if (fileName.isEmpty())
            return QString();
        mapped.append(qMakePair(QString(kSourceName), fileName));
    }
    return CmnHtmlSelfClosingTag(mapped, QStringLiteral("img"));
}

QString CGedDocument::RenderThumbnailImage(int extent, const QString &path, const QString &format,
                                           const QString &alt, const CmnHtmlAttributes &attributes)
{
    if (!IsImageFile(format, path))
        return QString();
    QString source;
    if (path.startsWith(QLatin1String(":/")))
        source = ResourceUrl(path); // compiled in, never scaled
    else if (extent > 0)
        source = ThumbnailUrl(extent, path);
    else
        source = LocalFileUrl(path);
    CmnHtmlAttributes image = attributes;
    image.append(qMakePair(QString(kSourceName), source));
    if (!alt.isEmpty())
        image.append(qMakePair(QStringLiteral("alt"), alt));
    return HtmlImage(image);
}

QString CGedDocument::HtmlTaggedIcon()
{
    return HtmlImage(HtmlTaggedRecordIcon());
}

QString CGedDocument::HtmlWithTaggedIcon(const QString &html)
{
    return html + CmnHtmlNbsp(1) + HtmlTaggedIcon();
}

QString CGedDocument::PageAnchorForRecord(const QString &id) const
{
    return Request().reportAnchors.value(id);
}

QString CGedDocument::HtmlDownArrowIcon()
{
    return HtmlImage(arrowIcon("blue-down-arrow-18x18.png", "18"));
}

QString CGedDocument::HtmlLeftArrowIcon()
{
    return HtmlImage(arrowIcon("blue-left-arrow-18x18.png", "18"));
}

QString CGedDocument::HtmlRightArrowIcon()
{
    return HtmlImage(arrowIcon("blue-right-arrow-18x18.png", "18"));
}

QString CGedDocument::HtmlUpArrowIcon()
{
    return HtmlImage(arrowIcon("blue-up-arrow-18x18.png", "18"));
}

QString CGedDocument::HtmlSmallDownArrowIcon()
{
    return HtmlImage(arrowIcon("blue-down-arrow-12x12.png", "12"));
}

QString CGedDocument::HtmlSmallUpArrowIcon()
{
    return HtmlImage(arrowIcon("blue-up-arrow-12x12.png", "12"));
}
