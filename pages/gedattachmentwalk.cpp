// The structure walk: each structure kind and record class in the fixed
// order of its steps. The path is passed by value and every step extends a
// copy, so the path after a step is the path before it.
#include "pages/gedattachmentwalk.h"

#include "foundation/cmnfold.h"

#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gedname.h"
#include "gedcom/gednotes.h"
#include "gedcom/gedplace.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsortpredicates.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"

#include <algorithm>

namespace {

void walkChangeDate(const TGedOwnedPtr<CGedChangeDateField> &changeDate, CGedDocument *document,
                    const CGedPath &path, CGedMarkerSet &set)
{
    if (changeDate)
        WalkStructureUnder(changeDate->value, QStringLiteral("Change Date"), document, path, set);
}

void walkOptionalLink(const TGedOwnedPtr<CGedRecordLink> &link, const char *label, const CGedPath &path,
                      CGedMarkerSet &set)
{
    if (link)
        WalkRecordLink(link->value, label, path, set);
}

void walkEachLink(const QList<CGedRecordLink> &links, const char *label, const CGedPath &path, CGedMarkerSet &set)
{
    for (const CGedRecordLink &link : links)
        WalkRecordLink(link.value, label, path, set);
}

// Whether the walk adds (or tallies) a structure of kind where it meets one.
bool walkAdds(const CGedMarkerSet &set, quint32 kind)
{
    return set.enabled && (set.kinds & kind) != 0;
}

bool ldsDataOn(const CGedDocument *document)
{
    return document && document->Settings().miscSettings.enableLdsSpecifics;
}

} // namespace

QString GedEventTitle(const CGedDocument *document, const QString &tag)
{
    return document ? document->phrases.Title(tag) : QString();
}

CGedPath WalkPath(const CGedPath &path, const QString &label, const CGedMarkerSet &set)
{
    return set.pathless ? path : ExtendPath(path, label);
}

void WalkRecordLink(const CGedXref &xref, const char *label, const CGedPath &path, CGedMarkerSet &set)
{
    if (set.collectCrossReferences)
        set.crossReferences.AddRecordLink(ExtendPath(path, QLatin1String(label)), &xref);
}

// ---- Structures ------------------------------------------------------------

void CGedAssociation::WalkStructures(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set) const
{
    WalkRecordLink(xref, "Individual Link", path, set);
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    WalkStructureStep(citations, InitSourceCitationTags(), "Citation", document, path, set);
}

void CGedChangeDate::WalkStructures(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set) const
{
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
}

void CGedChildFamilyLink::WalkStructures(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set) const
{
    WalkRecordLink(xref, "Family Link", path, set);
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
}

void CGedSpouseFamilyLink::WalkStructures(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set) const
{
    WalkRecordLink(xref, "Family Link", path, set);
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
}

void CGedPlace::WalkStructures(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set) const
{
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
}

void CGedEventDetail::WalkStructures(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set) const
{
    if (place)
        WalkStructureUnder(place->value, QStringLiteral("Place"), document, path, set);
    if (rare->familyLink)
        WalkRecordLink(rare->familyLink->value, "Family Link", path, set);
    WalkStructureStep(citations, InitSourceCitationTags(), "Citation", document, path, set);
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    WalkStructureStep(multimediaLinks, InitMultimediaLinkTags(), "Multimedia", document, path, set);
}

void CGedMultimediaLink::WalkStructures(CGedDocument *, const CGedPath &path, CGedMarkerSet &set) const
{
    if (walkAdds(set, CGedMarkerSet::MultimediaKind)) {
        if (set.tallyOnly)
            ++set.met.multimedia;
        else
            set.multimedia.AddMultimediaLink(path, this);
    }
    WalkRecordLink(xref, "Multimedia Record", path, set);
}

void CGedNoteStructure::WalkStructures(CGedDocument *, const CGedPath &path, CGedMarkerSet &set) const
{
    if (walkAdds(set, CGedMarkerSet::NoteKind)) {
        if (set.tallyOnly)
            ++set.met.notes;
        else
            set.notes.AddNoteStructure(path, this);
    }
    WalkRecordLink(xref, "Note Record", path, set);
}

void CGedSourceCitation::WalkStructures(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set) const
{
    if (walkAdds(set, CGedMarkerSet::CitationKind)) {
        if (set.tallyOnly)
            ++set.met.citations;
        else
            set.citations.AddSourceCitation(path, this);
    }
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    WalkStructureStep(multimediaLinks, InitMultimediaLinkTags(), "Multimedia", document, path, set);
    WalkRecordLink(xref, "Source Record", path, set);
}

void CGedRepositoryCitation::WalkStructures(CGedDocument *document, const CGedPath &path,
                                            CGedMarkerSet &set) const
{
    WalkRecordLink(xref, "Source Repository Link", path, set);
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
}

