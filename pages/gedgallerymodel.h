#pragma once
// Operations on galleries that the pages use.
#include <QList>
#include <QString>

class CGedGalleryItem;

// The item of a file path (normalised before comparing), or null. An empty
// path finds nothing.
const CGedGalleryItem *FindGalleryItem(const QList<CGedGalleryItem *> &items, const QString &path);
