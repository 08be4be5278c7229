// The whole-file collections of notes, citations and multimedia links.
#include "model/geddocument.h"
#include "pages/gedstandin.h"

// Stand-ins: the collections are not built yet; each stays empty (count 0),
// and so does the document gallery that the multimedia build fills.
void CGedDocument::BuildAllMultimediaLinks()
{
}

void CGedDocument::BuildAllNoteStructures()
{
}

void CGedDocument::BuildAllSourceCitations()
{
}

QString CGedDocument::RenderAllNoteStructuresPage(const QString &)
{
    return GedNotBuiltPage(this, "CGedDocument::RenderAllNoteStructuresPage");
}

QString CGedDocument::RenderAllSourceCitationsPage(const QString &)
{
    return GedNotBuiltPage(this, "CGedDocument::RenderAllSourceCitationsPage");
}

QString CGedDocument::RenderAllMultimediaLinksPage(const QString &)
{
    return GedNotBuiltPage(this, "CGedDocument::RenderAllMultimediaLinksPage");
}