void CGedPersonalNamePieces::WalkStructures(CGedDocument *document, const CGedPath &path,
                                            CGedMarkerSet &set) const
{
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    WalkStructureStep(citations, InitSourceCitationTags(), "Citation", document, path, set);
}

void CGedPersonalName::WalkStructures(CGedDocument *document, const CGedPath &path, CGedMarkerSet &set) const
{
    pieces.WalkStructures(document, path, set);
    if (rare->phoneticPieces)
        WalkStructureUnder(*rare->phoneticPieces, QStringLiteral("Phonetic"), document, path, set);
    if (rare->romanizedPieces)
        WalkStructureUnder(*rare->romanizedPieces, QStringLiteral("Romanized"), document, path, set);
}

// ---- Records ---------------------------------------------------------------

void CGedIndiRec::WalkStructures(const CGedPath &path, CGedMarkerSet &set) const
{
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    WalkStructureStep(multimediaLinks, InitMultimediaLinkTags(), "Multimedia", document, path, set);
    WalkStructureStep(citations, InitSourceCitationTags(), "Citation", document, path, set);
    WalkStructureStep(names, InitPersonalNameTags(), "Name", document, path, set);
    WalkStructureStep(events, InitIndiEventTags(), "Event", document, path, set);
    WalkStructureStep(attributes, InitIndiAttributeTags(), "Attribute", document, path, set);
    if (ldsDataOn(document))
        WalkStructureStep(ldsOrdinances, InitLdsOrdinanceTags(), "LDS Individual Ordinance", document, path, set);
    WalkStructureStep(childFamilyLinks, InitChildFamilyLinkTags(), "Child To Family Link", document, path, set);
    WalkStructureStep(spouseFamilyLinks, InitSpouseFamilyLinkTags(), "Spouse To Family Link", document, path, set);
    WalkStructureStep(associations, InitAssociationTags(), "Association", document, path, set);
    walkChangeDate(changeDate, document, path, set);
    walkEachLink(submitters, "Submitter Link", path, set);
    walkEachLink(aliases, "Alias Link", path, set);
    walkEachLink(ancestorInterests, "Ancestor Interest Link", path, set);
    walkEachLink(descendantInterests, "Descendant Interest Link", path, set);
}

void CGedFamRec::WalkStructures(const CGedPath &path, CGedMarkerSet &set) const
{
    WalkStructureStep(events, InitFamilyEventTags(), "Event", document, path, set);
    if (ldsDataOn(document))
        WalkStructureStep(sealings, InitLdsSealingTags(), "LDS Spouse Sealing", document, path, set);
    walkChangeDate(changeDate, document, path, set);
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    WalkStructureStep(citations, InitSourceCitationTags(), "Citation", document, path, set);
    WalkStructureStep(multimediaLinks, InitMultimediaLinkTags(), "Multimedia", document, path, set);
    walkOptionalLink(husband, "Husband Link", path, set);
    walkOptionalLink(wife, "Wife Link", path, set);
    walkEachLink(children, "Child Link", path, set);
    walkEachLink(submitters, "Submitter Link", path, set);
}

void CGedHeadRec::WalkStructures(const CGedPath &path, CGedMarkerSet &set) const
{
    walkOptionalLink(submitter, "Submitter Link", path, set);
    walkOptionalLink(submission, "Submission Link", path, set);
}

void CGedNoteRec::WalkStructures(const CGedPath &path, CGedMarkerSet &set) const
{
    WalkStructureStep(citations, InitSourceCitationTags(), "Citation", document, path, set);
    walkChangeDate(changeDate, document, path, set);
}

void CGedObjeRec::WalkStructures(const CGedPath &path, CGedMarkerSet &set) const
{
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    WalkStructureStep(citations, InitSourceCitationTags(), "Citation", document, path, set);
    walkChangeDate(changeDate, document, path, set);
}

void CGedRepoRec::WalkStructures(const CGedPath &path, CGedMarkerSet &set) const
{
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    walkChangeDate(changeDate, document, path, set);
}

void CGedSourRec::WalkStructures(const CGedPath &path, CGedMarkerSet &set) const
{
    if (dataNotes)
        WalkStructureStep(*dataNotes, InitNoteStructureTags(), "Data Note", document, path, set);
    WalkStructureStep(repositoryCitations, InitRepositoryCitationTags(), "Source Repository Citation", document,
                      path, set);
    walkChangeDate(changeDate, document, path, set);
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    WalkStructureStep(multimediaLinks, InitMultimediaLinkTags(), "Multimedia", document, path, set);
}

