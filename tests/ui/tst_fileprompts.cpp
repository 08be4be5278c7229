/*
 * Tests the file name extension check and the offer to open a new file, with message boxes and the
 * viewer replaced. An answerer installed before each row records what a box shows and clicks the
 * button held in m_click. A handler for the file scheme sends opened addresses to m_viewer. The
 * tests set up m_click and the remembered answer, make one call, then compare the number of boxes,
 * their contents and the opened addresses.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnfileprompts.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

// Stands in for the desktop's viewer: records the addresses it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Must stay a slot with this signature, because QDesktopServices finds the handler method by
    // its name at run time.
    void open(const QUrl &url) { opened.append(url); }
};

class TestFilePrompts : public QObject
{
    Q_OBJECT

    int m_boxes = 0;
    QString m_boxText;
    // Title, icon, default button and check box flag are not reset between rows, so they describe
    // the current row only when m_boxes is above zero.
    QString m_boxTitle;
    int m_boxIcon = 0;
    int m_boxDefault = 0;
    bool m_boxHasCheckBox = false;
    // The standard button the answerer will click, set by a test before its call.
    int m_click = QMessageBox::Ok;
    UrlRecorder m_viewer;

private slots:
    void initTestCase()
    {
        // One registration serves the whole class. It refers to a member, so cleanupTestCase
        // removes it while the object still exists.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init()
    {
        m_boxes = 0;
        m_boxText.clear();
        m_click = QMessageBox::Ok;
        m_viewer.opened.clear();
        // Remembered answers sit in shared settings. An answer kept for id 7 by one row would
        // silence the question in the next row that uses id 7.
        CmnGetSystemSettings().rememberedAnswers.clear();
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            ++m_boxes;
            m_boxText = box.text();
            m_boxTitle = box.windowTitle();
            m_boxIcon = box.icon();
            // A box without a default button is recorded as 0, which is also the value of
            // QMessageBox::NoButton.
            m_boxDefault = box.defaultButton() ? int(box.standardButton(box.defaultButton())) : 0;
            m_boxHasCheckBox = box.checkBox() != nullptr;
            // The result is null if the box has no button of that kind.
            return box.button(QMessageBox::StandardButton(m_click));
        });
    }

    void cleanup() { CmnSetMessageBoxAnswerer(); }

    void checkFileNameExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted quietly") << "pdf" << true;
        QTest::newRow("refused with a warning") << "txt" << false;
    }

    void checkFileNameExtension()
    {
        QFETCH(QString, extension);
        QFETCH(bool, accepted);
        QCOMPARE(CmnCheckFileNameExtension(extension, QStringLiteral("PDF files (*.pdf)"), nullptr), accepted);
        QCOMPARE(m_boxes, accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(m_boxText, QStringLiteral("The filename does not have a valid extension. Please choose a "
                                               "filename with extension 'pdf'."));
            QCOMPARE(m_boxIcon, int(QMessageBox::Warning));
            QCOMPARE(m_boxTitle, QStringLiteral("Rootmere"));
        }
    }

    void offerToOpenFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("click");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("opened");
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("yes opens") << true << 0 << 0 << yes << 1 << true;
        QTest::newRow("no does not") << true << 0 << 0 << no << 1 << false;
        // No box is expected here, so the click value of 0 is not used.
        QTest::newRow("remembered yes opens unasked") << true << 7 << yes << 0 << 0 << true;
        QTest::newRow("remembered no stays quiet") << true << 7 << no << 0 << 0 << false;
        // With 0 stored for id 7 the question is still asked, so 0 counts as no remembered answer.
        QTest::newRow("cancel does not open") << true << 7 << 0 << int(QMessageBox::Cancel) << 1 << false;
        QTest::newRow("missing file: no question") << false << 0 << 0 << yes << 0 << false;
    }

    void offerToOpenFile()
    {
        QFETCH(bool, exists);
        QFETCH(int, id);
        QFETCH(int, remembered);
        QFETCH(int, click);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("site.html"));
        if (exists) {
            QFile file(path);
            // Opening for writing creates an empty file, which is enough for the path to exist.
            // The file is closed at the end of this block, before the offer is made.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        CmnGetSystemSettings().SetDontAskAgainResult(id, remembered);
        m_click = click;
        CmnOfferToOpenFile(nullptr, path, id);
        QTEST(m_boxes, "boxes");
        if (m_boxes) {
            QCOMPARE(m_boxText, QStringLiteral("Would you like to view the file you just created?"));
            QCOMPARE(m_boxDefault, int(QMessageBox::No));
            // The check box appears only for an id above 0: the rows with id 0 expect none, the
            // cancel row with id 7 expects one.
            QCOMPARE(m_boxHasCheckBox, id > 0);
        }
        QFETCH(bool, opened);
        // Comparing whole lists also catches a file opened twice or an unexpected address.
        QCOMPARE(m_viewer.opened, opened ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>());
    }

};

RM_TEST(TestFilePrompts);
#include "tst_fileprompts.moc"
