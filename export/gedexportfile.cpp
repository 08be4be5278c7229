// The output file of the CSV and GEDCOM exports.
#include "model/geddocument.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmntext.h"
#include "ui/cmnmessagebox.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

namespace {

// The name a file in this codec declares in its header.
QString declaredCodecName(QTextCodec *codec)
{
    const QString name = QString::fromLatin1(codec->name());
    switch (codec->mibEnum()) {
    case 106:
        return QStringLiteral("UTF-8");
    case 1013:
        return QStringLiteral("UTF-16BE");
    case 1014:
        return QStringLiteral("UTF-16LE");
    case 2027:
        return QStringLiteral("MACINTOSH");
    default:
        break;
    }
    if (name.compare(QLatin1String("APPLE ROMAN"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("MACINTOSH");
    return CmnNormaliseCodecName(name);
}

} // namespace

QString CGedDocument::OpenExportFile(const QString &path, const QString &codecName, bool writeBom,
                                     const QString &lineEndingName, QTextCodec **codec, int *lineEndingKind,
                                     QString *declaredName, bool *writeError, QSaveFile &file) const
{
    QTextCodec *found = CodecForName(codecName);
    if (!found)
        return QStringLiteral("internal error - could not locate codec '%1'").arg(codecName);
    *codec = found;
    *declaredName = declaredCodecName(found);
    const QString ending = lineEndingName.toUpper();
    *lineEndingKind = ending == QLatin1String("CR") ? 0 : ending == QLatin1String("LF") ? 1 : 2;

    // A save file: whatever was at the path stays until the export commits.
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot open file '%1' for writing: %2").arg(path, file.errorString());
    if (writeBom) {
        const QByteArray mark = CmnByteOrderMark(*declaredName);
        if (!mark.isEmpty() && file.write(mark) != mark.size())
            *writeError = true;
    }
    return QString();
}

QString CGedDocument::FinishExportFile(QWidget *parent, const QString &path, bool writeError, QSaveFile &file,
                                       bool showOutcome, const QString &extra, QString *outcome)
{
    if (writeError || !file.flush() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        // A failed commit has already closed the file; nothing is left behind.
        if (file.isOpen())
            file.commit();
        return QStringLiteral("error writing to '%1': %2").arg(path, reason);
    }
    QString text = QStringLiteral("%1 written to %2").arg(CmnByteSizeText(QFileInfo(path).size()), path);
    if (!extra.isEmpty())
        text += QLatin1String(" (") + extra + QLatin1Char(')');
    if (outcome)
        *outcome = text;
    if (showOutcome)
        CmnShowMessage(QMessageBox::Information, parent, CmnGetAppDescriptor().productName, text);
    return QString();
}
