/*
 * Checks the set of built-in pictures, the button and popup grid that offer them, the transfer of
 * a chosen file name through a dialog, and the drawing of icons and cells. The set is compared
 * with a list built here in the same order, and each picture's pixels are examined. Small helpers
 * open a real button and popup, collect the grid's cells or paint an icon or a single cell into an
 * image, so that the tests can compare names, values and pixels. Dialogs run without a user: an
 * answerer set beforehand inspects or changes the running dialog and returns its result.
 */
#include "tests/support/testsupport.h"

#include "ui/cmndialog.h"
#include "ui/cmnpixmappopup.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

namespace {

// Ends in a slash, so that folder and file name joined give exactly the value stored in the list.
const QString kFolder = QStringLiteral(":/cmn/pixmaps/");
const QString kMissing = QStringLiteral(":/cmn/pixmaps/no-such-picture-9x9.png");

// The hue a family's pictures are drawn in; -1: grey (no hue); -2: several
// colours, not checked.
int familyHue(const QString &file)
{
    // Hues are degrees on the colour circle. The key is the part of the file name before the first
    // dash, so "red-cross-12x12.png" is checked as red; the thumbs have no colour in their name
    // and borrow one below.
    static const QMap<QString, int> hues{{"blue", 221}, {"green", 135}, {"orange", 33},
                                         {"purple", 280}, {"red", 0},   {"grey", -1}};
    const QString prefix = file.section(QLatin1Char('-'), 0, 0);
    if (hues.contains(prefix))
        return hues.value(prefix);
    if (file.startsWith(QLatin1String("thumbsup")))
        return hues.value("green");
    if (file.startsWith(QLatin1String("thumbsdown")))
        return hues.value("red");
    return -2;
}

// Hues run in a circle, so the shorter way round counts: 350 and 0 are 10 apart, not 350. Reds
// need this, as their shades lie on both sides of 0.
int hueDistance(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

// A top-level window holding one button, active so focus can be seen.
struct ButtonWindow
{
    ButtonWindow(int flags, const QString &text = QString())
    {
        auto *layout = new QVBoxLayout(&window);
        // Adding the button to the layout makes the window its parent, so the window deletes it
        // and the struct must not.
        button = new CCmnPixmapButton(CmnBuiltInPixmaps(), flags, text);
        layout->addWidget(button);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // An open popup is closed before the window and its button go. There may be none if the button
    // was not clicked.
    ~ButtonWindow()
    {
        if (popup())
            popup()->hide();
    }
    // The cast is unchecked: it holds as long as a CCmnPixmapButton makes its popup a
    // CCmnPixmapPopup.
    CCmnPixmapPopup *popup() const { return static_cast<CCmnPixmapPopup *>(button->Popup()); }
    // Goes through a click, as a user would, so the button's own opening code runs. The returned
    // popup stays the button's.
    CCmnPixmapPopup *open()
    {
        button->click();
        return popup();
    }

    QWidget window;
    CCmnPixmapButton *button;
};

// The value cells of the current grid, in grid order.
QList<CCmnPixmapPopupItemSelector *> gridCells(const CCmnPixmapPopup *popup)
{
    QList<CCmnPixmapPopupItemSelector *> cells;
    for (const auto &row : popup->Positions()) {
        for (QWidget *widget : row) {
            // The cast gives null for widgets of another class and for null entries, so places
            // without a value cell are left out of the count.
            if (auto *cell = qobject_cast<CCmnPixmapPopupItemSelector *>(widget))
                cells << cell;
        }
    }
    return cells;
}

// Asks for the size of the small icon plus 4 pixels, the size the tests expect of a cell too. The
// fixed format matters because two QImages of different formats do not compare as equal.
QImage iconImage(const CCmnPixmapButton *button, const QString &fileName)
{
    const int side = button->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
    return button->MakeIcon(fileName).pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A cell holding the file, painted on its own.
QImage cellImage(const QString &fileName, bool selected)
{
    QWidget parent;
    // Declared after its parent, so it is destroyed first and takes itself off the parent's list;
    // the other way round the parent would try to delete an object on the stack.
    CCmnPixmapPopupItemSelector cell(CmnBuiltInPixmaps(), &parent);
    cell.SetItem(fileName, QString());
    cell.SetSelected(selected);
    // A fixed size makes pixel positions the same under every style. grab() paints the cell
    // without showing it.
    cell.setFixedSize(20, 20);
    return cell.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A dialog with one pixmap button whose file name is transferred.
class PictureDialog : public CCmnDialogEx
{
public:
    // Keeps only the pointer, so the caller's string must outlive the dialog.
    PictureDialog(int flags, QString *fileName) : m_flags(flags), m_fileName(fileName) {}

    void AddControls(QBoxLayout *layout) override
    {
        button = new CCmnPixmapButton(CmnBuiltInPixmaps(), m_flags, QString());
        layout->addWidget(button);
    }
    // One function serves both directions: it fills the button from the string and later stores
    // the button's choice back. A failed step ends the transfer before the base class takes its
    // turn.
    bool Transfer(CCmnTransferContext &context) override
    {
        if (!context.TransferPixmapButton(*m_fileName, button))
            return false;
        return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
    }

    // Null until AddControls has run, so it may only be used once the dialog is built, as in an
    // answerer.
    CCmnPixmapButton *button = nullptr;

private:
    int m_flags;
    QString *m_fileName;
};

} // namespace

class TestPixmapPopup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fixed desktop makes the room for the popup independent of the screen on which the
        // tests run.
        const QRect desktop(0, 0, 2000, 1500);
        CmnSetDesktopAvailableRectOverride(&desktop);
    }
    // Runs after a failed test as well. Both settings live outside the test object and would
    // otherwise reach the next test.
    void cleanup()
    {
        CmnSetDesktopAvailableRectOverride();
        CmnSetDialogAnswerer();
    }

    // ---- The 87 pictures ---------------------------------------------------

    void builtInPictures_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        const QStringList colours{"blue", "green", "grey", "orange", "purple", "red"};
        const QStringList words{"Blue", "Green", "Gray", "Orange", "Purple", "Red"};
        const struct
        {
            const char *file;
            const char *name;
        } shapes[] = {{"block-16x16", "Square"}, {"bullet-9x9", "Bullet"}, {"label-14x14", "Label"},
                      {"marker-13x13", "Marker"}, {"plus-16x16", "Plus"},  {"minus-16x6", "Minus"},
                      {"star-14x14", "Star"},     {"paw-15x14", "Paw"},    {"target-14x14", "Target"}},
          arrows[] = {{"uparrow-11x6", "Arrow Up"},
                      {"downarrow-11x6", "Arrow Down"},
                      {"leftarrow-6x11", "Arrow Left"},
                      {"rightarrow-6x11", "Arrow Right"}},
          singles[] = {{"green-tick-12x12", "Tick"},      {"red-cross-12x12", "Cross"},
                       {"information-10x9", "Info"},      {"rainbow-14x14", "Rainbow"},
                       {"smiley-12x12", "Smiley"},        {"unhappy-12x12", "Unhappy"},
                       {"stopsign-16x16", "Stop!"},       {"thumbsdown-14x15", "Thumbs Down"},
                       {"thumbsup-14x15", "Thumbs Up"}};
        // Counts through the list: 9 shapes in 6 colours give 54, 4 arrows in 6 colours give 24,
        // and 9 single pictures bring the total to 87.
        int position = 0;
        const auto add = [&](const QString &file, const QString &name) {
            QTest::addRow("%d %s", position, qPrintable(name)) << position << file + ".png" << name;
            ++position;
        };
        // For shapes the colour changes fastest, so "Blue Square" is 0, "Green Square" 1 and "Blue
        // Bullet" 6.
        for (const auto &shape : shapes) {
            for (int c = 0; c < colours.size(); ++c) {
                // Squares and bullets are "Grey", everything else "Gray".
                const bool grey = c == 2 && (QLatin1String(shape.name) == "Square" || QLatin1String(shape.name) == "Bullet");
                add(colours.at(c) + "-" + shape.file, (grey ? QStringLiteral("Grey") : words.at(c)) + " " + shape.name);
            }
        }
        // For arrows the order is reversed and all four directions of one colour come together:
        // green's left arrow stands at 54 + 4 + 2 = 60.
        for (int c = 0; c < colours.size(); ++c) {
            for (const auto &arrow : arrows)
                add(colours.at(c) + "-" + arrow.file, words.at(c) + " " + arrow.name);
        }
        for (const auto &single : singles)
            add(single.file, single.name);
        QCOMPARE(position, 87);
    }
    void builtInPictures()
    {
        QFETCH(int, position);
        QFETCH(QString, file);
        QFETCH(QString, name);
        const TCmnPopupItems<QString> *items = CmnBuiltInPixmaps();
        QCOMPARE(items->namedItems.size(), 87);
        // Compares the place along with file and name, since the order of the list is the order of
        // the cells in the grid.
        QCOMPARE(items->namedItems.at(position), qMakePair(kFolder + file, name));

        const QImage image(kFolder + file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        // The name states the size: "blue-minus-16x6.png" has to be 16 wide and 6 high. The
        // pattern is tied to the end so that no earlier part of the name can match.
        const auto size = QRegularExpression(QStringLiteral("-(\\d+)x(\\d+)\\.png$")).match(file);
        QVERIFY(size.hasMatch());
        QCOMPARE(image.size(), QSize(size.captured(1).toInt(), size.captured(2).toInt()));
        QVERIFY(image.hasAlphaChannel());

        // A clear ground around the drawing; every solid pixel in the
        // family's colour (greys without any).
        const int hue = familyHue(file);
        int clear = 0;
        int solid = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 0)
                    ++clear;
                // Partly transparent pixels, such as softened edges, count neither as clear nor as
                // solid, and their colour is not checked.
                if (pixel.alpha() != 255)
                    continue;
                ++solid;
                if (hue == -1) {
                    // In a pure grey all three channels are equal; a spread of up to 2 is let
                    // through.
                    QVERIFY2(std::max({pixel.red(), pixel.green(), pixel.blue()})
                                     - std::min({pixel.red(), pixel.green(), pixel.blue()}) <= 2,
                             qPrintable(QStringLiteral("%1 at %2,%3: %4").arg(file).arg(x).arg(y).arg(pixel.name())));
                } else if (hue >= 0) {
                    // Saturation is tested first because the hue of a nearly grey pixel says
                    // little, and QColor gives -1 for a pixel with no hue. A hue may be up to 12
                    // degrees off: for red, 355 passes and 20 does not.
                    QVERIFY2(pixel.hsvSaturation() > 60 && hueDistance(pixel.hsvHue(), hue) <= 12,
                             qPrintable(QStringLiteral("%1 at %2,%3: %4").arg(file).arg(x).arg(y).arg(pixel.name())));
                }
            }
        }
        QVERIFY2(clear > 0, qPrintable(file));
        // Without solid pixels the colour checks above would have nothing to look at and would
        // pass on an empty picture.
        QVERIFY2(solid >= 8, qPrintable(file));
    }

    void everyPictureDiffers()
    {
        QSet<QByteArray> seen;
        for (const auto &item : CmnBuiltInPixmaps()->namedItems) {
            // Brought to one format so that the bytes can be compared. At 4 bytes a pixel the rows
            // have no padding, whose content could differ between equal pictures.
            const QImage image = QImage(item.first).convertToFormat(QImage::Format_ARGB32);
            const QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
            QVERIFY2(!seen.contains(bytes), qPrintable(item.first));
            seen.insert(bytes);
        }
        QCOMPARE(seen.size(), 87);
    }

    void setDefaults()
    {
        const TCmnPopupItems<QString> *items = CmnBuiltInPixmaps();
        QCOMPARE(items->defaultValue, QStringLiteral(":/cmn/pixmaps/blue-bullet-9x9.png"));
        QVERIFY(items->noCustom);
        QVERIFY(items->customItems.isEmpty());
        // The set itself leaves the row length open with -1; the popup settles on 5 in a row, as
        // the grid test shows.
        QCOMPARE(items->itemsPerRow, -1);
        QCOMPARE(items->NameOf(items->defaultValue), QStringLiteral("Blue Bullet"));
    }

    // ---- Button and popup --------------------------------------------------

    void popupGrid_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("buttonText");
        // The None cell comes on top of the 87 pictures, stands first and is what a new button
        // shows. Without it the button starts on the default of the set, "Blue Bullet", although
        // the first cell is "Blue Square".
        QTest::newRow("with the None cell") << int(CmnItemButtonDefaultEntry) << 88 << "None" << "None";
        QTest::newRow("without") << 0 << 87 << "Blue Square" << "Blue Bullet";
    }
    void popupGrid()
    {
        QFETCH(int, flags);
        QFETCH(int, cells);
        QFETCH(QString, first);
        QFETCH(QString, buttonText);
        ButtonWindow w(flags);
        QCOMPARE(w.button->text(), buttonText);
        CCmnPixmapPopup *popup = w.open();
        QVERIFY(popup->isVisible());
        const auto grid = gridCells(popup);
        QCOMPARE(grid.size(), cells);
        QCOMPARE(grid.first()->Name(), first);
        // No "More" cell: the list takes no pictures of the user's own.
        QVERIFY(!popup->MoreCell());
        QCOMPARE(popup->ItemsPerRow(), 5);
        const int side = w.button->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
        QCOMPARE(grid.first()->size(), QSize(side, side));
    }

    // Laid out before it is first painted, the button leaves room for its
    // icon beside the whole name.
    void buttonLeavesRoomForItsIcon()
    {
        CCmnPixmapButton button(CmnBuiltInPixmaps(), 0, QString());
        button.SetFilename(kFolder + QStringLiteral("orange-rightarrow-6x11.png"));
        // No name in the list has more letters than this one, so a width worked out from the text
        // alone would be most likely to fall short here.
        const int text = button.fontMetrics().horizontalAdvance(QStringLiteral("Orange Arrow Right"));
        QVERIFY(button.sizeHint().width() >= text + button.iconSize().width());
        QVERIFY(!button.icon().isNull());
    }

    // The None cell holds no picture and chooses the empty name.
    void noneCellChoosesNoPicture()
    {
        ButtonWindow w(CmnItemButtonDefaultEntry);
        w.button->SetFilename(kFolder + QStringLiteral("red-star-14x14.png"));
        QCOMPARE(w.button->text(), QStringLiteral("Red Star"));
        // Set up after SetFilename, so that only the signal from the click is counted.
        QSignalSpy changed(w.button, &CCmnPixmapButton::valueChanged);
        CCmnPixmapPopup *popup = w.open();
        CCmnPixmapPopupItemSelector *none = gridCells(popup).first();
        QCOMPARE(none->Value(), QString());
        QTest::mouseClick(none, Qt::LeftButton);
        QCOMPARE(w.button->Filename(), QString());
        QCOMPARE(w.button->text(), QStringLiteral("None"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), QString());
        QVERIFY(!popup->isVisible());
        QVERIFY(!w.button->isChecked());
        // Without a default entry the empty name is no value.
        ButtonWindow plain(0);
        // There is no None cell to show for an empty name here, so the button falls back to the
        // default of the set.
        plain.button->SetFilename(QString());
        QCOMPARE(plain.button->Filename(), CmnBuiltInPixmaps()->defaultValue);
    }

    // A name outside the list shows as "Other", selected in its own cell,
    // and is never added to the list.
    void nameOutsideTheListIsOther()
    {
        ButtonWindow w(CmnItemButtonDefaultEntry);
        // Only the name matters: it is not in the list, and no such file has to exist.
        const QString odd = QStringLiteral("/home/user/pictures/mark.png");
        w.button->SetFilename(odd);
        QCOMPARE(w.button->Filename(), odd);
        QCOMPARE(w.button->text(), QStringLiteral("Other"));
        CCmnPixmapPopup *popup = w.open();
        const auto grid = gridCells(popup);
        // 87 pictures, the None cell and one extra cell for this name, which comes last.
        QCOMPARE(grid.size(), 89);
        QCOMPARE(grid.last()->Name(), QStringLiteral("Other"));
        QCOMPARE(grid.last()->Value(), odd);
        QVERIFY(grid.last()->IsSelected());
        // The set is shared by every button that uses it, so a name added here would turn up in
        // other popups.
        QVERIFY(CmnBuiltInPixmaps()->customItems.isEmpty());
    }

    void transferRoundTrip_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("listed") << 0 << ":/cmn/pixmaps/green-paw-15x14.png" << "Green Paw";
        QTest::newRow("outside the list") << int(CmnItemButtonDefaultEntry) << "/tmp/own picture.png" << "Other";
        QTest::newRow("outside, no default entry") << 0 << "pictures/x.png" << "Other";
        QTest::newRow("empty with None") << int(CmnItemButtonDefaultEntry) << "" << "None";
        // The button has to show some picture, but what it falls back to must not be written over
        // the empty name when the dialog is accepted without a choice.
        QTest::newRow("empty without None stays empty") << 0 << "" << "Blue Bullet";
    }
    void transferRoundTrip()
    {
        QFETCH(int, flags);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QString fileName = stored;
        QString seen;
        // Stands in for the user: it is called with the running dialog, after the stored name has
        // reached the button, and its return value becomes the result of Exec.
        CmnSetDialogAnswerer([&](QDialog &running) {
            // The dialog gives its buttons mnemonics.
            seen = static_cast<PictureDialog &>(running).button->text().remove(QLatin1Char('&'));
            return int(QDialog::Accepted);
        });
        PictureDialog dialog(flags, &fileName);
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(seen, shown);
        QCOMPARE(fileName, stored);

        // A picture chosen in the dialog is what is stored.
        CmnSetDialogAnswerer([](QDialog &running) {
            // The name is one that no row starts with, so the string can only have it through the
            // transfer on closing.
            static_cast<PictureDialog &>(running).button->SetFilename(QStringLiteral(":/cmn/pixmaps/smiley-12x12.png"));
            return int(QDialog::Accepted);
        });
        PictureDialog again(flags, &fileName);
        again.Exec();
        QCOMPARE(fileName, QStringLiteral(":/cmn/pixmaps/smiley-12x12.png"));
    }

    // ---- Drawing -----------------------------------------------------------

    // The icon: a black frame round the button's colour, the picture centred.
    void iconFramesThePicture()
    {
        ButtonWindow w(CmnItemButtonDefaultEntry);
        const QString file = kFolder + QStringLiteral("blue-block-16x16.png");
        const QImage picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
        const QImage icon = iconImage(w.button, file);
        const int side = w.button->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
        QCOMPARE(icon.size(), QSize(side, side));
        const QRgb black = qRgb(0, 0, 0);
        // The three points lie on the corner, the right edge and the lower edge, which shows that
        // the frame reaches the last row and column.
        QCOMPARE(icon.pixel(0, 0), black);
        QCOMPARE(icon.pixel(side - 1, side / 2), black);
        QCOMPARE(icon.pixel(side / 2, side - 1), black);
        // Half of the space left beside a 16-pixel picture: with a side of 20 it is 2, so pixel
        // (8, 8) of the picture is found at (10, 10) of the icon.
        const int offset = (side - 16) / 2;
        QCOMPARE(icon.pixel(offset + 8, offset + 8), picture.pixel(8, 8));
        // The comparison above holds only for an opaque pixel; through a partly clear one the
        // button's colour would show.
        QVERIFY(qAlpha(picture.pixel(8, 8)) == 255);
    }

    // A picture that does not load leaves an empty frame and an empty cell.
    void pictureThatDoesNotLoad()
    {
        ButtonWindow w(CmnItemButtonDefaultEntry);
        const QImage none = iconImage(w.button, QString());
        // The missing file must look exactly like no file at all. The check on a real picture
        // below shows that the comparison can tell a difference.
        QCOMPARE(iconImage(w.button, kMissing), none);
        QVERIFY(iconImage(w.button, kFolder + QStringLiteral("red-bullet-9x9.png")) != none);
        const QColor button = w.button->palette().color(QPalette::Button);
        QCOMPARE(none.pixelColor(none.width() / 2, none.height() / 2), button);

        for (bool selected : {false, true}) {
            const QImage empty = cellImage(QString(), selected);
            QCOMPARE(cellImage(kMissing, selected), empty);
            QVERIFY(cellImage(kFolder + QStringLiteral("red-bullet-9x9.png"), selected) != empty);
        }
    }

    // In a cell the picture sits in the middle of the part inside the
    // selection mark, and the mark is gray.
    void cellPlacesThePicture()
    {
        const QString file = kFolder + QStringLiteral("purple-bullet-9x9.png");
        const QImage picture = QImage(file).convertToFormat(QImage::Format_ARGB32);
        const QImage cell = cellImage(file, true);
        // The mark takes 3 pixels on each side, 6 in all. A 9-pixel picture in a cell of 20 leaves
        // (20 - 9 - 6) / 2 = 2 beyond the mark, so it starts at 2 + 3 = 5, and its middle pixel
        // (4, 4) lands at (9, 9).
        const int at = (20 - 9 - 6) / 2 + 3;
        QCOMPARE(cell.pixel(at + 4, at + 4), picture.pixel(4, 4));
        // Pixel (1, 10) lies within the 3-pixel mark, halfway down the left side and clear of the
        // picture. The unselected cell is checked at the same place, so a background that happens
        // to be gray cannot pass for the mark.
        QCOMPARE(QColor(cell.pixel(1, 10)), QColor(Qt::gray));
        QVERIFY(QColor(cellImage(file, false).pixel(1, 10)) != QColor(Qt::gray));
    }
};

RM_TEST(TestPixmapPopup);
#include "tst_pixmappopup.moc"
