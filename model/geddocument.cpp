#include "model/geddocument.h"

#include "gedcom/gedansel.h"
#include "gedcom/gednode.h"
#include "model/gedgallery.h"
#include "model/gedheadrec.h"
#include "model/gedindex.h"
#include "pages/gedreferencelist.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Longer values are nearly always unique text (notes), not worth a look-up.
const int kPooledValueLength = 64;

// The continuation tags as read, case and all: "cont" is a node of its own.
inline bool isContinuationTag(QStringView tag, bool *join)
{
    if (tag.size() != 4 || tag[0] != QLatin1Char('C') || tag[1] != QLatin1Char('O') || tag[2] != QLatin1Char('N'))
        return false;
    *join = tag[3] == QLatin1Char('C');
    return *join || tag[3] == QLatin1Char('T');
}

// The value with every "@@" turned into "@", scanning left to right.
QString unescapeValue(QStringView value)
{
    const QChar *data = value.data();
    const int size = int(value.size());
    int first = -1;
    for (int i = 0; i + 1 < size; ++i) {
        if (data[i] == QLatin1Char('@') && data[i + 1] == QLatin1Char('@')) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return value.toString();
    QString result;
    result.reserve(size - 1);
    result.append(data, first);
    for (int i = first; i < size; ++i) {
        result.append(data[i]);
        if (data[i] == QLatin1Char('@') && i + 1 < size && data[i + 1] == QLatin1Char('@'))
            ++i;
    }
    return result;
}
} // namespace

CGedDocument::CGedDocument()
    : captions(new CGedCaptions), gallery(new CGedGallery), m_anselCodec(CmnAnselCodec()),
      m_asciiCodec(CmnAsciiCodec())
{
}

CGedDocument::~CGedDocument()
{
    FlushPendingChildren();
    if (m_ownsTree)
        delete m_rootNode;
    m_rootNode = nullptr;
    delete m_header;
    qDeleteAll(m_records);
    DeleteDerivedData();
    delete captions;
    delete gallery;
}

void CGedDocument::DeleteDerivedData()
{
    for (CGedDateIndex **index : {&birthDateIndex, &allDatesIndex, &deathDateIndex, &marriageDateIndex}) {
        delete *index;
        *index = nullptr;
    }
    for (CGedStringIndex **index : {&nameIndex, &birthPlaceIndex, &marriagePlaceIndex, &allPlacesIndex}) {
        delete *index;
        *index = nullptr;
    }
    delete referenceList;
    referenceList = nullptr;
    for (QList<CGedIndiRec *> *&list : summaryLists) {
        delete list;
        list = nullptr;
    }
}

void CGedDocument::ResetDerivedData()
{
    if (m_header)
        m_header->ResetDerivedData();
    for (CGedRec *record : qAsConst(m_records))
        record->ResetDerivedData();
    DeleteDerivedData();
    for (CCollectionPage *page : {&citationsPage, &multimediaPage, &notesPage}) {
        // The count stays until the page is built again.
        page->built = false;
        page->body.clear();
    }
    delete gallery;
    gallery = new CGedGallery;
}

bool CGedDocument::AddRecord(CGedRec *record)
{
    QString key = record->Xref();
    if (key.isEmpty())
        key = QStringLiteral("?%1").arg(m_records.size());
    if (m_recordTable.contains(key)) {
        delete record;
        ++m_duplicateCount;
        return false;
    }
    m_recordTable.insert(key, record);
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
    const int index = m_records.indexOf(const_cast<CGedRec *>(record));
    return index < 0 ? QString() : m_recordKeys.at(index);
}

QString CGedDocument::Title() const
{
    if (webExport && !webExportOptions.title.isEmpty())
        return webExportOptions.title;
    if (!m_titleOverride.isEmpty())
        return m_titleOverride;
    return m_filePath;
}

