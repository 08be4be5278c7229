/*
 * Shows a list of message lines and lets the user copy or save them. The two free functions do the
 * actual work and need no dialog; the dialog's slots just pass them its lines and title. The list
 * is created in AddControls, and the extra buttons are added in AddControlsAfterButtons because
 * they need the button box to exist.
 */
#include "ui/cmnmessagesdialog.h"

#include "foundation/cmnhtml.h"
#include "foundation/cmntextfile.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnwidgethelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

void CmnCopyMessageLines(const QStringList &lines)
{
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void CmnSaveMessageLines(QWidget *parent, const QString &caption, const QStringList &lines)
{
    QString name = CmnChooseSaveFileName(parent, caption, QString(), QStringLiteral("Text files (*.txt)"));
    // An empty name means that no file was chosen, and nothing is written or reported.
    if (name.isEmpty())
        return;
    // "report" becomes "report.txt", while "report.log" keeps its suffix.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    const QString error = CmnWriteTextFileLines(name, lines, CmnTextFormat());
    // Name and error text are escaped because message boxes render rich text.
    if (!error.isEmpty())
        CmnShowMessage(QMessageBox::Warning, parent, caption,
                       QStringLiteral("Failed to write '%1': %2").arg(CmnHtmlEscape(name), CmnHtmlEscape(error)));
}

CCmnMessagesDialog::CCmnMessagesDialog(const QString &title, const QStringList &lines, QWidget *parent)
    : CCmnDialogEx(parent), m_lines(lines)
{
    setWindowTitle(title);
    m_standardButtons = QDialogButtonBox::Close;
}

void CCmnMessagesDialog::AddControls(QBoxLayout *layout)
{
    m_list = new QListWidget;
    m_list->addItems(m_lines);
    // Nothing can be selected because Copy and Save always take the whole list.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Wide enough for the longest line, within reason; taller than wide.
    const QFontMetrics metrics = m_list->fontMetrics();
    int widest = 0;
    for (const QString &line : qAsConst(m_lines))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Room for what surrounds the text: both frame edges, a vertical scroll bar and 8 spare
    // pixels.
    const int chrome = 2 * m_list->frameWidth() + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // If 40 and 100 characters came to 280 and 700 pixels, a need of 525 would be used as it is,
    // 100 raised to 280 and 900 cut to 700. Being a minimum, it still lets the user widen the
    // dialog.
    m_list->setMinimumWidth(qBound(CmnCharsWidth(metrics, 40), widest + chrome, CmnCharsWidth(metrics, 100)));
    m_list->setMinimumHeight(metrics.height() * 12);
    layout->addWidget(m_list);
}

void CCmnMessagesDialog::AddControlsAfterButtons(QBoxLayout *)
{
    // Beside Close, in the button box's own order.
    m_copyButton = ButtonBox()->addButton(QStringLiteral("Copy"), QDialogButtonBox::ActionRole);
    m_saveButton = ButtonBox()->addButton(QStringLiteral("Save..."), QDialogButtonBox::ActionRole);
    connect(m_copyButton, &QPushButton::clicked, this, &CCmnMessagesDialog::Slot_clicked_Copy);
    connect(m_saveButton, &QPushButton::clicked, this, &CCmnMessagesDialog::Slot_clicked_Save);
}

void CCmnMessagesDialog::Slot_clicked_Copy()
{
    CmnCopyMessageLines(m_lines);
}

void CCmnMessagesDialog::Slot_clicked_Save()
{
    CmnSaveMessageLines(this, windowTitle(), m_lines);
}
