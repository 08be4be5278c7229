#pragma once
// A list of message lines (such as the warnings of loading a file) that the
// user can copy to the clipboard or save as a text file: the dialog that
// shows such a list, and the copy and save steps it shares with the main
// window base's message list.
#include "ui/cmndialog.h"

#include <QStringList>

class QListWidget;

// The lines joined by "\n", on the clipboard as plain text.
void CmnCopyMessageLines(const QStringList &lines);
// Asks for a text file (the caption is the file dialog's and the warning's
// title; empty: the product name for the warning) and writes the lines in
// the default text format; ".txt" is added to a name without suffix. A file
// that cannot be written gives a warning naming it; any file already there
// stays as it was.
void CmnSaveMessageLines(QWidget *parent, const QString &caption, const QStringList &lines);

// The list with Copy, Save and Close. Its title names the list and is the
// caption of the save dialog and of its warning.
class CCmnMessagesDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    CCmnMessagesDialog(const QString &title, const QStringList &lines, QWidget *parent = nullptr);

    const QStringList &Lines() const { return m_lines; }
    // None until Exec built the dialog.
    QListWidget *ListWidget() const { return m_list; }
    QPushButton *CopyButton() const { return m_copyButton; }
    QPushButton *SaveButton() const { return m_saveButton; }

    void AddControls(QBoxLayout *layout) override;
    void AddControlsAfterButtons(QBoxLayout *layout) override;

public slots:
    void Slot_clicked_Copy();
    void Slot_clicked_Save();

private:
    QStringList m_lines;
    QListWidget *m_list = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_saveButton = nullptr;
};
