#include "tests/support/testsupport.h"

#include "gedcom/gedcasestyle.h"
#include "ui/cmncasestylecombo.h"
#include "ui/cmnwidgets.h"

#include <memory>

class TestCaseStyleCombo : public QObject
{
    Q_OBJECT

private slots:
    // The item a user picks by its label is the style the writer and the
    // pages apply: the item's index is the style number.
    void itemsApplyTheStyleTheyName_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("applied"); // to "New york, ny"
        QTest::newRow("none") << "None" << "NONE" << "New york, ny";
        QTest::newRow("lower") << "lower case" << "LOWERCASE" << "new york, ny";
        QTest::newRow("upper") << "UPPER CASE" << "UPPERCASE" << "NEW YORK, NY";
        QTest::newRow("title") << "Title Case" << "TITLECASE" << "New York, Ny";
        QTest::newRow("smart") << "Smart Placename Formatting" << "PLACENAMETITLECASE" << "New York, NY";
    }
    void itemsApplyTheStyleTheyName()
    {
        QFETCH(QString, label);
        std::unique_ptr<CCmnComboBox> box(CreateCaseStyleComboBox(nullptr));
        const int index = box->findText(label);
        QVERIFY2(index >= 0, qPrintable(label));
        QTEST(box->itemData(index).toString(), "keyword");
        QTEST(ApplyCaseStyle(index, QStringLiteral("New york, ny")), "applied");
    }

    // A new box shows None, and every other item changes some text: no item
    // that does nothing under another name.
    void startsAtNoneAndEveryOtherItemActs()
    {
        std::unique_ptr<CCmnComboBox> box(CreateCaseStyleComboBox(nullptr));
        QCOMPARE(box->currentText(), QStringLiteral("None"));
        const QString text = QStringLiteral("New york, ny");
        for (int index = 0; index < box->count(); ++index)
            QVERIFY2((ApplyCaseStyle(index, text) == text) == (index == 0), qPrintable(box->itemText(index)));
    }
};

RM_TEST(TestCaseStyleCombo);
#include "tst_casestylecombo.moc"
