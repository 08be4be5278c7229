/*
 * Reads text out of GEDCOM nodes and shares a record's child nodes among the fields that want
 * them. The take and claim functions work on a caller's list of node pointers and remove what they
 * match, so a node goes to the first call that asks for its tag and the rest stay for later calls.
 * Field constructors parse the node's text and keep the node pointer beside the result without
 * owning it. The tag lists at the end name the tags that one such call gathers.
 */
#include "gedcom/gedvalues.h"

#include "gedcom/gednode.h"
#include "gedcom/gedtags.h"

CGedXref &CGedXref::Parse(const QString &value, int newMask)
{
    // Cleared first, so an object used again doesn't keep its former link when the new value is
    // not one.
    id.clear();
    mask = 0;
    const QString text = value.trimmed();
    // A lone "@" both starts and ends with the sign, and "@@" has no id between; the size test
    // turns both away. " @I1@ " trims to 4 characters, and mid(1, 2) gives "I1".
    if (text.size() > 2 && text.startsWith(QLatin1Char('@')) && text.endsWith(QLatin1Char('@'))) {
        id = text.mid(1, text.size() - 2);
        mask = newMask;
    }
    return *this;
}

QString GedNodeTag(const CGedNode *node)
{
    return node->Tag();
}

QString GedNodeValue(const CGedNode *node)
{
    return node->Value();
}

QString GedFirstValueLine(const CGedNode *node)
{
    return node->ValueLineCount() > 0 ? node->ValueLine(0) : QString();
}

QStringList GedNodeLines(const CGedNode *node)
{
    return node->ValueLines();
}

QList<CGedNode *> GedNodeChildren(const CGedNode *node)
{
    return node->Children();
}

CGedNode *GedNodeChild(const CGedNode *node, const QString &tag)
{
    return node->FindChild(tag);
}

QStringList GedTidyLines(const QStringList &lines)
{
    QStringList tidied;
    tidied.reserve(lines.size());
    for (const QString &line : lines) {
        // Trimming comes before the end lines are dropped, since a line of blanks only counts as
        // empty afterwards. {" ", "a ", "", "b"} becomes {"a", "", "b"}: inner empty lines and
        // leading blanks stay.
        int end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        tidied.append(line.left(end));
    }
    while (!tidied.isEmpty() && tidied.first().isEmpty())
        tidied.removeFirst();
    while (!tidied.isEmpty() && tidied.last().isEmpty())
        tidied.removeLast();
    return tidied;
}

QStringList GedNodeTidiedLines(const CGedNode *node)
{
    return GedTidyLines(GedNodeLines(node));
}

CGedNode *GedTakeFirst(QList<CGedNode *> &nodes, const QString &tag)
{
    for (int i = 0; i < nodes.size(); ++i) {
        if (GedSameTag(nodes.at(i)->Tag(), tag)) {
            if (nodes.size() == 1) {
                // Frees the list rather than keep an empty copy of it.
                CGedNode *node = nodes.first();
                nodes.clear();
                return node;
            }
            return nodes.takeAt(i);
        }
    }
    return nullptr;
}

namespace {
// Moves the nodes that match out of nodes, keeping the order of both. Most
// calls match nothing (a record has no LDS ordinances, an event no media),
// so nothing is allocated or copied until the first match.
template <class Match>
QList<CGedNode *> takeMatching(QList<CGedNode *> &nodes, Match matches)
{
    const int count = nodes.size();
    int first = 0;
    while (first < count && !matches(nodes.at(first)))
        ++first;
    if (first == count)
        return QList<CGedNode *>();
    // Compacts in place: kept never passes i, so no unread node is overwritten. Taking NOTE from
    // NOTE, SOUR, NOTE, OBJE moves SOUR and OBJE to places 0 and 1, and the tail from 2 is erased.
    // The node at first is tested a second time here, so matches must answer the same again.
    QList<CGedNode *> taken;
    int kept = first;
    for (int i = first; i < count; ++i) {
        CGedNode *node = nodes.at(i);
        if (matches(node))
            taken.append(node);
        else
            nodes[kept++] = node;
    }
    if (kept == 0)
        nodes.clear(); // frees the list rather than keep an empty copy of it
    else
        nodes.erase(nodes.begin() + kept, nodes.end());
    return taken;
}
} // namespace

QList<CGedNode *> GedTakeAll(QList<CGedNode *> &nodes, const QString &tag)
{
    return takeMatching(nodes, [&tag](const CGedNode *node) { return GedSameTag(node->Tag(), tag); });
}

QList<CGedNode *> GedTakeAllIn(QList<CGedNode *> &nodes, const QStringList &tags)
{
    // A single tag needs no inner loop. An empty tag list falls through and matches nothing.
    if (tags.size() == 1)
        return GedTakeAll(nodes, tags.first());
    return takeMatching(nodes, [&tags](const CGedNode *node) {
        const QString &tag = node->Tag();
        for (const QString &wanted : tags)
            if (GedSameTag(tag, wanted))
                return true;
        return false;
    });
}

