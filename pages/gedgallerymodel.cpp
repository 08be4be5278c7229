// Galleries: filled from multimedia attachments, numbered, searched, and the
// first thumbnail of a record or a list of links.
#include "pages/gedgallerymodel.h"

#include "gedcom/gedmultimedia.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "model/gedobjerec.h"
#include "pages/gedfootnotes.h"

#include <QDir>

namespace {

// The first file of the link, or of the record it links to, that a
// thumbnail is made from; null when there is none.
const CGedMultimediaFile *firstFileOfLink(const CGedMultimediaLink &link, const CGedDocument *document)
{
    // A link with an empty xref id carries its files itself. Once an id is set, the link's own
    // files are not looked at, even if the xref leads nowhere.
    if (link.xref.id.isEmpty())
        return link.files.isEmpty() ? nullptr : &link.files.at(0);
    // The cast gives null for an unresolved xref as well as for a record of another type, so the
    // one test below covers both.
    const auto *record = dynamic_cast<const CGedObjeRec *>(GedResolveXref(link.xref, document));
    if (!record || record->files.isEmpty())
        return nullptr;
    // The pointer leads into the record's own list, so it holds only as long as that list is not
    // changed.
    return &record->files.at(0);
}

QString textOrEmpty(const TGedOwnedPtr<QString> &text)
{
    return text ? *text : QString();
}

} // namespace

QString NormalizeGalleryPath(const QString &path)
{
    // fromNativeSeparators leaves "\" alone on this system, and files
    // written on Windows name folders with it.
    QString normalized = QDir::fromNativeSeparators(path);
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // For example "photos\Anna.jpg" and "Photos/anna.JPG" both become "PHOTOS/ANNA.JPG" and so
    // count as one file.
    return normalized.toUpper();
}

// Adds one item per normalised path. A file whose path is already known is merged into its item
// together with the new links, so a picture attached in several places is listed once. Files
// without a path and files that are not images are skipped.
void CGedGallery::Add(const QList<CGedPathElement> &links, const TGedOwnedList<CGedMultimediaFile> &files)
{
    for (const CGedMultimediaFile &file : files) {
        // The null test has to come first, since the later tests read through the pointer. A
        // missing format is passed on as an empty string.
        if (!file.file || file.file->isEmpty() || !IsImageFile(textOrEmpty(file.format), *file.file))
            continue;
        const QString path = NormalizeGalleryPath(*file.file);
        const int known = IndexOf(path);
        if (known >= 0) {
            d->items[known].Merge(file, links);
            continue;
        }
        // The index entry is written before the item is appended, while size() is still the
        // position the item will get: with three items present it stores 3, and the item becomes
        // items[3].
        d->indexByPath.insert(path, d->items.size());
        d->items.append(CGedGalleryItem(path, file, links));
    }
}

namespace {
// What one group of a multimedia list brings: its first link's files, or
// the linked record's.
void addGroupToGallery(const CGedReferenceList &list, const QList<int> &group, const CGedPath &links,
                       CGedDocument *document, CGedGallery &gallery)
{
    // The cast is unchecked, so the list must be one of multimedia links, and first() needs a
    // group with at least one entry.
    const auto *link = static_cast<const CGedMultimediaLink *>(list.entries.at(group.first()).structure);
    if (link->xref.id.isEmpty()) {
        gallery.Add(links, link->files);
    } else if (const CGedRec *record = GedResolveXref(link->xref, document)) {
        // The record decides what it brings: CGedRec adds nothing, CGedObjeRec adds its files.
        record->AddToGallery(links, gallery);
    }
}
} // namespace

// Goes through the groups in order, which also fixes the order of new items and so their later
// numbers. The labels of a whole group go to each file it brings.
void CGedReferenceList::AddToGallery(CGedDocument *document, CGedGallery &gallery) const
{
    for (const QList<int> &group : groups)
        addGroupToGallery(*this, group, AttachedToLabels(group, true), document, gallery);
}

// Fills a throwaway gallery through the same function as the real one, so both apply the same
// image test. Stops at the first group that brings an item.
bool GalleryGroupsHaveItems(const CGedReferenceList &list, CGedDocument *document)
{
    for (const QList<int> &group : list.groups) {
        // Where a file hangs decides its captions, not whether it is shown.
        CGedGallery probe;
        addGroupToGallery(list, group, CGedPath(), document, probe);
        if (!probe.IsEmpty())
            return true;
    }
    return false;
}

