/*
 * Reads and writes text files as lists of lines, working out the encoding and line ending from the
 * bytes when reading. A read loads the whole file once to detect its format, rewinds, then decodes
 * it again in chunks through CmnTextReader. A write resolves the codec, opens the target and
 * passes each line through CmnTextWriter, whose Open, WriteLine and Close must run in that order.
 * Reader and writer both borrow the device, so the caller must keep it alive during the pass.
 * Failures in writing travel back as texts, where an empty string means success.
 */
#include "foundation/cmntextfile.h"
#include "foundation/cmntext.h"

#include "foundation/cmncodecs.h"
#include "foundation/cmnfilehelpers.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextDecoder>

namespace {

QString unknownCodecText(const QString &name)
{
    return QStringLiteral("unknown/invalid codec '%1'").arg(name);
}

QString writeErrorText()
{
    return QStringLiteral("write error");
}

// The error text of a device that failed, or the fallback when it gives no code.
QString deviceErrorText(QIODevice *device, const QString &fallback)
{
    // The cast gives null for a device that is not file based, which has no file error code, so
    // the fallback is used.
    const auto *file = qobject_cast<QFileDevice *>(device);
    const int code = file ? int(file->error()) : 0;
    return code != 0 ? CmnFileErrorText(code) : fallback;
}

} // namespace

CmnLineEnd CmnLineEndKind(const QString &name)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("CR"))
        return CmnLineEnd::CR;
    if (upper == QLatin1String("LF"))
        return CmnLineEnd::LF;
    return CmnLineEnd::CRLF;
}

QTextCodec *CmnCodecForName(const QString &codecName)
{
    if (codecName == QLatin1String("LOCALE"))
        return QTextCodec::codecForLocale();
    // Pinned to one byte order because Qt's plain UTF-16 codec chooses the order from a mark or
    // from the host. Both special names are matched case-sensitively, unlike the line end names.
    if (codecName == QLatin1String("UTF-16"))
        return CmnFindCodec(QByteArrayLiteral("UTF-16LE"));
    return CmnFindCodec(codecName.toLatin1());
}

// Stored and local path are the same here, so DisplayText adds no mapping to a result of this
// function.
CmnMappedPath CmnMapStoredPath(const QString &path)
{
    return CmnMappedPath{path, path};
}

// Label "File", stored "a.txt", local "b.txt" and note "old" give "File (a.txt [mapped to b.txt]),
// old". With an empty local path the label comes back alone and the note is dropped.
QString CmnMappedPath::DisplayText(const QString &label, const QString &note) const
{
    QString text = label;
    if (localPath.isEmpty())
        return text;
    text += QStringLiteral(" (") + QDir::toNativeSeparators(storedPath);
    if (storedPath != localPath)
        text += QStringLiteral(" [mapped to ") + QDir::toNativeSeparators(localPath) + QLatin1Char(']');
    text += QLatin1Char(')');
    if (!note.isEmpty())
        text += QStringLiteral(", ") + note;
    return text;
}

CmnTextFormat CmnDetectTextFormat(const QByteArray &bytes)
{
    CmnTextFormat format;
    if (bytes.startsWith("\xFF\xFE"))
        format.codecName = QStringLiteral("UTF-16");
    else if (bytes.startsWith("\xFE\xFF"))
        format.codecName = QStringLiteral("UTF16-BE");
    else if (bytes.startsWith("\xEF\xBB\xBF"))
        format.codecName = QStringLiteral("UTF-8");
    // The name differs from its default only if one of the marks above matched, so this doubles as
    // the "mark found" flag.
    format.byteOrderMark = format.codecName != QLatin1String("LOCALE");
    // Stays in place when no ending has a clear lead; CmnLineEndKind then reads it as CR LF.
    format.lineEndName = QStringLiteral("LOCALE");

    QTextCodec *codec = CmnCodecForName(format.codecName);
    if (!codec)
        return format;
    std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder());
    const QString text = decoder->toUnicode(bytes);

    // Each ending counts once, so the LF of a CR LF pair is not also a lone LF. "a\r\nb\nc\n"
    // counts one CR LF and two LF and yields LF; "a\r\nb\n" is a tie and keeps LOCALE.
    int crlf = 0, cr = 0, lf = 0;
    bool crPending = false;
    for (const QChar c : text) {
        if (crPending) {
            crPending = false;
            if (c == QLatin1Char('\n')) {
                ++crlf;
                continue;
            }
            // The CR stood alone. The current character must still be examined below, as it may be
            // a CR itself: "\r\r\n" counts one CR and one CR LF.
            ++cr;
        }
        if (c == QLatin1Char('\r'))
            crPending = true;
        else if (c == QLatin1Char('\n'))
            ++lf;
    }
    if (crlf > cr && crlf > lf)
        format.lineEndName = QStringLiteral("CRLF");
    else if (cr > crlf && cr > lf)
        format.lineEndName = QStringLiteral("CR");
    else if (lf > crlf && lf > cr)
        format.lineEndName = QStringLiteral("LF");
    return format;
}

