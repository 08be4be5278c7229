// Reading a GEDCOM file into a document: bytes, low-level encoding, lines,
// node tree, header character set, records, marks.
#include "model/geddocument.h"

#include <utility>

#include "foundation/cmncodecs.h"
#include "gedcom/gedansel.h"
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

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

namespace {
const char *const kUtf8 = "UTF-8";
const char *const kUtf16Be = "UTF-16BE";
const char *const kUtf16Le = "UTF-16LE";

// Decoded text is parsed piece by piece, so a large UTF file never exists
// twice in memory.
const int kDecodeChunk = 1 << 20;

bool startsWith(const QByteArray &bytes, const char *prefix, int length)
{
    return bytes.size() >= length && memcmp(bytes.constData(), prefix, size_t(length)) == 0;
}

// A codec that turns every byte into the character of the same code: an
// 8-bit file read that way is already decoded.
bool isLatin1(const QTextCodec *codec)
{
    return codec->mibEnum() == 4 || codec->mibEnum() == 2001;
}
} // namespace

QTextCodec *CGedDocument::CodecForName(const QString &name) const
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("LOCALE"))
        return QTextCodec::codecForLocale();
    if (upper == QLatin1String("ANSEL"))
        return m_anselCodec;
    if (upper == QLatin1String("ASCII"))
        return m_asciiCodec;
    if (name.isEmpty())
        return nullptr;
    return CmnCodecForName(name.toLatin1());
}

void CGedDocument::SetPathFacts(const QString &path)
{
    m_filePath = path;
    // Relative media paths are taken from the file's own folder, wherever
    // the program was started.
    const QString absolute = QFileInfo(QDir::fromNativeSeparators(path)).absolutePath();
    if (!absolute.isEmpty())
        m_folder = absolute.endsWith(QLatin1Char('/')) ? absolute : absolute + QLatin1Char('/');
}

QString CGedDocument::Load(const QString &path, int /*forcedEncoding*/, QString *warnings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetPathFacts(path);
        return QStringLiteral("Unable to open file, %1").arg(file.errorString());
    }
    // The whole file, however large.
    QByteArray bytes = file.readAll();
    file.close();
    return LoadData(std::move(bytes), path, warnings);
}

