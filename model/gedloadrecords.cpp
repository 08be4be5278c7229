// Reading a GEDCOM file into a document: the node tree, then the records and
// the marks on the lines they understood.
#include "model/geddocument.h"

#include "gedcom/gedloader.h"
#include "gedcom/gednode.h"
#include "gedcom/gednodevisitor.h"
#include "gedcom/gedtags.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"

#include <QFile>

#include <utility>

QString CGedDocument::Load(const QString &path, int /*forcedEncoding*/, QString *warnings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_facts.SetPath(path);
        return QStringLiteral("Unable to open file, %1").arg(file.errorString());
    }
    // The whole file, however large.
    QByteArray bytes = file.readAll();
    file.close();
    return LoadData(std::move(bytes), path, warnings);
}

QString CGedDocument::LoadData(QByteArray bytes, const QString &path, QString *warnings)
{
    m_facts.SetPath(path);
    ResetParseState();
    m_duplicateCount = 0;

    QStringList warningList;
    const QString error = GedReadTree(std::move(bytes), m_parser, m_rootNode, m_facts, warningList);
    if (!error.isEmpty())
        return error;

    m_header = new CGedHeadRec(this, m_rootNode->FindChild(GedTag::HEAD));
    if (m_header->gedcomVersion)
        m_facts.versionText = QStringLiteral("GEDCOM version %1.").arg(m_header->gedcomVersion->value);
    else
        m_facts.versionText = QStringLiteral("GEDCOM version not given in file header.");

    CreateRecords();
    if (m_duplicateCount != 0)
        warningList.append(QStringLiteral("File contains %1 duplicate records").arg(m_duplicateCount));

    MarkUnderstoodLines();
    m_rootNode->MarkNonStandardTags(false);
    for (CGedNode *trailer : m_rootNode->ChildrenWithTag(GedTag::TRLR))
        trailer->SetUsed(true, true);

    if (warnings)
        *warnings = warningList.join(QLatin1Char(' '));
    return QString();
}

void CGedDocument::ResetParseState()
{
    m_parser.Flush(); // the tree owns the pending children, and frees them with it
    if (m_ownsTree)
        delete m_rootNode;
    m_rootNode = new CGedNode;
    m_ownsTree = true;
    m_parser.Start(m_rootNode);
}

void CGedDocument::ParseLine(QStringView line)
{
    if (!m_parser.Started())
        ResetParseState();
    m_parser.ParseLine(line);
}

void CGedDocument::FinishParsing()
{
    m_parser.Finish();
}

void CGedDocument::CreateRecords()
{
    const CGedNodeList &lines = m_rootNode->Children();
    static const QStringList recordTags{GedTag::FAM,  GedTag::INDI, GedTag::OBJE, GedTag::NOTE,
                                        GedTag::REPO, GedTag::SOUR, GedTag::SUBM, GedTag::SUBN};
    for (CGedNode *line : lines)
        if (line->Xref().startsWith(QLatin1Char('?')) && recordTags.contains(line->Tag()))
            m_idsLikeMadeKeys.insert(line->Xref());
    const auto create = [this, &lines](const QString &tag, auto make) {
        for (CGedNode *line : lines)
            if (line->Tag() == tag)
                AddRecord(make(line));
    };
    // The order decides which record keeps an id that two of them share.
    create(GedTag::FAM, [this](CGedNode *line) { return new CGedFamRec(this, line); });
    create(GedTag::INDI, [this](CGedNode *line) { return new CGedIndiRec(this, line); });
    create(GedTag::OBJE, [this](CGedNode *line) { return new CGedObjeRec(this, line); });
    create(GedTag::NOTE, [this](CGedNode *line) { return new CGedNoteRec(this, line); });
    create(GedTag::REPO, [this](CGedNode *line) { return new CGedRepoRec(this, line); });
    create(GedTag::SOUR, [this](CGedNode *line) { return new CGedSourRec(this, line); });
    create(GedTag::SUBM, [this](CGedNode *line) { return new CGedSubmRec(this, line); });
    create(GedTag::SUBN, [this](CGedNode *line) { return new CGedSubnRec(this, line); });
    m_idsLikeMadeKeys.clear();
}

void CGedDocument::MarkUnderstoodLines()
{
    // Each record hands over the lines it understood, which get the used
    // mark, and the lines it did not, which lose it with their subtrees.
    CGedNodeMarkerVisitor marker;
    if (m_header)
        m_header->AcceptVisitor(&marker);
    for (CGedRec *record : qAsConst(m_records))
        record->AcceptVisitor(&marker);
}
