#include "tests/support/testsupport.h"

#include "export/gedexportfile.h"
#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnsettingsaccessor.h"
#include "gedcom/gedansel.h"
#include "model/geddocument.h"
#include "settings/exportgedcomsettings.h"
#include "ui/cmnmessagebox.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextCodec>

class TestGedExportFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The result is discarded: the call is made for its effect, ahead of the tests that ask
        // for ANSEL by name or load a file declaring it.
        CmnAnselCodec();
        QVERIFY(m_dir.isValid());
        // The answerer keeps what the box would have shown and returns no button. It captures
        // this, so it must not stay installed beyond the life of the test object.
        CmnSetMessageBoxAnswerer([this](QMessageBox &box) -> QAbstractButton * {
            m_shownTitle = box.windowTitle();
            m_shownText = box.text();
            return nullptr;
        });
    }
    void cleanupTestCase() { CmnSetMessageBoxAnswerer(); }

    void openExportFile_data()
    {
        QTest::addColumn<QString>("codecName");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<QString>("lineEnding");
        QTest::addColumn<QString>("declared");
        // Nothing is written between opening and finishing, so this is the whole file: the byte
        // order mark, or no bytes.
        QTest::addColumn<QByteArray>("written");
        // The number behind encoding.lineEnding: 0 for CR, 1 for LF, 2 for CRLF, with the name
        // matched in any letter case. LOCALE, an empty name and PRESERVE on an empty document give
        // 2 as well.
        QTest::addColumn<int>("kind");
        QTest::newRow("utf-8 with mark") << "UTF-8" << true << "LOCALE" << "UTF-8" << QByteArray("\xEF\xBB\xBF") << 2;
        QTest::newRow("utf-8 without mark") << "utf8" << false << "lf" << "UTF-8" << QByteArray() << 1;
        // The declared name can differ from the one asked for: plain UTF-16 is resolved to a
        // definite byte order, and the mark FF FE agrees with it.
        QTest::newRow("utf-16 names little-endian")
            << "UTF-16" << true << "cr" << "UTF-16LE" << QByteArray("\xFF\xFE") << 0;
        QTest::newRow("utf-16be") << "UTF-16BE" << true << "CRLF" << "UTF-16BE" << QByteArray("\xFE\xFF") << 2;
        // The local codec is UTF-8 under the tests' locale: it declares
        // that name, so the mark goes with it.
        QTest::newRow("locale") << "LOCALE" << true << "Lf" << "UTF-8" << QByteArray("\xEF\xBB\xBF") << 1;
        QTest::newRow("locale without mark") << "locale" << false << "LOCALE" << "UTF-8" << QByteArray() << 2;
        // A mark is requested here and in the next row, but neither character set is Unicode, so
        // the file stays empty.
        QTest::newRow("ansel has no mark") << "ansel" << true << "" << "ANSEL" << QByteArray() << 2;
        QTest::newRow("apple roman") << "Apple Roman" << true << "PRESERVE" << "MACINTOSH" << QByteArray() << 2;
    }
    void openExportFile()
    {
        QFETCH(QString, codecName);
        QFETCH(bool, bom);
        QFETCH(QString, lineEnding);
        QFETCH(QString, declared);
        QFETCH(QByteArray, written);
        QFETCH(int, kind);
        const QString path = m_dir.filePath(QStringLiteral("open.ged"));
        QSaveFile file;
        CGedExportEncoding encoding;
        bool writeError = false;
        // Success is reported as an empty string; failure would return the message, which QCOMPARE
        // then prints.
        QCOMPARE(OpenExportFile(CGedDocument(), path, codecName, bom, lineEnding, &encoding, &writeError, file),
                 QString());
        QVERIFY(encoding.codec);
        QCOMPARE(encoding.declaredName, declared);
        QCOMPARE(int(encoding.lineEnding), kind);
        QVERIFY(!writeError);
        // QSaveFile collects output in a temporary file until it is committed. All rows use the
        // same path, so a row without a mark also proves that the previous row's bytes were
        // replaced by an empty file.
        QCOMPARE(FinishExportFile(nullptr, path, writeError, file, false, QString()), QString());
        QFile result(path);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), written);
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("codecName");
        QTest::addColumn<QString>("errorStart");
        // The folder exists for this row, so the codec name alone causes the failure.
        QTest::newRow("unknown codec") << "x.ged" << "NO-SUCH-SET"
                                       << "internal error - could not locate codec 'NO-SUCH-SET'";
        // The operating system's own wording follows the last colon and varies, which is why just
        // the start of the message is compared. The place marker is filled with the full path in
        // the test.
        QTest::newRow("missing folder") << "missing/x.ged" << "UTF-8" << "cannot open file '%1' for writing: ";
    }
    void openFailures()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, codecName);
        QFETCH(QString, errorStart);
        const QString path = m_dir.filePath(relativePath);
        QSaveFile file;
        CGedExportEncoding encoding;
        bool writeError = false;
        const QString error =
            OpenExportFile(CGedDocument(), path, codecName, true, QString(), &encoding, &writeError, file);
        QVERIFY2(error.startsWith(errorStart.arg(path)), qPrintable(error));
        QVERIFY(!file.isOpen());
        // A refused export must leave nothing behind, not even an empty file at the target.
        QVERIFY(!QFile::exists(path));
    }

    // A failed export leaves the file that was there before untouched; a good
    // one replaces it and says how much was written.
    void finishExportFile_data()
    {
        QTest::addColumn<bool>("writeError");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // Each of the two lines is six characters and a line feed, so 7 + 7 = 14 bytes; no mark is
        // requested that would add three. The text in brackets is the detail handed to
        // FinishExportFile.
        QTest::newRow("written") << false << QByteArray("0 HEAD\n0 TRLR\n") << "14 bytes written to %1 (2 records)";
        QTest::newRow("write error") << true << QByteArray("old content") << "";
    }
    void finishExportFile()
    {
        QFETCH(bool, writeError);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // The inner block closes the old file, flushing its content to disk before the export
        // opens the same path.
        const QString path = m_dir.filePath(QStringLiteral("finish.ged"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            old.write("old content");
        }
        QSaveFile file;
        CGedExportEncoding encoding;
        bool error = false;
        QCOMPARE(OpenExportFile(CGedDocument(), path, QStringLiteral("UTF-8"), false, QStringLiteral("LF"), &encoding,
                                &error, file),
                 QString());
        file.write("0 HEAD\n0 TRLR\n");
        // The text from an earlier box would otherwise survive into the write error row and break
        // its check that no box appeared.
        m_shownText.clear();
        QString outcome;
        // The row's flag is passed in place of the one OpenExportFile filled, which simulates a
        // failure although the bytes were written normally. The new content must then be dropped.
        const QString result = FinishExportFile(nullptr, path, writeError, file, true,
                                                              QStringLiteral("2 records"), &outcome);
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), content);
        if (writeError) {
            QVERIFY2(result.startsWith(QStringLiteral("error writing to '%1': ").arg(path)), qPrintable(result));
            QVERIFY(m_shownText.isEmpty());
        } else {
            QCOMPARE(result, QString());
            QCOMPARE(outcome, message.arg(path));
            // Box and outcome are equal here because this path holds no character that needs
            // escaping.
            QCOMPARE(m_shownText, outcome);
            QCOMPARE(m_shownTitle, CmnGetAppDescriptor().productName);
        }
        // QSaveFile names its temporary file after the target, so a leftover would match the
        // filter too. The save object is still alive at this point, so the clean-up cannot be left
        // to its destructor.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("finish")),
                 QStringList{QStringLiteral("finish.ged")});
    }

    // The first export after installing, with the records as an empty store
    // loads them: UTF-8 with its mark, the system's line ending, lines flush
    // left, the lines the model did not understand left out, names and places
    // as written.
    void firstStartExport()
    {
        const QString store = m_dir.filePath(QStringLiteral("first.ini"));
        CExportGEDCOMFormat format;
        CExportGEDCOMFields fields;
        // False makes the accessor read. The store does not exist yet, so the fields take their
        // values from the default record given as second argument.
        format.Serialize(CCmnSettingsAccessor(false, QStringLiteral("exportgedcomformat"),
                                              std::make_shared<QSettings>(store, QSettings::IniFormat)),
                         CExportGEDCOMFormat());
        fields.Serialize(CCmnSettingsAccessor(false, QStringLiteral("exportgedcomfields"),
                                              std::make_shared<QSettings>(store, QSettings::IniFormat)),
                         CExportGEDCOMFields());

        const QString input = m_dir.filePath(QStringLiteral("first-in.ged"));
        QFile in(input);
        QVERIFY(in.open(QIODevice::WriteOnly));
        // ANSEL puts the accent before its letter, so E2 followed by e becomes the single
        // character C3 A9 in the UTF-8 output. The literal is split because the compiler would
        // otherwise take the e as another hex digit. The two underscore tags and the DATE directly
        // under INDI are the lines expected to vanish.
        in.write("0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME jos\xE2" "e /smith/\n1 _UID 42\n1 BIRT\n"
                 "2 PLAC london, england\n2 _X y\n1 DATE 1800\n0 TRLR\n");
        in.close();
        CGedDocument document;
        QCOMPARE(document.Load(input, 0, nullptr), QString());
        const QString output = m_dir.filePath(QStringLiteral("first-out.ged"));
        QCOMPARE(ExportGedcom(nullptr, document, output, fields, format, false), QString());
        QFile out(output);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), QByteArray("\xEF\xBB\xBF" "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n"
                                           "1 NAME jos\xC3\xA9 /smith/\r\n1 BIRT\r\n2 PLAC london, england\r\n"
                                           "0 TRLR\r\n"));
    }

    // What a first start writes to the settings file for the data choices,
    // which the export's preparation of the copy reads.
    void firstStartFieldsInTheStore()
    {
        const QString empty = m_dir.filePath(QStringLiteral("empty.ini"));
        const QString written = m_dir.filePath(QStringLiteral("written.ini"));
        CExportGEDCOMFields fields;
        // Both values differ from the defaults, so the later true and 1 show that reading an empty
        // store overwrites the record instead of leaving it alone.
        fields.includealldata = false;
        fields.includeevents = 0;
        fields.Serialize(CCmnSettingsAccessor(false, QStringLiteral("exportgedcomfields"),
                                              std::make_shared<QSettings>(empty, QSettings::IniFormat)),
                         CExportGEDCOMFields());
        // True makes the accessor write. Values equal to the defaults are stored too, so the file
        // ends up with the full set of keys.
        fields.Serialize(CCmnSettingsAccessor(true, QStringLiteral("exportgedcomfields"),
                                              std::make_shared<QSettings>(written, QSettings::IniFormat)),
                         CExportGEDCOMFields());
        QSettings raw(written, QSettings::IniFormat);
        raw.beginGroup(QStringLiteral("exportgedcomfields"));
        QStringList stored;
        for (const QString &key : raw.allKeys())
            stored << key + QLatin1Char('=') + raw.value(key).toString();
        stored.sort();
        // The sorted list is compared whole, so adding, renaming or dropping a stored field fails
        // here. Switches are stored as words, choices as numbers.
        QCOMPARE(stored, (QStringList{"caseconversion_forenames=0", "caseconversion_placenames=0",
                                      "caseconversion_surnames=0", "includealldata=true", "includeevents=1",
                                      "includemultimedialinks=false", "includenotestructures=false",
                                      "includesourcecitations=false"}));
    }

    // The box shows rich text: a file name that looks like markup is shown as
    // written, while the outcome text keeps the plain path.
    void outcomeBoxEscapesThePath()
    {
        const QString path = m_dir.filePath(QStringLiteral("a&b<i>.ged"));
        QSaveFile file;
        CGedExportEncoding encoding;
        bool error = false;
        QCOMPARE(OpenExportFile(CGedDocument(), path, QStringLiteral("UTF-8"), false, QStringLiteral("LF"), &encoding,
                                &error, file),
                 QString());
        file.write("0 TRLR\n");
        QString outcome;
        QCOMPARE(FinishExportFile(nullptr, path, false, file, true, QString(), &outcome), QString());
        // The byte count comes first and the folder varies, so the ends are compared. With an
        // empty detail, no brackets follow the path.
        QVERIFY2(outcome.endsWith(QStringLiteral("written to %1").arg(path)), qPrintable(outcome));
        QVERIFY2(m_shownText.endsWith(QStringLiteral("a&amp;b&lt;i&gt;.ged")), qPrintable(m_shownText));
    }

    void settingsRecords()
    {
        const QString store = m_dir.filePath(QStringLiteral("settings.ini"));
        // Gives each accessor its own settings object on the same file, so values travel through
        // the store and not through a shared object.
        auto open = [&] { return std::make_shared<QSettings>(store, QSettings::IniFormat); };
        CExportGEDCOMFormat format;
        CExportGEDCOMFields fields;

        // Every field goes to its key and comes back; an empty codec stays empty.
        format.codec.clear();
        format.lineending = QStringLiteral("PRESERVE");
        // These switches and numbers are the opposite of, or differ from, what a first start
        // yields; a field that was not saved would come back as its default and be noticed.
        format.writebom = false;
        format.exportnonstandardtags = true;
        fields.includealldata = false;
        fields.includeevents = 2;
        fields.caseconversion_placenames = 4;
        format.Serialize(CCmnSettingsAccessor(true, QStringLiteral("exportgedcomformat"), open()),
                         CExportGEDCOMFormat());
        fields.Serialize(CCmnSettingsAccessor(true, QStringLiteral("exportgedcomfields"), open()),
                         CExportGEDCOMFields());
        // Reading by group and key, without the record classes, pins the stored names: a wrong key
        // used for both writing and reading would pass the round trip below.
        QSettings raw(store, QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("exportgedcomformat/lineending")).toString(), QStringLiteral("PRESERVE"));
        QCOMPARE(raw.value(QStringLiteral("exportgedcomfields/caseconversion_placenames")).toInt(), 4);
        CExportGEDCOMFormat loadedFormat;
        CExportGEDCOMFields loadedFields;
        loadedFormat.Serialize(CCmnSettingsAccessor(false, QStringLiteral("exportgedcomformat"), open()),
                               CExportGEDCOMFormat());
        loadedFields.Serialize(CCmnSettingsAccessor(false, QStringLiteral("exportgedcomfields"), open()),
                               CExportGEDCOMFields());
        QCOMPARE(loadedFormat.codec, QString());
        QCOMPARE(loadedFormat.lineending, QStringLiteral("PRESERVE"));
        QVERIFY(!loadedFormat.writebom && loadedFormat.exportnonstandardtags);
        QVERIFY(!loadedFields.includealldata);
        QCOMPARE(loadedFields.includeevents, 2);
        QCOMPARE(loadedFields.caseconversion_placenames, 4);
    }

private:
    // Removed with its content when the test object goes. Tests use different file names in it so
    // that they do not disturb one another.
    QTemporaryDir m_dir;
    QString m_shownTitle;
    QString m_shownText;
};

RM_TEST(TestGedExportFile);
#include "tst_gedexportfile.moc"