void CGedRec::AddToGallery(const QList<CGedPathElement> &, CGedGallery &) const
{
}

void CGedObjeRec::AddToGallery(const QList<CGedPathElement> &links, CGedGallery &target) const
{
    target.Add(links, files);
}

void NumberGalleryItems(QList<CGedGalleryItem> &items)
{
    // Numbers count from 0 and equal the list position. This has to run after filling, because the
    // caption is made from the links and a later merge may bring more of them.
    for (int i = 0; i < items.size(); ++i) {
        CGedGalleryItem &item = items[i];
        item.number = i;
        item.caption = HtmlAttachedToList(item.links);
    }
}

const CGedGalleryItem *FindGalleryItem(const QList<CGedGalleryItem> &items, const QString &path)
{
    const QString normalized = NormalizeGalleryPath(path);
    // Without this test an empty query would be compared with the items like any other path.
    if (normalized.isEmpty())
        return nullptr;
    for (const CGedGalleryItem &item : items) {
        if (item.path == normalized)
            return &item;
    }
    return nullptr;
}

const CGedGalleryItem *FindGalleryItem(const CGedGallery &gallery, const QString &path)
{
    const QString normalized = NormalizeGalleryPath(path);
    if (normalized.isEmpty())
        return nullptr;
    // The index position can be used in Items() only while the list keeps the order in which Add
    // filled it.
    const int index = gallery.IndexOf(normalized);
    return index < 0 ? nullptr : &gallery.Items().at(index);
}

// Builds the gallery on the first call and hands out the stored one afterwards. The reference is
// to the record's own gallery, not to a copy.
const CGedGallery &CGedRec::Gallery() const
{
    GED_ASSERT_OWNER_THREAD(document);
    if (!galleryBuilt) {
        // Set before filling, so a call that came back here meanwhile would get the partly filled
        // gallery instead of starting over.
        galleryBuilt = true;
        gallery = CGedGallery();
        AttachmentMarkers().multimedia.AddToGallery(document, gallery);
        NumberGalleryItems(gallery.Items());
    }
    return gallery;
}

// ---- First thumbnail -----------------------------------------------------------

QString FirstThumbnailOfFiles(const TGedOwnedList<CGedMultimediaFile> &files, CGedDocument *document, int extent)
{
    // Stops at the first file that gives a thumbnail, so later files are not asked for one.
    for (const CGedMultimediaFile &file : files) {
        const QString thumbnail = file.Thumbnail(document, extent);
        if (!thumbnail.isEmpty())
            return thumbnail;
    }
    return QString();
}

QString CGedMultimediaLink::FirstThumbnail(CGedDocument *document, int extent) const
{
    // Follows the same rule as firstFileOfLink: an xref id takes precedence over files on the
    // link.
    if (xref.id.isEmpty())
        return FirstThumbnailOfFiles(files, document, extent);
    const CGedRec *record = GedResolveXref(xref, document);
    return record ? record->RenderFirstThumbnail(extent) : QString();
}

QString FirstThumbnailOfLinks(const TGedOwnedList<CGedMultimediaLink> &links, CGedDocument *document, int extent)
{
    for (const CGedMultimediaLink &link : links) {
        const QString thumbnail = link.FirstThumbnail(document, extent);
        if (!thumbnail.isEmpty())
            return thumbnail;
    }
    return QString();
}

// The empty result makes FirstThumbnailOfLinks go on to the next link.
QString CGedRec::RenderFirstThumbnail(int) const
{
    return QString();
}

QString CGedObjeRec::RenderFirstThumbnail(int extent) const
{
    return FirstThumbnailOfFiles(files, document, extent);
}

// Takes a width text, not a pixel extent, so it does not override CGedRec's int version, and calls
// with an int do not arrive here.
QString CGedIndiRec::RenderFirstThumbnail(const QString &width) const
{
    // A file's thumbnail is never empty (a file that is no picture says
    // so), so the first link with a file decides.
    for (const CGedMultimediaLink &link : multimediaLinks) {
        if (const CGedMultimediaFile *file = firstFileOfLink(link, document)) {
            return document->RenderThumbnail(document->Settings().miscSettings.largeThumbnailPixelExtent,
                                             textOrEmpty(file->file), textOrEmpty(file->format),
                                             textOrEmpty(file->title), width);
        }
    }
    return QString();
}
