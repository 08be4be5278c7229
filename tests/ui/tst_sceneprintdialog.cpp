/*
 * Runs the scene print dialog without a user and checks what it takes from a QPrinter and what it
 * writes back. Each test sets up a PDF printer, builds the dialog around it and installs an
 * answerer, which acts in the user's place while Exec() runs and whose return value becomes the
 * result. The answerer outlives the test function that set it, so cleanup() removes it after each
 * test.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnsceneprintdialog.h"
#include "ui/cmnwidgets.h"

#include <QPageSize>
#include <QPrinter>

class TestScenePrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CmnSetDialogAnswerer(); }

    void copiesAreSetOnlyOnOk_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("copyCount");
        QTest::newRow("OK with 3 copies") << int(QDialog::Accepted) << 3;
        QTest::newRow("Cancel") << int(QDialog::Rejected) << 2;
    }

    void copiesAreSetOnlyOnOk()
    {
        QFETCH(int, answer);
        QFETCH(int, copyCount);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Three different numbers tell the cases apart: the dialog starts at 1 although the
        // printer holds 2, OK writes the 3 entered by the answerer, and Cancel leaves the 2.
        printer.setCopyCount(2);
        CCmnScenePrintDialog dialog(&printer);
        int shownCopies = 0;
        CmnSetDialogAnswerer([&](QDialog &) {
            shownCopies = dialog.CopiesSpinBox()->value();
            dialog.CopiesSpinBox()->setValue(3);
            return answer;
        });
        QCOMPARE(dialog.Exec(), answer);
        QCOMPARE(shownCopies, 1);
        QCOMPARE(printer.copyCount(), copyCount);
    }

    void showsPrinterAndPaper_data()
    {
        QTest::addColumn<QPageSize>("pageSize");
        QTest::addColumn<QString>("shown");
        QTest::newRow("A4") << QPageSize(QPageSize::A4) << "A4 (210 x 297mm)";
        QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << "Letter (8.5 x 11in)";
        QTest::newRow("custom") << QPageSize(QSizeF(100, 123), QPageSize::Millimeter) << "Custom";
        QTest::newRow("a size Qt 5 added") << QPageSize(QPageSize::A10) << "A10 (26 x 37mm)";
    }

    void showsPrinterAndPaper()
    {
        QFETCH(QPageSize, pageSize);
        QFETCH(QString, shown);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Stop if the printer refuses the size, or the label would be compared with some other
        // paper.
        QVERIFY(printer.setPageSize(pageSize));
        CCmnScenePrintDialog dialog(&printer);
        CmnSetDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        // The answer does not matter here; the dialog object lives on after Exec(), so its labels
        // and range can still be read.
        dialog.Exec();
        QCOMPARE(dialog.PaperSizeLabel()->text(), shown);
        QCOMPARE(dialog.PrinterNameLabel()->text(), printer.printerName());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print"));
        QCOMPARE(dialog.CopiesSpinBox()->minimum(), 1);
        QCOMPARE(dialog.CopiesSpinBox()->maximum(), 99);
    }
};

RM_TEST(TestScenePrintDialog);
#include "tst_sceneprintdialog.moc"
