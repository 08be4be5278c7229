/*
 * Builds file-dialog filter texts, checks extensions against them and takes single document files
 * from drag and drop. The filter builders write their extensions in the "(*.a *.b)" form that
 * filterExtensions takes apart again for the extension check, so both sides must keep to that
 * pattern. The drag handlers share the test in CmnMimeDataFile and the extension list of the
 * application descriptor: enter and drop apply it, while move relies on enter having done so.
 * Nothing here keeps state between calls.
 */
#include "foundation/cmnfilehelpers.h"
#include "foundation/cmnappdescriptor.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Turns "png" and "bmp" into "*.png *.bmp", the space-separated form Qt file dialogs expect
// between the parentheses. An empty list gives an empty text.
QString starList(const QStringList &extensions)
{
    QStringList stars;
    for (const QString &extension : extensions)
        stars.append(QStringLiteral("*.") + extension);
    return stars.join(QLatin1Char(' '));
}

QStringList formatNames(const QList<QByteArray> &formats)
{
    QStringList names;
    for (const QByteArray &format : formats)
        names.append(QString::fromLatin1(format));
    return names;
}

// The "*.ext" patterns of every part of a file-dialog filter.
QStringList filterExtensions(const QString &filter)
{
    // For "PDF files (*.pdf);;Images (*.jpg *.png)" the result is pdf, jpg and png. Pieces that do
    // not begin with "*." are dropped.
    QStringList extensions;
    const QStringList parts = filter.split(QStringLiteral(";;"));
    for (const QString &part : parts) {
        QString patterns = part;
        // The last opening parenthesis counts, so a description may hold parentheses itself:
        // "Scans (colour) (*.tif)" still gives tif. A part without one is read as bare patterns.
        const int open = part.lastIndexOf(QLatin1Char('('));
        if (open >= 0) {
            patterns = part.mid(open + 1);
            const int close = patterns.indexOf(QLatin1Char(')'));
            if (close >= 0)
                patterns.truncate(close);
        }
        for (const QString &piece : patterns.split(QLatin1Char(' ')))
            if (piece.startsWith(QLatin1String("*.")))
                extensions.append(piece.mid(2));
    }
    return extensions;
}

// Needs at least one extension, since last() must not be called on an empty list;
// CmnFileNameExtensionProblem returns early in that case.
QString extensionHint(const QStringList &extensions)
{
    if (extensions.size() == 1)
        return QStringLiteral("Please choose a filename with extension '%1'.").arg(extensions.at(0));
    if (extensions.size() == 2)
        return QStringLiteral("Please choose a filename with extension '%1' or '%2'.")
            .arg(extensions.at(0), extensions.at(1));
    QString hint = QStringLiteral("Please choose a filename with one of the following extensions");
    // With jpg, png and tif the loop adds ": 'jpg'" and ", 'png'", and the text is then closed
    // with " or 'tif'."
    for (int i = 0; i < extensions.size() - 1; ++i)
        hint += (i == 0 ? QStringLiteral(": '") : QStringLiteral(", '")) + extensions.at(i) + QLatin1Char('\'');
    hint += QStringLiteral(" or '") + extensions.last() + QStringLiteral("'.");
    return hint;
}

// Reads a run of characters as a decimal number.
bool readNumber(const QString &text, int from, int length, int *value)
{
    // toInt gives 0 when it fails, so *value is overwritten either way and callers must go by the
    // result.
    bool ok = false;
    *value = text.mid(from, length).toInt(&ok, 10);
    return ok;
}

} // namespace

QString CmnFileExtension(const QString &fileName)
{
    // Only the last dot counts: "scan.tar.gz" gives gz and "scan." gives nothing. The case is kept
    // as typed, so comparisons have to ignore it.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot + 1 >= fileName.size() || !fileName.at(dot + 1).isLetterOrNumber())
        return QString();
    // A dot in a folder name starts no extension: in "v1.2/readme" the slash after the dot rules
    // it out.
    if (fileName.indexOf(QLatin1Char('/'), dot) >= 0 || fileName.indexOf(QLatin1Char('\\'), dot) >= 0)
        return QString();
    return fileName.mid(dot + 1);
}

