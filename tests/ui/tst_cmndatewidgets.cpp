/*
 * Checks the widgets used to enter dates and to pick a date format. The line edit tests look at
 * the placeholder and the owner; the combo box tests compare each row's visible text with the raw
 * format stored as its item data. The expected texts depend on shared state, the system settings
 * and the overridden current day, which the tests set before building a widget and which is reset
 * after each run.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnclock.h"
#include "foundation/cmndate.h"
#include "foundation/cmndateparse.h"
#include "ui/cmndatewidgets.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnwidgets.h"

#include <QPointer>

class TestCmnDateWidgets : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Called with no date to drop the fixed day that formatComboBox sets, so that it can't
        // leak into a later test.
        CmnSetTodayOverride();
        CmnFreeSystemSettings();
    }

    void lineEditShowsFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("systemFormat");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("given format") << "[[dd/]mm/]yyyy" << "[mm/[dd/]]yyyy" << "dd/mm/yyyy";
        // An empty format falls back to the system's input format: "[mm/[dd/]]yyyy" loses its
        // brackets, which mark the optional parts, and shows as "mm/dd/yyyy".
        QTest::newRow("user's input format") << "" << "[mm/[dd/]]yyyy" << "mm/dd/yyyy";
    }

    void lineEditShowsFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, systemFormat);
        QFETCH(QString, placeholder);
        CmnGetSystemSettings().inputDateFormat = systemFormat;
        // A QPointer turns null when its object is destroyed, so it can be tested after the inner
        // block has ended the parent's life.
        QPointer<CCmnLineEdit> edit;
        {
            QWidget parent;
            edit = CmnCreateDateLineEdit(format, &parent);
            QCOMPARE(edit->parent(), &parent);
            QCOMPARE(edit->placeholderText(), placeholder);
        }
        QVERIFY(edit.isNull()); // the parent owned it
    }

    void formatComboBox_data()
    {
        QTest::addColumn<bool>("example");
        QTest::addColumn<bool>("wider");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("plain") << false << false << QStringList{"dd/mm/yyyy", "d mmm yyyy"};
        QTest::newRow("example") << true << false
                                 << QStringList{"dd/mm/yyyy E.g. '15/01/2026'", "d mmm yyyy E.g. '15 Jan 2026'"};
        QTest::newRow("wider examples")
            << true << true
            << QStringList{"dd/mm/yyyy E.g. '15/01/2026' or '01/2026' or '2026'",
                           "d mmm yyyy E.g. '15 Jan 2026' or 'Jan 2026' or '2026'"};
        // The wider flag only adds to an example; without the example flag the rows stay plain.
        QTest::newRow("wider alone asks for nothing") << false << true << QStringList{"dd/mm/yyyy", "d mmm yyyy"};
    }

    void formatComboBox()
    {
        QFETCH(bool, example);
        QFETCH(bool, wider);
        QFETCH(QStringList, texts);
        // Must come before CCmnDate::Today() is called below, as the expected examples spell out
        // this day.
        CmnSetTodayOverride(QDate(2026, 1, 15));
        const QStringList formats{"[[dd/]mm/]yyyy", "[[d ]mmm ]yyyy"};
        QWidget parent;
        CCmnComboBox *box = CmnCreateDateFormatComboBox(formats, example, wider, CCmnDate::Today(), &parent);
        QCOMPARE(box->parent(), &parent);
        QStringList shown, data;
        for (int i = 0; i < box->count(); ++i) {
            shown << box->itemText(i);
            data << box->itemData(i).toString();
        }
        QCOMPARE(shown, texts);
        QCOMPARE(data, formats);
    }

    void formatComboBoxOfAllInputFormats()
    {
        QWidget parent;
        // A default CCmnDate formats to nothing, which leaves the quotes of the example empty.
        CCmnComboBox *box = CmnCreateDateFormatComboBox(CmnDateInputFormats(), true, false, CCmnDate(), &parent);
        // Every format can be picked, and picking it gives that format.
        QStringList data;
        for (int i = 0; i < box->count(); ++i)
            data << box->itemData(i).toString();
        QCOMPARE(data, CmnDateInputFormats());
        QCOMPARE(box->itemText(0), QStringLiteral("mm/dd/yyyy E.g. ''"));
    }
};

RM_TEST(TestCmnDateWidgets);
#include "tst_cmndatewidgets.moc"
