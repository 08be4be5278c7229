#include "gedcom/gedlineparser.h"

#include "gedcom/gednode.h"
#include "gedcom/gedreadsplit.h"

#include <algorithm>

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

void CGedLineParser::Start(CGedNode *root)
{
    Flush();
    m_root = root;
    m_currentLevel = -1;
    std::fill(std::begin(m_lastNodeAtLevel), std::end(m_lastNodeAtLevel), nullptr);
    m_continued = nullptr;
    m_skippedLevel = -1;
    m_skippedLines = 0;
    m_firstSkippedLine = 0;
    m_lastLineNumber = 0;
    m_tagTable.Clear();
    m_valuePool.Clear();
}

void CGedLineParser::Flush() const
{
    for (int level = m_currentLevel; level >= 0; --level) {
        std::vector<CGedNode *> &pending = m_pendingChildren[level];
        if (pending.empty())
            continue;
        m_lastNodeAtLevel[level]->AddChildren(pending.data(), int(pending.size()));
        pending.clear();
    }
}

void CGedLineParser::Finish()
{
    Flush();
    m_tagTable.Clear();
    m_valuePool.Clear();
}

QString CGedLineParser::ValueText(QStringView value)
{
    if (value.size() > kPooledValueLength)
        return unescapeValue(value);
    for (int i = 0; i + 1 < int(value.size()); ++i)
        if (value[i] == QLatin1Char('@') && value[i + 1] == QLatin1Char('@'))
            return m_valuePool.Intern(QStringView(unescapeValue(value)));
    return m_valuePool.Intern(value);
}

namespace {
// What the grammar makes of a line.
enum class LineKind {
    Stray,     // no level at all: stray text that continues nothing
    Malformed, // a level, then something the grammar does not accept
    Accepted,
};

struct CLineFields
{
    int level = 0;
    QStringView xref;
    QStringView tag;
    QStringView value;
};

LineKind readLine(QStringView line, CLineFields &fields)
{
    const QChar *s = line.data();
    const int n = int(line.size());
    int i = 0;
    while (i < n && s[i].isSpace())
        ++i;
    if (i >= n || !s[i].isDigit())
        return LineKind::Stray;

    int level = s[i++].digitValue();
    if (i < n && s[i].isDigit())
        level = level * 10 + s[i++].digitValue();
    fields.level = level;

    // Some programs indent their lines, or line their tags up in columns
    // with more blanks or a tab: a run of white space is one delimiter.
    if (i >= n || !s[i].isSpace())
        return LineKind::Malformed;
    while (i < n && s[i].isSpace())
        ++i;
    if (i >= n)
        return LineKind::Malformed;

    if (s[i] == QLatin1Char('@')) {
        int close = i + 1;
        while (close < n && s[close] != QLatin1Char('@'))
            ++close;
        if (close >= n)
            return LineKind::Malformed;
        fields.xref = line.mid(i + 1, close - i - 1);
        i = close + 1;
        if (i >= n || !s[i].isSpace())
            return LineKind::Malformed;
        while (i < n && s[i].isSpace())
            ++i;
        if (i >= n)
            return LineKind::Malformed;
    }

    const int tagStart = i;
    while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_')))
        ++i;
    if (i == tagStart)
        return LineKind::Malformed;
    fields.tag = line.mid(tagStart, i - tagStart);
    if (i < n && s[i].isSpace())
        fields.value = line.mid(i + 1);
    return LineKind::Accepted;
}

// A line of white space, or the end-of-file mark (Ctrl-Z) DOS programs wrote.
bool isBlankLine(QStringView line)
{
    for (const QChar c : line)
        if (!c.isSpace() && c != QChar(0x1A))
            return false;
    return true;
}
} // namespace

bool GedIsTopLevelLine(QStringView line)
{
    CLineFields fields;
    return readLine(line, fields) == LineKind::Accepted && fields.level == 0;
}

void CGedLineParser::CountSkipped(int lineNumber)
{
    if (m_skippedLines++ == 0)
        m_firstSkippedLine = lineNumber;
}

void CGedLineParser::ParseLine(QStringView line, int lineNumber)
{
    m_lastLineNumber = lineNumber;
    CLineFields fields;
    const LineKind kind = readLine(line, fields);
    if (kind == LineKind::Stray) {
        // Not a GEDCOM line at all (stray text); it continues nothing. Blanks
        // and the end-of-file mark of old DOS files are no lost data.
        if (!isBlankLine(line))
            CountSkipped(lineNumber);
        return;
    }
    const int level = fields.level;
    // Lines below a skipped line belong to it and go with it, its own
    // continuation lines among them. A continuation line at the skipped
    // line's level or above is no part of it and continues the node created
    // last, as any continuation line does.
    if (m_skippedLevel >= 0 && level > m_skippedLevel)
        return CountSkipped(lineNumber);
    m_skippedLevel = -1;

    const auto skip = [this, level, lineNumber] {
        m_skippedLevel = level;
        CountSkipped(lineNumber);
    };
    if (kind == LineKind::Malformed)
        return skip();
    const QStringView xref = fields.xref;
    const QStringView tag = fields.tag;
    const QStringView value = fields.value;

    bool join = false;
    if (level >= 1 && isContinuationTag(tag, &join)) {
        if (m_continued)
            m_continued->AddValue(ValueText(value), join);
        else
            CountSkipped(lineNumber);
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
    quint16 tagNumber = 0;
    const QString tagText = m_tagTable.Intern(tag, &tagNumber);
    auto *node = new CGedNode(tagText, tagNumber, xref.toString(), ValueText(value));
    if (level == 0)
        m_root->AddChild(node);
    else
        m_pendingChildren[level - 1].push_back(node);
    m_lastNodeAtLevel[level] = node;
    m_currentLevel = level;
    m_continued = node;
}
