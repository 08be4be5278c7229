#include "tests/support/testsupport.h"
#include "tests/ui/printtesthelpers.h"

#include "ui/cmnfiledialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnprint.h"
#include "ui/cmnprintpreviewdialog.h"
#include "ui/cmnprintpreviewwidget.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QComboBox>
#include <QDir>
#include <QPageSetupDialog>
#include <QRegularExpression>
#include <QTextDocument>
#include <QDesktopServices>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>

namespace {

// Paints numbered pages on request. passes counts all requests, while printedPasses leaves out
// those made for the preview, so a test can show that cancelling or failing to save sent nothing
// to the output.
class PageOwner : public QObject
{
    Q_OBJECT
public:
    int pages = 3;
    int passes = 0;
    int printedPasses = 0;
public slots:
    void paint(QPrinter *printer)
    {
        ++passes;
        // The cast gives null for a plain QPrinter, which has no preview mode to ask about; such a
        // pass counts as printed.
        auto *recorder = dynamic_cast<CCmnPrinter *>(printer);
        if (!recorder || !recorder->IsPreviewMode())
            ++printedPasses;
        QPainter painter(printer);
        for (int page = 0; page < pages; ++page) {
            // The painter already begins on a first page, so newPage is called between pages:
            // three pages take two calls.
            if (page > 0)
                printer->newPage();
            painter.drawText(100, 100, QStringLiteral("Page %1").arg(page + 1));
        }
    }
};

// Types into the line edit as the user does, then confirms with Return.
void typeAndConfirm(QLineEdit *edit, const QString &text)
{
    // With the old text selected, the first key replaces it instead of adding to it.
    edit->selectAll();
    // Sends single key presses, so validators on the field take part; setText would go round them.
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// One object serves all the tests, so the recorders below keep their contents from test to test
// unless init() clears them.
class TestPrintPreviewDialog : public QObject
{
    Q_OBJECT

    PageOwner m_owner;
    PrintTestUrlRecorder m_viewer;
    QStringList m_boxes;
    QStringList m_chooserCaptions;
    // Path the file chooser hands back; empty means that the user cancelled.
    QString m_chosen;

    // The caller owns the printer, and the dialog gets just the raw pointer. Declare the printer
    // before the dialog, so that it is destroyed after it.
    std::unique_ptr<CCmnPrinter> pdfPrinter()
    {
        auto printer = std::make_unique<CCmnPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        return printer;
    }

    void connectOwner(CCmnPrintPreviewDialogEx &dialog)
    {
        // Both objects live in the same thread, so paint runs inside the emit and the counters can
        // be checked right after the action that caused it.
        connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &m_owner, &PageOwner::paint);
    }

private slots:
    // The handler is registered for the whole process. It catches requests to open a file before a
    // desktop viewer starts, and is removed at the end so that no call reaches a destroyed
    // recorder.
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init()
    {
        m_owner.pages = 3;
        m_owner.passes = 0;
        m_owner.printedPasses = 0;
        m_viewer.opened.clear();
        m_boxes.clear();
        m_chooserCaptions.clear();
        m_chosen.clear();
        // An answer remembered in one test must not settle a question in another.
        CmnGetSystemSettings().rememberedAnswers.clear();
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_boxes << box.text();
            // Says Yes where that is offered and OK otherwise, so questions are agreed to and
            // plain messages are dismissed.
            return box.button(QMessageBox::Yes) ? box.button(QMessageBox::Yes) : box.button(QMessageBox::Ok);
        });
        CmnSetFileDialogChooser([this](const CmnFileDialogRequest &request) {
            // Joins caption, folder and filter with bars, so one comparison covers the whole
            // request. An empty folder shows as two bars in a row.
            m_chooserCaptions << request.caption + QLatin1Char('|') + request.folder + QLatin1Char('|')
                                     + request.filter;
            return m_chosen;
        });
    }

    void cleanup()
    {
        CmnSetMessageBoxAnswerer();
        CmnSetFileDialogChooser();
        CmnSetDialogAnswerer();
        CmnSetPageSetupDialogAnswerer();
    }

    void toolBarFollowsTheFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("commands");
        // This group opens the tool bar whatever the flags, so the rows list just what follows it.
        // A bar stands for a separator, and square brackets for a widget that has no action text.
        const QStringList fitAndZoom{"Fit width", "Fit page", "|", "[zoom]", "Zoom out", "Zoom in"};
        QTest::newRow("no flags") << 0 << fitAndZoom + QStringList{"|", "Print"};
        QTest::newRow("orientation") << int(eCmnPreviewOrientation)
                                     << fitAndZoom + QStringList{"|", "Portrait", "Landscape", "|", "Print"};
        QTest::newRow("navigation") << int(eCmnPreviewNavigation)
                                    << fitAndZoom
                                           + QStringList{"|", "First page", "Previous page", "[page]", "Next page",
                                                         "Last page", "|", "Print"};
        // Page setup shares its group with Print: no separator stands between them, unlike after
        // the orientation or navigation buttons.
        QTest::newRow("view modes and page set-up")
            << int(eCmnPreviewViewModes | eCmnPreviewPageSetup)
            << fitAndZoom
                   + QStringList{"|", "Show single page", "Show facing pages", "Show overview of all pages", "|",
                                 "Page setup", "Print"};
    }

    void toolBarFollowsTheFlags()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, commands);
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(flags, printer.get());
        QStringList seen;
        for (QAction *action : dialog.ToolBar()->actions()) {
            // For a plain action this is the tool button made for it, and for an embedded widget
            // the widget itself. The page field sits inside a container, hence the isAncestorOf
            // test further down where the zoom box is compared directly.
            QWidget *widget = dialog.ToolBar()->widgetForAction(action);
            if (action->isSeparator())
                seen << QStringLiteral("|");
            else if (widget && widget == dialog.ZoomComboBox())
                seen << QStringLiteral("[zoom]");
            else if (widget && widget->isAncestorOf(dialog.PageNumberEdit()))
                seen << QStringLiteral("[page]");
            else
                seen << action->text();
        }
        QCOMPARE(seen, commands);
        QVERIFY(dialog.m_pAction_FitPage->isChecked());
        QVERIFY(dialog.IsFitting());
        QCOMPARE(dialog.m_pAction_FitWidth->objectName(), QStringLiteral("m_pAction_FitWidth"));
        QVERIFY(!dialog.m_pAction_Print->icon().isNull());
        if (!(flags & eCmnPreviewNavigation)) {
            // The navigation slots have nothing to act on.
            dialog.show();
            // Print belongs to neither the navigation nor the mode group. The slots must take such
            // an action, and a dialog built without a page field, and leave the preview on page 1.
            dialog.Slot_triggered_NavGroup(dialog.m_pAction_Print);
            dialog.Slot_editingFinished_PageNum();
            dialog.Slot_triggered_ModeGroup(dialog.m_pAction_Print);
            QCOMPARE(dialog.Preview()->CurrentPage(), 1);
        }
    }

    void zoomEntries_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("factor");
        // The factor is the percentage divided by 100 after limiting it to 1 to 1000: 2000 becomes
        // 1000% and 10.0, 0.5 becomes 1% and 0.01.
        QTest::newRow("2000 is brought down to 1000%") << "2000" << "1000%" << 10.0;
        QTest::newRow("0.5 is brought up to 1%") << "0.5" << "1%" << 0.01;
        QTest::newRow("150% as typed") << "150%" << "150%" << 1.5;
        QTest::newRow("12.5 from the list") << "12.5%" << "12.5%" << 0.125;
    }

    void zoomEntries()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, factor);
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(0, printer.get());
        connectOwner(dialog);
        dialog.show();
        typeAndConfirm(dialog.ZoomComboBox()->lineEdit(), typed);
        // The field must show the limited value and not the typed one, or text and preview would
        // disagree.
        QCOMPARE(dialog.ZoomComboBox()->lineEdit()->text(), shown);
        QVERIFY(qAbs(dialog.Preview()->ZoomFactor() - factor) < 1e-12);
        // A typed zoom ends the automatic fit; if it stayed on, the next resize could replace the
        // user's factor.
        QVERIFY(!dialog.IsFitting());
        QVERIFY(!dialog.m_pAction_FitPage->isChecked());
    }

    void tooLongANumberIsRefusedWhileTyping()
    {
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(0, printer.get());
        QLineEdit *edit = dialog.ZoomComboBox()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12345"));
        // The fifth digit is refused as it is typed, while "2000" in the rows above gets through
        // and is limited on Return.
        QCOMPARE(edit->text(), QStringLiteral("1234"));
    }

    void zoomListReadsAsPercentages()
    {
        CCmnComboBox *combo = CmnCreateZoomComboBox(nullptr);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, QStringList({"12.5%", "25%", "50%", "100%", "125%", "150%", "200%", "400%", "800%"}));
        // A typed zoom must not join the list of fixed steps.
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(combo->isEditable());
        // Created without a parent, so nothing else deletes it.
        delete combo;
    }

    void zoomInLeavesTheFit()
    {
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(0, printer.get());
        connectOwner(dialog);
        dialog.show();
        QVERIFY(dialog.IsFitting());
        // Taken before zooming, because the fitted factor depends on the window and cannot be
        // written as a constant.
        const double fitted = dialog.Preview()->ZoomFactor();
        dialog.Slot_clicked_ZoomIn();
        QVERIFY(!dialog.m_pAction_FitPage->isChecked());
        QVERIFY(!dialog.m_pAction_FitWidth->isChecked());
        QVERIFY(!dialog.IsFitting());
        // One step multiplies the factor by 1.1, and the text is a percentage with one decimal: a
        // fitted 0.5 would read 55.0%.
        QCOMPARE(dialog.ZoomComboBox()->lineEdit()->text(), QString::asprintf("%.1f%%", fitted * 110));
        QVERIFY(dialog.ZoomComboBox()->lineEdit()->text().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d%$"))));

        // Fit width brings the fit back, exclusively.
        dialog.m_pAction_FitWidth->trigger();
        QVERIFY(dialog.IsFitting());
        QVERIFY(dialog.m_pAction_FitWidth->isChecked());
        QVERIFY(!dialog.m_pAction_FitPage->isChecked());
        // Fit width and fit page both count as fitting, so the mode is checked to tell which of
        // them is in force.
        QCOMPARE(dialog.Preview()->ZoomMode(), int(CCmnPrintPreviewWidgetEx::FitToWidth));
    }

    void navigationOverThreePages()
    {
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(eCmnPreviewNavigation, printer.get());
        connectOwner(dialog);
        dialog.show();
        // Showing the dialog asks for the pages once. A second pass would mean that the preview
        // was built twice.
        QCOMPARE(m_owner.passes, 1);
        QCOMPARE(dialog.PageCountLabel()->text(), QStringLiteral("/ 3"));
        QCOMPARE(dialog.PageNumberEdit()->text(), QStringLiteral("1"));
        // On the first page the way back is off and the way forward is on; the last page below
        // must show the reverse.
        QVERIFY(!dialog.m_pAction_FirstPage->isEnabled());
        QVERIFY(dialog.m_pAction_NextPage->isEnabled());

        dialog.m_pAction_LastPage->trigger();
        QCOMPARE(dialog.Preview()->CurrentPage(), 3);
        QCOMPARE(dialog.PageNumberEdit()->text(), QStringLiteral("3"));
        QVERIFY(!dialog.m_pAction_NextPage->isEnabled());
        QVERIFY(!dialog.m_pAction_LastPage->isEnabled());
        QVERIFY(dialog.m_pAction_FirstPage->isEnabled());
        QVERIFY(dialog.m_pAction_PreviousPage->isEnabled());

        dialog.m_pAction_PreviousPage->trigger();
        QCOMPARE(dialog.PageNumberEdit()->text(), QStringLiteral("2"));
        typeAndConfirm(dialog.PageNumberEdit(), QStringLiteral("1"));
        QCOMPARE(dialog.Preview()->CurrentPage(), 1);
        // Beyond the last page the field takes nothing.
        typeAndConfirm(dialog.PageNumberEdit(), QStringLiteral("7"));
        // Page 7 lies beyond the three painted, so the preview stays on page 1, where the step
        // before left it.
        QCOMPARE(dialog.Preview()->CurrentPage(), 1);
    }

    void overviewSwitchesFitAndNavigationOff()
    {
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(eCmnPreviewNavigation | eCmnPreviewViewModes, printer.get());
        connectOwner(dialog);
        dialog.show();
        dialog.m_pAction_ModeOverview->trigger();
        QCOMPARE(dialog.Preview()->ViewMode(), int(CCmnPrintPreviewWidgetEx::AllPagesView));
        QVERIFY(!dialog.IsFitting());
        QVERIFY(!dialog.m_pAction_FitPage->isEnabled());
        // On page 1 of 3 this action would be enabled in single-page view, so here the overview
        // itself must have switched it off.
        QVERIFY(!dialog.m_pAction_NextPage->isEnabled());
        QVERIFY(!dialog.PageNumberEdit()->isEnabled());
        dialog.m_pAction_ModeFacing->trigger();
        QCOMPARE(dialog.Preview()->ViewMode(), int(CCmnPrintPreviewWidgetEx::FacingPagesView));
        // Leaving the overview restores the fit that was active before it, with no click on a fit
        // action.
        QVERIFY(dialog.IsFitting());
        QVERIFY(dialog.m_pAction_FitPage->isChecked());
        QVERIFY(dialog.PageNumberEdit()->isEnabled());
    }

    void orientationActionsRegenerate()
    {
        auto printer = pdfPrinter();
        // Set before the dialog is built, as the constructor takes the checked orientation from
        // the printer.
        printer->setPageOrientation(QPageLayout::Landscape);
        CCmnPrintPreviewDialogEx dialog(eCmnPreviewOrientation, printer.get());
        connectOwner(dialog);
        QVERIFY(dialog.m_pAction_Landscape->isChecked());
        dialog.show();
        dialog.m_pAction_Portrait->trigger();
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);
        // One pass for showing and one for the new orientation, since pages laid out for landscape
        // cannot be reused.
        QCOMPARE(m_owner.passes, 2);
        QVERIFY(dialog.m_pAction_Portrait->isChecked());
    }

    void pageSetupIsOffOnAPdfPrinter()
    {
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(eCmnPreviewPageSetup, printer.get());
        // The action exists because its flag was given; being disabled is a separate matter,
        // decided by the PDF printer.
        QVERIFY(dialog.m_pAction_PageSetup);
        QVERIFY(!dialog.m_pAction_PageSetup->isEnabled());
    }

    void pageSetupTakesTheNewOrientation()
    {
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(eCmnPreviewOrientation | eCmnPreviewPageSetup, printer.get());
        connectOwner(dialog);
        dialog.show();
        CmnSetPageSetupDialogAnswerer([](QPageSetupDialog &setup) {
            // Plays a user who picks landscape in the set-up dialog and accepts. The preview then
            // has to follow the printer, both in its checked action and in its pages.
            setup.printer()->setPageOrientation(QPageLayout::Landscape);
            return int(QDialog::Accepted);
        });
        // Called directly, because the action is disabled on a PDF printer and triggering it would
        // do nothing.
        dialog.Slot_triggered_PrinterPageSetup();
        QVERIFY(dialog.m_pAction_Landscape->isChecked());
        QCOMPARE(m_owner.passes, 2);
        // The checked action alone would not show that the pages were laid out again, so the first
        // page itself must be wider than it is high.
        QCOMPARE(dialog.Preview()->PageItems().first()->boundingRect().width()
                     > dialog.Preview()->PageItems().first()->boundingRect().height(),
                 true);
    }

    void titleAndGeometry()
    {
        const QRect desktop(0, 0, 1000, 800);
        // Passes the address of a local, so the override has to be lifted before this test
        // returns.
        CmnSetDesktopAvailableRectOverride(&desktop);
        auto printer = pdfPrinter();
        printer->setDocName(QStringLiteral("Chart"));
        {
            CCmnPrintPreviewDialogEx dialog(0, printer.get());
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Preview: Chart"));
            QCOMPARE(dialog.Geometry().key, QStringLiteral("printpreviewdialog"));
            // Three quarters of the available desktop: 750 of 1000 wide and 600 of 800 high.
            QCOMPARE(dialog.Geometry().defaultSize, QSize(750, 600));
        }
        CmnSetDesktopAvailableRectOverride();
        // Without a printer argument the dialog supplies its own, at screen resolution. It has no
        // document name, so the title has no colon.
        CCmnPrintPreviewDialogEx own(0);
        QCOMPARE(own.windowTitle(), QStringLiteral("Print Preview"));
        QCOMPARE(own.Printer()->resolution(), CCmnPrinter(QPrinter::ScreenResolution).resolution());
    }

    void savesAPdfAndOffersIt()
    {
        QTemporaryDir folder;
        // Given without an extension; the file, the question and the printer's file name must all
        // end up with ".pdf" added.
        const QString pdf = folder.filePath(QStringLiteral("chart"));
        m_chosen = pdf;
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(0, printer.get());
        dialog.SetDocumentTitle(QStringLiteral("Smith"));
        connectOwner(dialog);
        // Prints while the dialog is running. The answerer returns Rejected, but Exec must report
        // Accepted, because a finished export has already accepted the dialog.
        CmnSetDialogAnswerer([&](QDialog &) {
            dialog.m_pAction_Print->trigger();
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        // The middle part is empty, as this printer had no output file name to suggest.
        QCOMPARE(m_chooserCaptions, QStringList{QStringLiteral("Export to PDF||*.pdf")});
        // The preview may have painted too; just the pass that went to the file counts here.
        QCOMPARE(m_owner.printedPasses, 1);
        const QByteArray bytes = printTestReadAll(pdf + QStringLiteral(".pdf"));
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/Creator " + printTestPdfString(QStringLiteral("Rootmere"))));
        QVERIFY(bytes.contains("/Title " + printTestPdfString(QStringLiteral("Rootmere - Smith"))));
        // Nothing but the PDF is left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.pdf"});
        QCOMPARE(m_boxes, QStringList{QStringLiteral("Would you like to view the file you just created?")});
        // The Yes given to the question makes the dialog open the new file, which lands in the
        // recorder.
        QCOMPARE(m_viewer.opened, QList<QUrl>{QUrl::fromLocalFile(pdf + QStringLiteral(".pdf"))});
        QCOMPARE(printer->outputFileName(), pdf + QStringLiteral(".pdf"));
    }

    void aCancelledSavePrintsNothing()
    {
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("old.pdf"));
        {
            // The inner scope closes the file, so its contents are on disk before the dialog can
            // touch it.
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an earlier file, not a PDF");
        }
        m_chosen.clear();
        auto printer = pdfPrinter();
        printer->setOutputFileName(existing);
        CCmnPrintPreviewDialogEx dialog(0, printer.get());
        connectOwner(dialog);
        bool openAfterCancel = false;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            dialog.m_pAction_Print->trigger();
            // Read while the dialog still runs: after Exec it would be closed in any case, and
            // would not tell whether the cancelled save had closed it.
            openAfterCancel = shown.isVisible();
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Rejected));
        QVERIFY(openAfterCancel);
        QCOMPARE(m_chooserCaptions.size(), 1);
        // The printer's current file name is offered as the starting point of the chooser.
        QVERIFY(m_chooserCaptions.first().contains(existing));
        // Opening the printer on this name too early would empty the file, so unchanged contents
        // show that no output was begun.
        QCOMPARE(printTestReadAll(existing), QByteArray("an earlier file, not a PDF"));
        QCOMPARE(m_owner.printedPasses, 0);
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(m_viewer.opened.isEmpty());
    }

    void namesThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("PostScript is refused")
            << "chart.ps" << "The filename does not have a valid extension. Please choose";
        // The %1 leaves room for the temporary folder, known at run time alone. Angle brackets in
        // the name must arrive escaped, or the message box could take them for formatting.
        QTest::newRow("a folder that is not there")
            << "missing/<b>chart</b>.pdf" << "Failed to export to '%1/missing/&lt;b&gt;chart&lt;/b&gt;.pdf'";
    }

    void namesThatCannotBeWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir folder;
        m_chosen = folder.filePath(name);
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(0, printer.get());
        connectOwner(dialog);
        dialog.show();
        // Triggered on a dialog that is merely shown, without Exec, so its visibility afterwards
        // tells directly whether the failure closed it.
        dialog.m_pAction_Print->trigger();
        // The preview stays open for another try.
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_owner.printedPasses, 0);
        printTestVerifyRefused(m_boxes, message, folder.path(), m_viewer);
    }

    void aTextDocumentPreviewsItself()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("Some text to preview"));
        auto printer = pdfPrinter();
        CCmnPrintPreviewDialogEx dialog(0, printer.get());
        // No owner is connected, so the page counted below can come from the document alone; its
        // single line fits on one.
        dialog.SetTextDocument(&document);
        dialog.show();
        QCOMPARE(dialog.Preview()->PageCount(), 1);
    }
};

RM_TEST(TestPrintPreviewDialog);
#include "tst_printpreviewdialog.moc"
