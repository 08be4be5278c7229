#include "model/gedrec.h"

#include "model/geddocument.h"

CGedRec::CGedRec(CGedDocument *theDocument, CGedNode *theNode, int theType)
    : document(theDocument), node(theNode), type(theType)
{
    recordTabs.SetAllIndeterminate();
    if (theNode)
        unparsed = theNode->Children();
}

CGedRec::CGedRec(const CGedRec &other)
    : recordTabs(other.recordTabs), document(nullptr), node(other.node), type(other.type),
      tablePosition(other.tablePosition), exportMark(other.exportMark), unparsed(other.unparsed)
{
}

CGedRec::~CGedRec() = default;

QString CGedRec::IndexSortText() const
{
    return QString();
}

QString CGedRec::IndexText() const
{
    return QString();
}

bool CGedRec::IsTaggable() const
{
    return false;
}

void CGedRec::SetTagged(bool)
{
}

bool CGedRec::IsTagged() const
{
    return false;
}

void CGedRec::ResetDerivedData()
{
    // Footnote marks and gallery captions are rendered with display
    // settings, so they go too.
    attachmentMarkers.Reset();
    markersBuilt = false;
    gallery = CGedGallery();
    galleryBuilt = false;
}

bool CGedRec::LessThan(const CGedRec *other) const
{
    return tablePosition < other->tablePosition;
}

bool CGedRec::SetRecordTabs(const CRecordTabsSettings &tabs)
{
    if (tabs == recordTabs)
        return false;
    recordTabs = tabs;
    // Which records a summary list holds, and so whether the menu greys
    // it, follows the records' tabs.
    if (document)
        document->ForgetTabDependentLists();
    return true;
}

QList<CGedRecordLink> CGedRec::TakeLinks(CGedNodeList &nodes, const QString &tag, int mask)
{
    QList<CGedRecordLink> links;
    const CGedNodeList taken = GedTakeAll(nodes, tag);
    links.reserve(taken.size());
    for (CGedNode *line : taken)
        links.append(CGedRecordLink(line, mask));
    return links;
}

CGedNode *CGedRec::TakeWithChildren(CGedNodeList &nodes, const QString &tag, CGedNodeList &children)
{
    CGedNode *line = GedTakeFirst(nodes, tag);
    if (line)
        children = line->Children();
    return line;
}

CGedRec *GedResolveXref(const CGedXref &xref, const CGedDocument *document)
{
    if (xref.id.isEmpty() || !document)
        return nullptr;
    CGedRec *record = document->FindRecord(xref.id, int(xref.mask));
    // A record without an id is filed under a made-up key ("?3"); a pointer
    // in the file ("@?3@") names ids only, so it must not reach that record.
    if (record && xref.id.startsWith(QLatin1Char('?')) && (!record->node || record->Xref().isEmpty()))
        return nullptr;
    return record;
}

QStringList CGedRec::PlaceHierarchy(const QString &place) const
{
    const bool hierarchical = !document || document->Settings().miscSettings.hierarchicalPlaceIndexEntries;
    if (!hierarchical)
        return QStringList(place.trimmed());
    QStringList levels;
    for (const QString &part : place.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString level = part.trimmed();
        if (!level.isEmpty())
            levels.append(level);
    }
    QStringList result;
    for (int i = 0; i < levels.size(); ++i)
        result.append(levels.mid(i).join(QLatin1String(", ")));
    return result;
}
