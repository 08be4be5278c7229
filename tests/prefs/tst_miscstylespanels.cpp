/*
 * These tests cover two panels of the style settings: the general one, with formats, names, widths
 * and check boxes, and the one for link colours. runGeneral() and runLinks() run a panel over a
 * record, apply an optional edit and return the fields before and after, which the tests compare.
 * The edits of the general panel live in one table, generalEdits(), that supplies both the data
 * rows and the expected results. init() fixes today's date and empties the custom colours before
 * each row, and cleanup() removes every override afterwards.
 */
#include "tests/support/testsupport.h"

#include "tests/prefs/panelsupport.h"

#include "foundation/cmnclock.h"
#include "foundation/cmndateparse.h"
#include "foundation/cmnlocale.h"
#include "prefs/miscstylespanels.h"

#include <QBoxLayout>

using namespace RmTest;

namespace {

const QString kGeneralPage = QStringLiteral("CStylePreferencesTab_GeneralSettingsPanel.html");
const QString kLinkPage = QStringLiteral("CStylePreferencesTab_LinkColorsPanel.html");

using Run = RecordRun;

// The edit defaults to an empty function, which stands for pressing OK without touching anything.
Run runGeneral(const CMiscStyles &styles, const std::function<void(CMiscStylesPanel &)> &edit = {})
{
    return runRecordPanel<CMiscStylesPanel>(
        styles,
        [](CMiscStyles *edited, QBoxLayout *layout) { return new CMiscStylesPanel(kGeneralPage, edited, layout); },
        edit);
}

// Works like runGeneral(), for the record of link colours and its own help page.
Run runLinks(const CMiscColors &colors, const std::function<void(CMiscColorsPanel &)> &edit = {})
{
    return runRecordPanel<CMiscColorsPanel>(
        colors, [](CMiscColors *edited, QBoxLayout *layout) { return new CMiscColorsPanel(kLinkPage, edited, layout); },
        edit);
}

using GeneralEdit = std::function<void(CMiscStylesPanel &)>;

// One edit and its expected effect: name labels the data row, act works the control, key is the
// only record field that may change, and value is that field's text after OK.
struct Row
{
    const char *name;
    GeneralEdit act;
    const char *key;
    const char *value;
};

// Captures by value because the function is kept in a static list long after this call returns.
// Only the pointer to the text is copied, so callers must pass string literals.
GeneralEdit typeInto(int edit, const char *text)
{
    return [edit, text](CMiscStylesPanel &panel) { typeText(panel.LineEdits().at(edit), QLatin1String(text)); };
}
// The index follows the panel's rows: 0 for forenames, 1 for surnames and 2 for place names.
GeneralEdit chooseCase(int combo, const char *text)
{
    return
        [combo, text](CMiscStylesPanel &panel) { chooseText(panel.CaseComboBoxes().at(combo), QLatin1String(text)); };
}
// Boxes 0 to 4 store one decimal and box 5, the centred page width, stores none, so 3 becomes
// "3.0em" but 120 becomes "120em".
GeneralEdit setWidth(int box, double value)
{
    return [box, value](CMiscStylesPanel &panel) { panel.WidthSpinBoxes().at(box)->setValue(value); };
}
// The click only toggles, so this unticks a box solely because all seven start ticked in the
// factory record.
GeneralEdit untick(int box)
{
    return [box](CMiscStylesPanel &panel) { panel.CheckBoxes().at(box)->click(); };
}

// One row per control of the General panel, in grid order.
const QList<Row> &generalEdits()
{
    // Built on the first call and kept, so references to its rows stay valid. The indices count
    // each type of control separately, from the top of the grid down. The controls labelled
    // "Overview tab" edit keys that start with "detailstab". The centred width has two rows, one
    // for its lower limit 0 and one for an ordinary value.
    static const QList<Row> rows{
        {"date format",
         [](CMiscStylesPanel &panel) {
             // Looked up by pattern because the visible text also contains an example made from
             // today's date.
             panel.DateFormatComboBox()->setCurrentIndex(panel.DateFormatComboBox()->findData("[[d/]m/]yyyy"));
         },
         "dateformat", "[[d/]m/]yyyy"},
        {"base font", typeInto(0, " Georgia "), "basefont", "Georgia"},
        {"forename singular", typeInto(1, "Given name "), "forenamesingular", "Given name"},
        {"forename plural", typeInto(2, " Given names"), "forenameplural", "Given names"},
        {"forename case", chooseCase(0, "lower case"), "forenamecaseconversion", "1"},
        {"surname singular", typeInto(3, "Family name"), "surnamesingular", "Family name"},
        {"surname plural", typeInto(4, "Family names"), "surnameplural", "Family names"},
        {"surname case", chooseCase(1, "None"), "surnamecaseconversion", "0"},
        {"place name case", chooseCase(2, "Title Case"), "placenamecaseconversion", "3"},
        {"multimedia details width", setWidth(0, 12.5), "multimediaitemdetailsthumbnailwidth", "12.5em"},
        {"alternating backgrounds", untick(0), "enablealternatingtablebackgrounds", "false"},
        {"gallery columns", [](CMiscStylesPanel &panel) { panel.GalleryColumnsSpinBox()->setValue(6); },
         "gallerycolumns", "6"},
        {"key details table", untick(1), "detailstabincludestable", "false"},
        {"gallery width", setWidth(1, 7.5), "gallerythumbnailwidth", "7.5em"},
        {"captions to the right", untick(2), "gallerycaptionstotheright", "false"},
        {"small thumbnail width", setWidth(2, 3), "gallerylinkedmultimediaitemsthumbnailwidth", "3.0em"},
        {"narrative", untick(3), "detailstabincludesnarrative", "false"},
        {"photo width", setWidth(3, 25), "detailstabphotowidth", "25.0em"},
        {"photo", untick(4), "detailstabincludesphoto", "false"},
        {"child photo width", setWidth(4, 12.5), "detailstabchildphotowidth", "12.5em"},
        {"child narrative", untick(5), "detailstabincludeschildnarrative", "false"},
        {"centred width 0", setWidth(5, 0), "centredpagewidth", "0em"},
        {"centred width 120", setWidth(5, 120), "centredpagewidth", "120em"},
        {"child photo", untick(6), "detailstabincludeschildphoto", "false"},
    };
    return rows;
}

} // namespace

