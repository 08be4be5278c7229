/*
 * Builds structure paths and gathers the items met along them into groups that share a key. The
 * typed add methods pass through Add, which files each entry under a group; FindByKey leads from a
 * key to that group, and AttachedToLabels turns the group's entries into counted places. Entries,
 * groups and the key map refer to one another by index, so positions must stay stable while items
 * are added.
 */
#include "model/gedreferencelist.h"

#include "foundation/cmnhtml.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"

#include <algorithm>

namespace {

// The defaults cascade: label "Birth" with no text and no HTML gives text "Birth" and, from that,
// the escaped HTML. HTML passed in is stored as it is, so the caller must have escaped it.
CGedPathElement makeElement(const QString &label, const QString &text, const QString &html)
{
    CGedPathElement element;
    element.label = label;
    element.text = text.isEmpty() ? label : text;
    element.html = html.isEmpty() ? CmnHtmlEscapeMultiline(element.text) : html;
    return element;
}

// The number of path elements that count, the last left out when asked.
int usedLength(const CGedPath &path, bool omitLast)
{
    // An empty path with omitLast gives 0, not -1.
    return omitLast ? std::max(0, int(path.size()) - 1) : int(path.size());
}

// Labels joined with "," and no blank.
QString joinedLabels(const CGedPath &path, bool omitLast)
{
    QString key;
    const int n = usedLength(path, omitLast);
    for (int i = 0; i < n; ++i) {
        if (!key.isEmpty())
            key += QLatin1Char(',');
        key += path.at(i).label;
    }
    return key;
}

} // namespace

CGedPath &AppendPathElement(CGedPath &path, const QString &label, const QString &text, const QString &html)
{
    path.append(makeElement(label, text, html));
    return path;
}

CGedPath &SetLastPathElement(CGedPath &path, const QString &label, const QString &text, const QString &html)
{
    if (!path.isEmpty())
        path.last() = makeElement(label, text, html);
    return path;
}

CGedPath ExtendPath(const CGedPath &path, const QString &label, const QString &text, const QString &html)
{
    // The append changes only this local copy, and returning by value copies the result out before
    // the local goes away.
    CGedPath extended = path;
    return AppendPathElement(extended, label, text, html);
}

CGedPathElement JoinPathElements(const CGedPath &path, bool omitLast)
{
    CGedPathElement joined;
    const int n = usedLength(path, omitLast);
    for (int i = 0; i < n; ++i) {
        const CGedPathElement &element = path.at(i);
        if (!joined.label.isEmpty())
            joined.label += QLatin1Char(',');
        joined.label += element.label;
        if (!joined.text.isEmpty())
            joined.text += QLatin1Char(',');
        joined.text += element.text;
        // The skip comes after label and text were added, so an element without HTML still counts
        // in those two.
        if (element.html.isEmpty())
            continue;
        if (!joined.html.isEmpty())
            joined.html += QLatin1String(", ");
        joined.html += element.html;
    }
    return joined;
}

CGedPath MergeAttachedToLabels(const CGedPath &labels)
{
    // QMap orders QString keys by UTF-16 code units.
    QMap<QString, CGedPathElement> merged;
    // The first element with a label supplies text and HTML, later ones only their count: Birth 2,
    // Death 1, Birth 1 becomes Birth 3, Death 1.
    for (const CGedPathElement &element : labels) {
        auto it = merged.find(element.label);
        if (it == merged.end())
            merged.insert(element.label, element);
        else
            it->count += element.count;
    }
    return merged.values();
}

void CGedReferenceList::Clear()
{
    entries.clear();
    markedCount = 0;
    groupByKey.clear();
    groups.clear();
}

void CGedReferenceList::Add(const CGedPath &path, const void *structure, const QString &key)
{
    // Taken before the append at the end, so it is the position the new entry will have.
    const int index = entries.size();
    int group = -1;
    if (!key.isEmpty())
        group = groupByKey.value(key, -1);
    // Keys K, empty, K give the groups {0, 2} and {1}: the third entry finds K's group, while the
    // empty key opens a group that is never entered in the map.
    if (group < 0) {
        group = groups.size();
        groups.append(QList<int>{index});
        if (!key.isEmpty())
            groupByKey.insert(key, group);
    } else {
        groups[group].append(index);
    }
    CGedReferenceEntry entry;
    entry.path = path;
    entry.structure = structure;
    entry.group = group;
    entries.append(entry);
}

void CGedReferenceList::AddMultimediaLink(const CGedPath &path, const CGedMultimediaLink *link)
{
    Add(path, link, link->Signature());
}

void CGedReferenceList::AddNoteStructure(const CGedPath &path, const CGedNoteStructure *note)
{
    Add(path, note, note->Signature());
}

void CGedReferenceList::AddRecordLink(const CGedPath &path, const CGedXref *xref)
{
    Add(path, xref, xref->id);
}

void CGedReferenceList::AddSourceCitation(const CGedPath &path, const CGedSourceCitation *citation)
{
    Add(path, citation, citation->Signature());
}

const QList<int> *CGedReferenceList::FindByKey(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    const auto it = groupByKey.constFind(key);
    if (it == groupByKey.constEnd())
        return nullptr;
    // Points into groups, so the result must not be kept across a later Add or Clear.
    return &groups.at(it.value());
}

CGedPath CGedReferenceList::AttachedToLabels(const QList<int> &group, bool omitLast) const
{
    struct CSeen
    {
        int entry;
        int count;
    };
    // Ordered by the joined label text, UTF-16 code unit by code unit.
    QMap<QString, CSeen> seen;
    // The indexes must come from this list's own groups, as they are used on entries unchecked.
    // Paths Birth/Note, Death/Note and Birth/Note with omitLast give Birth with count 2 and Death
    // with count 1.
    for (const int index : group) {
        const QString key = joinedLabels(entries.at(index).path, omitLast);
        // With omitLast a path of one element has no label text left and is dropped here.
        if (key.isEmpty())
            continue;
        auto it = seen.find(key);
        if (it == seen.end())
            seen.insert(key, CSeen{index, 1});
        else
            ++it->count;
    }
    CGedPath labels;
    labels.reserve(seen.size());
    for (const CSeen &item : qAsConst(seen)) {
        // Text and HTML come from the first entry met at this place.
        CGedPathElement element = JoinPathElements(entries.at(item.entry).path, omitLast);
        element.count = item.count;
        labels.append(element);
    }
    return labels;
}

void CGedMarkerList::Append(const QString &sortKey, const QString &text, const QString &html)
{
    marks.append(CMark{sortKey, text, html});
    sorted = false;
}