void CGedSubmRec::WalkStructures(const CGedPath &path, CGedMarkerSet &set) const
{
    WalkStructureStep(multimediaLinks, InitMultimediaLinkTags(), "Multimedia", document, path, set);
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    walkChangeDate(changeDate, document, path, set);
}

void CGedSubnRec::WalkStructures(const CGedPath &path, CGedMarkerSet &set) const
{
    walkChangeDate(changeDate, document, path, set);
    WalkStructureStep(notes, InitNoteStructureTags(), "Note", document, path, set);
    walkOptionalLink(submitter, "Submitter Link", path, set);
}

// ---- The whole file ----------------------------------------------------------

CGedMarkerSet::CTally TallyAttachments(const CGedRec &record)
{
    // The loader's tally tells which kinds are there, not how many.
    const int loaded = record.document ? record.document->LoadedAttachmentKinds(&record) : -1;
    if (loaded >= 0) {
        CGedMarkerSet::CTally met;
        met.citations = (loaded & CGedMarkerSet::CitationKind) != 0 ? 1 : 0;
        met.multimedia = (loaded & CGedMarkerSet::MultimediaKind) != 0 ? 1 : 0;
        met.notes = (loaded & CGedMarkerSet::NoteKind) != 0 ? 1 : 0;
        return met;
    }
    CGedMarkerSet counted;
    counted.pathless = true;
    counted.tallyOnly = true;
    record.WalkStructures(CGedPath(), counted);
    return counted.met;
}

namespace {
// An individual's sort name and its folded key, taken once for a sort:
// different keys order as the folded comparison of the names does, so most
// comparisons need no folding.
struct CPersonKey
{
    static CPersonKey Of(const CGedIndiRec *person)
    {
        if (!person)
            return {};
        const QString &name = person->SortName();
        return CPersonKey{true, name, CmnFoldedKey(name)};
    }
    // CGedIndiRec::LessThan of the two individuals.
    bool Less(const CPersonKey &other) const
    {
        const int byKey = QString::compare(sortKey, other.sortKey, Qt::CaseSensitive);
        if (byKey != 0)
            return byKey < 0;
        return CmnCompareFolded(sortName, other.sortName) < 0;
    }

    bool present = false;
    QString sortName;
    QString sortKey;
};
} // namespace

void CGedDocument::WalkAllRecords(CGedMarkerSet &set)
{
    GED_ASSERT_OWNER_THREAD(this);
    if (m_header) {
        const QString title = m_header->Title(1);
        CGedPath path;
        AppendPathElement(path, title, title,
                          HtmlPageLink(QStringLiteral("GEDCOMHEADER"), CmnHtmlEscape(m_header->Title(0))));
        m_header->WalkStructures(path, set);
    }
    // A record's label (its title with life span, and its link) costs more
    // than walking it: a record is walked with labels only when a walk
    // without them has met something of the kinds asked. Links to other
    // records are not tallied, so a cross-reference walk takes every record.
    const bool tallied = !set.collectCrossReferences;
    CGedMarkerSet tally;
    tally.pathless = true;
    tally.tallyOnly = true;
    tally.kinds = set.kinds;
    tally.enabled = set.enabled;
    const auto holdsAny = [this, &tally](int position) {
        const int loaded = LoadedAttachmentKinds(position);
        if (loaded >= 0)
            return tally.enabled && (quint32(loaded) & tally.kinds) != 0;
        const CGedRec *record = m_records.at(position);
        tally.met = CGedMarkerSet::CTally();
        record->WalkStructures(CGedPath(), tally);
        return tally.met.citations > 0 || tally.met.multimedia > 0 || tally.met.notes > 0;
    };
    QVector<bool> walked;
    bool anyWalked = !tallied;
    if (tallied) {
        walked.reserve(m_records.size());
        for (int i = 0; i < m_records.size(); ++i) {
            walked.append(holdsAny(i));
            anyWalked = anyWalked || walked.constLast();
        }
    }
    // Nothing to add: the order of the records does not matter.
    if (!anyWalked)
        return;

    // The order of LessByRecordKind, its kind keys and the individuals'
    // sort names taken once per record rather than twice per comparison: a
    // large file's walk would spend much of its time on them. Every record
    // is sorted, walked or not: the families' order is no strict weak
    // order, so the walked ones alone could come out in another order.
    struct CSortItem
    {
        CGedRec *record;
        bool walked;
        QString tag;
        QString kindKey;
        // Individuals: what CGedIndiRec::LessThan compares, and its
        // folded key, so most comparisons need no folding. Families: the
        // same of each partner, which CGedFamRec::LessThan compares.
        CPersonKey person;
        CPersonKey husband;
        CPersonKey wife;
    };
    QVector<CSortItem> items;
    items.reserve(m_records.size());
    for (int i = 0; i < m_records.size(); ++i) {
        CGedRec *record = m_records.at(i);
        const QString tag = record->node ? record->node->Tag() : QString();
        const int type = record->Type();
        const QString kindKey = type == GedRecType::Indi  ? QStringLiteral("0")
                                : type == GedRecType::Fam ? QStringLiteral("1")
                                                          : QLatin1Char('2') + tag;
        CSortItem item{record, !tallied || walked.at(i), tag, kindKey, {}, {}, {}};
        if (type == GedRecType::Indi) {
            item.person = CPersonKey::Of(static_cast<CGedIndiRec *>(record));
        } else if (type == GedRecType::Fam) {
            const auto *family = static_cast<const CGedFamRec *>(record);
            item.husband = CPersonKey::Of(family->Husband());
            item.wife = CPersonKey::Of(family->Wife());
        }
        items.append(std::move(item));
    }
    std::stable_sort(items.begin(), items.end(), [](const CSortItem &a, const CSortItem &b) {
        if (a.tag == b.tag) {
            const int typeA = a.record->Type();
            const int typeB = b.record->Type();
            if (typeA == GedRecType::Indi && typeB == GedRecType::Indi)
                return a.person.Less(b.person);
            if (typeA == GedRecType::Fam && typeB == GedRecType::Fam) {
                // As CGedFamRec::LessThan: husbands, else wives, else
                // whichever partners both have.
                if (a.husband.present && b.husband.present)
                    return a.husband.Less(b.husband);
                if (a.wife.present && b.wife.present)
                    return a.wife.Less(b.wife);
                if (a.husband.present && b.wife.present)
                    return a.husband.Less(b.wife);
                if (a.wife.present && b.husband.present)
                    return a.wife.Less(b.husband);
                return false;
            }
            return a.record->LessThan(b.record);
        }
        return QString::compare(a.kindKey, b.kindKey, Qt::CaseInsensitive) < 0;
    });
    // Within a record too, labels only where something is added.
    const bool pruning = set.pruning;
    set.pruning = tallied;
    for (const CSortItem &item : qAsConst(items)) {
        if (!item.walked)
            continue;
        const CGedRec *record = item.record;
        const QString title = record->Title(1);
        CGedPath path;
        AppendPathElement(path, title, title,
                          record->RenderReference(0, 0x40, QString(), QString(), CmnHtmlAttributes(),
                                                  CmnHtmlAttributes()));
        record->WalkStructures(path, set);
    }
    set.pruning = pruning;
}

