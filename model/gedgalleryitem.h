#pragma once
#include "gedcom/gedmultimedia.h"
#include "model/gedreferencelist.h"

#include <QList>
#include <QString>

// One distinct multimedia file of a gallery, with the places that show it.
class CGedGalleryItem
{
public:
    CGedGalleryItem() = default;
    CGedGalleryItem(const QString &thePath, const CGedMultimediaFile &theFile, const QList<CGedPathElement> &theLinks)
        : path(thePath), file(new CGedMultimediaFile(theFile)), links(theLinks)
    {
    }

    // Completes the item from a second reference to the same file: only what
    // the item lacks is taken (FILE goes together with its FORM), and the
    // reference's links are appended. Returns the item's links.
    QList<CGedPathElement> &Merge(const CGedMultimediaFile &other, const QList<CGedPathElement> &otherLinks);

    int number = -1;
    QString path;
    TGedOwnedPtr<CGedMultimediaFile> file;
    QList<CGedPathElement> links;
    QString caption;
};
