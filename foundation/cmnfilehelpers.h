#pragma once
// Helpers around files: extensions, file-dialog filters, the extension check,
// file error texts, the picture folder, dropped document files, the offer to
// open a file just written, and compact date stamps.
#include <QDate>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;

struct CmnFileFilter
{
    QString filterText;   // "PDF files (*.pdf)"
    QString description;  // "PDF files"
    QString extension;    // "pdf"
};

// The text after the last "." when a letter or digit follows it and no path
// separator comes after it; otherwise empty.
QString CmnFileExtension(const QString &fileName);
// "Description (*.a *.b)" with the extensions in lower case.
QString CmnFileDialogFilterText(const QString &description, const QStringList &extensions);
QString CmnImageReadFilter();
QList<CmnFileFilter> CmnImageFileFilters();
// The same for a given list of writable image formats.
QList<CmnFileFilter> CmnImageFileFilters(const QStringList &writableFormats);
QList<CmnFileFilter> CmnPdfFileFilters();
// Empty when the extension is one of the filter's (or the filter names
// none); otherwise the warning for the user, naming the extensions allowed.
QString CmnFileNameExtensionProblem(const QString &extension, const QString &filter);
// The text of a QFileDevice error code.
QString CmnFileErrorText(int code);
// The first existing one of the Pictures and Documents folders, else home.
QString CmnDefaultDocumentsFolder();

// True when the data name exactly one local file with one of the extensions.
bool CmnMimeDataFile(const QMimeData *data, const QStringList &extensions, QString *path = nullptr);
void CmnFileDragEnter(QDragEnterEvent *event);
void CmnFileDragMove(QDragMoveEvent *event);
void CmnFileDragLeave(QDragLeaveEvent *event);
// The dropped document's path with the drop accepted, or empty.
QString CmnFileDrop(QDropEvent *event);


// "yyyymmdd", "yyyy:mm:dd" or "yyyy/mm/dd"; an invalid date otherwise.
QDate CmnParseDateStamp(const QString &text);
// A warning about a chosen path; there is none to give.
QString CmnPathWarning(const QString &path);
