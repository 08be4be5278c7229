#include "tests/support/testsupport.h"

#include "ui/cmncasestylecombo.h"
#include "ui/cmnwidgets.h"

#include <memory>

class TestCaseStyleCombo : public QObject
{
    Q_OBJECT

private slots:
    void comboBoxOffersTheStylesInOrder()
    {
        std::unique_ptr<CCmnComboBox> box(CreateCaseStyleComboBox(nullptr));
        QCOMPARE(box->count(), 5);
        const QStringList data{"NONE", "LOWERCASE", "UPPERCASE", "TITLECASE", "PLACENAMETITLECASE"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(box->itemData(i).toString(), data.at(i));
        QCOMPARE(box->itemText(4), QStringLiteral("Smart Placename Formatting"));
        QCOMPARE(box->currentIndex(), 0);
    }
};

RM_TEST(TestCaseStyleCombo);
#include "tst_casestylecombo.moc"
