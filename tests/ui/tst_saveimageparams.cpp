/*
 * Runs the image parameters dialog without a user and checks its conversions, field coupling and
 * validation. A test sets the dialog's members, installs an answerer with CmnSetDialogAnswerer()
 * and calls Exec(); the answerer then works the controls in the user's place and returns the
 * result code that Exec() gives back. Once accepted, the members hold the final values. Message
 * boxes are answered by a second hook, installed before each test, which keeps their texts in
 * m_boxes.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnmessagebox.h"
#include "ui/cmnsaveimageparams.h"
#include "ui/cmnwidgets.h"

namespace {

// Looks the unit up by its stored value, because value and list position differ: inches have the
// value 2 but stand at index 3.
void chooseUnit(QComboBox *combo, int unit)
{
    combo->setCurrentIndex(combo->findData(unit));
}

} // namespace

class TestSaveImageParams : public QObject
{
    Q_OBJECT

    QStringList m_boxes;

private slots:
    // QTest runs this before each test function and data row. Boxes are answered with Ok, since a
    // modal box would otherwise wait for a user and hang the test.
    void init()
    {
        m_boxes.clear();
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_boxes << box.text();
            return box.button(QMessageBox::Ok);
        });
    }

    // Takes both hooks out again. Most dialog answerers capture locals of their test by reference,
    // so one left installed would refer to variables that are gone.
    void cleanup()
    {
        CmnSetDialogAnswerer();
        CmnSetMessageBoxAnswerer();
    }

    void convertImageLength_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("converted");
        // The columns run target, value, source, dpi: 1024 pixels at 300 dpi are 3.4133 inches.
        QTest::newRow("pixels to inches") << int(CmnImageUnitInch) << 1024.0 << int(CmnImageUnitPixel) << 300
                                          << 1024.0 / 300;
        QTest::newRow("mm to pixels") << int(CmnImageUnitPixel) << 100.0 << int(CmnImageUnitMillimeter) << 300
                                      << 100 / 25.4 * 300;
        // 72 points make one inch, which is 25.4 mm. No pixels are involved, so a dpi of 0 does
        // not matter.
        QTest::newRow("points to mm") << int(CmnImageUnitMillimeter) << 72.0 << int(CmnImageUnitPoint) << 0 << 25.4;
        // With 0 dpi there is nothing to divide the pixels by, so 5 stays 5.
        QTest::newRow("pixels at no resolution count as inches")
            << int(CmnImageUnitInch) << 5.0 << int(CmnImageUnitPixel) << 0 << 5.0;
        QTest::newRow("an unknown unit leaves the value") << 99 << 7.0 << 98 << 300 << 7.0;
    }

    void convertImageLength()
    {
        QFETCH(int, target);
        QFETCH(double, value);
        QFETCH(int, source);
        QFETCH(int, dpi);
        QFETCH(double, converted);
        QVERIFY(qAbs(CmnConvertImageLength(target, value, source, dpi) - converted) < 1e-9);
    }

    void aNewDialogOpensAt1024By768()
    {
        CCmnSaveImageParamsDialog dialog(eCmnImageParamsQuality);
        QStringList shown;
        // The answerer only collects texts. Comparing waits until after Exec(), because QCOMPARE
        // leaves its function with a plain return, which does not fit a lambda returning int.
        CmnSetDialogAnswerer([&](QDialog &) {
            shown << dialog.WidthEdit()->text() << dialog.HeightEdit()->text() << dialog.ResolutionEdit()->text()
                  << dialog.WidthUnitCombo()->currentText() << dialog.HeightUnitCombo()->currentText()
                  << dialog.ResolutionText()->text() << dialog.QualityText()->text()
                  << QString::number(dialog.QualitySlider()->value())
                  << (dialog.LockCheckBox()->isChecked() ? "locked" : "free");
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(shown, QStringList({"1024", "768", "300", "Pixels", "Pixels", "dpi", "Default image quality", "75",
                                     "locked"}));
        QCOMPARE(dialog.m_width, 1024.0);
        QCOMPARE(dialog.m_height, 768.0);
        QCOMPARE(dialog.m_unit, int(CmnImageUnitPixel));
        QCOMPARE(dialog.m_aspectRatio, 1024.0 / 768.0);
        QCOMPARE(dialog.m_quality, 75);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Image File Parameters"));
    }

    void unitChangesConvertTheFields()
    {
        CCmnSaveImageParamsDialog dialog(eCmnImageParamsQuality);
        QStringList inches;
        QStringList millimetres;
        CmnSetDialogAnswerer([&](QDialog &) {
            chooseUnit(dialog.WidthUnitCombo(), CmnImageUnitInch);
            inches << dialog.WidthEdit()->text() << dialog.HeightEdit()->text() << dialog.ResolutionText()->text()
                   << dialog.HeightUnitCombo()->currentText();
            chooseUnit(dialog.HeightUnitCombo(), CmnImageUnitMillimeter);
            millimetres << dialog.WidthEdit()->text() << dialog.HeightEdit()->text()
                        << dialog.WidthUnitCombo()->currentText();
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        // The height follows from the width and the locked ratio of 4 to 3: 3.413 / 1.3333 =
        // 2.560. At 300 dpi, 3.413 inches make 1023.9 pixels, shown as 1,024.
        QCOMPARE(inches, QStringList({"3.413", "2.560", "dpi (1,024 x 768 pixels)", "Inches"}));
        // The second conversion starts from the rounded field, not from 1024 pixels: 3.413 x 25.4
        // = 86.690, where the exact width would give 86.699. The height is 86.690 / 1.3333 =
        // 65.018; converting 2.560 itself would give 65.024.
        QCOMPARE(millimetres, QStringList({"86.690", "65.018", "Millimeters"}));
        QCOMPARE(dialog.m_unit, int(CmnImageUnitMillimeter));
        // The members carry the three decimals of the fields, not the unrounded lengths.
        QCOMPARE(dialog.m_width, 86.69);
        QCOMPARE(dialog.m_height, 65.018);
    }

    void lockedRatioFollowsTheWidth_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("height");
        // Millimetres are shown with three decimals, pixels as whole numbers.
        QTest::newRow("millimetres") << int(CmnImageUnitMillimeter) << "250.000";
        QTest::newRow("pixels") << int(CmnImageUnitPixel) << "250";
    }

    void lockedRatioFollowsTheWidth()
    {
        QFETCH(int, unit);
        QFETCH(QString, height);
        CCmnSaveImageParamsDialog dialog(0);
        // The ratio is width over height, so a width of 500 calls for a height of 500 / 2.0 = 250.
        dialog.m_aspectRatio = 2.0;
        dialog.m_width = 100.0;
        dialog.m_unit = unit;
        QString shown;
        CmnSetDialogAnswerer([&](QDialog &) {
            // Emptied first, or the digits would join the text already there. They arrive one at a
            // time, so the field passes through 5 and 50 on the way to 500.
            dialog.WidthEdit()->clear();
            QTest::keyClicks(dialog.WidthEdit(), QStringLiteral("500"));
            shown = dialog.HeightEdit()->text();
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(shown, height);
        QCOMPARE(dialog.m_height, 250.0);
        // Without the quality flag there is no slider, and the accessor returns null.
        QVERIFY(!dialog.QualitySlider());
    }

    void anUnlockedHeightStaysPut()
    {
        CCmnSaveImageParamsDialog dialog(0);
        dialog.m_lockAspectRatio = false;
        dialog.m_width = 400.0;
        dialog.m_height = 100.0;
        CmnSetDialogAnswerer([&](QDialog &) {
            dialog.WidthEdit()->setText(QStringLiteral("800"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_width, 800.0);
        QCOMPARE(dialog.m_height, 100.0);
        // This is 400 / 100 from the opening size; with the lock off, entering 800 does not turn
        // it into 8.
        QCOMPARE(dialog.m_aspectRatio, 4.0);
    }

    void normalisation_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("shownWidth");
        QTest::addColumn<double>("shownHeight");
        QTest::addColumn<double>("shownRatio");
        // A negative size means not given, and the ratio is width over height. Locked, the height
        // becomes 1024 / 0.5 = 2048.
        QTest::newRow("width only, locked") << 1024.0 << -1.0 << true << 0.5 << 1024.0 << 2048.0 << 0.5;
        // Without the lock the given ratio is not used: the missing height copies the width, and
        // the ratio becomes 1.
        QTest::newRow("width only, free") << 300.0 << -1.0 << false << 0.5 << 300.0 << 300.0 << 1.0;
        // The same relation the other way round: 1024 x 1.5 = 1536.
        QTest::newRow("height only, locked") << -1.0 << 1024.0 << true << 1.5 << 1536.0 << 1024.0 << 1.5;
        // Both sizes stand, and the ratio is worked out anew as 600 / 200 = 3.
        QTest::newRow("both, free") << 600.0 << 200.0 << false << 1.0 << 600.0 << 200.0 << 3.0;
        // The width wins over the height: 200 is replaced by 600 / 2 = 300.
        QTest::newRow("both, locked") << 600.0 << 200.0 << true << 2.0 << 600.0 << 300.0 << 2.0;
        // A ratio of 0 cannot be divided by, so the image turns square with a ratio of 1.
        QTest::newRow("no usable ratio") << 600.0 << -1.0 << true << 0.0 << 600.0 << 600.0 << 1.0;
    }

    void normalisation()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, locked);
        QFETCH(double, ratio);
        QFETCH(double, shownWidth);
        QFETCH(double, shownHeight);
        QFETCH(double, shownRatio);
        CCmnSaveImageParamsDialog dialog(0);
        dialog.m_width = width;
        dialog.m_height = height;
        dialog.m_lockAspectRatio = locked;
        dialog.m_aspectRatio = ratio;
        // Accepting at once leaves the fields as Exec() set them up, so the members show the
        // normalisation alone.
        CmnSetDialogAnswerer([](QDialog &) { return int(QDialog::Accepted); });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_width, shownWidth);
        QCOMPARE(dialog.m_height, shownHeight);
        QCOMPARE(dialog.m_aspectRatio, shownRatio);
    }

    void aLowResolutionFailsOnOk()
    {
        CCmnSaveImageParamsDialog dialog(0);
        bool typedIn = false;
        bool openAfterOk = false;
        QWidget *focused = nullptr;
        CmnSetDialogAnswerer([&](QDialog &shown) {
            dialog.ResolutionEdit()->clear();
            QTest::keyClicks(dialog.ResolutionEdit(), QStringLiteral("50"));
            // Shows that the field lets 50 be typed, so the refusal comes from accepting the
            // dialog and not from the input itself.
            typedIn = dialog.ResolutionEdit()->text() == QLatin1String("50");
            // Takes the path of the OK button. It finds 50 below the minimum of 72, shows a
            // message box that the hook from init() answers, and leaves the dialog open.
            shown.accept();
            // Visibility and focus have to be noted here, while the dialog is still up.
            openAfterOk = shown.isVisible();
            focused = shown.focusWidget();
            return int(QDialog::Rejected);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Rejected));
        QVERIFY(typedIn);
        QVERIFY(openAfterOk);
        QCOMPARE(focused, dialog.ResolutionEdit());
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY2(m_boxes.first().contains(QStringLiteral("Minimum value 72")), qPrintable(m_boxes.first()));
        // The refused 50 does not reach the member, which keeps its default of 300.
        QCOMPARE(dialog.m_resolution, 300);
    }

    void qualityTexts_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Minimum image quality (smallest file size)";
        // The slider already opens at 75, so setValue(75) signals no change; the text has to be
        // right from the start.
        QTest::newRow("75") << 75 << "Default image quality";
        QTest::newRow("100") << 100 << "Maximum image quality (largest file size)";
        // A value without a wording of its own shows its percentage.
        QTest::newRow("40") << 40 << "40% image quality";
    }

    void qualityTexts()
    {
        QFETCH(int, quality);
        QFETCH(QString, text);
        CCmnSaveImageParamsDialog dialog(eCmnImageParamsQuality);
        QString shown;
        CmnSetDialogAnswerer([&](QDialog &) {
            dialog.QualitySlider()->setValue(quality);
            shown = dialog.QualityText()->text();
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(shown, text);
        QCOMPARE(dialog.m_quality, quality);
    }

    void flags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("unitsEnabled");
        QTest::addColumn<bool>("lockEnabled");
        QTest::newRow("plain") << 0 << "Image File Parameters" << true << true;
        // Flags combine as bits. Fixed units disable both unit lists but leave the lock usable,
        // and a fixed aspect does the reverse.
        QTest::newRow("fixed units, PDF") << int(eCmnImageParamsFixedUnits | eCmnImageParamsPdf)
                                          << "PDF File Parameters" << false << true;
        QTest::newRow("fixed aspect") << int(eCmnImageParamsFixedAspect) << "Image File Parameters" << true << false;
    }

    void flags()
    {
        QFETCH(int, flags);
        QFETCH(QString, title);
        QFETCH(bool, unitsEnabled);
        QFETCH(bool, lockEnabled);
        // The flags take effect in the constructor, so the controls can be checked without Exec().
        CCmnSaveImageParamsDialog dialog(flags);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.WidthUnitCombo()->isEnabled(), unitsEnabled);
        QCOMPARE(dialog.HeightUnitCombo()->isEnabled(), unitsEnabled);
        QCOMPARE(dialog.LockCheckBox()->isEnabled(), lockEnabled);
        QStringList units;
        for (int i = 0; i < dialog.WidthUnitCombo()->count(); ++i)
            units << dialog.WidthUnitCombo()->itemText(i) + QLatin1Char('=')
                         + dialog.WidthUnitCombo()->itemData(i).toString();
        // Pins the order as well as the stored values: chooseUnit() and m_unit work with the
        // values, which do not match the positions in the list.
        QCOMPARE(units, QStringList({"Pixels=6", "Points=1", "Millimeters=0", "Inches=2"}));
    }
};

RM_TEST(TestSaveImageParams);
#include "tst_saveimageparams.moc"