QStringList CmnReadTextFileLines(const QString &path, bool *ok)
{
    QStringList lines;
    QFile file(CmnMapStoredPath(path).localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return lines;
    }
    const CmnTextFormat format = CmnDetectTextFormat(file.readAll());
    // Detection read the device to its end; without the rewind the reader would find nothing.
    file.seek(0);

    CmnTextReader reader;
    if (reader.Open(format, &file).isEmpty()) {
        // Refilling before the end test keeps a final line ending from producing an extra empty
        // line: "a\r\n" gives one line, and so does "a".
        for (;;) {
            if (reader.AtEnd())
                reader.Fill();
            if (reader.AtEnd())
                break;
            lines.append(reader.ReadLine());
        }
    }
    file.close();
    if (ok)
        *ok = true;
    return lines;
}

QString CmnWriteTextFileLines(const QString &path, const QStringList &lines, const CmnTextFormat &format)
{
    return CmnWriteTextFile(path, lines, QIODevice::WriteOnly, format);
}

QString CmnWriteTextFile(const QString &path, const QStringList &lines, QIODevice::OpenMode mode,
                         const CmnTextFormat &format)
{
    // Resolve the codec before the file is touched: an unknown codec must not
    // cost the user the file that is there.
    if (!CmnCodecForName(format.codecName))
        return unknownCodecText(format.codecName);

    // A save file replaces the old content only on commit, so a failure leaves
    // the previous file whole. Appending cannot work that way; it keeps the old
    // content anyway.
    std::unique_ptr<QFileDevice> file;
    if (mode & QIODevice::Append)
        file.reset(new QFile(path));
    else {
        file.reset(new QSaveFile(path));
        // QSaveFile does not support modes such as Append or ReadWrite, so only the text flag of
        // the caller's mode is kept.
        mode = QIODevice::WriteOnly | (mode & QIODevice::Text);
    }
    if (!file->open(mode)) {
        const int code = int(file->error());
        return CmnFileErrorText(code != 0 ? code : 8);
    }

    CmnTextWriter writer;
    QString error = writer.Open(format, file.get());
    if (!error.isEmpty())
        return error;
    for (const QString &line : lines) {
        error = writer.WriteLine(line);
        if (!error.isEmpty())
            return error; // the save file is discarded unwritten when it goes
    }
    return writer.Close();
}

QString CmnTextReader::Open(const CmnTextFormat &format, QIODevice *theDevice, QTextCodec *theCodec)
{
    this->device = theDevice;
    // A codec passed in takes precedence over the one named in the format.
    this->codec = theCodec ? theCodec : CmnCodecForName(format.codecName);
    if (!this->codec)
        return unknownCodecText(format.codecName);
    // One decoder serves the whole pass, since it remembers a character split between two chunks.
    decoder.reset(this->codec->makeDecoder());
    if (!decoder)
        return QStringLiteral("internal error, cannot create text decoder");
    lineEndKind = CmnLineEndKind(format.lineEndName);
    markToSkip = format.byteOrderMark ? CmnByteOrderMark(format.codecName) : QByteArray();
    // The first chunk is read here so that the mark can be stripped. Clearing markToSkip
    // afterwards keeps Fill from removing equal bytes at the start of a later chunk.
    Fill();
    markToSkip.clear();
    return QString();
}

