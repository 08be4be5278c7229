#include "ui/cmnprintfile.h"

#include "foundation/cmnfilehelpers.h"
#include "foundation/cmnhtml.h"
#include "ui/cmnmessagebox.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// Replaces the target in one step where the platform can (POSIX rename).
bool replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // Platforms whose rename refuses an existing target: the new file is
    // complete by now, so only the swap itself is left to go wrong.
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return false;
    return QFile::rename(from, to);
}

} // namespace

bool CmnPrintToFile(QPrinter *printer, const QString &fileName, const std::function<void()> &paint)
{
    const QFileInfo target(fileName);
    // Hidden, beside the target (same file system, so the move is a rename),
    // and ending in ".pdf" so the printer keeps writing PDF.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.completeBaseName()
                             + QStringLiteral(".XXXXXX.pdf"));
    if (!temporary.open()) {
        printer->setOutputFileName(fileName);
        return false;
    }
    // The finished file gets the permissions the old one had, or the usual
    // ones of a new file, not the temporary file's private ones.
    if (target.exists())
        temporary.setPermissions(QFile(fileName).permissions());
    else
        temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                 | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString temporaryName = temporary.fileName();
    temporary.close();

    printer->setOutputFileName(temporaryName);
    if (paint)
        paint();
    printer->setOutputFileName(fileName);

    if (QFileInfo(temporaryName).size() <= 0 || !replaceFile(temporaryName, fileName))
        return false;
    temporary.setAutoRemove(false);
    return true;
}

bool CmnSaveImageFile(const QImage &image, const QString &fileName, int quality)
{
    if (image.isNull())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, CmnFileExtension(fileName).toLower().toLatin1());
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void CmnShowExportFailed(QWidget *parent, const QString &fileName)
{
    CmnShowMessage(QMessageBox::Warning, parent, QString(),
                   QStringLiteral("Failed to export to '%1'").arg(CmnHtmlEscape(fileName)));
}
