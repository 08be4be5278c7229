#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedgallerymodel.h"

QString CGedDocument::RenderThumbnail(int extent, const QString &path, const QString &format, const QString &alt,
                                      const QString &width)
{
    CmnHtmlAttributes attributes{{QStringLiteral("class"), QStringLiteral("c-imgthumb")}};
    if (!width.isEmpty())
        attributes.append(qMakePair(QStringLiteral("style"), QStringLiteral("width: %1;").arg(width)));
    const QString image = RenderThumbnailImage(extent, ResolveMediaPath(path), format, alt, attributes);
    if (image.isEmpty()) {
        // A picture a web export writes no file for (missing, unreadable,
        // not copied) is left out, not called a type it is not.
        if (Request().webExport && IsImageFile(format, path))
            return QString();
        return CmnHtmlEscape(QStringLiteral("(unknown image type)"));
    }
    // One self-contained exported page has no gallery pages to lead to.
    if (!Request().selfContainedReport) {
        BuildAllMultimediaLinks();
        // The gallery knows files by the path as the GEDCOM file gives it.
        if (const CGedGalleryItem *item = FindGalleryItem(*m_derived.gallery, path)) {
            return HtmlPageParamsLink(QStringLiteral("GALLERYITEM"),
                                      MakePageParams(QStringLiteral("galleryitem"), QString::number(item->number + 1)),
                                      image);
        }
    }
    return image;
}
