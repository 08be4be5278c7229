/*
 * Checks the file helpers of foundation/cmnfilehelpers.h: name extensions, file dialog filters,
 * error texts, date stamps, dropped documents and the default folder. Most slots read a table
 * filled by their _data partner, and here the helper is called in the slot itself, with QTEST
 * comparing the result to the named column. The drop test builds its own drag and drop events and
 * needs no window. The last slot is different in kind, as it deletes and creates real folders
 * under the home directory.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnfilehelpers.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestFileHelpers : public QObject
{
    Q_OBJECT

private slots:
    void fileExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("case kept") << "report.PDF" << "PDF";
        QTest::newRow("last dot") << "archive.tar.gz" << "gz";
        QTest::newRow("dot in a folder") << "a/b.c/d" << "";
        QTest::newRow("dot in a windows folder") << "a\\b.c\\d" << "";
        QTest::newRow("dot last") << "notes." << "";
        // The character right after the dot decides: a space means there is no extension, while a
        // digit, as in "7z", is accepted.
        QTest::newRow("space after dot") << "notes. txt" << "";
        QTest::newRow("digit after dot") << "x.7z" << "7z";
        QTest::newRow("no dot") << "README" << "";
        QTest::newRow("hidden file") << ".profile" << "profile";
    }

    void fileExtension()
    {
        QFETCH(QString, name);
        QTEST(CmnFileExtension(name), "extension");
    }

    void fileDialogFilterText()
    {
        // Extensions are put in small letters when they become patterns, so GED and Txt turn into
        // *.ged and *.txt.
        QCOMPARE(CmnFileDialogFilterText(QStringLiteral("GEDCOM files"), {QStringLiteral("GED"), QStringLiteral("Txt")}),
                 QStringLiteral("GEDCOM files (*.ged *.txt)"));
        QCOMPARE(CmnPdfFileFilters().size(), 1);
        QCOMPARE(CmnPdfFileFilters().first().filterText, QStringLiteral("PDF files (*.pdf)"));
        QVERIFY(CmnImageReadFilter().startsWith(QStringLiteral("Images (*.")));
        // The place of png in the list is left open: it may come first, right after the bracket,
        // or later, after a space.
        QVERIFY(CmnImageReadFilter().contains(QStringLiteral(" *.png")) ||
                CmnImageReadFilter().contains(QStringLiteral("(*.png")));
    }

    void imageFileFilters_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("extensions");
        QTest::newRow("jpg, png, bmp") << QStringList{"jpg", "png", "bmp"}
                                       << QStringList{"JPEG files (*.jpg)", "Portable Network Graphics files (*.png)",
                                                      "Other image files (*.bmp)"}
                                       << QStringList{"jpg", "png", "bmp"};
        // The groups come in a fixed order, not that of the input, and ignore case. Here jpeg and
        // JPG share one filter with jpg first, the formats without a group of their own end up in
        // the last filter in input order, and there is no PNG filter because png was not given.
        QTest::newRow("both spellings, others in order")
            << QStringList{"jpeg", "ppm", "JPG", "tiff", "xbm"}
            << QStringList{"JPEG files (*.jpg *.jpeg)", "Tagged Image files (*.tiff)", "Other image files (*.ppm *.xbm)"}
            << QStringList{"jpg", "tiff", "ppm"};
        QTest::newRow("nothing") << QStringList() << QStringList() << QStringList();
    }

    void imageFileFilters()
    {
        QFETCH(QStringList, formats);
        QStringList texts, extensions;
        for (const CmnFileFilter &filter : CmnImageFileFilters(formats)) {
            texts.append(filter.filterText);
            // The filter's extension is the first of its patterns, so *.ppm *.xbm gives ppm.
            extensions.append(filter.extension);
            QVERIFY(filter.filterText.startsWith(filter.description + QStringLiteral(" (")));
        }
        QTEST(texts, "texts");
        QTEST(extensions, "extensions");
    }

    void checkFileNameExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        // An empty message means that the name is accepted.
        QTest::newRow("matches without case") << "PDF" << "PDF files (*.pdf)" << true << "";
        QTest::newRow("no extension")
            << "" << "PDF files (*.pdf)" << false
            << "The filename has no extension. Please choose a filename with extension 'pdf'.";
        QTest::newRow("two choices") << "txt" << "Images (*.png *.jpg)" << false
                                     << "The filename does not have a valid extension. Please choose a filename "
                                        "with extension 'png' or 'jpg'.";
        // The choices are gathered from every part between the ;; marks. Three or more change the
        // wording to "one of the following extensions", while one or two are named directly.
        QTest::newRow("several parts") << "gif" << "JPEG (*.jpg *.jpeg);;PNG (*.png)" << false
                                       << "The filename does not have a valid extension. Please choose a filename "
                                          "with one of the following extensions: 'jpg', 'jpeg' or 'png'.";
        QTest::newRow("second part matches") << "png" << "JPEG (*.jpg *.jpeg);;PNG (*.png)" << true << "";
        // A filter without any *.ext pattern restricts nothing, so even a name with no extension
        // passes.
        QTest::newRow("no patterns") << "" << "All files (*)" << true << "";
        QTest::newRow("part without parentheses") << "doc" << "*.csv *.txt" << false
                                                  << "The filename does not have a valid extension. Please choose "
                                                     "a filename with extension 'csv' or 'txt'.";
    }

    void checkFileNameExtension()
    {
        QFETCH(QString, extension);
        QFETCH(QString, filter);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        QCOMPARE(CmnFileNameExtensionProblem(extension, filter), message);
        // Here message is the expected text, already found equal to the helper's result, so this
        // line keeps the two expected columns of the table in step.
        QCOMPARE(message.isEmpty(), accepted);
    }

    void fileErrorText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("open") << 5 << "open error (possibly the file does not exist)";
        QTest::newRow("unspecified") << 8 << "unspecified error";
        QTest::newRow("permissions") << 13 << "file access error";
        QTest::newRow("copy") << 14 << "copy error";
        // Codes past either end of the known range share one text, which differs from the
        // "unspecified error" of code 8.
        QTest::newRow("beyond") << 99 << "unknown error";
        QTest::newRow("negative") << -1 << "unknown error";
    }

    void fileErrorText()
    {
        QFETCH(int, code);
        QTEST(CmnFileErrorText(code), "text");
    }

    void parseDateStamp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("eight digits") << "20120515" << QDate(2012, 5, 15);
        QTest::newRow("slashes") << "2012/05/15" << QDate(2012, 5, 15);
        QTest::newRow("colons") << "2012:05:15" << QDate(2012, 5, 15);
        // Slashes or colons may separate the parts, but not dashes, and both separators must be
        // the same. Anything refused gives a null QDate.
        QTest::newRow("dashes") << "2012-05-15" << QDate();
        QTest::newRow("mixed separators") << "2012/05:15" << QDate();
        QTest::newRow("no such month") << "20121345" << QDate();
        // The digits are well formed, but 2011 is not a leap year, so the date itself is refused.
        QTest::newRow("no such day") << "20110229" << QDate();
        QTest::newRow("letters") << "2012O515" << QDate();
        QTest::newRow("too short") << "2012515" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }

    void parseDateStamp()
    {
        QFETCH(QString, text);
        QTEST(CmnParseDateStamp(text), "date");
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<int>("actions");
        QTest::addColumn<QString>("path");
        // Both actions are offered, so a copy result below shows that the helper chose it.
        const int copy = Qt::CopyAction | Qt::MoveAction;
        QTest::newRow("one document") << QStringList{"file:///data/royal.ged"} << copy << "/data/royal.ged";
        QTest::newRow("upper-case extension") << QStringList{"file:///data/ROYAL.GED"} << copy << "/data/ROYAL.GED";
        // Exactly one document is taken. Two are refused as a whole rather than the first being
        // used.
        QTest::newRow("two documents") << QStringList{"file:///a.ged", "file:///b.ged"} << copy << "";
        QTest::newRow("other extension") << QStringList{"file:///a.txt"} << copy << "";
        QTest::newRow("not a file") << QStringList{"https://example.org/a.ged"} << copy << "";
        QTest::newRow("copy not offered") << QStringList{"file:///a.ged"} << int(Qt::MoveAction) << "";
        QTest::newRow("no urls") << QStringList() << copy << "";
    }

    void drops()
    {
        QFETCH(QStringList, urls);
        QFETCH(int, actions);
        QFETCH(QString, path);
        QMimeData data;
        QList<QUrl> list;
        for (const QString &url : urls)
            list.append(QUrl(url));
        data.setUrls(list);

        // The events only point to the mime data and do not own it, so data has to outlive them
        // both.
        QDragEnterEvent enter(QPoint(1, 1), Qt::DropActions(actions), &data, Qt::LeftButton, Qt::NoModifier);
        // Starting from ignored means that an accepted event can only be the helper's doing. The
        // same is done for the drop below.
        enter.ignore();
        CmnFileDragEnter(&enter);
        QCOMPARE(enter.isAccepted(), !path.isEmpty());

        QDropEvent drop(QPointF(1, 1), Qt::DropActions(actions), &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QTEST(CmnFileDrop(&drop), "path");
        // The drop must be accepted exactly when a path came back, and the drag enter must have
        // given the same answer.
        QCOMPARE(drop.isAccepted(), !path.isEmpty());
        // The action must be a copy even where a move was offered too, because a source may delete
        // its original after a move.
        if (drop.isAccepted())
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }

    void defaultDocumentsFolder()
    {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The removals below would wipe the home directory if either location were home itself, so
        // such setups are skipped. The three outcomes could not be told apart there either.
        if (pictures.isEmpty() || documents.isEmpty() || pictures == QDir::homePath() ||
            documents == QDir::homePath() || !pictures.startsWith(QDir::homePath()))
            QSKIP("no separate picture and document folders under the test home");
        // This deletes both folders with everything in them, so the test needs a home directory
        // that holds nothing worth keeping.
        QDir(pictures).removeRecursively();
        QDir(documents).removeRecursively();
        // The folders are added one at a time to show the order of choice: home when neither
        // exists, documents when it is the only one, and pictures ahead of documents once both
        // exist.
        QCOMPARE(CmnDefaultDocumentsFolder(), QDir::homePath());
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(CmnDefaultDocumentsFolder(), documents);
        QVERIFY(QDir().mkpath(pictures));
        QCOMPARE(CmnDefaultDocumentsFolder(), pictures);
        // A failed check above returns before this point and leaves the folders behind, which is
        // why the slot also clears them at its start.
        QDir(pictures).removeRecursively();
        QDir(documents).removeRecursively();
    }
};

RM_TEST(TestFileHelpers);
#include "tst_filehelpers.moc"