// "a;b" gives "a\;b;", while the fields "a" and "b" give "a;b;". Empty text still yields ";", so
// an absent part keeps its place in a composite signature.
QString GedSignatureField(const QString &text)
{
    QString field;
    field.reserve(text.size() + 1);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';'))
            field += QLatin1Char('\\');
        field += c;
    }
    field += QLatin1Char(';');
    return field;
}

QString GedSignatureLines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

CGedValue::CGedValue(CGedNode *theNode) : value(GedNodeValue(theNode)), node(theNode) {}

CGedLinesValue::CGedLinesValue(CGedNode *theNode) : value(GedNodeTidiedLines(theNode)), node(theNode) {}

// The node is kept even when its value is no cross-reference; value.IsEmpty() then tells the
// inline form from a link.
CGedRecordLink::CGedRecordLink(CGedNode *theNode, int mask) : node(theNode)
{
    value.Parse(GedFirstValueLine(theNode), mask);
}

CGedDateField::CGedDateField(CGedNode *theNode) : value(GedNodeValue(theNode)), node(theNode) {}

CGedExactDateField::CGedExactDateField(CGedNode *theNode) : value(GedNodeValue(theNode)), node(theNode) {}

CGedAgeField::CGedAgeField(CGedNode *theNode) : value(GedNodeValue(theNode)), node(theNode) {}

CGedTimeField::CGedTimeField(CGedNode *theNode) : value(GedNodeValue(theNode)), node(theNode) {}

// With no match the field keeps what it held. On a match the former holder is freed, and further
// nodes with the tag remain in the list.
CGedNode *GedClaimLink(TGedOwnedPtr<CGedRecordLink> &field, QList<CGedNode *> &nodes, const QString &tag, int mask)
{
    CGedNode *node = GedTakeFirst(nodes, tag);
    if (node)
        field.reset(new CGedRecordLink(node, mask));
    return node;
}

namespace {

// Through a tag table, so that the list shares the tag constants' storage
// and matches are mostly decided by comparing pointers.
QStringList SplitTags(const char *list)
{
    CGedTagTable table;
    QStringList tags;
    // Nothing is trimmed, so the lists below must have no spaces around their commas.
    for (const QString &tag : QString::fromLatin1(list).split(QLatin1Char(',')))
        tags.append(table.Intern(QStringView(tag)));
    return tags;
}

} // namespace

// The static lives until the program ends, so callers may hold on to the returned reference.
#define GED_TAG_LIST(accessor, text)                                                                               \
    const QStringList &accessor()                                                                                  \
    {                                                                                                              \
        static const QStringList tags = SplitTags(text);                                                           \
        return tags;                                                                                               \
    }

// Some tags stand in several lists: RESI is both a family event and an individual attribute, so
// the list passed decides how a node is read. Where a list spans two literals, the first must end
// in a comma, or WILL and GRAD would join into one tag.
GED_TAG_LIST(InitAssociationTags, "ASSO")
GED_TAG_LIST(InitChildFamilyLinkTags, "FAMC")
GED_TAG_LIST(InitFamilyEventTags, "ANUL,CENS,DIV,DIVF,ENGA,MARB,MARC,MARR,MARL,MARS,RESI,EVEN")
GED_TAG_LIST(InitIndiAttributeTags, "CAST,DSCR,EDUC,IDNO,NATI,NCHI,NMR,OCCU,PROP,RELI,RESI,SSN,TITL,FACT")
GED_TAG_LIST(InitIndiEventTags,
             "BIRT,CHR,DEAT,BURI,CREM,ADOP,BAPM,BARM,BASM,BLES,CHRA,CONF,FCOM,ORDN,NATU,EMIG,IMMI,CENS,PROB,WILL,"
             "GRAD,RETI,EVEN")
GED_TAG_LIST(InitLdsOrdinanceTags, "BAPL,CONL,ENDL,SLGC")
GED_TAG_LIST(InitLdsSealingTags, "SLGS")
GED_TAG_LIST(InitDummyTags, "DUMMY")
GED_TAG_LIST(InitMultimediaLinkTags, "OBJE")
GED_TAG_LIST(InitNoteStructureTags, "NOTE")
GED_TAG_LIST(InitPersonalNameTags, "NAME")
GED_TAG_LIST(InitSourceCitationTags, "SOUR")
GED_TAG_LIST(InitSourceDataEventTags, "EVEN")
GED_TAG_LIST(InitRepositoryCitationTags, "REPO")
GED_TAG_LIST(InitSpouseFamilyLinkTags, "FAMS")
GED_TAG_LIST(InitUserReferenceTags, "REFN")

#undef GED_TAG_LIST
