#include "model/geddocument.h"

void CGedDocument::BuildAllMultimediaLinks()
{
    // Stand-in: the whole-file multimedia collection, and with it the
    // document gallery, is not built yet; the gallery stays empty.
}
