#pragma once
// The multimedia items of a record or of the whole file, one per distinct
// file path.
#include "model/gedgalleryitem.h"

#include <QHash>
#include <QList>

class CGedGallery
{
public:
    CGedGallery() = default;
    ~CGedGallery() { Clear(); }
    CGedGallery(const CGedGallery &) = delete;
    CGedGallery &operator=(const CGedGallery &) = delete;

    void Clear()
    {
        qDeleteAll(items);
        items.clear();
        byPath.clear();
    }

    // Owned items in the order they were added.
    QList<CGedGalleryItem *> items;
    // Normalised upper-case file path to its item.
    QHash<QString, CGedGalleryItem *> byPath;
};
