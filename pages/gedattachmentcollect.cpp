// The attachment collection: what sits directly on one structure or record,
// each kind under path extended by its label when the flag word asks for it.
// Unlike the walk it never descends: the notes of a citation are collected
// only when that citation is collected in turn.
#include "pages/gedattachmentwalk.h"

#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gedname.h"
#include "gedcom/gednotes.h"
#include "gedcom/gedplace.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"

using namespace GedAttachmentFlags;

namespace {

void collectNotes(const TGedOwnedList<CGedNoteStructure> &list, CGedDocument *document, const CGedPath &path,
                  CGedMarkerSet &set, quint32 flags)
{
    if ((flags & Notes) && !list.isEmpty())
        CollectNoteStructures(list, document, ExtendPath(path, QStringLiteral("Note")), set);
}

void collectMultimedia(const TGedOwnedList<CGedMultimediaLink> &list, CGedDocument *document, const CGedPath &path,
                       CGedMarkerSet &set, quint32 flags)
{
    if ((flags & Multimedia) && !list.isEmpty())
        CollectMultimediaLinks(list, document, ExtendPath(path, QStringLiteral("Multimedia")), set);
}

void collectCitations(const TGedOwnedList<CGedSourceCitation> &list, CGedDocument *document, const CGedPath &path,
                      CGedMarkerSet &set, quint32 flags)
{
    if ((flags & Citations) && !list.isEmpty())
        CollectSourceCitations(list, document, ExtendPath(path, QStringLiteral("Citation")), set);
}

} // namespace

void CollectNoteStructures(const TGedOwnedList<CGedNoteStructure> &list, CGedDocument *, const CGedPath &path,
                           CGedMarkerSet &set)
{
    if (!set.enabled)
        return;
    for (const CGedNoteStructure &note : list)
        set.notes.AddNoteStructure(path, &note);
}

void CollectMultimediaLinks(const TGedOwnedList<CGedMultimediaLink> &list, CGedDocument *, const CGedPath &path,
                            CGedMarkerSet &set)
{
    if (!set.enabled)
        return;
    for (const CGedMultimediaLink &link : list)
        set.multimedia.AddMultimediaLink(path, &link);
}

void CollectSourceCitations(const TGedOwnedList<CGedSourceCitation> &list, CGedDocument *, const CGedPath &path,
                            CGedMarkerSet &set)
{
    if (!set.enabled)
        return;
    for (const CGedSourceCitation &citation : list)
        set.citations.AddSourceCitation(path, &citation);
}

// ---- Structures ------------------------------------------------------------

void CGedAssociation::CollectAttachments(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set,
                                         quint32 flags) const
{
    collectNotes(notes, document, path, set, flags);
    collectCitations(citations, document, path, set, flags);
}

void CGedChangeDate::CollectAttachments(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set,
                                        quint32 flags) const
{
    collectNotes(notes, document, path, set, flags);
}

void CGedChildFamilyLink::CollectAttachments(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set,
                                             quint32 flags) const
{
    collectNotes(notes, document, path, set, flags);
}

void CGedSpouseFamilyLink::CollectAttachments(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set,
                                              quint32 flags) const
{
    collectNotes(notes, document, path, set, flags);
}

void CGedEventDetail::CollectAttachments(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set,
                                         quint32 flags) const
{
    collectNotes(notes, document, path, set, flags);
    collectCitations(citations, document, path, set, flags);
    collectMultimedia(multimediaLinks, document, path, set, flags);
}

void CGedPersonalName::CollectAttachments(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set,
                                          quint32 flags) const
{
    collectNotes(pieces.notes, document, path, set, flags);
    collectCitations(pieces.citations, document, path, set, flags);
}

void CGedPlace::CollectAttachments(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set,
                                   quint32 flags) const
{
    collectNotes(notes, document, path, set, flags);
}

void CGedSourceCitation::CollectAttachments(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set,
                                            quint32 flags) const
{
    collectNotes(notes, document, path, set, flags);
    collectMultimedia(multimediaLinks, document, path, set, flags);
    if (!(flags & CitedRecord))
        return;
    // The cited source record's own attachments count as the citation's,
    // under the same path; an inline citation, an unknown id or a record of
    // a type the citation does not accept adds nothing.
    if (const CGedRec *record = GedResolveXref(xref, document))
        record->CollectAttachments(path, set, flags);
}

// ---- Records ---------------------------------------------------------------

void CGedIndiRec::CollectAttachments(const CGedPath &path, CGedMarkerSet &set, quint32 flags) const
{
    collectMultimedia(multimediaLinks, document, path, set, flags);
    collectNotes(notes, document, path, set, flags);
    collectCitations(citations, document, path, set, flags);
}

namespace {

// A family's own notes, pictures and sources are the couple's as a
// person's are the person's: the family's pages mark them like an
// individual's, not only its attachment tabs list them.
void collectFamily(const CGedFamRec &family, const CGedPath &path, CGedMarkerSet &set, quint32 flags)
{
    collectMultimedia(family.multimediaLinks, family.document, path, set, flags);
    collectNotes(family.notes, family.document, path, set, flags);
    collectCitations(family.citations, family.document, path, set, flags);
}

} // namespace

// Families, repositories, submitters and submissions are told apart here by
// their type bit rather than by overrides, so their collection stays in this
// folder with the rest of the page code.
void CGedRec::CollectAttachments(const CGedPath &path, CGedMarkerSet &set, quint32 flags) const
{
    if (type & GedRecType::Fam) {
        collectFamily(*static_cast<const CGedFamRec *>(this), path, set, flags);
    } else if (type & GedRecType::Repo) {
        collectNotes(static_cast<const CGedRepoRec *>(this)->notes, document, path, set, flags);
    } else if (type & GedRecType::Subm) {
        const auto *submitter = static_cast<const CGedSubmRec *>(this);
        collectMultimedia(submitter->multimediaLinks, document, path, set, flags);
        collectNotes(submitter->notes, document, path, set, flags);
    } else if (type & GedRecType::Subn) {
        collectNotes(static_cast<const CGedSubnRec *>(this)->notes, document, path, set, flags);
    }
}

void CGedNoteRec::CollectAttachments(const CGedPath &path, CGedMarkerSet &set, quint32 flags) const
{
    collectCitations(citations, document, path, set, flags);
}

void CGedObjeRec::CollectAttachments(const CGedPath &path, CGedMarkerSet &set, quint32 flags) const
{
    collectNotes(notes, document, path, set, flags);
    collectCitations(citations, document, path, set, flags);
}

void CGedSourRec::CollectAttachments(const CGedPath &path, CGedMarkerSet &set, quint32 flags) const
{
    collectNotes(notes, document, path, set, flags);
    collectMultimedia(multimediaLinks, document, path, set, flags);
}
