/*
 * Checks the small shared widgets and the style that draws header sections. Line edits, buttons
 * and radio buttons are driven by synthetic events and compared by their text, state and signals.
 * The header tests combine a header view, which carries the text direction and alignment, with the
 * proxy style, which reads them when it measures or paints; painted labels are judged by the
 * position and number of their dark pixels. The lookup of item names is tested on plain data.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnpopupitems.h"
#include "ui/cmnproxystyle.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QAction>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QValidator>

namespace {

// Whole numbers 1 to 99 are acceptable; any other run of digits is still
// being typed, so the line edit lets the user type 150 and then leave.
class OneToNinetyNine : public QValidator
{
public:
    // For example "7" is Acceptable, "0" and "150" are Intermediate, and "7x" is Invalid. A number
    // too large for an int also fails to convert and is Invalid.
    State validate(QString &input, int &) const override
    {
        bool ok = false;
        const int value = input.toInt(&ok);
        // Tested before the conversion result, because toInt() fails on an empty string too and an
        // emptied field would then count as Invalid.
        if (input.isEmpty())
            return Intermediate;
        if (!ok)
            return Invalid;
        return value >= 1 && value <= 99 ? Acceptable : Intermediate;
    }
};

// Delivers the event straight to the widget, so the focus handling runs without a visible, active
// window.
void focusIn(QWidget *widget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

void focusOut(QWidget *widget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

// The rectangle of the dark pixels of an image painted on white, and their count.
QRect inkBounds(const QImage &image, int *count = nullptr)
{
    QRect bounds;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The middle threshold leaves out the pale edge pixels of smoothed glyphs, which would
            // blur the bounds.
            if (qGray(image.pixel(x, y)) < 128) {
                // Uniting with a null rectangle yields the other one, so the first dark pixel
                // starts the bounds. An image without dark pixels returns a null rectangle.
                bounds |= QRect(x, y, 1, 1);
                ++dark;
            }
        }
    }
    if (count)
        *count = dark;
    return bounds;
}

} // namespace

class TestCmnWidgets : public QObject
{
    Q_OBJECT

    // A header label drawn by the application style on a white section.
    QImage drawHeaderLabel(bool vertical, bool rightAligned, bool on, const QSize &section)
    {
        // The header is never shown. It only carries the two settings and the font, and reaches
        // the style as the widget argument of drawControl().
        CCmnHeaderView header(Qt::Horizontal);
        header.SetVerticalText(vertical);
        header.SetRightAligned(rightAligned);
        CCmnProxyStyleEx style(QStyleFactory::create(QStringLiteral("Fusion")));

        QStyleOptionHeader option;
        // The section starts at the origin and has the image's size, so ink positions found later
        // are also positions within the section.
        option.rect = QRect(QPoint(0, 0), section);
        option.text = QStringLiteral("WWWW");
        option.palette.setColor(QPalette::ButtonText, Qt::black);
        option.state = on ? QStyle::State_On : QStyle::State_None;

        QImage image(section, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font = header.font();
        font.setPixelSize(14);
        painter.setFont(font);
        style.drawControl(QStyle::CE_HeaderLabel, &option, &painter, &header);
        // Ends painting before the image is returned, as a painter must not be active on an image
        // that others go on to use.
        painter.end();
        return image;
    }

private slots:
    void keepValidLineEdit_data()
    {
        QTest::addColumn<bool>("keepValid");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterLeaving");
        // The validator calls 150 Intermediate, so it can be typed; on leaving, the field goes
        // back to 42.
        QTest::newRow("out of range restored") << true << "150" << "42";
        QTest::newRow("in range kept") << true << "57" << "57";
        QTest::newRow("without keep-valid nothing restored") << false << "150" << "150";
    }
    void keepValidLineEdit()
    {
        QFETCH(bool, keepValid);
        QFETCH(QString, typed);
        CCmnLineEdit edit;
        OneToNinetyNine validator;
        edit.setValidator(&validator);
        edit.SetKeepValid(keepValid);
        // A valid text has to be in place before the focus arrives, since this is what leaving the
        // field falls back to.
        edit.setText(QStringLiteral("42"));

        focusIn(&edit);
        edit.selectAll();
        QTest::keyClicks(&edit, typed);
        // Confirms that the typed text got past the validator; otherwise the check after leaving
        // would say nothing about out-of-range text.
        QCOMPARE(edit.text(), typed);
        focusOut(&edit);
        QTEST(edit.text(), "afterLeaving");
    }

    void returnAcceptsTheTextAsItIs()
    {
        CCmnLineEdit edit;
        OneToNinetyNine validator;
        edit.setValidator(&validator);
        edit.SetKeepValid(true);
        // The test makes this connection itself. Through it, Return turns the current text into
        // the one to fall back to.
        connect(&edit, &QLineEdit::returnPressed, &edit, &CCmnLineEdit::Slot_this_returnPressed);
        edit.setText(QStringLiteral("42"));
        focusIn(&edit);
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("7"));
        QTest::keyClick(&edit, Qt::Key_Return);
        // The text is now 700, which is out of range. Leaving brings back 7, accepted by Return,
        // and not the 42 from the start.
        QTest::keyClicks(&edit, QStringLiteral("00"));
        focusOut(&edit);
        QCOMPARE(edit.text(), QStringLiteral("7"));
    }

    void widthInCharacters()
    {
        CCmnLineEdit edit;
        // Widths are counted in the letter x with two to spare: 8 characters give 10 widths and 3
        // give 5.
        const int x = edit.fontMetrics().horizontalAdvance(QLatin1Char('x'));
        edit.SetMaxChars(8);
        QCOMPARE(edit.maximumWidth(), 10 * x);
        edit.SetMinChars(3);
        QCOMPARE(edit.minimumWidth(), 5 * x);
    }

    void pushButtonMirrorsItsAction_data()
    {
        QTest::addColumn<QString>("actionText");
        QTest::addColumn<QString>("ownText");
        QTest::addColumn<QString>("shown");
        QTest::newRow("final dots dropped") << "Open File..." << QString() << "Open File";
        QTest::newRow("no dots") << "Export" << QString() << "Export";
        // A text given by the caller is used as it stands, final dots included.
        QTest::newRow("own text wins") << "Open File..." << "Browse..." << "Browse...";
    }
    void pushButtonMirrorsItsAction()
    {
        QFETCH(QString, actionText);
        QFETCH(QString, ownText);
        QAction action(actionText, nullptr);
        action.setToolTip(QStringLiteral("Opens a file"));
        CCmnPushButton button;
        button.SetAction(&action, ownText);
        QTEST(button.text(), "shown");
        QCOMPARE(button.toolTip(), QStringLiteral("Opens a file"));

        // The button follows the action's enabled state in both directions after SetAction(), not
        // just at the moment of the call.
        action.setEnabled(false);
        QVERIFY(!button.isEnabled());
        action.setEnabled(true);
        QVERIFY(button.isEnabled());
        // Only a button without its own text takes over later changes of the action's text, again
        // without the final dots.
        if (ownText.isEmpty()) {
            action.setText(QStringLiteral("Close..."));
            QCOMPARE(button.text(), QStringLiteral("Close"));
        }
    }

    void pushButtonTriggersOnlyAnEnabledAction()
    {
        QAction action(QStringLiteral("Go"), nullptr);
        QSignalSpy triggered(&action, &QAction::triggered);
        CCmnPushButton plain(QStringLiteral("Plain"));
        plain.click(); // no action: nothing to trigger
        CCmnPushButton button;
        button.SetAction(&action);
        button.click();
        QCOMPARE(triggered.count(), 1);
        action.setEnabled(false);
        // The slot is called directly because click() does nothing on a disabled button. The count
        // staying at 1 shows that the slot itself heeds the action's state.
        button.Slot_clicked(false);
        QCOMPARE(triggered.count(), 1);
    }

    void radioButtonReportsDoubleClicks()
    {
        CCmnRadioButton radio(QStringLiteral("Choice"));
        // QTest aims at the middle of the widget, so the radio button gets a modest size instead
        // of the large default of an unshown widget.
        radio.resize(100, 30);
        QSignalSpy doubleClicked(&radio, &CCmnRadioButton::SignalDoubleClicked);
        QTest::mouseClick(&radio, Qt::LeftButton);
        QCOMPARE(doubleClicked.count(), 0);
        QTest::mouseDClick(&radio, Qt::LeftButton);
        QCOMPARE(doubleClicked.count(), 1);
    }

    void itemNames_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("named") << "b.png" << "Bee";
        // Custom items have no name of their own and are numbered from 1 by their place in the
        // list, so "y.png" at index 1 becomes "Custom 2".
        QTest::newRow("first custom") << "x.png" << "Custom 1";
        QTest::newRow("second custom") << "y.png" << "Custom 2";
        QTest::newRow("in no list") << "z.png" << QString();
    }
    void itemNames()
    {
        QFETCH(QString, value);
        TCmnPopupItems<QString> items;
        items.namedItems = {{QStringLiteral("a.png"), QStringLiteral("Ay")}, {QStringLiteral("b.png"), QStringLiteral("Bee")}};
        items.customItems = {QStringLiteral("x.png"), QStringLiteral("y.png")};
        QTEST(CmnItemName(items, value), "name");
        // The free function and the member must agree for every row.
        QTEST(items.NameOf(value), "name");
    }

    void verticalHeaderSectionsAreTransposed_data()
    {
        QTest::addColumn<bool>("framework");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("transposed");
        QTest::newRow("vertical text") << true << true << true;
        QTest::newRow("horizontal text") << true << false << false;
        // The vertical setting goes to a header that isn't passed on here. A plain QHeaderView
        // must keep the base style's size.
        QTest::newRow("stock header") << false << true << false;
    }
    void verticalHeaderSectionsAreTransposed()
    {
        QFETCH(bool, framework);
        QFETCH(bool, vertical);
        CCmnHeaderView ours(Qt::Horizontal);
        ours.SetVerticalText(vertical);
        QHeaderView stock(Qt::Horizontal);
        QWidget *header = framework ? static_cast<QWidget *>(&ours) : &stock;

        QStyle *base = QStyleFactory::create(QStringLiteral("Fusion"));
        CCmnProxyStyleEx style(base);
        QStyleOptionHeader option;
        option.text = QStringLiteral("A long column title");
        option.rect = QRect(0, 0, 200, 20);
        const QSize plain = base->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
        // If the sides were equal, a transposed size would look the same as a plain one and the
        // comparison below would prove nothing.
        QVERIFY(plain.width() != plain.height());
        const QSize size = style.sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
        QFETCH(bool, transposed);
        QCOMPARE(size, transposed ? plain.transposed() : plain);
    }

    void headerLabelsStandAndAlign()
    {
        const QRect vertical = inkBounds(drawHeaderLabel(true, false, false, QSize(40, 160)));
        QVERIFY2(vertical.height() > 2 * vertical.width(), "vertical text runs down the section");
        // Centred across the section's width.
        QVERIFY(qAbs(vertical.center().x() - 20) <= 4);

        const QRect left = inkBounds(drawHeaderLabel(false, false, false, QSize(200, 30)));
        QVERIFY(left.width() > 2 * left.height());
        QVERIFY(left.left() < 20);
        const QRect right = inkBounds(drawHeaderLabel(false, true, false, QSize(200, 30)));
        // In a section 200 wide, ink beyond 180 means that the text ends within 20 pixels of the
        // right edge.
        QVERIFY(right.right() > 180);

        // For vertical text, right alignment means the lower end of the section, so the ink must
        // reach clearly further down than without it.
        const QRect bottom = inkBounds(drawHeaderLabel(true, true, false, QSize(40, 160)));
        QVERIFY(bottom.bottom() > vertical.bottom() + 40);
    }

    void headerLabelIsBoldWhenOn()
    {
        int plain = 0;
        int bold = 0;
        // Text, font size and section are the same in both drawings, so only heavier strokes can
        // raise the number of dark pixels.
        inkBounds(drawHeaderLabel(false, false, false, QSize(200, 30)), &plain);
        inkBounds(drawHeaderLabel(false, false, true, QSize(200, 30)), &bold);
        QVERIFY2(bold > plain, qPrintable(QStringLiteral("%1 dark pixels, bold %2").arg(plain).arg(bold)));
    }
};

RM_TEST(TestCmnWidgets);
#include "tst_cmnwidgets.moc"
