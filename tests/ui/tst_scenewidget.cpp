/*
 * Drives the scene widget through its buttons and slots and checks the page geometry, zoom, PDF
 * and image export, printing and preview that result. The widget asks for its drawing by signals:
 * SceneOwner answers them, logs each request by context and adds a TaggedItem, which in turn logs
 * the context whenever it is painted off screen. Message boxes, file choosers and dialogs are
 * answered by hooks that init() or the test installs and cleanup() removes. A test that counts
 * requests or paintings first clears the entries left by makeWidget(), which already draws the
 * screen scene once.
 */
#include "tests/support/testsupport.h"
#include "tests/ui/printtesthelpers.h"

#include "ui/cmnfiledialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnprint.h"
#include "ui/cmnprintfile.h"
#include "ui/cmnprintpreviewdialog.h"
#include "ui/cmnprintpreviewwidget.h"
#include "ui/cmnsaveimageparams.h"
#include "ui/cmnsceneprintdialog.h"
#include "ui/cmnscenewidget.h"
#include "ui/cmnsystemsettings.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

namespace {

// Every painting of an owner's drawing for print, preview or export, by
// the context it was drawn for; the screen's own repaints are left out.
QList<int> &paintedContexts()
{
    // One list serves every item in the program, so init() empties it before each test.
    static QList<int> contexts;
    return contexts;
}

// Carries the context its scene was populated for, so a painting can be traced back to the scene
// it came from, whichever device it went to.
class TaggedItem : public QGraphicsRectItem
{
public:
    // The solid blue without an outline gives imageSizes() a known colour to look for in the
    // finished picture.
    TaggedItem(const QRectF &rect, int context) : QGraphicsRectItem(rect), m_context(context)
    {
        setBrush(Qt::blue);
        setPen(Qt::NoPen);
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        // The screen repaints whenever the window system asks for it, so logging those would make
        // exact comparisons of the list unreliable.
        if (m_context != eCmnSceneContextScreen)
            paintedContexts() << m_context;
        QGraphicsRectItem::paint(painter, option, widget);
    }

private:
    int m_context;
};

// Plays the part of the application that owns the drawing. The order of entries in its two lists
// is the order in which the widget asked, which lets a test prove that a scene was built once and
// for the right purpose.
class SceneOwner : public QObject
{
    Q_OBJECT
public:
    // Read at each populate call, so a test can switch it on after the first drawing is already
    // shown.
    bool drawNothing = false;
    QList<int> allocated;
    QList<int> populated;
    // Given to the widget for the export instead of its own scene.
    QSharedPointer<CCmnGraphicsScene> ownExportScene;
public slots:
    void allocate(CCmnSceneWidget *widget, ECmnSceneContextFlags context)
    {
        allocated << context;
        // Without ownExportScene the request is only logged, and the widget is left to provide the
        // scene itself.
        if (context == eCmnSceneContextExport && ownExportScene)
            widget->SetScene(context, ownExportScene);
    }
    void populate(CCmnGraphicsScene *scene, ECmnSceneContextFlags context)
    {
        populated << context;
        // The scene takes ownership of the item. The rectangle stays 100 scene units inside each
        // edge, so it covers the middle of the page but leaves a border of bare paper.
        if (!drawNothing)
            scene->addItem(new TaggedItem(scene->sceneRect().adjusted(100, 100, -100, -100), context));
    }
};

// True only if the file opened and took all the bytes; the file is closed when the function
// returns, so the content can be read back at once.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestSceneWidget : public QObject
{
    Q_OBJECT

    PrintTestUrlRecorder m_viewer;
    // Texts of the message boxes shown, in order, so a test can check both what was said and that
    // nothing else was.
    QStringList m_boxes;
    // One "caption|folder" entry for each time a file name was asked for; empty means that no
    // chooser came up.
    QStringList m_chooser;
    // The path the file chooser hands back. The hook reads it when the chooser is called, so a
    // test may set it at any time before it starts the export.
    QString m_chosen;
    // Made anew by init() and deleted by cleanup(). Widgets are local to the test functions and
    // are gone before it is.
    SceneOwner *m_owner = nullptr;

    // Returns a shown widget that has already drawn its screen scene. The signals have to be
    // connected before UpdateScene(), since that call asks the owner for the scene; connected
    // later, the first request would be missed and the view would stay without a drawing.
    std::unique_ptr<CCmnSceneWidget> makeWidget(int options)
    {
        auto widget = std::make_unique<CCmnSceneWidget>(options);
        connect(widget.get(), &CCmnSceneWidget::SignalAllocateScene, m_owner, &SceneOwner::allocate);
        connect(widget.get(), &CCmnSceneWidget::SignalPopulateScene, m_owner, &SceneOwner::populate);
        widget->m_displayTitle = QStringLiteral("Chart");
        widget->resize(700, 500);
        widget->show();
        widget->UpdateScene();
        return widget;
    }

    // The controls that are expected to be enabled or disabled together, depending on whether
    // there is a drawing. The actions and the printer box are checked separately by the tests.
    QList<QWidget *> commandControls(const CCmnSceneWidget &widget) const
    {
        return {widget.SaveButton(),      widget.SaveImageButton(), widget.SavePdfButton(),
                widget.PrintButton(),     widget.PrintPreviewButton(), widget.PrintCommandGroup(),
                widget.FitWidthButton(),  widget.FitPageButton(),   widget.ZoomComboBox(),
                widget.ZoomInButton(),    widget.ZoomOutButton(),   widget.LandscapeButton(),
                widget.PortraitButton(),  widget.MarginsButton()};
    }

private slots:
    // From here on, opening a file URL calls the recorder's open slot instead of starting a viewer
    // on the desktop. The handler applies to the whole process.
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open"); }
    // The handler refers to a member of this object, so it has to go before the object does.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init()
    {
        m_owner = new SceneOwner;
        paintedContexts().clear();
        m_viewer.opened.clear();
        m_boxes.clear();
        m_chooser.clear();
        m_chosen.clear();
        // These settings are shared by the whole program, so an answer remembered in one test
        // could otherwise decide a box in the next.
        CmnGetSystemSettings().rememberedAnswers.clear();
        // Takes Yes where the box has it and OK otherwise. The question whether to view a new file
        // is thus answered with Yes, and the file turns up in m_viewer.opened.
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_boxes << box.text();
            return box.button(QMessageBox::Yes) ? box.button(QMessageBox::Yes) : box.button(QMessageBox::Ok);
        });
        CmnSetFileDialogChooser([this](const CmnFileDialogRequest &request) {
            m_chooser << request.caption + QLatin1Char('|') + request.folder;
            return m_chosen;
        });
    }

    // Runs even when a check has failed and ended the test early. The dialog hooks set inside
    // tests hold references to local variables of those tests, which no longer exist at this
    // point, so no hook may stay installed.
    void cleanup()
    {
        delete m_owner;
        m_owner = nullptr;
        CmnSetMessageBoxAnswerer();
        CmnSetFileDialogChooser();
        CmnSetDialogAnswerer();
        CmnSetPrintDialogAnswerer();
    }

    void showsTheDrawingOnPaper()
    {
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        QVERIFY(widget->HasScene(eCmnSceneContextScreen));
        // Exactly one request of each kind: showing and resizing the widget must not build the
        // scene a second time.
        QCOMPARE(m_owner->allocated, QList<int>{eCmnSceneContextScreen});
        QCOMPARE(m_owner->populated, QList<int>{eCmnSceneContextScreen});
        QCOMPARE(widget->View()->scene(), widget->Scene(eCmnSceneContextScreen).data());
        // White paper under the page, both in printer pixels.
        QVERIFY(widget->PaperRect().contains(widget->PageRect()));
        QCOMPARE(widget->Scene(eCmnSceneContextScreen)->sceneRect(), widget->PageRect());
        for (QWidget *control : commandControls(*widget))
            QVERIFY2(control->isEnabled(), qPrintable(control->metaObject()->className()));
        QVERIFY(widget->PrintAction()->isEnabled());
        // Fitted to the page at first.
        QCOMPARE(widget->ZoomMode(), 2);
        // The page is measured in printer pixels, thousands across at 1200 dpi, and the window is
        // 700 wide, so a fitted page always has a factor well below 1.
        QVERIFY(widget->ZoomFactor() > 0.0 && widget->ZoomFactor() < 1.0);
        // The box shows the factor as a percentage with one decimal: 0.0456 reads as "4.6%".
        QCOMPARE(widget->ZoomComboBox()->lineEdit()->text(), QString::asprintf("%.1f%%", widget->ZoomFactor() * 100));
    }

    void anOwnerThatDrawsNothingLeavesTheViewEmpty()
    {
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        // The widget already shows a drawing here, so the second update has to take the old scene
        // away, not merely refrain from adding a new one.
        m_owner->drawNothing = true;
        widget->UpdateScene();
        QVERIFY(!widget->HasScene(eCmnSceneContextScreen));
        QVERIFY(!widget->View()->scene());
        for (QWidget *control : commandControls(*widget))
            QVERIFY(!control->isEnabled());
        QVERIFY(!widget->PrintAction()->isEnabled());
        QVERIFY(!widget->PrintPreviewAction()->isEnabled());
        QVERIFY(!widget->PrinterComboBox()->isEnabled());
        // The commands do nothing without a drawing.
        m_owner->populated.clear();
        // The slots are called directly because a click on a disabled button would never reach
        // them.
        widget->Slot_clicked_Print(true);
        widget->Slot_clicked_Save(true);
        QVERIFY(m_owner->populated.isEmpty());
        QVERIFY(m_chooser.isEmpty());
    }

    // Each row gives the printer's default size and its supported sizes, then the texts and ids
    // expected for the list. The id -1 marks an entry that carries no data, as the default entry
    // does in every row.
    void paperSizeItems_data()
    {
        QTest::addColumn<QPageSize>("defaultSize");
        QTest::addColumn<QList<QPageSize>>("supported");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("data");
        const QPageSize a4(QPageSize::A4);
        const QPageSize letter(QPageSize::Letter);
        const QPageSize custom1(QSizeF(100, 200), QPageSize::Millimeter);
        const QPageSize custom2(QSizeF(111, 223), QPageSize::Millimeter);
        QTest::newRow("named sizes") << a4 << QList<QPageSize>{a4, letter}
                                     << QStringList{"> Default (A4)", "> A4", "> Letter"} << QList<int>{-1, 0, 2};
        // Traced through: A4 is listed, custom1 gives "Custom", and custom2 and custom1 right
        // after it add nothing. Letter ends the run, so the last custom2 gives a second "Custom".
        // Six sizes thus become four entries after the default.
        QTest::newRow("a run of custom sizes listed once")
            << letter << QList<QPageSize>{a4, custom1, custom2, custom1, letter, custom2}
            << QStringList{"> Default (Letter)", "> A4", "> Custom", "> Letter", "> Custom"}
            << QList<int>{-1, 0, 30, 2, 30};
        // An invalid default size has no name to show, so the parentheses are left out as well.
        QTest::newRow("no printer sizes") << QPageSize() << QList<QPageSize>{} << QStringList{"> Default"}
                                          << QList<int>{-1};
        QTest::newRow("a size Qt 5 added stays") << a4 << QList<QPageSize>{custom1, QPageSize(QPageSize::A10)}
                                                 << QStringList{"> Default (A4)", "> Custom", "> A10"}
                                                 << QList<int>{-1, 30, int(QPageSize::A10)};
    }

    void paperSizeItems()
    {
        QFETCH(QPageSize, defaultSize);
        QFETCH(QList<QPageSize>, supported);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, data);
        QStringList seenTexts;
        QList<int> seenData;
        for (const CmnPaperSizeItem &item : CmnPaperSizeItems(QStringLiteral("> "), defaultSize, supported)) {
            seenTexts << item.text;
            // An entry without data would read as 0 through toInt(), the same as A4 here; -1 keeps
            // the two apart.
            seenData << (item.data.isValid() ? item.data.toInt() : -1);
        }
        QCOMPARE(seenTexts, texts);
        QCOMPARE(seenData, data);
    }

    void theDefaultPrinterKeepsTheDefaultPaper()
    {
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        // Start from a printer that does not exist and a paper size of its own, so that every
        // value checked below has to be changed by the slot.
        widget->m_printerName = QStringLiteral("No such printer");
        widget->m_useDefaultPaperSize = false;
        widget->m_paperSize = QPageSize::Letter;
        // Entry 0 is the default printer. It is stored as an empty name, and
        // SelectedPrinterIndex() reports it as -1. Its paper cannot be chosen, so the size box
        // returns to its first entry and is disabled.
        widget->Slot_currentIndexChanged_Printer(0);
        QVERIFY(widget->m_printerName.isEmpty());
        QVERIFY(widget->m_useDefaultPaperSize);
        QCOMPARE(widget->PaperSizeComboBox()->currentIndex(), 0);
        QVERIFY(widget->PaperSizeComboBox()->currentText().startsWith(QStringLiteral("Default")));
        QVERIFY(!widget->PaperSizeComboBox()->isEnabled());
        QCOMPARE(widget->SelectedPrinterIndex(), -1);
    }

    void aChosenPaperSizeAndOrientationShapeThePage()
    {
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        widget->m_useDefaultPaperSize = false;
        widget->m_paperSize = QPageSize::A5;
        widget->m_margins.usePrinterDefaults = true;
        // Changing the public fields alone does not rebuild the page, so an update has to follow
        // before the rectangles are read.
        widget->UpdateScene();
        const QRectF a5 = widget->PaperRect();
        // Converts printer pixels at 1200 dpi to millimetres: 7000 pixels are 5.83 inches or 148.2
        // mm, which rounds to the 148 mm of A5. Rounding absorbs the small differences that come
        // from paper sizes kept in points.
        QCOMPARE(qRound(a5.width() / 1200 * 25.4), 148);
        QCOMPARE(qRound(a5.height() / 1200 * 25.4), 210);
        widget->LandscapeButton()->click();
        QCOMPARE(widget->m_orientation, int(QPageLayout::Landscape));
        // Turning the page swaps width and height and changes nothing else about the size.
        QCOMPARE(widget->PaperRect().size(), a5.size().transposed());
    }

    // One row for each purpose a printer can be made for, all held to the same numbers, so that
    // what is seen on screen matches what is printed or exported.
    void marginsAreTheSameForEveryPurpose_data()
    {
        QTest::addColumn<int>("context");
        QTest::newRow("screen") << int(eCmnSceneContextScreen);
        QTest::newRow("print") << int(eCmnSceneContextPrint);
        QTest::newRow("preview") << int(eCmnSceneContextPrintPreview);
        QTest::newRow("export") << int(eCmnSceneContextExport);
    }

    void marginsAreTheSameForEveryPurpose()
    {
        QFETCH(int, context);
        CCmnSceneWidget widget;
        widget.m_margins.usePrinterDefaults = false;
        // Each margin is a unit and a value. The checks below show the units: 2 is millimetres, 0
        // is inches and 1 is centimetres. All three are mixed on purpose of coverage, with a
        // different length on each side so that swapped sides would show.
        widget.m_margins.left = {2, 10.0};
        widget.m_margins.top = {2, 20.0};
        widget.m_margins.right = {0, 1.0};
        widget.m_margins.bottom = {1, 3.0};
        // The caller owns the printer that CreatePrinter() returns, and the widget need not have
        // been shown or have a scene.
        const std::unique_ptr<CCmnPrinter> printer(widget.CreatePrinter(ECmnSceneContextFlags(context)));
        QCOMPARE(printer->creator(), QStringLiteral("Rootmere"));
        const QMargins dots = printer->pageLayout().marginsPixels(printer->resolution());
        const double dpi = printer->resolution();
        // Qt keeps page margins in whole points.
        const double point = dpi / 72.0;
        // At 1200 dpi, 10 mm are about 472 dots and a point is about 17, so anything from 456 to
        // 489 passes.
        QVERIFY(qAbs(dots.left() - 10.0 / 25.4 * dpi) <= point);
        QVERIFY(qAbs(dots.top() - 20.0 / 25.4 * dpi) <= point);
        QVERIFY(qAbs(dots.right() - 1.0 * dpi) <= point);
        QVERIFY(qAbs(dots.bottom() - 3.0 / 2.54 * dpi) <= point);
    }

    void fullPageIsThePaper()
    {
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        widget->m_margins.fullPage = true;
        widget->UpdateScene();
        // With the full page in use the margins no longer shrink the page, so the two rectangles
        // coincide.
        QCOMPARE(widget->PaperRect(), widget->PageRect());
        const std::unique_ptr<CCmnPrinter> printer(widget->CreatePrinter(eCmnSceneContextPrint));
        QVERIFY(printer->fullPage());
    }

    // The title follows the program's name after a dash; without a title the dash goes too.
    void documentName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("titled") << "Ancestors of Ann" << "Rootmere - Ancestors of Ann";
        QTest::newRow("untitled") << "" << "Rootmere";
    }

    void documentName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        CCmnSceneWidget widget;
        widget.m_documentTitle = title;
        const std::unique_ptr<CCmnPrinter> printer(widget.CreatePrinter(eCmnSceneContextExport));
        QCOMPARE(printer->docName(), name);
    }

    void zoomAndFit()
    {
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        const double fitted = widget->ZoomFactor();
        // A step in multiplies the factor by 1.1 and leaves the fitting mode, so neither fit
        // button stays checked.
        widget->ZoomInButton()->click();
        QVERIFY(!widget->FitPageButton()->isChecked());
        QVERIFY(!widget->FitWidthButton()->isChecked());
        QVERIFY(!widget->Fitting());
        QVERIFY(qAbs(widget->ZoomFactor() - fitted * 1.1) < 1e-9);
        widget->ZoomOutButton()->click();
        // Multiplying and dividing by 1.1 need not give back exactly the same double, hence the
        // small tolerance.
        QVERIFY(qAbs(widget->ZoomFactor() - fitted) < 1e-9);

        QLineEdit *edit = widget->ZoomComboBox()->lineEdit();
        // Select the old text first, so that the keys replace it and are not added to it. Return
        // then applies the entry, and 2000% is cut to the upper limit of 1000%, a factor of 10.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("2000%"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QStringLiteral("1000%"));
        QCOMPARE(widget->ZoomFactor(), 10.0);

        widget->FitWidthButton()->click();
        QVERIFY(widget->FitWidthButton()->isChecked());
        QVERIFY(!widget->FitPageButton()->isChecked());
        QCOMPARE(widget->ZoomMode(), 1);
        QVERIFY(widget->Fitting());
        // The view's horizontal scale times the paper's width must fill the viewport to within a
        // pixel. The paper and not the page is measured, so the margins are visible too.
        const double scale = widget->View()->transform().m11();
        QVERIFY(qAbs(scale * widget->PaperRect().width() - widget->View()->viewport()->width()) < 1.0);
    }

    void savesAPdfAndOffersIt()
    {
        QTemporaryDir folder;
        // The name has no extension on purpose: saving as PDF has to add ".pdf" itself.
        m_chosen = folder.filePath(QStringLiteral("chart"));
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        widget->m_exportNotice = QStringLiteral("Large charts take a while.");
        widget->m_exportNoticeId = 7;
        // Drop the entry for the screen, so that only the export's own request is left to compare.
        m_owner->populated.clear();
        widget->SavePdfButton()->click();
        QCOMPARE(m_chooser, QStringList{QStringLiteral("Export Chart|Rootmere.pdf")});
        const QString pdf = m_chosen + QStringLiteral(".pdf");
        QVERIFY(printTestReadAll(pdf).startsWith("%PDF"));
        // The drawing is asked for once and painted once, both for the export context, and the
        // scene is let go when the file is done.
        QCOMPARE(m_owner->populated, QList<int>{eCmnSceneContextExport});
        QCOMPARE(paintedContexts(), QList<int>{eCmnSceneContextExport});
        QVERIFY(!widget->HasScene(eCmnSceneContextExport));
        // The notice comes before the work and the offer to view the file after it, so the order
        // of the list matters.
        QCOMPARE(m_boxes, QStringList({"Large charts take a while.",
                                       "Would you like to view the file you just created?"}));
        QCOMPARE(m_viewer.opened, QList<QUrl>{QUrl::fromLocalFile(pdf)});
        // Hidden files are listed too, so a temporary file left behind would be noticed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.pdf"});
    }

    void theOwnersOwnSceneIsExported()
    {
        QTemporaryDir folder;
        m_chosen = folder.filePath(QStringLiteral("chart.pdf"));
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        m_owner->ownExportScene = QSharedPointer<CCmnGraphicsScene>::create();
        // Watches the scene without keeping it alive. Once the owner drops its reference below,
        // this becomes null only if the widget has kept none.
        QWeakPointer<CCmnGraphicsScene> own = m_owner->ownExportScene;
        widget->Slot_clicked_Save(true);
        QVERIFY(printTestReadAll(m_chosen).startsWith("%PDF"));
        // Drawn into the owner's scene, which the widget let go of after.
        QCOMPARE(m_owner->ownExportScene->items().size(), 2);
        QVERIFY(!widget->HasScene(eCmnSceneContextExport));
        m_owner->ownExportScene.reset();
        QVERIFY(own.isNull());
    }

    // A unit of -1 leaves the size in the dialog as it was offered. Of wide and high, the one that
    // is -1 is not fixed and is worked out from the page's shape. For the rows with a unit: 100 mm
    // / 25.4 * 300 dpi is 1181.1, so 1181 pixels, and 2 inches * 150 dpi are 300.
    void imageSizes_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("wide");
        QTest::addColumn<int>("high");
        QTest::newRow("landscape: 1024 wide") << int(QPageLayout::Landscape) << -1 << "" << 300 << 1024 << -1;
        QTest::newRow("portrait: 1024 high") << int(QPageLayout::Portrait) << -1 << "" << 300 << -1 << 1024;
        QTest::newRow("100 mm at 300 dpi") << int(QPageLayout::Landscape) << int(CmnImageUnitMillimeter) << "100"
                                           << 300 << 1181 << -1;
        QTest::newRow("2 inches at 150 dpi") << int(QPageLayout::Portrait) << int(CmnImageUnitInch) << "2" << 150
                                             << 300 << -1;
    }

    void imageSizes()
    {
        QFETCH(int, orientation);
        QFETCH(int, unit);
        QFETCH(QString, width);
        QFETCH(int, dpi);
        QFETCH(int, wide);
        QFETCH(int, high);
        QTemporaryDir folder;
        m_chosen = folder.filePath(QStringLiteral("chart.png"));
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        widget->m_orientation = orientation;
        widget->UpdateScene();
        // Taken after the update, since the orientation decides the shape of the page.
        const double ratio = widget->PageRect().width() / widget->PageRect().height();
        QString title;
        bool quality = false;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            // The image parameters are the only dialog this path brings up, which is what makes
            // the cast valid.
            auto &dialog = static_cast<CCmnSaveImageParamsDialog &>(shown);
            title = dialog.windowTitle();
            quality = dialog.QualitySlider() != nullptr;
            if (unit >= 0) {
                dialog.WidthUnitCombo()->setCurrentIndex(dialog.WidthUnitCombo()->findData(unit));
                dialog.WidthEdit()->setText(width);
            }
            dialog.ResolutionEdit()->setText(QString::number(dpi));
            return int(QDialog::Accepted);
        });
        widget->SaveImageButton()->click();
        QCOMPARE(title, QStringLiteral("Image File Parameters"));
        QVERIFY(quality);
        QImageReader reader(m_chosen);
        const QImage image = reader.read();
        QVERIFY(!image.isNull());
        if (wide > 0) {
            QCOMPARE(image.width(), wide);
            // The other side has to be rounded to whole pixels, so it may be off by up to one from
            // the exact ratio.
            QVERIFY(qAbs(image.height() - wide / ratio) <= 1.0);
        } else {
            QCOMPARE(image.height(), high);
            QVERIFY(qAbs(image.width() - high * ratio) <= 1.0);
        }
        // The resolution goes with the picture.
        QCOMPARE(image.dotsPerMeterX(), qRound(dpi / 0.0254));
        // The drawing is there: blue in the middle.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::blue));
        QCOMPARE(m_viewer.opened, QList<QUrl>{QUrl::fromLocalFile(m_chosen)});
    }

    void aCancelledImageDialogWritesNothing()
    {
        QTemporaryDir folder;
        m_chosen = folder.filePath(QStringLiteral("chart.png"));
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        // The file name has been chosen by the time this dialog appears, so cancelling has to stop
        // the export at its last step, with no message, no file and no scene left over.
        CmnSetDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        widget->SaveImageButton()->click();
        QVERIFY(!QFile::exists(m_chosen));
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(!widget->HasScene(eCmnSceneContextExport));
    }

    // Names that cannot be exported, with the message expected for each. The %1 stands for the
    // temporary folder, whose path is not known until the test runs. Markup characters in a name
    // have to appear escaped in the message: "<i>" becomes "&lt;i&gt;", so the box shows the name
    // as typed.
    void badNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("PostScript is refused")
            << "chart.ps" << "The filename does not have a valid extension. Please choose";
        QTest::newRow("a PDF in a missing folder")
            << "missing/<i>chart</i>.pdf" << "Failed to export to '%1/missing/&lt;i&gt;chart&lt;/i&gt;.pdf'";
        QTest::newRow("an image in a missing folder")
            << "missing/chart&.png" << "Failed to export to '%1/missing/chart&amp;.png'";
    }

    void badNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir folder;
        m_chosen = folder.filePath(name);
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        // The image row also passes through the parameters dialog, which has to be accepted for
        // the export to get as far as writing.
        CmnSetDialogAnswerer([](QDialog &) { return int(QDialog::Accepted); });
        widget->Slot_clicked_Save(true);
        printTestVerifyRefused(m_boxes, message, folder.path(), m_viewer);
    }

    void anExistingFileStaysWholeUntilTheNewOneIsDone()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
        QVERIFY(writeFile(pdf, "the good old file"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QByteArray whileWriting;
        QVERIFY(CmnPrintToFile(&printer, pdf, [&] {
            QPainter painter(&printer);
            painter.drawText(100, 100, QStringLiteral("new"));
            // The PDF must be finished before the old file is read. Left to the destructor, the
            // painter would end only after the reading, and the check would prove less.
            painter.end();
            whileWriting = printTestReadAll(pdf);
        }));
        // Even with the painting complete, the old content is still there: the new file takes its
        // place only after the callback has returned.
        QCOMPARE(whileWriting, QByteArray("the good old file"));
        QVERIFY(printTestReadAll(pdf).startsWith("%PDF"));
        // Whatever name the printer wrote to in between, it is set to the wanted one afterwards.
        QCOMPARE(printer.outputFileName(), pdf);
        // Other users can read the result, which a file made as a private temporary one would not
        // allow.
        QCOMPARE(QFile(pdf).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);

        // A run that paints nothing leaves the file as it was, and no litter.
        QVERIFY(writeFile(pdf, "the good old file"));
        QVERIFY(!CmnPrintToFile(&printer, pdf, [] {}));
        QCOMPARE(printTestReadAll(pdf), QByteArray("the good old file"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.pdf"});

        // An image that cannot be made does not touch the file either.
        const QString png = folder.filePath(QStringLiteral("chart.png"));
        QVERIFY(writeFile(png, "old picture"));
        // A null image cannot be encoded, so the call reports failure.
        QVERIFY(!CmnSaveImageFile(QImage(), png, 75));
        QCOMPARE(printTestReadAll(png), QByteArray("old picture"));
    }

    void printing_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("print dialog") << int(eCmnSceneOptionPrintDialog) << true << QStringList{"Print Chart"};
        QTest::newRow("scene print dialog") << int(eCmnSceneOptionScenePrintDialog) << true
                                            << QStringList{"Print Chart"};
        // With neither option no dialog appears and nothing is painted, yet the print scene is
        // still asked for and released, as the common checks below expect in all three rows.
        QTest::newRow("neither prints nothing") << 0 << false << QStringList();
    }

    void printing()
    {
        QFETCH(int, options);
        QFETCH(bool, printed);
        QFETCH(QStringList, titles);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        auto widget = makeWidget(options);
        // Both dialogs send the printer to a file, as a user picking a file
        // printer would.
        QStringList shown;
        // Both hooks are installed in every row and write to the same list, so the titles also
        // show that the other dialog stayed away.
        CmnSetPrintDialogAnswerer([&](QPrintDialog &dialog) {
            shown << dialog.windowTitle();
            dialog.printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        CmnSetDialogAnswerer([&](QDialog &dialog) {
            auto &copies = static_cast<CCmnScenePrintDialog &>(dialog);
            shown << copies.windowTitle();
            copies.Printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        paintedContexts().clear();
        m_owner->populated.clear();
        widget->PrintButton()->click();
        QCOMPARE(shown, titles);
        QCOMPARE(m_owner->populated, QList<int>{eCmnSceneContextPrint});
        QCOMPARE(paintedContexts(), printed ? QList<int>{eCmnSceneContextPrint} : QList<int>());
        // In the row that prints nothing no file is written, so what is read back cannot start as
        // a PDF.
        QCOMPARE(printTestReadAll(pdf).startsWith("%PDF"), printed);
        QVERIFY(!widget->HasScene(eCmnSceneContextPrint));
    }

    // With the print scene option the page is drawn again for the printer when the user prints
    // from the preview. Without it the preview's own scene is printed, and no second request
    // reaches the owner.
    void previewDrawsThePreviewSceneAndPrintsThePrintScene_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QList<int>>("populated");
        QTest::addColumn<int>("printedFrom");
        QTest::newRow("one scene") << 0 << QList<int>{eCmnSceneContextPrintPreview}
                                   << int(eCmnSceneContextPrintPreview);
        QTest::newRow("with a print scene")
            << int(eCmnSceneOptionPrintScene)
            << QList<int>{eCmnSceneContextPrintPreview, eCmnSceneContextPrint} << int(eCmnSceneContextPrint);
    }

    void previewDrawsThePreviewSceneAndPrintsThePrintScene()
    {
        QFETCH(int, options);
        QFETCH(QList<int>, populated);
        QFETCH(int, printedFrom);
        QTemporaryDir folder;
        m_chosen = folder.filePath(QStringLiteral("preview.pdf"));
        auto widget = makeWidget(options);
        widget->m_documentTitle = QStringLiteral("Tree");
        m_owner->populated.clear();
        QList<int> previewPass;
        QString title;
        int pages = 0;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            auto &dialog = static_cast<CCmnPrintPreviewDialogEx &>(shown);
            title = dialog.windowTitle();
            pages = dialog.Preview()->PageCount();
            // Keep what the preview has painted and clear the list before printing, so that the
            // two passes can be compared separately.
            previewPass = paintedContexts();
            paintedContexts().clear();
            // Printing happens here, while the preview dialog is still open; the answer returned
            // afterwards only closes it.
            dialog.m_pAction_Print->trigger();
            return int(QDialog::Rejected);
        });
        widget->PrintPreviewButton()->click();
        QCOMPARE(title, QStringLiteral("Print Preview Chart"));
        QCOMPARE(pages, 1);
        QCOMPARE(m_owner->populated, populated);
        QCOMPARE(previewPass, QList<int>{eCmnSceneContextPrintPreview});
        QCOMPARE(paintedContexts(), QList<int>{printedFrom});
        // Only the file chooser hook knows this path, so the printed file got its name by way of
        // the chooser.
        QVERIFY(printTestReadAll(m_chosen).startsWith("%PDF"));
        QVERIFY(!widget->HasScene(eCmnSceneContextPrintPreview));
        QVERIFY(!widget->HasScene(eCmnSceneContextPrint));
    }

    void marginsDialogChangesThePage()
    {
        auto widget = makeWidget(eCmnSceneOptionPrintDialog);
        // Has to be set before the dialog opens: with 2, the values typed into it count as
        // millimetres, which the geometry below relies on.
        CmnGetSystemSettings().measurementUnits = 2;
        int changed = 0;
        connect(widget.get(), &CCmnSceneWidget::SignalPrintParamsChanged, this, [&] { ++changed; });
        CmnSetDialogAnswerer([](QDialog &shown) {
            auto &dialog = static_cast<CCmnPrintMarginsDialog &>(shown);
            dialog.UseDefaultCheckBox()->setChecked(false);
            for (CCmnMetricWidget *spinBox : dialog.SpinBoxes())
                spinBox->setValue(30.0);
            return int(QDialog::Accepted);
        });
        widget->MarginsButton()->click();
        // All the margins change, but accepting the dialog announces it just once.
        QCOMPARE(changed, 1);
        QVERIFY(!widget->m_margins.usePrinterDefaults);
        QCOMPARE(widget->m_margins.left.value, 30.0);
        // 30 mm / 25.4 * 1200 dpi is about 1417 pixels; a point is about 17.
        const double margin = 30.0 / 25.4 * 1200;
        const double point = 1200 / 72.0;
        // The width loses a margin on both sides, and each may be off by a point, so two points
        // are allowed.
        QVERIFY(qAbs(widget->PageRect().width() - (widget->PaperRect().width() - 2 * margin)) <= 2 * point);
        // The page starts at 0 and the paper reaches out past it, so the paper's left edge lies at
        // minus the margin, near -1417.
        QVERIFY(qAbs(widget->PaperRect().left() + margin) <= point);
    }
};

// The .moc file included after this holds the meta-object code for the Q_OBJECT classes defined
// above, SceneOwner among them, and has to come after their definitions.
RM_TEST(TestSceneWidget);
#include "tst_scenewidget.moc"
