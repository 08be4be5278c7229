#include "model/geddocument.h"

#include "gedcom/gedansel.h"
#include "gedcom/gednode.h"
#include "model/gedgallery.h"
#include "model/gedheadrec.h"
#include "model/gedindex.h"
#include "model/gedreferencelist.h"
#include "settings/report.h"

#include <QDir>
#include <QFileInfo>

CGedDocument::CGedDocument() = default;

CGedDocument::~CGedDocument()
{
    m_parser.Flush(); // the tree owns the pending children, and frees them with it
    if (m_ownsTree)
        delete m_rootNode;
    m_rootNode = nullptr;
    delete m_header;
    qDeleteAll(m_records);
}

CCmnAnselCodec *CGedDocument::AnselCodec() const
{
    return CmnAnselCodec();
}

CCmnAsciiCodec *CGedDocument::AsciiCodec() const
{
    return CmnAsciiCodec();
}

QTextCodec *CGedDocument::CodecForName(const QString &name) const
{
    return GedCodecForName(name);
}

void CGedDocument::SetSettings(CGedDocumentSettings settings)
{
    m_settings = std::move(settings);
    ResetDerivedData();
}

void CGedDocument::SetReports(const QList<CReport> &reports)
{
    ReplaceReportList(&m_settings.reports, reports);
}

void CGedDocument::ResetDerivedData()
{
    GED_ASSERT_OWNER_THREAD(this);
    if (m_header)
        m_header->ResetDerivedData();
    for (CGedRec *record : qAsConst(m_records))
        record->ResetDerivedData();
    m_derived.Reset();
}

bool CGedDocument::AddRecord(CGedRec *record)
{
    QString key = record->Xref();
    if (key.isEmpty()) {
        // A key no record of the file holds as its id, or a record that
        // comes later with that id would be dropped as a duplicate.
        for (int number = m_records.size();; ++number) {
            key = QStringLiteral("?%1").arg(number);
            if (!m_recordTable.contains(key) && !m_idsLikeMadeKeys.contains(key))
                break;
        }
    }
    // One lookup: a file of many records is added one by one.
    CGedRec *&slot = m_recordTable[key];
    if (slot) {
        delete record;
        ++m_duplicateCount;
        return false;
    }
    slot = record;
    m_attachmentKinds.clear();
    record->tablePosition = m_records.size();
    m_records.append(record);
    m_recordKeys.append(key);
    return true;
}

CGedRec *CGedDocument::FindRecord(const QString &id, int mask) const
{
    CGedRec *record = m_recordTable.value(id);
    if (!record || (mask != 0 && !(record->Type() & mask)))
        return nullptr;
    return record;
}

QString CGedDocument::RecordKey(const CGedRec *record) const
{
    // Every reference to a record asks for its key: a search of the table
    // would make a page of many references quadratic in the file.
    const int index = record ? record->tablePosition : -1;
    if (index < 0 || index >= m_records.size() || m_records.at(index) != record)
        return QString();
    return m_recordKeys.at(index);
}

QString CGedDocument::Title() const
{
    if (!m_titleOverride.isEmpty())
        return m_titleOverride;
    return m_facts.filePath;
}

QString CGedPageRequest::NextElementId()
{
    return QStringLiteral("np%1").arg(++elementIdCounter);
}

CGedPageScope::CGedPageScope(CGedDocument *document, CGedPageRequest &request)
    : m_document(document), m_previous(document->m_request)
{
    document->m_request = &request;
}

CGedPageScope::~CGedPageScope()
{
    m_document->m_request = m_previous;
}

namespace {
// A path written on Windows: a drive letter, or a "//server" share.
bool isForeignAbsolute(const QString &path)
{
    if (path.size() >= 3 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':') && path.at(2) == QLatin1Char('/'))
        return true;
    return path.startsWith(QLatin1String("//"));
}
} // namespace

QString CGedDocument::ResolveMediaPath(const QString &path) const
{
    QString normalised = QDir::fromNativeSeparators(path);
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool foreign = isForeignAbsolute(normalised);
    if (!foreign && !QDir::isAbsolutePath(normalised))
        return m_facts.folder + normalised;
    if (!foreign && QFileInfo::exists(normalised))
        return normalised;
    // Files that travelled with the GEDCOM file from another machine: look
    // for the file name beside it, then for its trailing folders.
    if (!m_facts.folder.isEmpty()) {
        const QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString tail;
        for (int i = parts.size() - 1; i >= 0; --i) {
            if (i == 0 && foreign && parts.at(0).endsWith(QLatin1Char(':')))
                break; // the drive letter is no folder
            tail = tail.isEmpty() ? parts.at(i) : parts.at(i) + QLatin1Char('/') + tail;
            const QString candidate = m_facts.folder + tail;
            if (QFileInfo::exists(candidate))
                return candidate;
        }
    }
    return normalised;
}

bool IsImageFile(const QString &form, const QString &path)
{
    QString kind = form;
    if (kind.isEmpty()) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0)
            return false;
        kind = path.mid(dot + 1);
    }
    static const QStringList images = {QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("GIF"),
                                       QStringLiteral("PNG"), QStringLiteral("TIF"), QStringLiteral("TIFF")};
    return images.contains(kind, Qt::CaseInsensitive);
}