class TestMiscStylesPanels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row, so every row starts from the same
    // colours and the same date.
    void init()
    {
        CmnNamedColors()->customItems.clear();
        // The date formats show today's date as an example, so a fixed day makes their text
        // predictable. Day 5 and month 3 differ, which makes a swapped order visible.
        CmnSetTodayOverride(QDate(2024, 3, 5));
    }
    // Takes back the locale even though only one test sets it, and clears the custom colours again
    // so that picked ones do not reach later tests.
    void cleanup()
    {
        CmnSetDialogAnswerer();
        CmnSetSystemLocaleOverride();
        CmnSetTodayOverride();
        CmnWhatsThisTable().clear();
        CmnNamedColors()->customItems.clear();
    }

    void generalGridRows()
    {
        // The locale is fixed before the panel is built because the expected labels use American
        // spelling, "colors" and "Centered", next to a key spelled CentredPageWidth.
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        CmnSetSystemLocaleOverride(&american);
        useKeyNamingWhatsThisTexts(kGeneralPage);
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        CMiscStyles styles;
        auto *panel = new CMiscStylesPanel(kGeneralPage, &styles, layout, &host);
        // Rows 0 to 8 have a label and one control across columns 1 and 2. From row 9 on, column 1
        // holds a number box and column 2 an unrelated check box, so the seven check boxes run
        // from row 9 to row 15. Row 10 is the gallery column count; the other six of these rows
        // are the em widths, in the order of WidthSpinBoxes().
        QCOMPARE(
            describeGrid(panel->Grid()),
            QStringList({"0,0: 'Date format:'>DateFormat",
                         "0,1+2: combo{DateFormat}",
                         "1,0: 'Base font:'>BaseFont",
                         "1,1+2: edit{BaseFont}",
                         "2,0: 'Forename term (Title Case), singular:'>ForenameSingular",
                         "2,1+2: edit{ForenameSingular}",
                         "3,0: 'Forename term (Title Case), plural:'>ForenamePlural",
                         "3,1+2: edit{ForenamePlural}",
                         "4,0: 'Forename formatting:'>ForenameCaseConversion",
                         "4,1+2: combo{ForenameCaseConversion}",
                         "5,0: 'Surname term (Title Case), singular:'>SurnameSingular",
                         "5,1+2: edit{SurnameSingular}",
                         "6,0: 'Surname term (Title Case), plural:'>SurnamePlural",
                         "6,1+2: edit{SurnamePlural}",
                         "7,0: 'Surname formatting:'>SurnameCaseConversion",
                         "7,1+2: combo{SurnameCaseConversion}",
                         "8,0: 'Place name formatting:'>PlacenameCaseConversion",
                         "8,1+2: combo{PlacenameCaseConversion}",
                         "9,0: 'Multimedia item details thumbnail width:'>MultimediaItemDetailsThumbnailWidth",
                         "9,1: (em{MultimediaItemDetailsThumbnailWidth})",
                         "9,2: check'Alternating table background colors'{EnableAlternatingTableBackgrounds}",
                         "10,0: 'No. columns in photo gallery:'>GalleryColumns",
                         "10,1: (spin{GalleryColumns})",
                         "10,2: check'Overview tab includes key details table'{OverviewTabIncludesKeyDetailsTable}",
                         "11,0: 'Gallery photo width:'>GalleryThumbnailWidth",
                         "11,1: (em{GalleryThumbnailWidth})",
                         "11,2: check'Gallery captions to the right'{GalleryCaptionsToTheRight}",
                         "12,0: 'Small thumbnail photo width:'>GalleryLinkedMultimediaItemsThumbnailWidth",
                         "12,1: (em{GalleryLinkedMultimediaItemsThumbnailWidth})",
                         "12,2: check'Overview tab includes narrative'{OverviewTabIncludesNarrative}",
                         "13,0: 'Overview tab photo width:'>OverviewTabPhotoWidth",
                         "13,1: (em{OverviewTabPhotoWidth})",
                         "13,2: check'Overview tab includes photo'{OverviewTabIncludesPhoto}",
                         "14,0: 'Overview tab child photo width:'>OverviewTabChildPhotoWidth",
                         "14,1: (em{OverviewTabChildPhotoWidth})",
                         "14,2: check'Overview tab includes child narrative'{OverviewTabIncludesChildNarrative}",
                         "15,0: 'Centered page width (0 for full width):'>CentredPageWidth",
                         "15,1: (em{CentredPageWidth})",
                         "15,2: check'Overview tab child narrative includes photo'{OverviewTabIncludesChildPhoto}"}));
        QCOMPARE(layout->count(), 2);
        // The item after the grid takes the spare space, so the rows stay together instead of
        // spreading out.
        QCOMPARE(layout->stretch(1), 1);
        // The number boxes sit in a small layout of their own inside the cell, so the grid item
        // has to be asked for its layout; asking for its widget would give null.
        auto *cell = qobject_cast<QBoxLayout *>(panel->Grid()->itemAtPosition(9, 1)->layout());
        QCOMPARE(cell->direction(), QBoxLayout::TopToBottom);
    }

    // The date patterns with today's example; the letter cases by row; the
    // em boxes with one decimal, the centred width with none.
    void generalControls()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        CMiscStyles styles;
        // Declared last, so it is destroyed before the record it edits and before its host widget.
        CMiscStylesPanel panel(kGeneralPage, &styles, layout, &host);
        const QComboBox *dates = panel.DateFormatComboBox();
        // Ties the list to the shared table of date formats, so a format added there must appear
        // here as well.
        QCOMPARE(dates->count(), CmnDateInputFormats().size());
        // The data keeps the brackets around the optional parts, "[[dd/]mm/]yyyy", while the text
        // shows the pattern without them, followed by the fixed date as 05/03/2024.
        const int dmy = dates->findData(QStringLiteral("[[dd/]mm/]yyyy"));
        // findData() gives -1 for a missing pattern; checking it here reports that directly
        // instead of as an empty text on the next line.
        QVERIFY(dmy >= 0);
        QCOMPARE(dates->itemText(dmy), QStringLiteral("dd/mm/yyyy E.g. '05/03/2024'"));
        QVERIFY(dates->findData(QStringLiteral("[[d/]MMM/]yyyy")) >= 0);

        // All three lists offer the same cases, and the row number is the stored value, from 0 for
        // "None" to 4 for the placename formatting.
        for (const QComboBox *cases : panel.CaseComboBoxes()) {
            QStringList items;
            for (int i = 0; i < cases->count(); ++i)
                items << cases->itemText(i);
            QCOMPARE(items,
                     QStringList({"None", "lower case", "UPPER CASE", "Title Case", "Smart Placename Formatting"}));
        }
        // The limits 1 and 8 are the ones to which generalOutOfRangeNumbersClamped() expects 0 and
        // 9 to be pulled.
        QCOMPARE(panel.GalleryColumnsSpinBox()->minimum(), 1);
        QCOMPARE(panel.GalleryColumnsSpinBox()->maximum(), 8);
        QCOMPARE(panel.WidthSpinBoxes().size(), 6);
        // The first five boxes are photo widths from 0.1 to 100 in tenths. The last one is the
        // centred page width in whole steps up to 200, and it alone may be 0, which its label
        // explains as full width.
        for (int i = 0; i < 6; ++i) {
            const QDoubleSpinBox *box = panel.WidthSpinBoxes().at(i);
            QCOMPARE(box->suffix(), QStringLiteral("em"));
            QCOMPARE(box->minimum(), i < 5 ? 0.1 : 0.0);
            QCOMPARE(box->maximum(), i < 5 ? 100.0 : 200.0);
            QCOMPARE(box->singleStep(), i < 5 ? 0.1 : 1.0);
            QCOMPARE(box->decimals(), i < 5 ? 1 : 0);
        }
    }

    // OK without a change gives the record back field by field, the em
    // widths in their stored form.
    void generalUntouchedOkKeepsEveryField_data()
    {
        QTest::addColumn<bool>("odd");
        QTest::newRow("factory") << false;
        QTest::newRow("odd values") << true;
    }
    void generalUntouchedOkKeepsEveryField()
    {
        QFETCH(bool, odd);
        CMiscStyles styles;
        if (odd) {
            // Each value is one its control cannot show exactly or might rewrite: cases 6 and -1
            // have no row, "7.25em" has more decimals than the box, and "wide" is no number at
            // all. All of them must come back unchanged when nobody edits them.
            styles = loadedRecord<CMiscStyles>({{"forenamecaseconversion", 6},
                                                {"surnamecaseconversion", -1},
                                                {"basefont", ""},
                                                {"gallerycolumns", 7},
                                                {"multimediaitemdetailsthumbnailwidth", "7.25em"},
                                                {"gallerythumbnailwidth", "wide"},
                                                {"detailstabphotowidth", ""},
                                                {"centredpagewidth", "0em"},
                                                {"gallerycaptionstotheright", false}});
            // A pattern no row holds can only come from a caller: loading
            // would have replaced it.
            styles.dateFormat = QStringLiteral("yyyy.mm.dd");
        }
        const Run run = runGeneral(styles);
        // The boxes themselves would write 7 as "7.0em" and 80 as "80em", while the factory record
        // holds "7em" and "80.0em". Equal fields after OK therefore mean that an untouched box
        // leaves the stored text alone.
        QCOMPARE(run.before.value("multimediaitemdetailsthumbnailwidth"), QString(odd ? "7.25em" : "7em"));
        QCOMPARE(run.before.value("centredpagewidth"), QString(odd ? "0em" : "80.0em"));
        QCOMPARE(fieldDifferences(run.before, run.after), QStringList());
    }

    void generalEachControlEditsItsField_data()
    {
        // The row's position is passed on instead of the row itself, which holds a function; the
        // test looks it up again in the same static list.
        QTest::addColumn<int>("index");
        for (int i = 0; i < generalEdits().size(); ++i)
            QTest::newRow(generalEdits().at(i).name) << i;
    }
    void generalEachControlEditsItsField()
    {
        QFETCH(int, index);
        const Row &row = generalEdits().at(index);
        // Starts from a factory record each time, so the rows do not depend on one another or on
        // their order.
        const Run run = runGeneral(CMiscStyles(), row.act);
        const QString key = QLatin1String(row.key);
        // Typing " Georgia " must give one entry that ends in "-> Georgia": the blanks at the ends
        // are gone and no other field has changed.
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({key + ": " + run.before.value(key) + " -> " + QLatin1String(row.value)}));
    }

    // A value no row holds stays until the user picks one.
    void generalUnknownListValuesReplacedByAPick()
    {
        CMiscStyles styles;
        // Set on the record directly, because loading would replace a pattern that is not in the
        // list.
        styles.dateFormat = QStringLiteral("yyyy.mm.dd");
        // The list has rows 0 to 4, so 6 selects none of them.
        styles.placeNameCaseConversion = 6;
        const Run run = runGeneral(styles, [](CMiscStylesPanel &panel) {
            // An index of -1 means no row is selected, so the user sees an empty list and not a
            // wrong choice.
            QCOMPARE(panel.DateFormatComboBox()->currentIndex(), -1);
            QCOMPARE(panel.CaseComboBoxes().at(2)->currentIndex(), -1);
            panel.DateFormatComboBox()->setCurrentIndex(panel.DateFormatComboBox()->findData("[mm/[dd/]]yyyy"));
            chooseText(panel.CaseComboBoxes().at(2), QStringLiteral("UPPER CASE"));
        });
        // The picks must win over the preserved values: "UPPER CASE" is row 2, hence "6 -> 2".
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({"dateformat: yyyy.mm.dd -> [mm/[dd/]]yyyy", "placenamecaseconversion: 6 -> 2"}));
    }

    // Numbers out of a box's range show and are stored at its nearest end.
    void generalOutOfRangeNumbersClamped_data()
    {
        QTest::addColumn<QString>("key");
        // A QVariant, because the column count is stored as a number and the widths as text with
        // their unit.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        QTest::newRow("gallery columns 0") << "gallerycolumns" << QVariant(0) << "1"
                                           << "1";
        QTest::newRow("gallery columns 9") << "gallerycolumns" << QVariant(9) << "8"
                                           << "8";
        // Half the smallest step; the result is the lower limit 0.1, not zero.
        QTest::newRow("width 0.05em") << "gallerythumbnailwidth" << QVariant("0.05em") << "0.1em"
                                      << "0.1em";
        QTest::newRow("width 150em") << "detailstabphotowidth" << QVariant("150em") << "100.0em"
                                     << "100.0em";
        // The upper limit is written without a decimal here, "200em", while the photo width above
        // gives "100.0em".
        QTest::newRow("centred 250em") << "centredpagewidth" << QVariant("250em") << "200em"
                                       << "200em";
        QTest::newRow("centred -3em") << "centredpagewidth" << QVariant("-3em") << "0em"
                                      << "0em";
    }
    void generalOutOfRangeNumbersClamped()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QStringList texts;
        const Run run = runGeneral(loadedRecord<CMiscStyles>({{key, stored}}), [&](CMiscStylesPanel &panel) {
            texts << panel.GalleryColumnsSpinBox()->text();
            // The text of a width box includes its suffix, so the noted entries look like "0.1em"
            // and can be compared with the expected text.
            for (const QDoubleSpinBox *box : panel.WidthSpinBoxes())
                texts << box->text();
        });
        // Looks for a whole entry and not a part of one, so "0em" is not satisfied by "100.0em".
        // On failure the message lists what the boxes showed.
        QVERIFY2(texts.contains(shown), qPrintable(texts.join(QLatin1Char(' '))));
        QFETCH(QString, result);
        // Unlike "7.25em", which survives untouched, a number beyond the limits is rewritten even
        // if nobody edits it: "150em" becomes "100.0em".
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({key + ": " + stored.toString() + " -> " + result}));
    }

    void linkColorsGrid()
    {
        useKeyNamingWhatsThisTexts(kLinkPage);
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        CMiscColors colors;
        auto *panel = new CMiscColorsPanel(kLinkPage, &colors, layout, &host);
        QCOMPARE(describeGrid(panel->Grid()),
                 QStringList({"0,0: 'Link, normal:'>LinkNormal", "0,1: named{LinkNormal}",
                              "1,0: 'Link, visited:'>LinkVisited", "1,1: named{LinkVisited}",
                              "2,0: 'Link, focus:'>LinkFocus", "2,1: named{LinkFocus}", "3,0: 'Link, hover:'>LinkHover",
                              "3,1: named{LinkHover}", "4,0: 'Link, active:'>LinkActive", "4,1: named{LinkActive}"}));
        // Column 2 holds no control; its stretch takes the spare width, which keeps the colour
        // buttons next to their labels.
        QCOMPARE(panel->Grid()->columnStretch(2), 1);
        QCOMPARE(layout->count(), 2);
        // The link buttons are plain ones: no flag is set and there is no text for a default
        // colour.
        for (const CCmnColorButton *button : panel->ColorButtons()) {
            QCOMPARE(button->Flags(), 0);
            QVERIFY(button->DefaultText().isEmpty());
        }
    }

    void linkColorsUntouched_data()
    {
        QTest::addColumn<bool>("odd");
        QTest::newRow("factory") << false;
        QTest::newRow("unset and unnamed colours") << true;
    }
    void linkColorsUntouched()
    {
        QFETCH(bool, odd);
        CMiscColors colors;
        // One colour is empty and one is written in capitals, so the run would show an unset
        // colour being filled in or a colour code being rewritten.
        if (odd)
            colors = loadedRecord<CMiscColors>({{"linknormal", ""}, {"linkhover", "#ABCDEF"}});
        const Run run = runLinks(colors);
        // Makes sure that the empty colour survived loading, as otherwise the comparison below
        // would not test an unset one.
        if (odd)
            QCOMPARE(run.before.value("linknormal"), QString());
        QCOMPARE(fieldDifferences(run.before, run.after), QStringList());
    }

    void linkColorsEachButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("key");
        // In the order of ColorButtons(), since the array index is also the button number that the
        // test uses.
        const char *keys[] = {"linknormal", "linkvisited", "linkfocus", "linkhover", "linkactive"};
        for (int i = 0; i < 5; ++i)
            QTest::newRow(keys[i]) << i << keys[i];
    }
    void linkColorsEachButton()
    {
        QFETCH(int, button);
        QFETCH(QString, key);
        // Red 0x12, green 0x34 and blue 0xAB are stored as "#1234ab", with small letters even
        // though the code above uses a capital AB.
        const Run run = runLinks(CMiscColors(), [&](CMiscColorsPanel &panel) {
            pickColor(panel.ColorButtons().at(button), QColor(0x12, 0x34, 0xAB));
        });
        // Only the field of the chosen button may differ, so two buttons wired to the same colour
        // would fail in at least one row.
        QCOMPARE(fieldDifferences(run.before, run.after),
                 QStringList({key + ": " + run.before.value(key) + " -> #1234ab"}));
    }
};

RM_TEST(TestMiscStylesPanels);
#include "tst_miscstylespanels.moc"