QString CmnFileDialogFilterText(const QString &description, const QStringList &extensions)
{
    QString text = description;
    for (int i = 0; i < extensions.size(); ++i)
        text += (i == 0 ? QStringLiteral(" (*.") : QStringLiteral(" *.")) + extensions.at(i).toLower();
    return text + QLatin1Char(')');
}

QString CmnImageReadFilter()
{
    // The formats come from the image plugins Qt finds at run time, so the list can differ between
    // installations.
    return QStringLiteral("Images (") + starList(formatNames(QImageReader::supportedImageFormats())) +
           QLatin1Char(')');
}

QList<CmnFileFilter> CmnImageFileFilters()
{
    return CmnImageFileFilters(formatNames(QImageWriter::supportedImageFormats()));
}

QList<CmnFileFilter> CmnImageFileFilters(const QStringList &writableFormats)
{
    // Collecting flags first fixes the order of the result as JPEG, TIFF, PNG and others, whatever
    // the order of the input, and merges repeated or differently cased names of these families.
    // The other formats keep their spelling, order and repeats.
    bool jpg = false, jpeg = false, tif = false, tiff = false, png = false;
    QStringList others;
    for (const QString &format : writableFormats) {
        const QString upper = format.toUpper();
        if (upper == QLatin1String("JPG"))
            jpg = true;
        else if (upper == QLatin1String("JPEG"))
            jpeg = true;
        else if (upper == QLatin1String("TIF"))
            tif = true;
        else if (upper == QLatin1String("TIFF"))
            tiff = true;
        else if (upper == QLatin1String("PNG"))
            png = true;
        else
            others.append(format);
    }

    // A family named two ways ("jpg", "jpeg") gets one filter with both.
    auto family = [](const QString &label, bool shortForm, bool longForm, const QString &shortName,
                     const QString &longName) {
        // At least one of the two forms has to be present. With only jpeg writable the text is
        // "JPEG files (*.jpeg)"; with both it is "JPEG files (*.jpg *.jpeg)".
        QString text = label + QStringLiteral(" (*.");
        if (shortForm)
            text += shortName;
        if (shortForm && longForm)
            text += QStringLiteral(" *.");
        if (longForm)
            text += longName;
        text += QLatin1Char(')');
        // The short name is preferred as the extension, but only when that form is itself
        // writable.
        return CmnFileFilter{text, label, shortForm ? shortName : longName};
    };

    QList<CmnFileFilter> filters;
    if (jpg || jpeg)
        filters.append(family(QStringLiteral("JPEG files"), jpg, jpeg, QStringLiteral("jpg"), QStringLiteral("jpeg")));
    if (tif || tiff)
        filters.append(family(QStringLiteral("Tagged Image files"), tif, tiff, QStringLiteral("tif"),
                              QStringLiteral("tiff")));
    if (png)
        filters.append(CmnFileFilter{QStringLiteral("Portable Network Graphics files (*.png)"),
                                     QStringLiteral("Portable Network Graphics files"), QStringLiteral("png")});
    // The guard also keeps first() from being called on an empty list. The first leftover format
    // becomes the extension of the whole group.
    if (!others.isEmpty())
        filters.append(CmnFileFilter{QStringLiteral("Other image files (") + starList(others) + QLatin1Char(')'),
                                     QStringLiteral("Other image files"), others.first()});
    return filters;
}

QList<CmnFileFilter> CmnPdfFileFilters()
{
    return {CmnFileFilter{QStringLiteral("PDF files (*.pdf)"), QStringLiteral("PDF files"), QStringLiteral("pdf")}};
}

QString CmnFileNameExtensionProblem(const QString &extension, const QString &filter)
{
    // The extension is passed without its dot. An empty one with the filter "PDF files (*.pdf)"
    // gives "The filename has no extension. Please choose a filename with extension 'pdf'."
    const QStringList extensions = filterExtensions(filter);
    if (extensions.isEmpty())
        return QString();
    QString message;
    if (extension.isEmpty())
        message = QStringLiteral("The filename has no extension.");
    else if (!extensions.contains(extension, Qt::CaseInsensitive))
        message = QStringLiteral("The filename does not have a valid extension.");
    if (message.isEmpty())
        return QString();
    return message + QLatin1Char(' ') + extensionHint(extensions);
}

