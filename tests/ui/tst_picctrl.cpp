#include "tests/support/testsupport.h"

#include "foundation/cmnfilehelpers.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmntextfile.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnpicctrl.h"
#include "ui/cmnsystemsettings.h"

#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

namespace {

// Name of the entry in the system settings' named strings under which the form keeps the folder of
// the last chosen picture.
const QString lastFolderKey = QStringLiteral("CmnLastPicFolder");

// What a message box showed, copied while it is open, since the box itself is gone when the test
// makes its checks.
struct ShownMessage
{
    int icon;
    QString title;
    QString text;
};

} // namespace

class TestPicCtrl : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole test object, not one per row: files written by earlier tests are
    // still there, so a test that needs a missing file must pick a name no other test writes.
    QTemporaryDir m_dir;
    CCmnSystemSettings m_saved;
    QList<CmnFileDialogRequest> m_requests;
    // Returned for each request until a test changes it; empty stands for a cancelled dialog.
    QString m_answer;
    QList<ShownMessage> m_messages;

    // Writes a small picture in one colour with a white top left pixel. That corner and the
    // unequal sides make flips and turns visible: the tests look where the white pixel went and
    // whether 4x2 became 2x4.
    QString savePicture(const QString &name, QColor colour, QSize size = QSize(4, 2))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.setPixel(0, 0, qRgb(255, 255, 255));
        const QString path = m_dir.filePath(name);
        if (!image.save(path, "PNG"))
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

    // Writes the bytes as they are, for files whose content is not what their name promises.
    QString saveBytes(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

    // Every adjustment widget and Remove enabled or disabled together.
    static void verifyEnabled(const CCmnPicForm &form, bool enabled)
    {
        const QList<QWidget *> widgets{form.BrightnessLabel(), form.BrightnessSlider(), form.ContrastLabel(),
                                       form.ContrastSlider(),  form.GammaLabel(),       form.GammaSlider(),
                                       form.FlipVertCheckBox(), form.FlipHorzCheckBox(), form.RotateLabel(),
                                       form.RotateComboBox(),  form.RemoveButton()};
        for (QWidget *widget : widgets)
            QVERIFY2(widget->isEnabled() == enabled, qPrintable(widget->metaObject()->className()));
        // Select must stay usable in both states, since it is the way from an empty form to a
        // picture and from one picture to another.
        QVERIFY(form.SelectButton()->isEnabled());
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Pixmaps cached by an earlier test must not stand in for a file that this one has written
        // again under the same name.
        QPixmapCache::clear();
        // Taken before the test body runs, so cleanup() can put back the remembered folder
        // whatever the test did to it.
        m_saved = CmnGetSystemSettings();
        m_requests.clear();
        m_messages.clear();
        m_answer.clear();
        CmnSetFileDialogChooser([this](const CmnFileDialogRequest &request) {
            m_requests.append(request);
            return m_answer;
        });
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_messages.append({int(box.icon()), box.windowTitle(), box.text()});
            return box.button(QMessageBox::Ok);
        });
    }

    void cleanup()
    {
        CmnSetSystemSettings(m_saved);
        CmnSetFileDialogChooser();
        CmnSetMessageBoxAnswerer();
    }

    void emptyFormOffersOnlySelect()
    {
        CCmnPicture picture;
        CCmnPicForm form(&picture);
        verifyEnabled(form, false);
        QVERIFY(form.Preview()->Pixmap().isNull());
        QVERIFY(form.Preview()->Message().isEmpty());
        // The placeholder is a separate text from the message: with no picture set there is no
        // error to report, only an invitation to click.
        QCOMPARE(form.Preview()->Placeholder(), QStringLiteral("Click to select\na photo"));
        QCOMPARE(form.SelectButton()->text(), QStringLiteral("Add Photo"));
        QCOMPARE(form.RemoveButton()->text(), QStringLiteral("Remove Photo"));
        QCOMPARE(form.Ctrl()->Caption(), QStringLiteral("Select Photo"));
        QCOMPARE(form.RotateComboBox()->count(), 4);
        // The slider limits are part of what is tested. Brightness is centred on 0, while contrast
        // and gamma count from 100 as the unchanged value, and gamma starts at 10 and so cannot
        // reach 0.
        QCOMPARE(form.BrightnessSlider()->minimum(), -100);
        QCOMPARE(form.BrightnessSlider()->maximum(), 100);
        QCOMPARE(form.ContrastSlider()->minimum(), 0);
        QCOMPARE(form.ContrastSlider()->maximum(), 500);
        QCOMPARE(form.GammaSlider()->minimum(), 10);
        QCOMPARE(form.GammaSlider()->maximum(), 500);
    }

    // Select: the chooser starts in the remembered folder (the documents
    // folder at first), the folder of the chosen file is remembered, and the
    // picture shows with its name and live controls.
    void selectShowsThePicture_data()
    {
        QTest::addColumn<bool>("byPreview");
        QTest::newRow("Select button") << false;
        QTest::newRow("click on the preview") << true;
    }

    void selectShowsThePicture()
    {
        QFETCH(bool, byPreview);
        // Without a remembered folder the chooser has to start in the documents folder, which is
        // checked below.
        CmnGetSystemSettings().namedStrings.remove(lastFolderKey);
        CCmnPicture picture;
        CCmnPicForm form(&picture, nullptr, QStringLiteral("Choose a portrait"));
        m_answer = savePicture(QStringLiteral("portrait.png"), Qt::red);

        if (byPreview)
            QTest::mouseClick(form.Preview(), Qt::LeftButton);
        else
            form.SelectButton()->click();

        QCOMPARE(m_requests.size(), 1);
        // This reference is used only up to the second click, which appends to the list and may
        // move its elements.
        const CmnFileDialogRequest &request = m_requests.first();
        QVERIFY(!request.save);
        QCOMPARE(request.parent, &form);
        QCOMPARE(request.caption, QStringLiteral("Choose a portrait"));
        QCOMPARE(request.folder, CmnDefaultDocumentsFolder());
        QCOMPARE(request.filter, CmnImageReadFilter());
        QCOMPARE(CmnGetSystemSettings().NamedString(lastFolderKey), QFileInfo(m_answer).absolutePath());

        QCOMPARE(picture.path, m_answer);
        QCOMPARE(form.Preview()->Pixmap().size(), QSize(4, 2));
        QCOMPARE(form.Preview()->Name(), QStringLiteral("portrait.png"));
        QVERIFY(m_messages.isEmpty());
        verifyEnabled(form, true);

        // The second request shows that the folder remembered from the first choice is really used
        // as the starting point.
        form.SelectButton()->click();
        QCOMPARE(m_requests.size(), 2);
        QCOMPARE(m_requests.last().folder, QFileInfo(m_answer).absolutePath());
    }

    // Nothing chosen, or a name that is no file: nothing happens, nothing is
    // remembered.
    void selectWithoutAFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << "";
        QTest::newRow("no such file") << "/no/such/folder/photo.png";
        // The path exists but is a folder, so testing for existence alone would not be enough to
        // turn it down.
        QTest::newRow("a folder") << "/";
    }

    void selectWithoutAFile()
    {
        QFETCH(QString, answer);
        // A known folder beforehand lets the test check two things: that the chooser starts there,
        // and that a choice without a file does not overwrite it.
        CmnGetSystemSettings().SetNamedString(lastFolderKey, m_dir.path());
        CCmnPicture picture;
        picture.SetPath(savePicture(QStringLiteral("before.png"), Qt::blue));
        // The form is built on a picture that is already loaded, so the checks at the end can show
        // that it and its controls are untouched.
        CCmnPicForm form(&picture);
        m_answer = answer;
        form.SelectButton()->click();
        QCOMPARE(m_requests.size(), 1);
        QCOMPARE(m_requests.first().folder, m_dir.path());
        QCOMPARE(CmnGetSystemSettings().NamedString(lastFolderKey), m_dir.path());
        QCOMPARE(picture.path, m_dir.filePath(QStringLiteral("before.png")));
        QVERIFY(m_messages.isEmpty());
        verifyEnabled(form, true);
    }

    // A file that is no picture: one warning, titled with the caption, whose
    // path shows as typed; the picture stays as it was.
    void selectUnreadableImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "broken.png";
        // The tag in the file name would vanish from the warning if the box took it as markup.
        QTest::newRow("name with markup") << "<b>broken.png";
    }

    void selectUnreadableImage()
    {
        QFETCH(QString, name);
        CCmnPicture picture;
        picture.SetPath(savePicture(QStringLiteral("kept.png"), Qt::green));
        CCmnPicForm form(&picture);
        // The key identifies the pixmap's content. Finding the same key after the failed choice
        // shows that the preview was not replaced.
        const qint64 shown = form.Preview()->Pixmap().cacheKey();
        m_answer = saveBytes(name, QByteArray("this is not a picture"));

        form.SelectButton()->click();
        QCOMPARE(m_messages.size(), 1);
        const ShownMessage &message = m_messages.first();
        QCOMPARE(message.icon, int(QMessageBox::Warning));
        QCOMPARE(message.title, QStringLiteral("Select Photo"));
        // Builds the expected text the way stored paths are displayed, with the failure as the
        // reason.
        const QString plain = CmnMapStoredPath(m_answer).DisplayText(QStringLiteral("Failed to load"));
        QCOMPARE(message.text, CmnHtmlEscape(plain));
        // Turning the markup back into plain text must give the original, so the user reads the
        // path with its "<b>" as typed.
        QCOMPARE(QTextDocumentFragment::fromHtml(message.text).toPlainText(), plain);
        QVERIFY(plain.contains(name));

        QCOMPARE(picture.path, m_dir.filePath(QStringLiteral("kept.png")));
        QCOMPARE(form.Preview()->Pixmap().cacheKey(), shown);
        QCOMPARE(form.Preview()->Name(), QStringLiteral("kept.png"));
        // The folder was still remembered: the user did find a file there.
        QCOMPARE(CmnGetSystemSettings().NamedString(lastFolderKey), m_dir.path());
    }

    // Starts from a picture with several settings changed and first checks that the new form shows
    // them, so the later checks of the neutral values mean something.
    void removeEmptiesEverything()
    {
        CCmnPicture picture;
        picture.SetPath(savePicture(QStringLiteral("photo.png"), Qt::red));
        picture.SetBrightness(30);
        picture.SetRotation(1);
        picture.flipVertical = true;
        CCmnPicForm form(&picture);
        QCOMPARE(form.BrightnessSlider()->value(), 30);
        QCOMPARE(form.RotateComboBox()->currentIndex(), 1);
        QVERIFY(form.FlipVertCheckBox()->isChecked());
        // Rotation 1 is a quarter turn, so the 4x2 picture appears as 2x4.
        QCOMPARE(form.Preview()->Pixmap().size(), QSize(2, 4));

        form.RemoveButton()->click();
        QVERIFY(picture.path.isEmpty());
        QCOMPARE(picture.brightness, 0);
        QCOMPARE(picture.rotation, 0);
        QVERIFY(!picture.flipVertical);
        QVERIFY(form.Preview()->Pixmap().isNull());
        QVERIFY(form.Preview()->Name().isEmpty());
        QCOMPARE(form.BrightnessSlider()->value(), 0);
        // Neutral contrast and gamma are 100, unlike brightness and rotation, whose neutral value
        // is 0.
        QCOMPARE(form.ContrastSlider()->value(), 100);
        QCOMPARE(form.GammaSlider()->value(), 100);
        QCOMPARE(form.RotateComboBox()->currentIndex(), 0);
        QVERIFY(!form.FlipVertCheckBox()->isChecked());
        verifyEnabled(form, false);
    }

    // Each widget changes the picture and the preview at once.
    void widgetsAdjustThePreview()
    {
        CCmnPicture picture;
        picture.SetPath(savePicture(QStringLiteral("photo.png"), Qt::black));
        CCmnPicForm form(&picture);
        // Reads the preview's pixmap anew on each call, so it sees the state after the latest
        // change.
        const auto shownAt = [&form](QPoint at) { return form.Preview()->Pixmap().toImage().pixel(at); };
        // The pixel next to the white corner is black, the colour the next steps work on.
        QCOMPARE(shownAt(QPoint(1, 0)), qRgb(0, 0, 0));

        form.BrightnessSlider()->setValue(100);
        QCOMPARE(picture.brightness, 100);
        QCOMPARE(shownAt(QPoint(1, 0)), qRgb(255, 255, 255));
        // Back to neutral before the next slider moves, so that each check shows the effect of one
        // setting alone.
        form.BrightnessSlider()->setValue(0);
        form.ContrastSlider()->setValue(0);
        QCOMPARE(picture.contrast, 0);
        // With contrast at 0, black ends up at the middle grey 127.
        QCOMPARE(shownAt(QPoint(1, 0)), qRgb(127, 127, 127));
        form.ContrastSlider()->setValue(100);
        form.GammaSlider()->setValue(50);
        QCOMPARE(picture.gamma, 50);
        // Gamma leaves pure white as it is, so the corner must still be white at 50.
        QCOMPARE(shownAt(QPoint(0, 0)), qRgb(255, 255, 255));
        form.GammaSlider()->setValue(100);

        form.FlipHorzCheckBox()->setChecked(true);
        QVERIFY(picture.flipHorizontal);
        // In a picture 4 pixels wide, the flip moves the corner from x = 0 to x = 3.
        QCOMPARE(shownAt(QPoint(3, 0)), qRgb(255, 255, 255));
        form.FlipVertCheckBox()->setChecked(true);
        QVERIFY(picture.flipVertical);
        // With both flips on, the white pixel goes from (0, 0) to the opposite corner (3, 1).
        QCOMPARE(shownAt(QPoint(3, 1)), qRgb(255, 255, 255));
        // Both flips are taken back so that the turn starts with the white pixel at the top left.
        form.FlipHorzCheckBox()->setChecked(false);
        form.FlipVertCheckBox()->setChecked(false);

        form.RotateComboBox()->setCurrentIndex(1);
        QCOMPARE(picture.rotation, 1);
        QCOMPARE(form.Preview()->Pixmap().size(), QSize(2, 4));
        // A quarter turn clockwise takes the top left corner to the top right, which is x = 1 in a
        // picture now 2 pixels wide.
        QCOMPARE(shownAt(QPoint(1, 0)), qRgb(255, 255, 255));
        form.RotateComboBox()->setCurrentIndex(0);
        QCOMPARE(form.Preview()->Pixmap().size(), QSize(4, 2));
        verifyEnabled(form, true);
    }

    // A stored picture that no longer loads shows why, and nothing can be
    // adjusted; a compiled-in picture shows without a file name.
    void storedPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("name");
        QTest::newRow("file") << "photo.png" << true << "photo.png";
        QTest::newRow("deleted file") << "deleted.png" << false << "deleted.png";
        QTest::newRow("resource") << ":/cmn/pixmaps/blue-block-16x16.png" << true << "";
        QTest::newRow("missing resource") << ":/cmn/pixmaps/no-such.png" << false << "";
    }

    void storedPictures()
    {
        QFETCH(QString, path);
        QFETCH(bool, loads);
        QFETCH(QString, name);
        // Only file names are placed in the temporary folder; resource paths are used as they
        // stand. For the deleted file nothing is written, so the path points to a file that is not
        // there.
        if (CmnIsFilePath(path))
            path = loads ? savePicture(path, Qt::red) : m_dir.filePath(path);
        CCmnPicture picture;
        picture.SetPath(path);
        CCmnPicForm form(&picture);
        // The name is shown even for a file that fails to load, so the user can tell which one is
        // missing. Resources give an empty name in both rows.
        QCOMPARE(form.Preview()->Name(), name);
        QCOMPARE(form.Preview()->Pixmap().isNull(), !loads);
        QCOMPARE(form.Preview()->Message(), picture.message);
        // The picture has a message exactly when it did not load, and the preview shows that same
        // message.
        QCOMPARE(picture.message.isEmpty(), loads);
        verifyEnabled(form, loads);
    }
};

RM_TEST(TestPicCtrl);
#include "tst_picctrl.moc"
