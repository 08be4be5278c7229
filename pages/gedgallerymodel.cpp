#include "pages/gedgallerymodel.h"

#include "model/gedgalleryitem.h"
#include "model/gedindirec.h"
#include "pages/gedstandin.h"

const CGedGalleryItem *FindGalleryItem(const QList<CGedGalleryItem *> &items, const QString &path)
{
    // Stand-in: the document gallery is not built yet, so no file is in it.
    Q_UNUSED(items)
    Q_UNUSED(path)
    return nullptr;
}

QString CGedIndiRec::RenderFirstThumbnail(const QString &width) const
{
    Q_UNUSED(width)
    return GedNotBuilt("CGedIndiRec::RenderFirstThumbnail");
}
