#include "pages/gedgallerymodel.h"

#include "model/gedgalleryitem.h"

const CGedGalleryItem *FindGalleryItem(const QList<CGedGalleryItem *> &items, const QString &path)
{
    // Stand-in: the document gallery is not built yet, so no file is in it.
    Q_UNUSED(items)
    Q_UNUSED(path)
    return nullptr;
}
