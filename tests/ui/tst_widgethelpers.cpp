/*
 * Checks the helpers that fill combo boxes and menus, build layouts, convert lengths, set up spin
 * boxes, name things for display and place rectangles. Many cases come in pairs: a slot ending in
 * _data lists the rows, and the slot without that ending runs once per row, fetching its columns
 * by name. Each test builds its own widgets, so the state they share is limited to the overrides
 * for locale and desktop rectangle, which cleanup drops after each run.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnlocale.h"
#include "ui/cmnwidgethelpers.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// The menu as text: action texts, "-" for separators, ">" and a title for sub-menus.
QString menuShape(const QMenu &menu)
{
    QStringList parts;
    // Separators are recognised first, then sub-menus. A menu with an action, a separator and a
    // sub-menu reads "a|-|>sub", so one string comparison covers kind, text and order.
    for (QAction *action : menu.actions())
        parts.append(action->isSeparator() ? QStringLiteral("-")
                     : action->menu()      ? QStringLiteral(">") + action->menu()->title()
                                           : action->text());
    return parts.join(QLatin1Char('|'));
}

QStringList comboTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

} // namespace

class TestWidgetHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Runs even when a check has failed half-way; colourWord relies on it to drop the locale it
    // sets.
    void cleanup()
    {
        CmnSetSystemLocaleOverride();
        CmnSetDesktopAvailableRectOverride();
    }

    void fillSizeCombo_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("selected");
        const QList<int> twelve{6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22};
        // The fallback index is the count divided by three: 12 / 3 = 4, and the item at index 4 is
        // 10.
        QTest::newRow("nothing to select: a third of the way") << twelve << "" << 0 << "10";
        // A size that is in the list wins over the text selected before.
        QTest::newRow("size present") << twelve << "7" << 14 << "14";
        // 13 is not offered, so the earlier text 18 is selected again.
        QTest::newRow("size absent: previous text") << twelve << "18" << 13 << "18";
        // Neither the size 0 nor the earlier text 13 is in the list, which leads back to the item
        // a third of the way down.
        QTest::newRow("previous text gone") << twelve << "13" << 0 << "10";
        // Integer division gives 2 / 3 = 0, so a very short list selects its first item.
        QTest::newRow("two sizes") << QList<int>{8, 9} << "" << 0 << "8";
    }

    void fillSizeCombo()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(QString, previous);
        QFETCH(int, size);
        QComboBox combo;
        // The earlier selection has to be a real item, because the helper reads it from the combo
        // box before refilling it.
        if (!previous.isEmpty()) {
            combo.addItem(previous);
            combo.setCurrentIndex(0);
        }
        int changes = 0;
        // Connected only after the earlier item is in place, so the counter sees nothing but the
        // changes made by the helper.
        connect(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [&] { ++changes; });
        CmnFillSizeCombo(&combo, sizes, true, size);
        QCOMPARE(combo.count(), sizes.size());
        QVERIFY(combo.isEditable());
        QTEST(combo.currentText(), "selected");
        QVERIFY(changes <= 1); // filling itself reports no changes, only the final choice
    }

    void fillFontCombos()
    {
        const QFont font = QGuiApplication::font();
        QComboBox sizes;
        CmnFillFontSizeCombo(&sizes, font, 12);
        QVERIFY(sizes.count() > 0);
        // Which sizes are offered depends on the font of the machine, so the selection is checked
        // only where 12 is among them.
        if (sizes.findText(QStringLiteral("12")) >= 0)
            QCOMPARE(sizes.currentText(), QStringLiteral("12"));

        QComboBox styles;
        CmnFillFontStyleCombo(&styles, font, QStringLiteral("No Such Style"));
        // The styles are those of the family the font resolves to: the
        // application font may name a family that is not installed.
        const QStringList expected = QFontDatabase().styles(QFontInfo(font).family());
        QCOMPARE(comboTexts(styles), expected);
        // Must stay ahead of expected.last() below, which may not be called on an empty list; a
        // failed QVERIFY leaves the function.
        QVERIFY(!expected.isEmpty());
        {
            // The unknown style selects the first entry. The second call refills the same box and
            // must then find the last style by name.
            QCOMPARE(styles.currentIndex(), 0);
            CmnFillFontStyleCombo(&styles, font, expected.last());
            QCOMPARE(styles.currentText(), expected.last());
        }
        CmnClearComboBox(&styles);
        QCOMPARE(styles.count(), 0);
    }

    void addMenuItems_data()
    {
        QTest::addColumn<bool>("startsFilled");
        QTest::addColumn<bool>("separatorFirst");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("shape");
        // entries: a = action, - = separator entry, > = sub-menu, b = action with the separator flag too
        QTest::newRow("empty menu: no leading separator") << false << true << "a" << "a";
        // The leading separator follows the existing x, and the separator entry gives the second
        // one.
        QTest::newRow("filled menu: leading separator") << true << true << "a->" << "x|-|a|-|>sub";
        QTest::newRow("flag off") << true << false << "a" << "x|a";
        // With no entries the leading separator is left out too, so the menu does not end in a
        // stray line.
        QTest::newRow("nothing to add") << true << true << "" << "x";
        // The entry carries both an action and the separator flag; only the action may appear.
        QTest::newRow("action wins over separator flag") << false << false << "b" << "b";
    }

    void addMenuItems()
    {
        QFETCH(bool, startsFilled);
        QFETCH(bool, separatorFirst);
        QFETCH(QString, entries);
        QMenu menu;
        QMenu sub(QStringLiteral("sub"));
        if (startsFilled)
            menu.addAction(QStringLiteral("x"));
        QList<CmnMenuEntry> list;
        QList<QAction *> owned;
        for (const QChar c : entries) {
            CmnMenuEntry entry;
            if (c == QLatin1Char('a') || c == QLatin1Char('b')) {
                // The menu is the parent and deletes the action, since adding an action to a menu
                // does not hand over ownership.
                entry.action = new QAction(QString(c), &menu);
                entry.separator = c == QLatin1Char('b');
            } else if (c == QLatin1Char('-')) {
                entry.separator = true;
            } else {
                // The remaining character is ">". The sub-menu lives on the stack of this
                // function, so it is only lent to the entry.
                entry.subMenu = &sub;
            }
            list.append(entry);
        }
        CmnAddMenuItems(&menu, list, separatorFirst);
        QTEST(menuShape(menu), "shape");
        CmnAddMenuItems(nullptr, list, separatorFirst); // no menu, no harm
    }

    void createBoxLayoutHandsOptionsOn()
    {
        QWidget host;
        auto *first = new QLabel(QStringLiteral("first"));
        auto *second = new QLabel(QStringLiteral("second"));
        auto *inner = new QHBoxLayout;
        // An option entry adds nothing itself but applies its stretch and alignment to the next
        // real item. The empty item after the first option is skipped without using that option
        // up. Six entries thus give three items, and the stretch and filler flags bring the count
        // to five.
        QBoxLayout *layout = CmnCreateBoxLayout(
            CmnLayoutVertical | CmnLayoutAddStretch | CmnLayoutNoMargins | CmnLayoutAddFiller,
            {CmnLayoutItem::Option(3, Qt::AlignRight), CmnLayoutItem(), CmnLayoutItem(first), CmnLayoutItem(second),
             CmnLayoutItem::Option(2), CmnLayoutItem(inner)});
        // From here on the host owns the layout, the labels and the inner layout, and deletes them
        // at the end of the test.
        host.setLayout(layout);

        QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->itemAt(0)->widget(), first);
        QCOMPARE(layout->stretch(0), 3);
        QCOMPARE(layout->itemAt(0)->alignment(), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(layout->itemAt(1)->widget(), second);
        // The first option was used up by the first label, so this one is back to the defaults.
        QCOMPARE(layout->stretch(1), 0);
        QCOMPARE(layout->itemAt(1)->alignment(), Qt::Alignment());
        QCOMPARE(layout->itemAt(2)->layout(), inner);
        // An option also applies to a nested layout, not just to widgets.
        QCOMPARE(layout->stretch(2), 2);
        // The stretch comes before the filler widget and takes a factor of 1.
        QVERIFY(layout->itemAt(3)->spacerItem());
        QCOMPARE(layout->stretch(3), 1);
        auto *filler = qobject_cast<CCmnWidget *>(layout->itemAt(4)->widget());
        QVERIFY(filler);
        QCOMPARE(filler->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(filler->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));

        QWidget plainHost;
        // With no flags the layout runs from left to right and gets neither stretch nor filler.
        QBoxLayout *plain = CmnCreateBoxLayout(0, {CmnLayoutItem(new QLabel)});
        plainHost.setLayout(plain);
        QCOMPARE(plain->direction(), QBoxLayout::LeftToRight);
        QCOMPARE(plain->count(), 1);
    }

    void convertLength_data()
    {
        // Units are numbers here: 0 is inches, 1 centimetres and 2 millimetres.
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("result");
        QTest::newRow("in to mm") << 1.0 << 0 << 2 << 25.4;
        QTest::newRow("mm to cm") << 10.0 << 2 << 1 << 1.0;
        QTest::newRow("cm to in") << 2.54 << 1 << 0 << 1.0;
        QTest::newRow("same unit") << 7.5 << 1 << 1 << 7.5;
        // Unit 9 is read as inches, so 2 becomes 2 x 2.54 = 5.08 centimetres.
        QTest::newRow("unknown unit is inches") << 2.0 << 9 << 1 << 5.08;
    }

    void convertLength()
    {
        QFETCH(double, length);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, result);
        // Factors such as 2.54 have no exact binary form, so the results are compared with a
        // tolerance.
        QVERIFY(qAbs(CmnConvertLength(length, from, to) - result) < 1e-9);
    }

    void metricSpinBox_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("cm defaults") << 1 << 0.0 << 100.0 << 0.25 << 2 << "cm";
        QTest::newRow("mm defaults") << 2 << 0.0 << 1000.0 << 2.5 << 1 << "mm";
        QTest::newRow("inch defaults") << 0 << 0.0 << 50.0 << 0.1 << 3 << "in";
        // An unknown unit gets the range, step and decimals of inches, and only the suffix shows
        // that it is not known.
        QTest::newRow("unknown unit") << 7 << 0.0 << 50.0 << 0.1 << 3 << "??";
    }

    void metricSpinBox()
    {
        QFETCH(int, unit);
        QDoubleSpinBox box;
        // With a minimum of -1 the unit's defaults apply and the other numbers are ignored as
        // well: for centimetres the maximum is 100, not the 5 passed here.
        CmnSetupMetricSpinBox(&box, unit, -1, 5, 5, 0);
        QTEST(box.minimum(), "minimum");
        QTEST(box.maximum(), "maximum");
        QTEST(box.singleStep(), "step");
        QTEST(box.decimals(), "decimals");
        QTEST(box.suffix(), "suffix");

        // The same box is set up again, now with a minimum of 1, so all four values passed must
        // replace the defaults.
        CmnSetupMetricSpinBox(&box, unit, 1, 9, 0.5, 1);
        QCOMPARE(box.minimum(), 1.0);
        QCOMPARE(box.maximum(), 9.0);
        QCOMPARE(box.singleStep(), 0.5);
        QCOMPARE(box.decimals(), 1);

        // Created without a parent, so the test has to delete the box itself.
        std::unique_ptr<CCmnDoubleSpinBox> em(CmnCreateEmSpinBox(0.5, 4, 0.05, 2));
        QCOMPARE(em->suffix(), QStringLiteral("em"));
        QCOMPARE(em->maximum(), 4.0);
        QCOMPARE(em->singleStep(), 0.05);
    }

    void unitAndBrushCombos()
    {
        QWidget parent;
        // A null list means all units. The combo box belongs to the parent, which deletes it.
        CCmnComboBox *units = CmnCreateUnitComboBox(nullptr, 0, QString(), &parent);
        QCOMPARE(units->parent(), &parent);
        QCOMPARE(comboTexts(*units), QStringList({"Inches", "Centimeters", "Millimeters"}));
        // The item data holds the unit number, which is what callers should store instead of the
        // index.
        QCOMPARE(units->itemData(2).toInt(), 2);
        QCOMPARE(units->maxVisibleItems(), 3);

        const QList<int> only{2};
        // The list comes with its length, and the text is put in front of each unit name, giving
        // "in mm".
        CCmnComboBox *shortUnits = CmnCreateUnitComboBox(&only, 1, QStringLiteral("in "), &parent);
        QCOMPARE(comboTexts(*shortUnits), QStringList({"in mm"}));
        shortUnits->setCurrentIndex(0);
        // Index and data differ here: the only item is at index 0 but stands for unit 2.
        QCOMPARE(CmnComboCurrentData(shortUnits), 2);

        // Every pattern Qt draws, from no brush to crossed diagonals, can be
        // picked by its own name, and all of them show without scrolling.
        CCmnComboBox *brushes = CmnCreateBrushStyleComboBox(&parent);
        // Relies on Qt numbering these styles without gaps, from NoBrush at 0 to DiagCrossPattern
        // at 14.
        for (int style = Qt::NoBrush; style <= Qt::DiagCrossPattern; ++style) {
            const int index = brushes->findData(style);
            QVERIFY2(index >= 0, qPrintable(QString::number(style)));
            QCOMPARE(brushes->itemText(index), CmnBrushStyleName(style));
            QVERIFY(brushes->itemText(index) != QLatin1String("???"));
        }
        QVERIFY(brushes->maxVisibleItems() >= brushes->count());
        // Items stand in the order of Qt's values, so index 11 is Qt::CrossPattern.
        QCOMPARE(brushes->itemText(11), QStringLiteral("Crossing Horizontal and Vertical Lines"));
        QCOMPARE(brushes->itemData(14).toInt(), int(Qt::DiagCrossPattern));
        QCOMPARE(brushes->itemData(9).toInt(), int(Qt::HorPattern));
        // 15 is the first value after the plain patterns and -1 lies below them; both give the
        // placeholder and no read outside the names.
        QCOMPARE(CmnBrushStyleName(15), QStringLiteral("???"));
        QCOMPARE(CmnBrushStyleName(-1), QStringLiteral("???"));

        QComboBox empty;
        // With no current item the result is 0, which a caller cannot tell from an item whose data
        // is 0, such as inches.
        QCOMPARE(CmnComboCurrentData(&empty), 0);
    }

    void paperSizeName_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("dimensions");
        QTest::addColumn<QString>("name");
        QTest::newRow("A4 with dimensions") << 0 << true << "A4 (210 x 297mm)";
        QTest::newRow("A4 plain") << 0 << false << "A4";
        QTest::newRow("Letter") << int(QPageSize::Letter) << true << "Letter (8.5 x 11in)";
        // Qt's enumeration puts B10 straight after B1, so names listed in counting order would be
        // shifted from here on.
        QTest::newRow("B10 between B1 and B2") << int(QPageSize::B10) << true << "B10 (31 x 44mm)";
        QTest::newRow("Comm10E") << int(QPageSize::Comm10E) << false << "U.S. Common 10 Envelope";
        QTest::newRow("Tabloid") << int(QPageSize::Tabloid) << true << "Tabloid (279.4 x 431.8mm)";
        // Custom is the last valid value, and having no fixed size it gets no dimensions even when
        // they are asked for.
        QTest::newRow("Custom has no dimensions") << 30 << true << "Custom";
        QTest::newRow("beyond") << 31 << true << "Unknown";
        QTest::newRow("negative") << -1 << false << "Unknown";
    }

    void paperSizeName()
    {
        QFETCH(int, size);
        QFETCH(bool, dimensions);
        QTEST(CmnPaperSizeName(size, dimensions), "name");
    }

    void fitRectInto_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("fitted");
        // bounds: (0, 0) to (799, 599)
        QTest::newRow("inside stays") << QRect(10, 20, 100, 50) << QRect(10, 20, 100, 50);
        // The right edge would be at 850, so x becomes 800 - 100 = 700; in the same way y becomes
        // 600 - 50 = 550.
        QTest::newRow("past right and bottom") << QRect(750, 580, 100, 50) << QRect(700, 550, 100, 50);
        QTest::newRow("past left and top") << QRect(-30, -5, 100, 50) << QRect(0, 0, 100, 50);
        // The size is kept even when it does not fit. The right and bottom edges are lined up with
        // the bounds, 800 - 1000 = -200 and 600 - 700 = -100, and the overhang is on the left and
        // top.
        QTest::newRow("larger than bounds") << QRect(-100, 50, 1000, 700) << QRect(-200, -100, 1000, 700);
    }

    void fitRectInto()
    {
        QFETCH(QRect, rect);
        QTEST(CmnFitRectInto(rect, QRect(0, 0, 800, 600)), "fitted");
    }

    void desktopRectSeam()
    {
        // The top edge is not at zero, so the comparison would notice a lost position and not only
        // a wrong size.
        const QRect desktop(0, 30, 1024, 700);
        CmnSetDesktopAvailableRectOverride(&desktop);
        QCOMPARE(CmnDesktopAvailableRect(), desktop);
        QCOMPARE(CmnDesktopAvailableSize(), QSize(1024, 700));
        CmnSetDesktopAvailableRectOverride();
        // Without an override the answer comes from the primary screen, so the expected value is
        // read from there and not fixed.
        QCOMPARE(CmnDesktopAvailableRect(), QGuiApplication::primaryScreen()->availableGeometry());
    }

    void colourWord_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("word");
        QTest::newRow("United Kingdom") << "en_GB" << "Colour";
        QTest::newRow("Canada") << "en_CA" << "Color";
        // The country decides, not the language: French in Canada gives the same word as English
        // in Canada.
        QTest::newRow("French Canada") << "fr_CA" << "Color";
        QTest::newRow("United States") << "en_US" << "Color";
        QTest::newRow("US outlying islands") << "en_UM" << "Color";
        QTest::newRow("Australia") << "en_AU" << "Colour";
    }

    void colourWord()
    {
        QFETCH(QString, locale);
        const QLocale chosen(locale);
        CmnSetSystemLocaleOverride(&chosen);
        QTEST(CmnColourWord(), "word");
    }

    void printerCreatorAndIcons()
    {
        QPrinter printer;
        // Output to PDF lets the test run on a machine without a printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        CmnSetPrinterCreator(&printer);
        QCOMPARE(printer.creator(), QStringLiteral("Rootmere"));

        QTemporaryDir dir;
        // The base path has neither size nor extension; the icon loader finds the files that add
        // "-24.png" and "-32.png" to it.
        const QString base = dir.filePath(QStringLiteral("open"));
        // The pixels are never set, as only the sizes of the images matter here.
        QVERIFY(QImage(24, 24, QImage::Format_ARGB32).save(base + QStringLiteral("-24.png")));
        QVERIFY(QImage(32, 32, QImage::Format_ARGB32).save(base + QStringLiteral("-32.png")));
        const QList<QSize> sizes = CmnLoadIcon(base).availableSizes();
        QVERIFY(sizes.contains(QSize(24, 24)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }
};

RM_TEST(TestWidgetHelpers);
#include "tst_widgethelpers.moc"
