#pragma once
// Writing printed pages and pictures to files so that a failure never costs
// the user a good file: the output goes to a temporary file beside the
// target and replaces the target only once it is complete.
#include <QString>

#include <functional>

class QImage;
class QPrinter;
class QWidget;

// Points the printer (PDF output) at a temporary file beside `fileName`,
// runs `paint`, and moves the result over `fileName` when something was
// written. The printer's output file name is `fileName` afterwards. False
// when no file was written, and the target is then as it was.
bool CmnPrintToFile(QPrinter *printer, const QString &fileName, const std::function<void()> &paint);

// Saves the image in the format its name's extension names, with that
// quality (0 to 100, -1 the writer's default). False when nothing was
// written; an existing file stays whole.
bool CmnSaveImageFile(const QImage &image, const QString &fileName, int quality);

// The warning for a file that could not be written: "Failed to export to
// '<name>'", the name escaped for the rich-text message box.
void CmnShowExportFailed(QWidget *parent, const QString &fileName);
