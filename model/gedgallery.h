#pragma once
// The distinct picture files that multimedia links show, of a record or of
// the whole file, each with the places that show it. A value: copies share
// their items until one of them changes. The operations that fill a gallery
// from the pages' attachment lists live with the pages.
#include "model/gedgalleryitem.h"

#include <QHash>
#include <QList>
#include <QSharedData>
#include <QSharedDataPointer>

class CGedGallery
{
public:
    // Items in order of first appearance.
    const QList<CGedGalleryItem> &Items() const { return d->items; }
    QList<CGedGalleryItem> &Items() { return d->items; }
    int Size() const { return d->items.size(); }
    bool IsEmpty() const { return d->items.isEmpty(); }
    // The position of the item of a normalised path, or -1.
    int IndexOf(const QString &normalizedPath) const { return d->indexByPath.value(normalizedPath, -1); }
    void Clear() { d = new CData; }

    // Adds the picture files among files under links: a file without path
    // or that is no picture is skipped, a known path (compared normalised)
    // completes its item and adds the links (body in pages/).
    void Add(const QList<CGedPathElement> &links, const TGedOwnedList<CGedMultimediaFile> &files);

private:
    struct CData : QSharedData
    {
        QList<CGedGalleryItem> items;
        // Normalised path to the item's position in items.
        QHash<QString, int> indexByPath;
    };
    QSharedDataPointer<CData> d{new CData};
};