QString CGedDocument::NextElementId()
{
    return QStringLiteral("np%1").arg(++elementIdCounter);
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
        return m_folder + normalised;
    if (!foreign && QFileInfo::exists(normalised))
        return normalised;
    // Files that travelled with the GEDCOM file from another machine: look
    // for the file name beside it, then for its trailing folders.
    if (!m_folder.isEmpty()) {
        const QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString tail;
        for (int i = parts.size() - 1; i >= 0; --i) {
            if (i == 0 && foreign && parts.at(0).endsWith(QLatin1Char(':')))
                break; // the drive letter is no folder
            tail = tail.isEmpty() ? parts.at(i) : parts.at(i) + QLatin1Char('/') + tail;
            const QString candidate = m_folder + tail;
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

void CGedDocument::ResetParseState()
{
    FlushPendingChildren(); // the tree owns them, and frees them with it
    if (m_ownsTree)
        delete m_rootNode;
    m_rootNode = new CGedNode;
    m_ownsTree = true;
    m_currentLevel = -1;
    std::fill(std::begin(m_lastNodeAtLevel), std::end(m_lastNodeAtLevel), nullptr);
    m_continued = nullptr;
    m_skippedLevel = -1;
    m_tagTable.Clear();
    m_valuePool.Clear();
}

void CGedDocument::FlushPendingChildren() const
{
    for (int level = m_currentLevel; level >= 0; --level) {
        std::vector<CGedNode *> &pending = m_pendingChildren[level];
        if (pending.empty())
            continue;
        m_lastNodeAtLevel[level]->AddChildren(pending.data(), int(pending.size()));
        pending.clear();
    }
}

void CGedDocument::FinishParsing()
{
    FlushPendingChildren();
    m_tagTable.Clear();
    m_valuePool.Clear();
}

QString CGedDocument::ValueText(QStringView value)
{
    if (value.size() > kPooledValueLength)
        return unescapeValue(value);
    for (int i = 0; i + 1 < int(value.size()); ++i)
        if (value[i] == QLatin1Char('@') && value[i + 1] == QLatin1Char('@'))
            return m_valuePool.Intern(QStringView(unescapeValue(value)));
    return m_valuePool.Intern(value);
}

void CGedDocument::ParseLine(QStringView line)
{
    if (!m_rootNode)
        ResetParseState();

    const QChar *s = line.data();
    const int n = int(line.size());
    int i = 0;
    while (i < n && s[i].isSpace())
        ++i;
    if (i >= n || !s[i].isDigit())
        return; // not a GEDCOM line at all (stray text); it continues nothing

    int level = s[i++].digitValue();
    if (i < n && s[i].isDigit())
        level = level * 10 + s[i++].digitValue();
    // Lines below a skipped line belong to it and go with it.
    if (m_skippedLevel >= 0 && level > m_skippedLevel)
        return;
    m_skippedLevel = -1;

    // From here on a skipped line takes its continuation lines and the lines
    // below it along, rather than leaving them to whatever node came before.
    const auto skip = [this, level] {
        m_continued = nullptr;
        m_skippedLevel = level;
    };
    if (i >= n || !s[i].isSpace())
        return skip();
    if (++i >= n)
        return skip();

    QStringView xref;
    if (s[i] == QLatin1Char('@')) {
        int close = i + 1;
        while (close < n && s[close] != QLatin1Char('@'))
            ++close;
        if (close >= n)
            return skip();
        xref = line.mid(i + 1, close - i - 1);
        i = close + 1;
        if (i >= n || !s[i].isSpace())
            return skip();
        if (++i >= n)
            return skip();
    }

    const int tagStart = i;
    while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_')))
        ++i;
    if (i == tagStart)
        return skip();
    const QStringView tag = line.mid(tagStart, i - tagStart);
    const QStringView value = (i < n && s[i].isSpace()) ? line.mid(i + 1) : QStringView();

    bool join = false;
    if (level >= 1 && isContinuationTag(tag, &join)) {
        if (m_continued)
            m_continued->AddValue(ValueText(value), join);
        return;
    }
    if (level > m_currentLevel + 1)
        return skip();

    // The lines at this level and deeper are complete.
    for (int open = m_currentLevel; open >= level; --open) {
        std::vector<CGedNode *> &pending = m_pendingChildren[open];
        if (!pending.empty()) {
            m_lastNodeAtLevel[open]->AddChildren(pending.data(), int(pending.size()));
            pending.clear();
        }
    }
    auto *node = new CGedNode(m_tagTable.Intern(tag), xref.toString(), ValueText(value));
    if (level == 0)
        m_rootNode->AddChild(node);
    else
        m_pendingChildren[level - 1].push_back(node);
    m_lastNodeAtLevel[level] = node;
    m_currentLevel = level;
    m_continued = node;
}
