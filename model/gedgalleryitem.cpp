/*
 * Completes a gallery item from a further reference to its file, the earliest details winning.
 */
#include "model/gedgalleryitem.h"

QList<CGedPathElement> &CGedGalleryItem::Merge(const CGedMultimediaFile &other,
                                               const QList<CGedPathElement> &otherLinks)
{
    if (!file)
        file.reset(new CGedMultimediaFile);
    CGedMultimediaFile &details = *file;
    // An item that has a file but no format stays without one.
    if (other.file && !details.file) {
        details.file = other.file;
        details.format = other.format;
    }
    if (other.medium && !details.medium)
        details.medium = other.medium;
    if (other.title && !details.title)
        details.title = other.title;
    // Links are appended unfiltered, so repeats stay.
    links += otherLinks;
    return links;
}