void CGedDocument::WalkAllRecordsForCounts(CGedMarkerSet &set)
{
    // Which entries share a group, and which repeat one at the same place,
    // depends on the path labels alone, never on the order met.
    //
    // First without any labels: an entry with a key joins its key's group
    // wherever it was met, and the walk meets each structure once. Only an
    // entry without key (its group decided by where it hangs) or a
    // structure met twice needs the labels, and then the walk is made again
    // with them.
    // A record the loader found holding none of the kinds asked adds
    // nothing to either walk.
    const auto holdsNone = [this, &set](int position) {
        const int loaded = LoadedAttachmentKinds(position);
        return loaded >= 0 && !set.collectCrossReferences && (quint32(loaded) & set.kinds) == 0;
    };
    set.pathless = true;
    if (m_header)
        m_header->WalkStructures(CGedPath(), set);
    for (int i = 0; i < m_records.size(); ++i) {
        if (!holdsNone(i))
            m_records.at(i)->WalkStructures(CGedPath(), set);
    }
    set.pathless = false;
    bool placesNeeded = false;
    for (const CGedReferenceList *list : {&set.citations, &set.multimedia, &set.notes})
        placesNeeded = placesNeeded || !list->groupsMetAgain.isEmpty() || list->groupByKey.size() != list->groups.size();
    if (!placesNeeded)
        return;

    set.citations.Clear();
    set.multimedia.Clear();
    set.notes.Clear();
    const auto walk = [&](const CGedRec *record) {
        const QString title = record->Title(1);
        CGedPath path;
        AppendPathElement(path, title, title);
        record->WalkStructures(path, set);
    };
    if (m_header)
        walk(m_header);
    for (int i = 0; i < m_records.size(); ++i) {
        if (!holdsNone(i))
            walk(m_records.at(i));
    }
}

const CGedReferenceList &CGedDocument::CrossReferences()
{
    GED_ASSERT_OWNER_THREAD(this);
    if (!m_derived.referenceList) {
        CGedMarkerSet set;
        set.collectCrossReferences = true;
        set.enabled = false;
        WalkAllRecords(set);
        m_derived.referenceList = std::make_unique<CGedReferenceList>(std::move(set.crossReferences));
    }
    return *m_derived.referenceList;
}