QString CGedDocument::LoadData(QByteArray bytes, const QString &path, QString *warnings)
{
    SetPathFacts(path);
    ResetParseState();
    m_duplicateCount = 0;
    if (bytes.size() < 2)
        return QStringLiteral("File appears truncated");
    m_fileSize = bytes.size();
    // Files seen hold about one distinct short value per 100 to 150 bytes;
    // sizing the pool for that up front spares the rebuilds as it fills,
    // and ends at the size it would have grown to anyway.
    m_valuePool.Reserve(bytes.size() / 128);

    const int start = DetectLowLevelEncoding(bytes);
    const QString error = ParseBytes(bytes, start);
    // Everything from here on works on the nodes; for a large file the bytes
    // are a good share of the peak memory.
    bytes = QByteArray();
    FinishParsing();
    if (!error.isEmpty())
        return error;

    m_rootNode->KeepRawValues();
    CGedNode *head = m_rootNode->FindChild(GedTag::HEAD);
    if (!head)
        return QStringLiteral("Missing GEDCOM header");

    QStringList warningList;
    const QString charsetError = SettleCharacterSet(head, warningList);
    if (!charsetError.isEmpty())
        return charsetError;

    m_header = new CGedHeadRec(this, head);
    if (m_header->gedcomVersion)
        m_versionText = QStringLiteral("GEDCOM version %1.").arg(m_header->gedcomVersion->value);
    else
        m_versionText = QStringLiteral("GEDCOM version not given in file header.");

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

int CGedDocument::DetectLowLevelEncoding(const QByteArray &bytes)
{
    m_lowLevelEncoding.clear();
    m_byteOrderMarkSeen = false;
    if (startsWith(bytes, "\x30\x20", 2)) {
        m_encodingMessage = QStringLiteral("File appears to be 8 bit without any Byte Order Mark.");
        return 0;
    }
    if (startsWith(bytes, "\x00\x30", 2)) {
        m_lowLevelEncoding = QLatin1String(kUtf16Be);
        m_encodingMessage = QStringLiteral("File appears to be 16 bit (big endian) without any Byte Order Mark; "
                                           "assuming low level encoded as UTF-16.");
        return 0;
    }
    if (startsWith(bytes, "\xFE\xFF", 2)) {
        m_lowLevelEncoding = QLatin1String(kUtf16Be);
        m_byteOrderMarkSeen = true;
        m_encodingMessage =
            QStringLiteral("16 bit (big endian) Byte Order Mark found, using UTF-16 low level encoding.");
        return 2;
    }
    if (startsWith(bytes, "\x30\x00", 2)) {
        m_lowLevelEncoding = QLatin1String(kUtf16Le);
        m_encodingMessage = QStringLiteral("File appears to be 16 bit (little endian) without any Byte Order "
                                           "Mark; assuming low level encoded as UTF-16.");
        return 0;
    }
    if (startsWith(bytes, "\xFF\xFE", 2)) {
        m_lowLevelEncoding = QLatin1String(kUtf16Le);
        m_byteOrderMarkSeen = true;
        m_encodingMessage =
            QStringLiteral("16 bit (little endian) Byte Order Mark found, using UTF-16 low level encoding.");
        return 2;
    }
    if (startsWith(bytes, "\xEF\xBB\xBF", 3)) {
        m_lowLevelEncoding = QLatin1String(kUtf8);
        m_byteOrderMarkSeen = true;
        m_encodingMessage = QStringLiteral("8 bit Byte Order Mark found, using UTF-8 low level encoding.");
        return 3;
    }
    return 0;
}

template <class Char, class LineFn>
int CGedDocument::ParseText(const Char *text, int size, bool atEnd, LineFn parseLine)
{
    int lineStart = 0;
    for (int i = 0; i < size; ++i) {
        const auto c = text[i];
        if (c != Char('\n') && c != Char('\r'))
            continue;
        if (i + 1 == size && !atEnd)
            break; // what follows decides a CR LF pair; wait for it
        if (m_lineEnding.isEmpty() && i + 1 < size) {
            if (c == Char('\n'))
                m_lineEnding = QStringLiteral("LF");
            else if (text[i + 1] == Char('\n'))
                m_lineEnding = QStringLiteral("CRLF");
            else
                m_lineEnding = QStringLiteral("CR");
        }
        if (i > lineStart)
            parseLine(text + lineStart, i - lineStart);
        lineStart = i + 1;
    }
    if (!atEnd)
        return lineStart;
    if (size > lineStart)
        parseLine(text + lineStart, size - lineStart);
    return size;
}

QString CGedDocument::ParseBytes(const QByteArray &bytes, int start)
{
    const char *data = bytes.constData() + start;
    const int size = bytes.size() - start;

    if (m_lowLevelEncoding.isEmpty()) {
        // 8-bit: each byte becomes the character of the same code, the real
        // character set being settled once the header has been read.
        QString line;
        ParseText(data, size, true, [this, &line](const char *text, int length) {
            line.resize(length);
            ushort *out = reinterpret_cast<ushort *>(line.data());
            for (int i = 0; i < length; ++i)
                out[i] = uchar(text[i]);
            ParseLine(QStringView(line));
        });
        return QString();
    }

    QTextCodec *codec = CodecForName(m_lowLevelEncoding);
    if (!codec)
        return QStringLiteral("Unable to convert character set %1").arg(m_lowLevelEncoding);
    const auto parseView = [this](const QChar *text, int length) { ParseLine(QStringView(text, length)); };
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString pending;
    for (int offset = 0; offset < size; offset += kDecodeChunk) {
        const int length = qMin(kDecodeChunk, size - offset);
        pending += codec->toUnicode(data + offset, length, &state);
        const bool atEnd = offset + length >= size;
        const int used = ParseText(pending.constData(), pending.size(), atEnd, parseView);
        pending.remove(0, used);
    }
    return QString();
}

QString CGedDocument::SettleCharacterSet(CGedNode *head, QStringList &warnings)
{
    const CGedNode *charNode = head->FindChild(GedTag::CHAR);
    const QString value = charNode ? charNode->Value().toUpper() : QString();
    m_headerCharsetValue = value;

    QString name;
    bool fromTable = true;
    if (value == QLatin1String("ANSEL"))
        name = QStringLiteral("ANSEL");
    else if (value == QLatin1String("MACINTOSH") || value == QLatin1String("APPLE ROMAN")
             || value == QLatin1String("APPLE"))
        name = QStringLiteral("Apple Roman");
    else if (value == QLatin1String("ASCII"))
        name = QStringLiteral("ASCII");
    else if (value == QLatin1String("UTF-8") || value == QLatin1String("UTF8"))
        name = QLatin1String(kUtf8);
    else if (value == QLatin1String("UTF-16BE") || value == QLatin1String("UTF16BE"))
        name = QLatin1String(kUtf16Be);
    else if (value == QLatin1String("UTF-16LE") || value == QLatin1String("UTF16LE"))
        name = QLatin1String(kUtf16Le);
    else if (value == QLatin1String("ANSI") || value == QLatin1String("WINDOWS")
             || value == QLatin1String("IBM WINDOWS"))
        name = QStringLiteral("Windows-1252");
    else if (!value.isEmpty() && value != QLatin1String("UNICODE") && CodecForName(value))
        name = value; // UNICODE names no byte order; the file's own encoding tells
    else
        fromTable = false;

    const QString &lowLevel = m_lowLevelEncoding;
    if (!fromTable) {
        name = lowLevel.isEmpty() ? QStringLiteral("ASCII") : lowLevel;
        if (value.isEmpty()) {
            m_encodingMessage += QStringLiteral(" No character set given in GEDCOM header; %1 assumed.").arg(name);
        } else if (value == QLatin1String("UNICODE")) {
            if (lowLevel.isEmpty())
                return QStringLiteral("Character set given as UNICODE in GEDCOM header yet could not identify "
                                      "the UTF encoding of the file");
            m_encodingMessage += QStringLiteral(" Character set given as UNICODE in GEDCOM header.");
        } else {
            m_encodingMessage += QStringLiteral(" Unknown character set '%1' given in GEDCOM header; %2 assumed.")
                                     .arg(value, name);
        }
    } else {
        // A file that starts "0 " is no UTF-16 file, whatever its header says.
        const bool claimsUtf16 = name.startsWith(QLatin1String("UTF-16"), Qt::CaseInsensitive);
        if ((!lowLevel.isEmpty() && lowLevel != name) || (lowLevel.isEmpty() && claimsUtf16)) {
            warnings.append(QStringLiteral("File was detected as being %1 encoded but this is inconsistent with the "
                                           "character set given in the GEDCOM header (%2).")
                                .arg(lowLevel.isEmpty() ? QStringLiteral("8 bit") : lowLevel, name));
        }
        if (value == name.toUpper())
            m_encodingMessage += QStringLiteral(" Character set given as '%1' in GEDCOM header.").arg(name);
        else
            m_encodingMessage += QStringLiteral(" Character set given as '%1' (%2) in GEDCOM header.").arg(value, name);
        if (lowLevel.isEmpty() && claimsUtf16)
            name = QStringLiteral("ASCII");
    }
    m_headerCharsetName = name;

    // Only an 8-bit file is decoded again, header and records alike with the
    // declared set. A UTF file keeps its own decoding even where the header
    // disagrees: the characters are already right, and decoding their low
    // bytes again would garble every one beyond ASCII.
    if (!lowLevel.isEmpty())
        return QString();
    QTextCodec *codec = CodecForName(name);
    if (codec && !isLatin1(codec))
        m_rootNode->DecodeValues(codec);
    return QString();
}

void CGedDocument::CreateRecords()
{
    const CGedNodeList &lines = m_rootNode->Children();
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
