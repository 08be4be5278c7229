// The output file of the CSV and GEDCOM exports, and the two export commands.
#include "export/gedexportfile.h"

#include "export/csvwriter.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmntext.h"
#include "model/geddocument.h"
#include "settings/exportgedcomsettings.h"
#include "settings/exportsettings.h"
#include "ui/cmnmessagebox.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

namespace {

// "%1 records", and how many characters the character set could not hold:
// they are never dropped without a word.
QString recordsText(int records, int substitutions, const QString &declaredName)
{
    // 120 records with 3 substitutions for ISO-8859-1 give "120 records; 3 characters that
    // ISO-8859-1 cannot hold were written as ..."; with none, the text ends after "120 records".
    QString text = QStringLiteral("%1 records").arg(records);
    if (substitutions > 0)
        text += QStringLiteral("; %1 characters that %2 cannot hold were written as their base letter or \"?\"")
                    .arg(substitutions)
                    .arg(declaredName);
    return text;
}

} // namespace

QString OpenExportFile(const CGedDocument &document, const QString &path, const QString &codecName, bool writeBom,
                       const QString &lineEndingName, CGedExportEncoding *encoding, bool *writeError,
                       QSaveFile &file)
{
    // The encoding is settled before the file gets its name, so an unknown codec opens nothing.
    // Failures up to the open come back as text; a byte order mark not fully written only sets
    // *writeError, which is never cleared here, so the caller must start it at false.
    const QString error = document.ExportEncoding(codecName, lineEndingName, encoding);
    if (!error.isEmpty())
        return error;
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot open file '%1' for writing: %2").arg(path, file.errorString());
    if (writeBom) {
        const QByteArray mark = CmnByteOrderMark(encoding->declaredName);
        if (!mark.isEmpty() && file.write(mark) != mark.size())
            *writeError = true;
    }
    return QString();
}

QString FinishExportFile(QWidget *parent, const QString &path, bool writeError, QSaveFile &file, bool showOutcome,
                         const QString &extra, QString *outcome)
{
    // QSaveFile writes to a temporary file and commit puts it in place of the target, so after a
    // failure an earlier file at the path is still there. A known write error skips both flush and
    // commit.
    if (writeError || !file.flush() || !file.commit()) {
        // The reason is taken first, because cancelling and closing may change the file's error
        // text.
        const QString reason = file.errorString();
        file.cancelWriting();
        // A failed commit has already closed the file; nothing is left behind.
        if (file.isOpen())
            file.commit();
        // One arg call fills both places, so a path that itself holds "%2" is not filled in again.
        return QStringLiteral("error writing to '%1': %2").arg(path, reason);
    }
    // The size can be read from the path only now, after the commit. The outcome is set on success
    // alone; after an error it keeps its old value.
    QString text = QStringLiteral("%1 written to %2").arg(CmnByteSizeText(QFileInfo(path).size()), path);
    if (!extra.isEmpty())
        text += QLatin1String(" (") + extra + QLatin1Char(')');
    if (outcome)
        *outcome = text;
    // Message boxes show rich text: a path holding "<" or "&" must not read as markup.
    if (showOutcome)
        CmnShowMessage(QMessageBox::Information, parent, CmnGetAppDescriptor().productName, CmnHtmlEscape(text));
    return QString();
}

QString ExportGedcom(QWidget *parent, const CGedDocument &document, const QString &path,
                     const CExportGEDCOMFields &fields, const CExportGEDCOMFormat &format, bool showOutcome,
                     QString *outcome)
{
    // The codec is checked before the file is touched, so an unknown one
    // leaves nothing behind.
    CGedExportEncoding encoding;
    bool writeBom = false;
    // This encoding serves only as a check and for its error text; WriteGedcom is given the
    // format, not this result.
    const QString codecError =
        document.ExportEncoding(document.GedcomExportCodec(format, &writeBom), QString(), &encoding);
    if (!codecError.isEmpty())
        return codecError;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot open file '%1' for writing: %2").arg(path, file.errorString());
    const CGedExportOutcome written = document.WriteGedcom(&file, fields, format);
    return FinishExportFile(parent, path, !written.error.isEmpty(), file, showOutcome,
                            recordsText(written.records, written.substitutions, written.declaredName), outcome);
}

QString ExportCSV(QWidget *parent, const CGedDocument &document, const QString &path, const CExportCSVFields &fields,
                  const CExportCSVFormat &format, bool showOutcome, QString *outcome)
{
    // The file has no name yet: OpenExportFile sets it once the codec is accepted.
    QSaveFile file;
    CGedExportEncoding encoding;
    bool writeError = false;
    const QString error =
        OpenExportFile(document, path, format.codec, format.writebom, format.lineending, &encoding, &writeError, file);
    if (!error.isEmpty())
        return error;
    // The rows are written even if the mark failed; both errors meet in the call below, which then
    // discards the file.
    const CCsvExportOutcome written = WriteCsv(&file, document, fields, format, encoding);
    return FinishExportFile(parent, path, writeError || !written.error.isEmpty(), file, showOutcome,
                            recordsText(written.rows, written.substitutions, encoding.declaredName), outcome);
}
