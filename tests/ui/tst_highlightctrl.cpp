/*
 * Tests the highlight combo box control, the highlight dialog, the painted sample and the font
 * control. Dialog tests install an answerer that works the controls while Exec runs and returns
 * the result code, so values seen inside it are copied to locals and compared afterwards. Sample
 * tests paint the widget into an image and look at its pixels. The answerer and the locale
 * override are shared state that cleanup resets after each row.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnlocale.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmnfontctrl.h"
#include "ui/cmnhighlightctrl.h"
#include "ui/cmnpixmappopup.h"

#include <QApplication>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>

namespace {

// Used where a picture has to load. Tests that need a missing one use another path.
const QString kPicture = QStringLiteral(":/cmn/pixmaps/red-block-16x16.png");

// Sets only the two hatch parts and leaves the rest at their defaults. An invalid colour is
// allowed and makes the lines take the pen colour.
CCmnHighlight hatched(int style, const QColor &colour)
{
    CCmnHighlight highlight;
    highlight.hatchStyle = style;
    highlight.hatchColor = colour;
    return highlight;
}

// The sample painted at a fixed size, in a fixed palette and font.
QImage render(const CCmnHighlight &highlight, const QString &text, bool decorationFirst = false)
{
    CCmnHighlightSampleWidget sample(decorationFirst, text);
    QPalette palette = sample.palette();
    // Fixed colours let the tests compare exact pixel values: white for the background, black for
    // the text and for hatch lines without a colour of their own.
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    sample.setPalette(palette);
    sample.setAutoFillBackground(true);
    sample.SetHighlight(highlight);
    sample.resize(160, 40);
    // This format makes each pixel fully opaque, so pixel() can be compared directly with qRgb()
    // values.
    return sample.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The distinct colours inside the frame.
QSet<QRgb> innerColours(const QImage &image)
{
    QSet<QRgb> colours;
    // Skipping four pixels on each side keeps the frame out of the result. In an image of 160 by
    // 40 this reads columns 4 to 155 and rows 4 to 35.
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// The leftmost column inside the frame that holds a pixel of the colour.
int firstColumnOf(const QImage &image, QRgb colour)
{
    // Columns form the outer loop, so the first hit is the leftmost one. The match is exact, so
    // blended shades at the edges of letters do not count.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == colour)
                return x;
    // Tells the caller that no pixel has the colour, since 0 is a valid column.
    return -1;
}

} // namespace

class TestHighlightCtrl : public QObject
{
    Q_OBJECT

private slots:
    // The answerers capture locals by reference, and the locale override is given the address of a
    // local, so neither may outlive the test that set it.
    void cleanup()
    {
        CmnSetDialogAnswerer();
        CmnSetSystemLocaleOverride();
    }

    // ---- Combo-box control -------------------------------------------------

    void presets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("textColor");
        // The index is the row in the combo box. An invalid colour means that the preset sets no
        // text colour.
        QTest::newRow("none") << 0 << "None" << false << QColor();
        QTest::newRow("bold") << 1 << "Bold" << true << QColor();
        QTest::newRow("red") << 4 << "Red" << false << QColor(Qt::red);
        QTest::newRow("blue") << 6 << "Blue" << false << QColor(Qt::blue);
    }
    void presets()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(QColor, textColor);
        CCmnComboBox combo;
        combo.setEditable(true);
        CCmnHighlightSampleWidget sample(false, QStringLiteral("Text"));
        CCmnHighlightCtrl control(&combo, &sample, 0, QString(), nullptr);
        // Eight rows give indexes 0 to 7. The last one is the custom row that customHighlight
        // activates.
        QCOMPARE(combo.count(), 8);
        QCOMPARE(combo.itemText(4), QStringLiteral("Red"));
        CCmnHighlight start;
        // Starting from italic shows that a preset replaces the whole highlight instead of adding
        // to it, since italic must be gone afterwards.
        start.italic = true;
        control.SetHighlight(start);
        QCOMPARE(combo.currentText(), QStringLiteral("Italic"));

        // No dialog for a preset.
        CmnSetDialogAnswerer([](QDialog &) -> int {
            // QFAIL contains a plain return, which does not compile in a lambda that returns int,
            // so the failure is reported through the function behind it.
            QTest::qFail("a preset opened the dialog", __FILE__, __LINE__);
            return QDialog::Rejected;
        });
        // The slot is called directly and the combo box is not moved first. The text compared
        // below can therefore be right only if the control updates it.
        control.Slot_activated_ComboBox(index);
        QCOMPARE(control.Highlight().bold, bold);
        QVERIFY(!control.Highlight().italic);
        QCOMPARE(control.Highlight().textColor, textColor);
        QCOMPARE(control.Highlight().PresetName(), name);
        QCOMPARE(combo.currentText(), name);
        QCOMPARE(sample.Highlight(), control.Highlight());
    }

    // The custom row opens the dialog on the current highlight; Cancel
    // keeps it, OK takes the dialog's.
    void customHighlight_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("name");
        QTest::newRow("cancelled") << false << "Underline";
        // Bold, underline and a hatch style together match no preset, so the accepted highlight
        // goes by the name Custom.
        QTest::newRow("accepted") << true << "Custom";
    }
    void customHighlight()
    {
        QFETCH(bool, accept);
        QFETCH(QString, name);
        CCmnComboBox combo;
        combo.setEditable(true);
        // The null sample shows that the control also works without a sample widget.
        CCmnHighlightCtrl control(&combo, nullptr, 0, QStringLiteral("Smith"), nullptr);
        CCmnHighlight start;
        start.underline = true;
        control.SetHighlight(start);

        CCmnHighlight loaded;
        QString title;
        CmnSetDialogAnswerer([&](QDialog &dialog) {
            // The cast is not checked at run time and relies on the highlight dialog being the one
            // that opens.
            auto &highlightDialog = static_cast<CCmnHighlightDialog &>(dialog);
            title = dialog.windowTitle();
            loaded.underline = highlightDialog.UnderlineBox()->isChecked();
            // The edits are made in both rows, so the cancelled one shows that they are thrown
            // away.
            highlightDialog.BoldBox()->setChecked(true);
            CCmnComboBox *styles = highlightDialog.HatchStyleCombo();
            // Looks the row up by the brush style stored as its data, so the test does not depend
            // on the order of the list.
            styles->setCurrentIndex(styles->findData(int(Qt::Dense4Pattern)));
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        // Returns only after the answerer has closed the dialog, so title and loaded are filled in
        // from here on.
        control.Slot_activated_ComboBox(7);
        QCOMPARE(title, QStringLiteral("Highlighting"));
        QVERIFY(loaded.underline);
        QCOMPARE(control.Highlight().PresetName(), name);
        QCOMPARE(combo.currentText(), name);
        if (accept) {
            QVERIFY(control.Highlight().bold && control.Highlight().underline);
            QCOMPARE(control.Highlight().hatchStyle, int(Qt::Dense4Pattern));
        } else {
            QCOMPARE(control.Highlight(), start);
        }
    }

    // ---- Dialog ------------------------------------------------------------

    void dialogRows_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("sample");
        QTest::newRow("everything") << 0
                                    << QStringList{"Text style:", "Text colour:", "Hatch style:", "Hatch colour:",
                                                   "Decoration:"}
                                    << true;
        // 0x24 sets two bits, 0x20 and 0x04. Both hatch rows and the sample go.
        QTest::newRow("no hatch, no sample")
            << 0x24 << QStringList{"Text style:", "Text colour:", "Decoration:"} << false;
        // 0x1a sets three bits, 0x10, 0x08 and 0x02. Three rows go, while the hatch rows and the
        // sample stay.
        QTest::newRow("no decoration, text colour or style")
            << 0x1a << QStringList{"Hatch style:", "Hatch colour:"} << true;
    }
    void dialogRows()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, labels);
        QFETCH(bool, sample);
        QStringList shown;
        bool hasSample = false;
        CmnSetDialogAnswerer([&](QDialog &dialog) {
            // Row labels are recognised by their final colon, which leaves other labels out.
            // Ampersands only mark shortcut keys and are removed. The list keeps the order in
            // which the labels are found, so the comparison covers the order of the rows too.
            for (const QLabel *label : dialog.findChildren<QLabel *>())
                if (label->text().endsWith(QLatin1Char(':')))
                    shown << label->text().remove(QLatin1Char('&'));
            hasSample = static_cast<CCmnHighlightDialog &>(dialog).SampleWidget() != nullptr;
            return int(QDialog::Rejected);
        });
        CCmnHighlightDialog dialog(flags, QString());
        dialog.Exec();
        QCOMPARE(shown, labels);
        QCOMPARE(hasSample, sample);
        // The accessors of a left-out row return null, so callers must check them whenever flags
        // are in use.
        QCOMPARE(dialog.HatchStyleCombo() != nullptr, !(flags & CmnHighlightNoHatch));
        QCOMPARE(dialog.BoldBox() != nullptr, !(flags & CmnHighlightNoTextStyle));
    }

    void colourWordFollowsTheLocale()
    {
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        // Set before the dialog is built, so the override is in force whenever the label gets its
        // text.
        CmnSetSystemLocaleOverride(&american);
        QString label;
        CmnSetDialogAnswerer([&](QDialog &dialog) {
            label = static_cast<CCmnHighlightDialog &>(dialog).HatchColorLabel()->text();
            return int(QDialog::Rejected);
        });
        CCmnHighlightDialog dialog(0, QString());
        dialog.Exec();
        QCOMPARE(label.remove(QLatin1Char('&')), QStringLiteral("Hatch color:"));
    }

    // Rows left out by the flags keep their parts of the highlight.
    void leftOutRowsKeepTheirParts()
    {
        CCmnHighlightDialog dialog(CmnHighlightNoHatch | CmnHighlightNoSample, QString());
        // m_highlight carries data both ways: it is filled before Exec and holds the result after
        // an accepted one. The hatch parts get values other than the defaults here, so resetting
        // them by mistake would show.
        dialog.m_highlight = hatched(Qt::CrossPattern, QColor(Qt::yellow));
        dialog.m_highlight.decoration = kPicture;
        CmnSetDialogAnswerer([](QDialog &shown) {
            // Changes one row that is present, which proves that OK does write back while the
            // hidden parts stay as they were.
            static_cast<CCmnHighlightDialog &>(shown).ItalicBox()->setChecked(true);
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_highlight.hatchStyle, int(Qt::CrossPattern));
        QCOMPARE(dialog.m_highlight.hatchColor, QColor(Qt::yellow));
        QCOMPARE(dialog.m_highlight.decoration, kPicture);
        QVERIFY(dialog.m_highlight.italic);
    }

    // OK on an untouched dialog gives back what was loaded, parts the
    // controls cannot show included.
    void untouchedDialogChangesNothing_data()
    {
        QTest::addColumn<CCmnHighlight>("highlight");
        CCmnHighlight plain;
        QTest::newRow("none") << plain;
        // Uses a hatch colour, a text colour and a picture path that the lists do not offer, so a
        // control that fell back to a listed entry would alter the result.
        CCmnHighlight full = hatched(Qt::Dense2Pattern, QColor(0x12, 0x34, 0x56));
        full.bold = full.underline = true;
        full.textColor = QColor(0xAB, 0xCD, 0xEF);
        full.decoration = QStringLiteral("/somewhere/own.png");
        QTest::newRow("every part, colours in no list") << full;
        // The style combo box has no entry for this style, so the loaded value must survive
        // without a matching row.
        QTest::newRow("texture style no row holds") << hatched(Qt::TexturePattern, QColor());
    }
    void untouchedDialogChangesNothing()
    {
        QFETCH(CCmnHighlight, highlight);
        CmnSetDialogAnswerer([](QDialog &) { return int(QDialog::Accepted); });
        CCmnHighlightDialog dialog(0, QString());
        dialog.m_highlight = highlight;
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_highlight, highlight);
        // Compared on its own as well, so the check does not depend on how the comparison of whole
        // highlights treats the hatch colour.
        QCOMPARE(dialog.m_highlight.hatchColor, highlight.hatchColor);
    }

    // The hatch colour row is live only while a hatch style is chosen, from
    // the load on; the sample follows every control.
    void hatchColourRowAndLiveSample()
    {
        CCmnHighlightDialog dialog(0, QStringLiteral("Jones"));
        dialog.m_highlight = hatched(Qt::NoBrush, QColor());
        // The three flags start with the opposite of what is expected, so the test also fails if
        // the answerer is never run.
        bool enabledOnLoad = true;
        bool enabledAfterStyle = false;
        bool enabledAfterNone = true;
        CCmnHighlight sampleAfter;
        QString sampleText;
        CmnSetDialogAnswerer([&](QDialog &) {
            // Joined with or, because neither the button nor the label may be enabled. After a
            // style is chosen both must be, hence the and further down.
            enabledOnLoad = dialog.HatchColorButton()->isEnabled() || dialog.HatchColorLabel()->isEnabled();
            sampleText = dialog.SampleWidget()->Text();
            // Setting the index from code emits currentIndexChanged but not activated, so enabling
            // the row cannot depend on a user's choice in the list.
            dialog.HatchStyleCombo()->setCurrentIndex(dialog.HatchStyleCombo()->findData(int(Qt::HorPattern)));
            enabledAfterStyle = dialog.HatchColorButton()->isEnabled() && dialog.HatchColorLabel()->isEnabled();
            dialog.HatchColorButton()->SetColor(QColor(Qt::green));
            dialog.BoldBox()->setChecked(true);
            dialog.TextColorButton()->SetColor(QColor(Qt::blue));
            dialog.DecorationButton()->SetFilename(kPicture);
            // Copied before the style goes back to none, while the hatch style and colour are
            // still in effect.
            sampleAfter = dialog.SampleWidget()->Highlight();
            // Row 0 is the one without a hatch, and choosing it must disable the colour button
            // again.
            dialog.HatchStyleCombo()->setCurrentIndex(0);
            enabledAfterNone = dialog.HatchColorButton()->isEnabled();
            return int(QDialog::Rejected);
        });
        dialog.Exec();
        QCOMPARE(sampleText, QStringLiteral("Jones"));
        QVERIFY(!enabledOnLoad);
        QVERIFY(enabledAfterStyle);
        QVERIFY(!enabledAfterNone);
        QVERIFY(sampleAfter.bold);
        QCOMPARE(sampleAfter.textColor, QColor(Qt::blue));
        QCOMPARE(sampleAfter.hatchStyle, int(Qt::HorPattern));
        QCOMPARE(sampleAfter.hatchColor, QColor(Qt::green));
        QCOMPARE(sampleAfter.decoration, kPicture);

        // Loaded with a style, the row starts enabled.
        CCmnHighlightDialog styled(0, QString());
        styled.m_highlight = hatched(Qt::VerPattern, QColor(Qt::red));
        bool enabled = false;
        CCmnHighlight shownOnLoad;
        // Replaces the first answerer, which worked on the other dialog.
        CmnSetDialogAnswerer([&](QDialog &) {
            enabled = styled.HatchColorButton()->isEnabled();
            shownOnLoad = styled.SampleWidget()->Highlight();
            return int(QDialog::Rejected);
        });
        styled.Exec();
        QVERIFY(enabled);
        // The sample must show the loaded highlight before any control has been touched.
        QCOMPARE(shownOnLoad, styled.m_highlight);
    }

    // ---- Sample ------------------------------------------------------------

    void sampleHatching_data()
    {
        QTest::addColumn<CCmnHighlight>("highlight");
        QTest::addColumn<int>("colours"); // inside the frame, with no text
        // Without a style the colour has no effect and only the white background remains, which
        // makes one colour.
        QTest::newRow("no style, a colour") << hatched(Qt::NoBrush, QColor(Qt::red)) << 1;
        // A solid fill covers the background completely, so again one colour is left, this time
        // red.
        QTest::newRow("solid in red") << hatched(Qt::SolidPattern, QColor(Qt::red)) << 1;
        // Lines leave gaps, so the line colour and the white background make two.
        QTest::newRow("crossing lines") << hatched(Qt::CrossPattern, QColor(Qt::red)) << 2;
        QTest::newRow("lines in the pen colour") << hatched(Qt::HorPattern, QColor()) << 2;
    }
    void sampleHatching()
    {
        QFETCH(CCmnHighlight, highlight);
        QFETCH(int, colours);
        // The empty text keeps letters out of the picture, so the colours counted come from the
        // background and the hatching alone.
        const QImage image = render(highlight, QString());
        const QSet<QRgb> inner = innerColours(image);
        QCOMPARE(inner.size(), colours);
        // Besides the number of colours, the right one must be there: red for solid, white for no
        // style, and for lines either the set colour or the black pen.
        if (highlight.hatchStyle == Qt::SolidPattern)
            QCOMPARE(*inner.begin(), qRgb(255, 0, 0));
        else if (highlight.hatchStyle == 0)
            QCOMPARE(*inner.begin(), qRgb(255, 255, 255));
        else
            QVERIFY(inner.contains(highlight.hatchColor.isValid() ? qRgb(255, 0, 0) : qRgb(0, 0, 0)));
    }

    // A picture that does not load: the text alone, centred as without one.
    void sampleDecoration()
    {
        CCmnHighlight plain;
        CCmnHighlight missing;
        missing.decoration = QStringLiteral(":/cmn/pixmaps/no-such-picture.png");
        const QImage without = render(plain, QStringLiteral("Sample"));
        // Whole images are compared, so a gap reserved for the missing picture would already fail.
        QCOMPARE(render(missing, QStringLiteral("Sample")), without);

        // A picture that loads goes after the text, or before it.
        CCmnHighlight decorated;
        decorated.decoration = kPicture;
        // Read from the picture itself, so the search below does not need to know its exact shade.
        const QRgb red = QImage(kPicture).pixel(8, 8);
        const QImage after = render(decorated, QStringLiteral("Sample"));
        const QImage before = render(decorated, QStringLiteral("Sample"), true);
        QVERIFY(after != without);
        const int pictureAfter = firstColumnOf(after, red);
        const int pictureBefore = firstColumnOf(before, red);
        // The text lies between the two positions, so they must be more than 20 columns apart.
        // With the picture at column 50 when it comes first, it must start at 71 or later when it
        // comes last. A picture that was not painted gives -1 and fails as well.
        QVERIFY(pictureBefore >= 0 && pictureAfter > pictureBefore + 20);
        const int textBefore = firstColumnOf(before, qRgb(0, 0, 0));
        // The text must start clear of the picture: with the picture at column 50, the first black
        // pixel may appear at 67 at the earliest.
        QVERIFY(textBefore > pictureBefore + 16);
        // With the picture the whole stays centred: the text moves left of
        // where it stood alone.
        QVERIFY(firstColumnOf(after, qRgb(0, 0, 0)) < firstColumnOf(without, qRgb(0, 0, 0)));
    }

    void sampleSizeHint()
    {
        CCmnHighlightSampleWidget sample(false, QStringLiteral("Sample text"));
        const QFontMetrics metrics(sample.font());
        const int icon = sample.style()->pixelMetric(QStyle::PM_SmallIconSize);
        // The width is one and a half times the text plus the icon and 14 pixels, the height the
        // larger of text and icon plus 4. With a text 81 wide and 17 high and an icon of 16, 81 *
        // 3 / 2 gives 121 in whole numbers, so the hint is 151 by 21.
        QCOMPARE(sample.sizeHint(),
                 QSize(metrics.horizontalAdvance(QStringLiteral("Sample text")) * 3 / 2 + icon + 14,
                       std::max(metrics.height() + 4, icon + 4)));
        QCOMPARE(sample.minimumSizeHint(), sample.sizeHint());
        QFont larger = sample.font();
        larger.setPointSize(larger.pointSize() * 2);
        sample.setFont(larger);
        // Shows that the hint follows a font set later. Only a lower bound is checked here, as the
        // exact formula is covered above.
        QVERIFY(sample.sizeHint().width() > QFontMetrics(larger).horizontalAdvance(QStringLiteral("Sample text")));
    }

    // ---- Font control ------------------------------------------------------

    void fontControlSignalsOncePerChange()
    {
        QFontComboBox fonts;
        QStringList families;
        for (int i = 0; i < fonts.count(); ++i)
            families << fonts.itemText(i);
        // The test switches between installed families, so it stops here on a system that has
        // fewer than two.
        QVERIFY2(families.size() >= 2, "two font families are needed");
        QComboBox sizes;
        QComboBox styles;
        // Chosen before the control exists, so that the control fills its size and style lists for
        // this family.
        fonts.setCurrentFont(QFont(families.at(0)));
        CCmnFontCtrl control(&fonts, &sizes, &styles);
        QVERIFY(styles.count() > 0);
        // A plain font starts on an upright style of normal weight, not on
        // whichever the family lists first.
        const QFont shownStyle =
            QFontDatabase().font(QFontInfo(fonts.currentFont()).family(), styles.currentText(), 12);
        QCOMPARE(shownStyle.style(), QFont::StyleNormal);
        QCOMPARE(shownStyle.weight(), int(QFont::Normal));
        QVERIFY(sizes.count() > 0);
        // Created after the control, so signals sent during the first fill are not counted.
        QSignalSpy changed(&control, &CCmnFontCtrl::SignalFontChanged);

        // Whatever reacts to the refill and picks another family meanwhile
        // gives no second signal.
        bool reentered = false;
        const QString other = families.at(1);
        const QMetaObject::Connection meddler =
            connect(&styles, QOverload<int>::of(&QComboBox::currentIndexChanged), [&] {
                // The flag limits this to one switch. Without it, each refill of the styles caused
                // by the new family could call the handler again.
                if (!reentered) {
                    reentered = true;
                    fonts.setCurrentFont(QFont(other));
                }
            });
        fonts.setCurrentFont(QFont(families.last()));
        // Removed before the later steps, in which the style list changes and the family must stay
        // as it is.
        disconnect(meddler);
        // Makes sure the interference really took place, since a single signal would prove nothing
        // otherwise.
        QVERIFY(reentered);
        QCOMPARE(changed.size(), 1);

        changed.clear();
        // setCurrentIndex emits only on a real change, so this step relies on the last size not
        // being selected already.
        sizes.setCurrentIndex(sizes.count() - 1);
        QCOMPARE(changed.size(), 1);
        if (styles.count() > 1) {
            // Picks a row other than the current one, so the index is certain to change. The spy
            // is not cleared in between, hence the count of 2.
            styles.setCurrentIndex(styles.currentIndex() == 0 ? 1 : 0);
            QCOMPARE(changed.size(), 2);
        }
        QCOMPARE(control.Font().pointSize(), sizes.currentText().toInt());

        // Showing a font from outside signals nothing.
        changed.clear();
        // Fills the controls from code, which must stay silent, or a caller that answers the
        // signal with SetFont would be called back again.
        control.SetFont(QFont(families.at(0), 12));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(sizes.currentText(), QStringLiteral("12"));
        QCOMPARE(control.Font().family(), families.at(0));
    }
};

RM_TEST(TestHighlightCtrl);
#include "tst_highlightctrl.moc"
