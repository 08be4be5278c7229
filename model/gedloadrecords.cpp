// Reading a GEDCOM file into a document: the node tree, then the records and
// the marks on the lines they understood.
#include "model/geddocument.h"

#include "foundation/cmnhugeheap.h"
#include "gedcom/gedloader.h"
#include "gedcom/gednode.h"
#include "gedcom/gednodevisitor.h"
#include "gedcom/gedreadsplit.h"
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

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include <utility>

namespace {
CGedRec *makeRecord(CGedDocument *document, int kind, CGedNode *line)
{
    switch (kind) {
    case 0:
        return new CGedFamRec(document, line);
    case 1:
        return new CGedIndiRec(document, line);
    case 2:
        return new CGedObjeRec(document, line);
    case 3:
        return new CGedNoteRec(document, line);
    case 4:
        return new CGedRepoRec(document, line);
    case 5:
        return new CGedSourRec(document, line);
    case 6:
        return new CGedSubmRec(document, line);
    default:
        return new CGedSubnRec(document, line);
    }
}

// Runs work(from, to) over [0, count) in slices of slice, on up to threads
// threads; each takes the next free slice, so a run of heavy records does
// not leave the other threads idle.
template <class Work>
void forSlices(int count, int threads, int slice, Work work)
{
    threads = qMin(threads, (count + slice - 1) / slice);
    std::atomic<int> next{0};
    const auto run = [&]() {
        for (int from = next.fetch_add(slice); from < count; from = next.fetch_add(slice))
            work(from, qMin(count, from + slice));
    };
    if (threads <= 1) {
        run();
        return;
    }
    std::vector<std::thread> workers;
    workers.reserve(size_t(threads - 1));
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(run);
    run();
    for (std::thread &worker : workers)
        worker.join();
}
} // namespace

QString CGedDocument::Load(const QString &path, int /*forcedEncoding*/, QString *warnings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_facts.SetPath(path);
        return QStringLiteral("Unable to open file, %1").arg(file.errorString());
    }
    // The whole file, however large, read into memory that asks for huge
    // pages: a large file is otherwise a page fault for every 4 KB.
    QByteArray bytes;
    const qint64 size = file.size();
    if (size > 0 && size < qint64(std::numeric_limits<int>::max()) - 64) {
        bytes = QByteArray(int(size), Qt::Uninitialized);
        CmnAdviseHugeBlock(bytes.data(), size_t(size));
        qint64 got = 0;
        while (got < size) {
            const qint64 read = file.read(bytes.data() + got, size - got);
            if (read <= 0)
                break;
            got += read;
        }
        bytes.resize(int(got));
    }
    bytes += file.readAll(); // a file that reports no size, or grew
    file.close();
    return LoadData(std::move(bytes), path, warnings);
}

QString CGedDocument::LoadData(QByteArray bytes, const QString &path, QString *warnings)
{
    TakeOwnership();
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
    TallyAttachmentKinds();
    // Each level-0 line and its subtree on its own: the root is no tag.
    const CGedNodeList &lines = m_rootNode->Children();
    forSlices(lines.size(), GedReadThreadsFor(m_facts.fileSize), 256, [&lines](int from, int to) {
        for (int i = from; i < to; ++i)
            lines.at(i)->MarkNonStandardTags(false);
    });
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
    // The order decides which record keeps an id that two of them share.
    static const QStringList recordTags{GedTag::FAM,  GedTag::INDI, GedTag::OBJE, GedTag::NOTE,
                                        GedTag::REPO, GedTag::SOUR, GedTag::SUBM, GedTag::SUBN};
    for (CGedNode *line : lines)
        if (line->Xref().startsWith(QLatin1Char('?')) && recordTags.contains(line->Tag()))
            m_idsLikeMadeKeys.insert(line->Xref());

    struct CPending
    {
        CGedNode *line;
        int kind;
        CGedRec *record;
    };
    // One pass sorts the lines into the order above, file order kept within
    // each tag.
    const int kinds = recordTags.size();
    std::vector<int> kindOf(size_t(lines.size()), -1);
    std::vector<int> firstOfKind(size_t(kinds) + 1, 0);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &tag = lines.at(i)->Tag();
        for (int kind = 0; kind < kinds; ++kind) {
            if (tag == recordTags.at(kind)) {
                kindOf[size_t(i)] = kind;
                ++firstOfKind[size_t(kind) + 1];
                break;
            }
        }
    }
    for (int kind = 0; kind < kinds; ++kind)
        firstOfKind[size_t(kind) + 1] += firstOfKind[size_t(kind)];
    std::vector<CPending> pending(static_cast<size_t>(firstOfKind[size_t(kinds)]));
    for (int i = 0; i < lines.size(); ++i) {
        const int kind = kindOf[size_t(i)];
        if (kind >= 0)
            pending[size_t(firstOfKind[size_t(kind)]++)] = CPending{lines.at(i), kind, nullptr};
    }

    // A record reads only its own lines, so records are made on several
    // threads at once for a large file; they join the table one by one in
    // the order above, which settles duplicates as a single thread would.
    const int threads = GedReadThreadsFor(m_facts.fileSize);
    forSlices(int(pending.size()), threads, 64, [this, &pending](int from, int to) {
        CmnAdviseHugeHeap();
        for (int i = from; i < to; ++i)
            pending[size_t(i)].record = makeRecord(this, pending[size_t(i)].kind, pending[size_t(i)].line);
    });
    m_recordTable.reserve(m_recordTable.size() + int(pending.size()));
    m_records.reserve(m_records.size() + int(pending.size()));
    m_recordKeys.reserve(m_recordKeys.size() + int(pending.size()));
    for (size_t i = 0; i < pending.size(); ++i) {
        if ((i & 4095) == 0)
            CmnAdviseHugeHeap();
        AddRecord(pending[i].record);
    }
    m_idsLikeMadeKeys.clear();
}

