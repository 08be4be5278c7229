#pragma once
// Plain text files as lists of lines, in a named codec, with a chosen line
// ending and an optional byte-order mark.
#include "foundation/cmntext.h"
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

class QTextCodec;
class QTextDecoder;

// How a text file is (to be) encoded.
struct CmnTextFormat
{
    // "LOCALE" = the system locale's codec, "UTF-16" = UTF-16 little-endian,
    // anything else a codec name.
    QString codecName = QStringLiteral("LOCALE");
    // "CR", "LF", anything else CR LF.
    QString lineEndName = QStringLiteral("LOCALE");
    // Writing: put a byte-order mark first when the codec has one.
    // Reading: set when a mark was found.
    bool byteOrderMark = true;
};

// "CR" and "LF" in any case name theirs; every other name ("CRLF",
// "LOCALE", "") is CR LF.
CmnLineEnd CmnLineEndKind(const QString &name);
// The codec a text-file codec name stands for: "LOCALE" the system locale's,
// "UTF-16" little-endian UTF-16; every other name goes through CmnFindCodec,
// so the program's own codecs win. Null when unknown.
QTextCodec *CmnCodecForName(const QString &codecName);

// A file path as read from settings: the stored form and the local one to open.
struct CmnMappedPath
{
    QString storedPath;
    QString localPath;

    // The label, then the path in parentheses (with its mapping when the
    // local path differs) and the note.
    QString DisplayText(const QString &label, const QString &note = QString()) const;
};
CmnMappedPath CmnMapStoredPath(const QString &path);

// The codec (by its mark), mark flag and dominant line ending of file content.
CmnTextFormat CmnDetectTextFormat(const QByteArray &bytes);

// The file's lines; ok tells whether the file could be opened.
QStringList CmnReadTextFileLines(const QString &path, bool *ok = nullptr);
// Writes the lines; returns an error text, empty on success. A file that was
// there before is replaced only when the whole new content was written.
[[nodiscard]] QString CmnWriteTextFileLines(const QString &path, const QStringList &lines,
                                            const CmnTextFormat &format);
[[nodiscard]] QString CmnWriteTextFile(const QString &path, const QStringList &lines, QIODevice::OpenMode mode,
                                       const CmnTextFormat &format);

// One reading pass over an open device, decoded in chunks.
class CmnTextReader
{
public:
    static const int ChunkSize = 10000;

    // Returns an error text, empty on success.
    [[nodiscard]] QString Open(const CmnTextFormat &format, QIODevice *device, QTextCodec *codec = nullptr);
    // Decodes the next chunk of the device into the buffer.
    void Fill();
    QString ReadLine();
    bool AtEnd() const { return position >= buffer.size(); }

    QTextCodec *codec = nullptr;
    std::shared_ptr<QTextDecoder> decoder;
    CmnLineEnd lineEndKind = CmnLineEnd::CRLF;
    QIODevice *device = nullptr;
    QByteArray markToSkip;
    QString buffer;
    int position = 0;
};

// One writing pass over an open device.
class CmnTextWriter
{
public:
    // Each returns an error text, empty on success.
    [[nodiscard]] QString Open(const CmnTextFormat &format, QIODevice *device);
    [[nodiscard]] QString WriteLine(const QString &text);
    [[nodiscard]] QString WriteRaw(const QString &text);
    // Flushes and closes; a save file is committed here.
    [[nodiscard]] QString Close();

    QTextCodec *codec = nullptr;
    QIODevice *device = nullptr;
    CmnLineEnd lineEndKind = CmnLineEnd::CRLF;
    QString lineEndText = QStringLiteral("\r\n");
};