QString CmnFileErrorText(int code)
{
    // The numbers are the values of QFileDevice::FileError, so the cases must stay in step with
    // that enum. A code outside 0 to 14 still gives a message.
    switch (code) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("read error");
    case 2:
        return QStringLiteral("write error");
    case 3:
        return QStringLiteral("fatal file error");
    case 4:
        return QStringLiteral("resource error");
    case 5:
        return QStringLiteral("open error (possibly the file does not exist)");
    case 6:
        return QStringLiteral("aborted");
    case 7:
        return QStringLiteral("timeout");
    case 8:
        return QStringLiteral("unspecified error");
    case 9:
        return QStringLiteral("failed to delete");
    case 10:
        return QStringLiteral("failed to rename");
    case 11:
        return QStringLiteral("file position error");
    case 12:
        return QStringLiteral("failed to resize");
    case 13:
        return QStringLiteral("file access error");
    case 14:
        return QStringLiteral("copy error");
    default:
        return QStringLiteral("unknown error");
    }
}

QString CmnDefaultDocumentsFolder()
{
    // writableLocation may return nothing or name a folder that does not exist, hence the check on
    // disk before it is accepted.
    for (auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

bool CmnMimeDataFile(const QMimeData *data, const QStringList &extensions, QString *path)
{
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")) || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    // Two files dropped together are refused as a whole instead of the first being taken, and so
    // is a web address.
    if (urls.size() != 1 || urls.first().scheme().toLower() != QLatin1String("file"))
        return false;
    const QString local = urls.first().toLocalFile();
    // Both sides are upper-cased, so "pdf" in the list accepts "REPORT.PDF". A file without an
    // extension matches nothing, even if the list holds an empty entry.
    const QString extension = CmnFileExtension(local).toUpper();
    bool known = false;
    for (const QString &wanted : extensions)
        known = known || (!extension.isEmpty() && wanted.toUpper() == extension);
    if (!known)
        return false;
    // Written only on success, so the caller's string keeps its value after a refusal.
    if (path)
        *path = local;
    return true;
}

void CmnFileDragEnter(QDragEnterEvent *event)
{
    if ((event->possibleActions() & Qt::CopyAction) &&
        CmnMimeDataFile(event->mimeData(), CmnGetAppDescriptor().fileExtensions)) {
        // Copy is set explicitly so that a source proposing a move is not told to give up its
        // file. accept() keeps this choice, whereas acceptProposedAction() would put the proposed
        // action back.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CmnFileDragMove(QDragMoveEvent *event)
{
    // The data are not examined again, because Qt sends move events only to a widget that accepted
    // the enter event.
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CmnFileDragLeave(QDragLeaveEvent *event)
{
    event->accept();
}

QString CmnFileDrop(QDropEvent *event)
{
    QString path;
    // The full test runs again because the path is needed here. A refused drop leaves the event as
    // it came.
    if (!(event->possibleActions() & Qt::CopyAction) ||
        !CmnMimeDataFile(event->mimeData(), CmnGetAppDescriptor().fileExtensions, &path))
        return QString();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return path;
}

QDate CmnParseDateStamp(const QString &text)
{
    int year = 0, month = 0, day = 0;
    // "20240315" is cut at 0, 4 and 6 into 2024, 3 and 15. An impossible day such as "20240230"
    // passes the number tests but still gives an invalid QDate.
    if (text.size() == 8 && readNumber(text, 0, 4, &year) && readNumber(text, 4, 2, &month) &&
        readNumber(text, 6, 2, &day))
        return QDate(year, month, day);
    if (text.size() == 10) {
        const QChar first = text.at(4);
        // The length test makes positions 4 and 7 valid to read. Both separators have to be the
        // same character, so "2024:03/15" is refused.
        const bool separated = (first == QLatin1Char(':') || first == QLatin1Char('/')) && text.at(7) == first;
        if (separated && readNumber(text, 0, 4, &year) && readNumber(text, 5, 2, &month) &&
            readNumber(text, 8, 2, &day))
            return QDate(year, month, day);
    }
    return QDate();
}

QString CmnPathWarning(const QString &path)
{
    Q_UNUSED(path)
    return QString();
}
