// Stand-ins for the attachment cache, the record gallery and the footnote
// block of the record pages, whose bodies are not built yet: no record has
// attachments or pictures, no reference kind is shown, and the footnote
// block names itself.
#include "model/geddocument.h"
#include "model/gedrec.h"
#include "model/gedreferencelist.h"
#include "pages/gedstandin.h"

CGedMarkerSet &CGedRec::AttachmentMarkers()
{
    return attachmentMarkers;
}

const CGedGallery &CGedRec::Gallery()
{
    return gallery;
}

quint32 CGedDocument::RecordLevelRefFlags(bool) const
{
    return 0;
}

quint32 CGedDocument::FieldLevelRefFlags(bool) const
{
    return 0;
}

quint32 CGedDocument::FootnoteLevelRefFlags() const
{
    return 0;
}

void CGedMarkerSet::CollectNestedAttachments(CGedDocument *, quint32, quint32)
{
}

QString CGedMarkerSet::RenderFootnotes(CGedDocument *, quint32, quint32)
{
    return GedNotBuilt("CGedMarkerSet::RenderFootnotes");
}
