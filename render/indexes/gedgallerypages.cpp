// The gallery pages and multimedia file thumbnails.
#include "gedcom/gedmultimedia.h"
#include "model/geddocument.h"
#include "pages/gedstandin.h"
#include "render/indexes/gedindexrender.h"

QString CGedDocument::HtmlGallery(const QString &)
{
    return GedNotBuiltPage(this, "CGedDocument::HtmlGallery");
}

QString CGedDocument::HtmlGalleryItem(const QString &)
{
    return GedNotBuiltPage(this, "CGedDocument::HtmlGalleryItem");
}

QString CGedMultimediaFile::Thumbnail(CGedDocument *, int) const
{
    return GedNotBuilt("CGedMultimediaFile::Thumbnail");
}

QString RenderGalleryGrid(const QList<CGedGalleryItem> &, CGedDocument *)
{
    return GedNotBuilt("RenderGalleryGrid");
}
