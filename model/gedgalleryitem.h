#pragma once
#include "gedcom/gedmultimedia.h"
#include "model/gedreferencelist.h"

#include <QList>
#include <QString>

// One distinct picture file of a gallery, with the places that show it. A
// value: a copy owns its own copy of the file's details.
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

    // The item's position once the gallery is numbered; -1 before.
    int number = -1;
    // Normalised: "/" separators, upper case; the look-up key.
    QString path;
    // The details of the first link that showed the file.
    TGedOwnedPtr<CGedMultimediaFile> file;
    // The "Attached To" labels of the places that show the file.
    QList<CGedPathElement> links;
    // Their "Attached To" text, set when the gallery is numbered.
    QString caption;
};