void CmnTextReader::Fill()
{
    buffer.clear();
    position = 0;
    if (!device || !decoder)
        return;
    // A chunk can decode to nothing (a lone mark, the first half of a
    // character); keep reading until there is text or the device is used up.
    while (buffer.isEmpty()) {
        const QByteArray chunk = device->read(ChunkSize);
        if (chunk.isEmpty())
            return;
        if (!markToSkip.isEmpty() && chunk.startsWith(markToSkip)) {
            buffer = decoder->toUnicode(chunk.constData() + markToSkip.size(), chunk.size() - markToSkip.size());
            markToSkip.clear();
        } else {
            buffer = decoder->toUnicode(chunk);
        }
    }
}

// Only the chosen ending splits lines; with CR LF a lone LF stays in the text, and with LF a CR
// does. The end of the device also ends a line. An empty result can be a blank line or the end of
// input, so callers must test AtEnd after a Fill first.
QString CmnTextReader::ReadLine()
{
    QString line;
    bool crPending = false;
    for (;;) {
        if (AtEnd())
            Fill();
        if (AtEnd())
            break;
        const QChar c = buffer.at(position++);
        if (c == QLatin1Char('\r')) {
            if (lineEndKind == CmnLineEnd::CR)
                break;
            if (lineEndKind == CmnLineEnd::CRLF) {
                // The pair is settled at the next character, even if that one arrives with the
                // next chunk, because Fill runs inside this loop.
                crPending = true;
                continue;
            }
        } else if (c == QLatin1Char('\n')) {
            if (lineEndKind == CmnLineEnd::LF || (lineEndKind == CmnLineEnd::CRLF && crPending))
                break;
        }
        crPending = false;
        line.append(c);
    }
    return line;
}

// Must come before any WriteLine: it sets the codec and line ending WriteRaw relies on, and puts
// the mark at the front of the output.
QString CmnTextWriter::Open(const CmnTextFormat &format, QIODevice *theDevice)
{
    this->device = theDevice;
    codec = CmnCodecForName(format.codecName);
    if (!codec)
        return unknownCodecText(format.codecName);
    lineEndKind = CmnLineEndKind(format.lineEndName);
    lineEndText = CmnLineEndText(lineEndKind);
    if (format.byteOrderMark) {
        const QByteArray mark = CmnByteOrderMark(format.codecName);
        if (!mark.isEmpty() && theDevice->write(mark) < mark.size())
            return writeErrorText();
    }
    return QString();
}

QString CmnTextWriter::WriteLine(const QString &text)
{
    if (!text.contains(QLatin1Char('\n')))
        return WriteRaw(text);
    // Embedded LFs become the chosen line ending. Empty pieces are kept, so "a\n" writes "a" and
    // then a blank line.
    const QStringList pieces = text.split(QLatin1Char('\n'));
    for (const QString &piece : pieces) {
        const QString error = WriteRaw(piece);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

QString CmnTextWriter::WriteRaw(const QString &text)
{
    const QString full = text + lineEndText;
    // A fresh state that skips the codec's own header, so UTF-16 writes no
    // mark in front of every line.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codec->fromUnicode(full.constData(), full.size(), &state);
    if (!bytes.isEmpty() && device->write(bytes) < bytes.size())
        return deviceErrorText(device, writeErrorText());
    return QString();
}

QString CmnTextWriter::Close()
{
    // Returns before the close below, because QSaveFile may only be finished with commit();
    // calling close() on it is a fatal error in Qt.
    if (auto *save = qobject_cast<QSaveFile *>(device)) {
        if (!save->commit())
            return deviceErrorText(save, writeErrorText());
        return QString();
    }
    QString error;
    auto *file = qobject_cast<QFileDevice *>(device);
    // Flushed explicitly because QFileDevice::close() ignores errors from its own flush.
    if (file && !file->flush())
        error = writeErrorText();
    device->close();
    if (error.isEmpty() && file && file->error() != QFileDevice::NoError)
        error = CmnFileErrorText(int(file->error()));
    return error;
}