void CGedDocument::MarkUnderstoodLines()
{
    // Each record hands over the lines it understood, which get the used
    // mark, and the lines it did not, which lose it with their subtrees.
    // A record marks only lines of its own, so the records of a large file
    // are marked on several threads at once.
    if (m_header) {
        CGedNodeMarkerVisitor marker;
        m_header->AcceptVisitor(&marker);
    }
    forSlices(m_records.size(), GedReadThreadsFor(m_facts.fileSize), 256, [this](int from, int to) {
        CGedNodeMarkerVisitor marker;
        for (int i = from; i < to; ++i)
            m_records.at(i)->AcceptVisitor(&marker);
    });
}

void CGedDocument::TallyAttachmentKinds()
{
    // The walk only reads its record and counts into a set of its own, so
    // the records of a large file are counted on several threads at once;
    // pages that ask which records hold anything then walk none for it.
    // Both answers are kept, without LDS data and with them (the ordinances
    // and sealings walked on their own), so turning LDS data on keeps them.
    const bool ldsOn = m_settings.miscSettings.enableLdsSpecifics;
    m_attachmentKindsKnown = ldsOn ? 2 : 3;
    m_attachmentKinds.assign(size_t(m_records.size()), 0);
    forSlices(m_records.size(), GedReadThreadsFor(m_facts.fileSize), 256, [this, ldsOn](int from, int to) {
        CGedMarkerSet tally;
        tally.pathless = true;
        tally.tallyOnly = true;
        for (int i = from; i < to; ++i) {
            const CGedRec *record = m_records.at(i);
            tally.met = CGedMarkerSet::CTally();
            record->WalkStructures(CGedPath(), tally);
            const quint8 walked = quint8(tally.met.Kinds());
            if (ldsOn) {
                m_attachmentKinds[size_t(i)] = quint8(walked << 4);
                continue;
            }
            const TGedOwnedList<CGedLdsOrdinance> *lds = nullptr;
            if (record->Type() == GedRecType::Indi)
                lds = &static_cast<const CGedIndiRec *>(record)->ldsOrdinances;
            else if (record->Type() == GedRecType::Fam)
                lds = &static_cast<const CGedFamRec *>(record)->sealings;
            if (lds) {
                for (const CGedLdsOrdinance &ordinance : *lds)
                    ordinance.WalkStructures(this, CGedPath(), tally);
            }
            m_attachmentKinds[size_t(i)] = quint8(walked | (tally.met.Kinds() << 4));
        }
    });
}

int CGedDocument::LoadedAttachmentKinds(int position) const
{
    const bool ldsOn = m_settings.miscSettings.enableLdsSpecifics;
    if (m_attachmentKinds.size() != size_t(m_records.size()) || !(m_attachmentKindsKnown & (ldsOn ? 2 : 1))
        || position < 0 || position >= m_records.size())
        return -1;
    return (m_attachmentKinds[size_t(position)] >> (ldsOn ? 4 : 0)) & 0x7;
}

int CGedDocument::LoadedAttachmentKinds(const CGedRec *record) const
{
    const int position = record ? record->tablePosition : -1;
    if (position < 0 || position >= m_records.size() || m_records.at(position) != record)
        return -1;
    return LoadedAttachmentKinds(position);
}
