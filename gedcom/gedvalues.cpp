#include "gedcom/gedvalues.h"

#include "foundation/cmntext.h"
#include "gedcom/gednode.h"

CGedXref &CGedXref::Parse(const QString &value, int newMask)
{
    id.clear();
    mask = 0;
    const QString text = value.trimmed();
    if (text.size() > 2 && text.startsWith(QLatin1Char('@')) && text.endsWith(QLatin1Char('@'))) {
        id = text.mid(1, text.size() - 2);
        mask = quint32(newMask);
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
        if (GedNodeTag(nodes.at(i)) == tag)
            return nodes.takeAt(i);
    }
    return nullptr;
}

QList<CGedNode *> GedTakeAll(QList<CGedNode *> &nodes, const QString &tag)
{
    return GedTakeAllIn(nodes, QStringList(tag));
}

QList<CGedNode *> GedTakeAllIn(QList<CGedNode *> &nodes, const QStringList &tags)
{
    QList<CGedNode *> taken;
    QList<CGedNode *> kept;
    kept.reserve(nodes.size());
    for (CGedNode *node : qAsConst(nodes)) {
        if (tags.contains(GedNodeTag(node)))
            taken.append(node);
        else
            kept.append(node);
    }
    if (!taken.isEmpty())
        nodes = kept;
    return taken;
}

QString GedJoinSignatureLines(const QStringList &lines)
{
    return CmnJoinList(lines, QStringLiteral(","), true);
}

CGedValue::CGedValue(CGedNode *node) : value(GedNodeValue(node)), node(node) {}

CGedLinesValue::CGedLinesValue(CGedNode *node) : value(GedNodeTidiedLines(node)), node(node) {}

CGedRecordLink::CGedRecordLink(CGedNode *node, int mask) : node(node)
{
    value.Parse(GedFirstValueLine(node), mask);
}

CGedDateField::CGedDateField(CGedNode *node) : value(GedNodeValue(node)), node(node) {}

CGedExactDateField::CGedExactDateField(CGedNode *node) : value(GedNodeValue(node)), node(node) {}

CGedAgeField::CGedAgeField(CGedNode *node) : value(GedNodeValue(node)), node(node) {}

CGedTimeField::CGedTimeField(CGedNode *node) : value(GedNodeValue(node)), node(node) {}

CGedNode *GedClaimLink(TGedOwnedPtr<CGedRecordLink> &field, QList<CGedNode *> &nodes, const QString &tag, int mask)
{
    CGedNode *node = GedTakeFirst(nodes, tag);
    if (node)
        field.reset(new CGedRecordLink(node, mask));
    return node;
}

namespace {

QStringList SplitTags(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(','));
}

} // namespace

#define GED_TAG_LIST(accessor, text)                                                                               \
    const QStringList &accessor()                                                                                  \
    {                                                                                                              \
        static const QStringList tags = SplitTags(text);                                                           \
        return tags;                                                                                               \
    }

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
