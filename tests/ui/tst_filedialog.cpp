/*
 * Checks that the open, save and folder dialog wrappers turn their arguments into one request and
 * return the chooser's answer unchanged. Each test installs a lambda as chooser, which stores a
 * copy of the request and answers from the data row, so no user has to act. The wrapper is then
 * called once and the stored request is compared field by field with what was passed in. The
 * installed chooser outlasts a single call, so it is reset after each row.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnfiledialog.h"

class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, a failed one included. The choosers capture locals of
    // the test function by reference, so none may stay installed once that function has returned.
    void cleanup() { CmnSetFileDialogChooser(); }

    void chooserAnswersBothKinds_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("answer");
        QTest::newRow("open") << false << "/data/in.ged";
        QTest::newRow("save") << true << "/out/site.pdf";
        // An empty answer stands for a cancelled dialog and must come back as an empty string.
        QTest::newRow("cancelled") << true << "";
    }

    void chooserAnswersBothKinds()
    {
        QFETCH(bool, save);
        QFETCH(QString, answer);
        QList<CmnFileDialogRequest> requests;
        CmnSetFileDialogChooser([&](const CmnFileDialogRequest &request) {
            requests.append(request);
            // The chosen filter travels back through this pointer. The test's variable starts out
            // empty, so the later comparison holds only if the wrapper passes the pointer on.
            if (request.selectedFilter)
                *request.selectedFilter = QStringLiteral("PDF files (*.pdf)");
            return answer;
        });
        QWidget parent;
        QString selected;
        const QString caption = QStringLiteral("Choose");
        const QString chosen =
            save ? CmnChooseSaveFileName(&parent, caption, QStringLiteral("/out"), QStringLiteral("PDF files (*.pdf)"), &selected)
                 : CmnChooseOpenFileName(&parent, caption, QStringLiteral("/out"), QStringLiteral("PDF files (*.pdf)"), &selected);
        QCOMPARE(chosen, answer);
        // Has to come before the calls to first(), which need a non-empty list. A failing QCOMPARE
        // leaves the function.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().save, save);
        QCOMPARE(requests.first().parent, &parent);
        QCOMPARE(requests.first().caption, caption);
        QCOMPARE(requests.first().folder, QStringLiteral("/out"));
        QCOMPARE(selected, QStringLiteral("PDF files (*.pdf)"));
        QVERIFY(!requests.first().directory);
    }

    // A folder request says so, carries caption and start folder, and no
    // filter a chooser could mistake for a file request's.
    void chooserAnswersFolderRequests_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("chosen") << "/out/site";
        QTest::newRow("cancelled") << "";
    }

    void chooserAnswersFolderRequests()
    {
        QFETCH(QString, answer);
        QList<CmnFileDialogRequest> requests;
        CmnSetFileDialogChooser([&](const CmnFileDialogRequest &request) {
            requests.append(request);
            return answer;
        });
        QWidget parent;
        QCOMPARE(CmnChooseDirectory(&parent, QStringLiteral("Select"), QStringLiteral("/home/u")), answer);
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().directory);
        QVERIFY(!requests.first().save);
        QCOMPARE(requests.first().parent, &parent);
        QCOMPARE(requests.first().caption, QStringLiteral("Select"));
        QCOMPARE(requests.first().folder, QStringLiteral("/home/u"));
        QVERIFY(requests.first().filter.isEmpty());
        // A folder has no filter to report back, so the pointer must be null.
        QVERIFY(!requests.first().selectedFilter);
    }
};

RM_TEST(TestFileDialog);
#include "tst_filedialog.moc"
