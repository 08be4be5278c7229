#pragma once
// Filling marker sets. The structure walk visits everything below a record
// in a fixed order and keeps a labelled path of where it is ("Birth", then
// "Note"): every note, citation and multimedia link met is added to the set,
// and in cross-reference mode every link to another record. The attachment
// collection takes only what sits directly on one structure or record, the
// kinds a reference display flag word asks for, and never descends.
//
// The walk and collection of each structure kind and record class are their
// own members (WalkStructures, CollectAttachments); this header holds what
// they share.
#include "gedcom/gedvalues.h"
#include "model/gedreferencelist.h"

#include <QString>
#include <QStringList>

class CGedDocument;
class CGedMarkerSet;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedRec;
class CGedSourceCitation;

// The bits of the reference display flag word that the collection reads.
namespace GedAttachmentFlags {
constexpr quint32 Notes = 0x1;
constexpr quint32 Multimedia = 0x10;
constexpr quint32 Citations = 0x100;
// Citations: the cited source record's own attachments too.
constexpr quint32 CitedRecord = 0x800;
} // namespace GedAttachmentFlags

// The event title of a tag in the document's title map ("BIRT" gives
// "Birth"); empty for a tag without one.
QString GedEventTitle(const CGedDocument *document, const QString &tag);

// What a walk that only counts meets below record, its kinds and switches
// those of a new marker set: the record's own marker set
// (CGedRec::AttachmentMarkers) holds an entry for each structure met, so a
// kind met never is one the set lacks, and asking does not build the set.
// Where the loader counted the record, a kind met counts 1, however often.
CGedMarkerSet::CTally TallyAttachments(const CGedRec &record);

// Whether walking structure would add (or tally) anything to set: the same
// walk, pathless and tally-only, with set's counts left as they were.
template <class T>
bool WalkMeetsAny(const T &structure, CGedDocument *document, const CGedPath &path, CGedMarkerSet &set)
{
    const CGedMarkerSet::CTally before = set.met;
    const bool pathless = set.pathless;
    const bool tallyOnly = set.tallyOnly;
    set.pathless = true;
    set.tallyOnly = true;
    structure.WalkStructures(document, path, set);
    const bool met = set.met.citations != before.citations || set.met.multimedia != before.multimedia
                     || set.met.notes != before.notes;
    set.met = before;
    set.pathless = pathless;
    set.tallyOnly = tallyOnly;
    return met;
}

// Whether a pruning walk skips structure: nothing below it would be added.
template <class T>
bool WalkPrunes(const T &structure, CGedDocument *document, const CGedPath &path, CGedMarkerSet &set)
{
    return set.pruning && !set.tallyOnly && !WalkMeetsAny(structure, document, path, set);
}

// Walks each structure of a list in order. When the list's kind stands for
// more than one tag (events, attributes, LDS ordinances) the path's last
// element is replaced by the title of the structure's own tag, so the
// "Event" of a birth becomes "Birth"; a tag without a title keeps the
// generic label.
template <class T>
void WalkStructureList(const TGedOwnedList<T> &list, const QStringList &tags, CGedDocument *document,
                       const CGedPath &path, CGedMarkerSet &set)
{
    const bool relabel = tags.size() >= 2 && !path.isEmpty() && !set.pathless;
    for (const T &structure : list) {
        if (!relabel) {
            structure.WalkStructures(document, path, set);
            continue;
        }
        // The relabelled copy is made only where something is added.
        if (WalkPrunes(structure, document, path, set))
            continue;
        CGedPath relabelled = path;
        const QString title = GedEventTitle(document, structure.tag);
        if (!title.isEmpty())
            SetLastPathElement(relabelled, title);
        structure.WalkStructures(document, relabelled, set);
    }
}

// A list step: the list walked under path extended by label (under path
// itself in a pathless walk).
template <class T>
void WalkStructureStep(const TGedOwnedList<T> &list, const QStringList &tags, const char *label,
                       CGedDocument *document, const CGedPath &path, CGedMarkerSet &set)
{
    if (list.isEmpty())
        return;
    if (set.pruning && !set.tallyOnly) {
        bool meets = false;
        for (const T &structure : list) {
            meets = WalkMeetsAny(structure, document, path, set);
            if (meets)
                break;
        }
        if (!meets)
            return;
    }
    if (set.pathless)
        WalkStructureList(list, tags, document, path, set);
    else
        WalkStructureList(list, tags, document, ExtendPath(path, QLatin1String(label)), set);
}

// path extended by label, or path itself in a pathless walk.
CGedPath WalkPath(const CGedPath &path, const QString &label, const CGedMarkerSet &set);

// A single structure walked under path extended by label (under path itself
// in a pathless walk); skipped in a pruning walk when it would add nothing.
template <class T>
void WalkStructureUnder(const T &structure, const QString &label, CGedDocument *document, const CGedPath &path,
                        CGedMarkerSet &set)
{
    if (WalkPrunes(structure, document, path, set))
        return;
    structure.WalkStructures(document, WalkPath(path, label, set), set);
}

// A link step: in cross-reference mode the link is added under path
// extended by label, even when its id is empty.
void WalkRecordLink(const CGedXref &xref, const char *label, const CGedPath &path, CGedMarkerSet &set);

// Add every element of a list, in order, under path; nothing while the set
// is disabled.
void CollectNoteStructures(const TGedOwnedList<CGedNoteStructure> &list, CGedDocument *document,
                           const CGedPath &path, CGedMarkerSet &set);
void CollectMultimediaLinks(const TGedOwnedList<CGedMultimediaLink> &list, CGedDocument *document,
                            const CGedPath &path, CGedMarkerSet &set);
void CollectSourceCitations(const TGedOwnedList<CGedSourceCitation> &list, CGedDocument *document,
                            const CGedPath &path, CGedMarkerSet &set);
