#pragma once
// Filling galleries from the pages' attachment lists, numbering them,
// finding a file's item, and the first thumbnail of a list of multimedia
// links. The gallery value itself is model/gedgallery.h.
#include "gedcom/gedvalues.h"
#include "model/gedgallery.h"

#include <QList>
#include <QString>

class CGedDocument;
class CGedGalleryItem;
class CGedMultimediaFile;
class CGedMultimediaLink;
class CGedReferenceList;

// The look-up form of a file path: "\" and native separators become "/",
// then upper case, so paths written on another system or in another letter
// case find one item.
QString NormalizeGalleryPath(const QString &path);
// Numbers the items by position and sets each caption to its "Attached To"
// text.
void NumberGalleryItems(QList<CGedGalleryItem> &items);
// The first item whose path is path normalised, or null. An empty path
// finds nothing.
const CGedGalleryItem *FindGalleryItem(const QList<CGedGalleryItem> &items, const QString &path);
// The same through the gallery's index.
const CGedGalleryItem *FindGalleryItem(const CGedGallery &gallery, const QString &path);

// Whether any group of a multimedia list would add an item to a gallery.
bool GalleryGroupsHaveItems(const CGedReferenceList &list, CGedDocument *document);

// The thumbnail of the first file, of a link's files or linked record, of
// the first link that gives one; empty when none does.
QString FirstThumbnailOfFiles(const TGedOwnedList<CGedMultimediaFile> &files, CGedDocument *document, int extent);
QString FirstThumbnailOfLinks(const TGedOwnedList<CGedMultimediaLink> &links, CGedDocument *document, int extent);
