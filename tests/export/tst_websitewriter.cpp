// The web-site export as a user meets it: a folder of pages and pictures
// whose every link and picture is a file of the folder, the same folder
// from the same file, names that never carry what a record says beyond
// plain letters, and a folder left exactly as it was when the export is
// declined, cancelled or fails.
#include "tests/support/pagesupport.h"
#include "tests/support/testsupport.h"

#include "export/exportprepare.h"
#include "export/gedwebsitewriter.h"
#include "export/gedwebsiteui.h"
#include "model/geddocument.h"
#include "pages/gedpageaddress.h"
#include "settings/exportsettings.h"
#include "settings/exportweboptions.h"
#include "settings/report.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// The first two individuals share one _UID and the third has none; the third's id holds dots, a
// backslash and a colon, which must not reach a file name. Of the two pictures, initTestCase makes
// photo.png but not missing.png, so an export asks about one missing picture. The counts and names
// expected below (3 individuals, ri12.htm, i0.png) follow from this text, so a record added here
// changes them.
const char kFile[] = "0 HEAD\n1 CHAR UTF-8\n"
                     "0 @I12@ INDI\n1 NAME John /Smith/\n1 _UID ABC-123\n1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Leeds\n"
                     "1 OBJE\n2 FILE photo.png\n2 FORM png\n2 TITL John's photo\n1 FAMS @F1@\n"
                     "0 @I1@ INDI\n1 NAME Mary /Smith/\n1 _UID ABC-123\n1 FAMS @F1@\n"
                     "1 OBJE\n2 FILE missing.png\n2 FORM png\n"
                     "0 @I..\\x:y@ INDI\n1 NAME Odd /Id/\n1 NOTE A note about Odd\n"
                     "0 @F1@ FAM\n1 HUSB @I12@\n1 WIFE @I1@\n1 MARR\n2 DATE 1925\n"
                     "0 TRLR\n";

QString recordPage(const QString &id)
{
    return QStringLiteral("REC") + EncodePageParams({{QStringLiteral("id"), id}});
}

// Gives an empty array for a file that cannot be opened, so a caller looking for text in a missing
// page fails at that search.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under folder (hidden ones too) with a digest of its bytes.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Folders are listed along with files, so a subfolder left behind changes the snapshot even
    // when it is empty. A folder gives no bytes, and its entry holds the digest of no data.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        // Keys are relative to folder, which lets wholeSite compare two sites written to different
        // places.
        files.insert(QDir(folder).relativeFilePath(path), hash.result());
    }
    return files;
}

// What is wrong with the links of the site in folder: each href and src of
// every page and each url() of the style sheet names a file of the folder,
// each fragment an id of that file.
QStringList linkFaults(const QString &folder)
{
    QStringList faults;
    const QDir dir(folder);
    // Texts of the files at the top of the folder, read up front so that a link can be checked
    // against a page that comes later in the order. A name absent from this map is a missing file;
    // subfolders are not entered.
    QMap<QString, QString> texts;
    for (const QString &name : dir.entryList(QDir::Files))
        texts.insert(name, QString::fromUtf8(readAll(dir.filePath(name))));
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QStringList targets;
        if (it.key().endsWith(QLatin1String(".htm"))) {
            targets = RmTest::AttributeValues(it.value(), QStringLiteral("href")) +
                      RmTest::AttributeValues(it.value(), QStringLiteral("src"));
        } else if (it.key().endsWith(QLatin1String(".css"))) {
            static const QRegularExpression url(QStringLiteral("url\\('?([^')]*)'?\\)"));
            for (auto match = url.globalMatch(it.value()); match.hasNext();)
                targets.append(match.next().captured(1));
        }
        for (const QString &target : qAsConst(targets)) {
            // Splits at the first '#': 0.htm#a gives file 0.htm and fragment a, while #a gives an
            // empty file, which stands for the page holding the link. An empty target thus passes
            // here, and wholeSite looks for src='' by itself.
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString fragment = target.section(QLatin1Char('#'), 1);
            const QString in = file.isEmpty() ? it.key() : file;
            if (!texts.contains(in)) {
                faults.append(it.key() + QStringLiteral(" links to a missing '") + target + QLatin1Char('\''));
                continue;
            }
            // The search is for literal text in single quotes; pages writing their ids with double
            // quotes would be reported as faults.
            if (!fragment.isEmpty() && !texts.value(in).contains(QStringLiteral("id='%1'").arg(fragment)) &&
                !texts.value(in).contains(QStringLiteral("name='%1'").arg(fragment)))
                faults.append(it.key() + QStringLiteral(" links to a missing anchor '") + target + QLatin1Char('\''));
        }
    }
    return faults;
}

} // namespace

// The source folder is filled once in initTestCase and shared, while the sites go to temporary
// folders made by the test that writes them, so the order of the tests does not matter. Questions
// the export asks go to a scripted UI that answers from lists and records them in asked; a request
// to open the site goes to openUrl.
class TestWebSiteWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_source.isValid());
        QFile file(m_source.filePath(QStringLiteral("family.ged")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kFile);
        file.close();
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(m_source.filePath(QStringLiteral("photo.png")), "PNG"));
        // From now on QDesktopServices calls this slot for file: addresses, so no browser starts.
        // The slot is found by name at run time: renaming openUrl without this string would not be
        // caught by the compiler.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void wholeSite()
    {
        QTemporaryDir parent;
        const QString out = parent.filePath(QStringLiteral("site"));
        CScriptedWebExportUi ui;
        ui.missingAnswers = {CWebExportUi::MissingYesToAll};
        ui.browserAnswers = {true};
        CWebSiteOutcome outcome;
        m_opened.clear();
        QCOMPARE(exportSite(out, CExportWebOptions(), QStringLiteral("index"), ui, &outcome), QString());

        const QStringList names = QDir(out).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(names.contains(QStringLiteral("index.htm")));
        QVERIFY(names.contains(QStringLiteral("rootmere.css")));
        // No page names the folder the file was read from.
        QVERIFY(QString::fromUtf8(readAll(QDir(out).filePath(QStringLiteral("index.htm"))))
                    .contains(QLatin1String("<title>family.ged")));
        for (const QString &name : names)
            QVERIFY2(!readAll(QDir(out).filePath(name)).contains(m_source.path().toUtf8()), qPrintable(name));
        QVERIFY(names.contains(QStringLiteral("0.htm")));
        QVERIFY(names.contains(QStringLiteral("i0.png")));
        // With default options pages are numbered, and a picture is one of three letters and a
        // number. A name outside this pattern could carry text from a record or a character some
        // systems refuse.
        static const QRegularExpression safe(QStringLiteral("^([0-9]+\\.htm|index\\.htm|rootmere\\.css|[itx][0-9]+\\.[a-z]+)$"));
        for (const QString &name : names)
            QVERIFY2(safe.match(name).hasMatch(), qPrintable(name));
        // Nothing beside the folder: the temporary one went.
        QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("site")});
        // The count covers the style sheet and the pictures as well as the pages, and the size
        // question checked below has to announce the same number.
        QCOMPARE(outcome.files, names.size());
        QCOMPARE(outcome.individuals, 3);
        QVERIFY(outcome.leftOutPictures >= 1);
        QCOMPARE(readAll(QDir(out).filePath(QStringLiteral("i0.png"))),
                 readAll(m_source.filePath(QStringLiteral("photo.png"))));

        const QByteArray index = readAll(QDir(out).filePath(QStringLiteral("index.htm")));
        // The mark, the document type, and the chosen line ending throughout
        // (the default, "LOCALE", is CR LF).
        QVERIFY(index.startsWith("\xEF\xBB\xBF<!DOCTYPE HTML PUBLIC\r\n  \"-//W3C//DTD HTML 4.01//EN\"\r\n"));
        // Equal counts mean that no line feed stands without a carriage return before it; one bare
        // line feed would make the first count larger.
        QCOMPARE(index.count('\n'), index.count("\r\n"));
        // The file's data reaches the pages a user opens.
        QString all;
        for (const QString &name : names)
            if (name.endsWith(QLatin1String(".htm")))
                all += QString::fromUtf8(readAll(QDir(out).filePath(name)));
        for (const char *text : {"John", "Leeds", "1925", "A note about Odd", "John&#39;s photo"})
            QVERIFY2(all.contains(QLatin1String(text)), text);
        // linkFaults looks at href, src and url(); these searches cover the rest of the text too,
        // scripts and other attributes included. An address with one of these schemes would lead
        // out of the folder.
        QVERIFY(!all.contains(QLatin1String("myp:")));
        QVERIFY(!all.contains(QLatin1String("file:")));
        QVERIFY(!all.contains(QLatin1String("thumb:")));
        QVERIFY(!all.contains(QLatin1String("qrc:")));
        QVERIFY(!all.contains(QLatin1String("src=''")));
        QVERIFY(!all.contains(QLatin1String("not built")));
        QCOMPARE(linkFaults(out).join(QLatin1Char('\n')), QString());

        // One missing picture asked about (Yes to All), then the size, then
        // the offer to open the site, which opened its index file.
        QCOMPARE(ui.asked.size(), 3);
        QVERIFY(ui.asked.at(0).startsWith(QLatin1String("missing: ")));
        QVERIFY(ui.asked.at(0).contains(QLatin1String("missing.png")));
        QVERIFY(ui.asked.at(1).contains(QLatin1String("comprise information about <b>3</b> individuals")));
        QVERIFY(ui.asked.at(1).contains(QStringLiteral("over <b>%1</b> files").arg(names.size())));
        QVERIFY(ui.asked.at(2).startsWith(QLatin1String("browser: ")));
        QCOMPARE(m_opened, QStringList{QUrl::fromLocalFile(QDir(out).filePath(QStringLiteral("index.htm"))).toString()});
        QVERIFY(!ui.progressOpen);

        // The same file gives the same folder.
        const QString again = parent.filePath(QStringLiteral("again"));
        // The second folder has another name and no browser answer is scripted. Neither may show
        // in the files, nor may anything else that varies between two runs.
        CScriptedWebExportUi second;
        second.missingAnswers = {CWebExportUi::MissingYesToAll};
        QCOMPARE(exportSite(again, CExportWebOptions(), QStringLiteral("index"), second), QString());
        QCOMPARE(snapshot(again), snapshot(out));
    }

    // Expected page names are an r and the value in lower case with everything but letters and
    // digits dropped: I..\x:y gives rixy.htm and John /Smith/ gives rjohnsmith.htm. Records
    // without a usable value are counted in the questions, which are listed in the order asked.
    void recordNames_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("record id") << "XREFID" << ""
                                   << QStringList{"ri12.htm", "ri1.htm", "rixy.htm"} << QStringList();
        // Two records carry the same _UID: the second keeps a number; the
        // third has none.
        QTest::newRow("uid") << "TAG" << "_UID" << QStringList{"rabc123.htm"}
                             << QStringList{"2 records were found without a usable '_UID' tag",
                                            "1 records were found with a duplicate usable '_UID' tag"};
        // The record without a NAME is the family F1; together with Odd it also makes up the two
        // without a _UID.
        QTest::newRow("name") << "TAG" << "NAME" << QStringList{"rjohnsmith.htm", "rmarysmith.htm", "roddid.htm"}
                              << QStringList{"1 records were found without a usable 'NAME' tag"};
    }
    void recordNames()
    {
        QFETCH(QString, basis);
        QFETCH(QString, tag);
        QFETCH(QStringList, present);
        QFETCH(QStringList, questions);
        QTemporaryDir parent;
        const QString out = parent.filePath(QStringLiteral("site"));
        CExportWebOptions options;
        options.webexporteidtype = basis;
        options.webexporteidtag = tag;
        // No answers to the proceed questions are scripted, yet the export is expected to go
        // through, so an unanswered one has to count as a yes.
        CScriptedWebExportUi ui;
        ui.missingAnswers = {CWebExportUi::MissingYesToAll};
        QCOMPARE(exportSite(out, options, QStringLiteral("index"), ui), QString());
        const QStringList names = QDir(out).entryList(QDir::Files);
        for (const QString &name : present)
            QVERIFY2(names.contains(name), qPrintable(names.join(QLatin1Char(' '))));
        QStringList asked = ui.asked.filter(QRegularExpression(QStringLiteral("^proceed: ")));
        // Has to come before the loop: it returns on a mismatch, so asked.at(i) stays within
        // range.
        QCOMPARE(asked.size(), questions.size());
        for (int i = 0; i < questions.size(); ++i)
            QVERIFY2(asked.at(i).contains(questions.at(i)), qPrintable(asked.at(i)));
        QCOMPARE(linkFaults(out).join(QLatin1Char('\n')), QString());
    }

    // Whatever stops the export, the folder holds what it held before, a
    // file of the same name as one the site would write included.
    void stopsLeaveFolder_data()
    {
        // Columns are the answers to give, the progress step at which to abort (0 for no abort),
        // extra settings and the expected result. A row makes one thing fail and leaves the rest
        // agreeable, so the stop it names is the one reached.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("proceed");
        QTest::addColumn<bool>("size");
        QTest::addColumn<int>("missing");
        QTest::addColumn<int>("abortAt");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("result");
        QTest::newRow("no usable names, declined") << "_NONE" << false << true << 0 << 0 << "" << "Cancelled";
        // The missing-picture question comes before the size one, as wholeSite shows, so answer 0
        // has to let the export carry on for this row to reach its stop.
        QTest::newRow("size declined") << "" << true << false << 0 << 0 << "" << "Cancelled";
        QTest::newRow("missing picture, No") << "" << true << true << int(CWebExportUi::MissingNo) << 0 << ""
                                             << "Export cancelled";
        QTest::newRow("abort at the first page") << "" << true << true << 0 << 1 << "" << "Cancelled";
        // Where the sixth step falls depends on how many pages kFile gives; a record more or less
        // can move it out of the copying.
        QTest::newRow("abort while copying") << "" << true << true << 0 << 6 << "" << "Cancelled";
        QTest::newRow("unreadable insert") << "" << true << true << 0 << 0 << "/no/such/insert.html"
                                           << "The insert file '/no/such/insert.html' cannot be read.";
    }
    void stopsLeaveFolder()
    {
        QFETCH(QString, tag);
        QFETCH(bool, proceed);
        QFETCH(bool, size);
        QFETCH(int, missing);
        QFETCH(int, abortAt);
        QFETCH(QString, insert);
        QFETCH(QString, result);
        QTemporaryDir out;
        QFile old(out.filePath(QStringLiteral("index.htm")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the user's own page");
        old.close();
        // Taken after the old index.htm is written, which bears a name the site uses too. Were
        // pages written straight into the folder, its digest would change.
        const QMap<QString, QByteArray> before = snapshot(out.path());
        CExportWebOptions options;
        if (!tag.isEmpty()) {
            options.webexporteidtype = QStringLiteral("TAG");
            options.webexporteidtag = tag;
        }
        options.bodyEndInsertFile = insert;
        CScriptedWebExportUi ui;
        ui.proceedAnswers = {proceed};
        ui.sizeAnswers = {size};
        ui.missingAnswers = {CWebExportUi::MissingAnswer(missing)};
        ui.abortAtProgress = abortAt;
        QCOMPARE(exportSite(out.path(), options, QStringLiteral("index"), ui), result);
        QCOMPARE(snapshot(out.path()), before);
        QVERIFY(!ui.progressOpen);
        QVERIFY(ui.asked.filter(QStringLiteral("browser:")).isEmpty());
        // The unfinished site is looked for beside the folder under its hidden name. That place is
        // the system's temporary folder, which holds other entries too, so the search goes by
        // pattern, where wholeSite can expect an otherwise empty parent.
        QCOMPARE(QDir(QFileInfo(out.path()).absolutePath())
                     .entryList(QStringList{QStringLiteral(".rootmere-*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // Requests to be refused before a question is asked or a file written. The extension becomes
    // part of page names, so /../x.htm would put them outside the folder.
    void badRequests_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("extension");
        QTest::newRow("empty folder") << "" << ".htm";
        QTest::newRow("blank folder") << "  " << ".htm";
        QTest::newRow("extension with a path") << "site" << "/../x.htm";
        QTest::newRow("extension without a dot") << "site" << "htm";
    }
    void badRequests()
    {
        QFETCH(QString, folder);
        QFETCH(QString, extension);
        QTemporaryDir parent;
        // The folders in these rows are relative or blank. From inside parent, whatever was
        // created by mistake would land where the check at the end sees it.
        QVERIFY(QDir::setCurrent(parent.path()));
        CExportWebOptions options;
        options.extn = extension;
        CScriptedWebExportUi ui;
        QVERIFY(!exportSite(folder, options, QStringLiteral("index"), ui).isEmpty());
        QVERIFY(ui.asked.isEmpty());
        QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // parent is removed when it goes out of scope, and Windows does not delete a folder that
        // is the current one of a process.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
    }

    // One page: the page on display is the index file, no record-name
    // question, no count of individuals, and the pages it links to follow.
    void singlePage()
    {
        QTemporaryDir out;
        CExportWebOptions options;
        // With this option a whole site names John's page ri12.htm, as recordNames shows. Here he
        // is the start page, so he takes index.htm and ri12.htm must not exist beside it.
        options.webexporteidtype = QStringLiteral("XREFID");
        CScriptedWebExportUi ui;
        ui.missingAnswers = {CWebExportUi::MissingYesToAll};
        QCOMPARE(exportSite(out.path(), options, recordPage(QStringLiteral("I12")), ui), QString());
        const QString index = QString::fromUtf8(readAll(QDir(out.path()).filePath(QStringLiteral("index.htm"))));
        QVERIFY(index.contains(QLatin1String("John")));
        QVERIFY(ui.asked.filter(QStringLiteral("proceed:")).isEmpty());
        const QStringList size = ui.asked.filter(QStringLiteral("size:"));
        QCOMPARE(size.size(), 1);
        QVERIFY(!size.first().contains(QLatin1String("individuals")));
        QCOMPARE(linkFaults(out.path()).join(QLatin1Char('\n')), QString());
        QVERIFY(QDir(out.path()).entryList(QStringList{QStringLiteral("*.htm")}, QDir::Files).size() > 1);
        QVERIFY(!QFile::exists(QDir(out.path()).filePath(QStringLiteral("ri12.htm"))));
    }


    // One report page: with "selfcontained" the index file is the whole
    // site (no link leads to another page), else the pages it links to
    // follow; neither asks for record names.
    void singleReport_data()
    {
        QTest::addColumn<bool>("selfContained");
        QTest::newRow("linked") << false;
        QTest::newRow("self contained") << true;
    }
    void singleReport()
    {
        QFETCH(bool, selfContained);
        CReport everyone;
        everyone.type = CReport::AllIndividuals;
        everyone.autoTitle = false;
        everyone.title = QStringLiteral("Everyone");
        QTemporaryDir out;
        CExportWebOptions options;
        options.selfContained = selfContained;
        options.webexporteidtype = QStringLiteral("XREFID");
        CScriptedWebExportUi ui;
        ui.missingAnswers = {CWebExportUi::MissingYesToAll};
        // The 0 is the position in the list of reports handed to exportFile, where everyone is the
        // sole entry.
        const QString start =
            QStringLiteral("REPORT") + EncodePageParams({{QStringLiteral("report"), QStringLiteral("0")}});
        QCOMPARE(exportFile(m_source.filePath(QStringLiteral("family.ged")), out.path(), options, start, ui, nullptr,
                            {everyone}),
                 QString());
        QVERIFY(ui.asked.filter(QStringLiteral("proceed:")).isEmpty());
        const QString index = QString::fromUtf8(readAll(QDir(out.path()).filePath(QStringLiteral("index.htm"))));
        QVERIFY(index.contains(QLatin1String("Everyone")));
        QVERIFY(index.contains(QLatin1String("Odd")));
        const QStringList faults = linkFaults(out.path());
        // The text for a failure ends with the whole of the first faulty page, whose name is the
        // part of the fault before its first space. The text can be built even when the check
        // passes, so value(0) is needed: it gives an empty string for an empty list, where first()
        // is not allowed.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                                              readAll(QDir(out.path()).filePath(faults.value(0).section(' ', 0, 0)))));
        const QStringList pages = QDir(out.path()).entryList(QStringList{QStringLiteral("*.htm")}, QDir::Files);
        // Links within the page, to index.htm itself and to the style sheet are left out; what
        // remains leads to another page, which a self-contained report must not have.
        QStringList elsewhere;
        for (const QString &target : RmTest::AttributeValues(index, QStringLiteral("href"))) {
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            if (!file.isEmpty() && file != QLatin1String("index.htm") && file != QLatin1String("rootmere.css"))
                elsewhere.append(target);
        }
        if (selfContained) {
            QCOMPARE(pages, QStringList{QStringLiteral("index.htm")});
            QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere.join(QLatin1Char(' ')) + QLatin1Char('\n') + index));
        } else {
            QVERIFY(pages.size() > 1);
            QVERIFY(!elsewhere.isEmpty());
        }
        // A picture in the report is still written beside it.
        QVERIFY(!QDir(out.path()).entryList(QStringList{QStringLiteral("t*"), QStringLiteral("i*")}, QDir::Files)
                     .isEmpty());
    }

    // A picture far larger than any page is copied whole, streamed.
    void largePicture()
    {
        // A folder of its own, because the picture is about to grow and m_source is shared with
        // the other tests.
        QTemporaryDir source;
        QVERIFY(QFile::copy(m_source.filePath(QStringLiteral("photo.png")), source.filePath(QStringLiteral("photo.png"))));
        QFile picture(source.filePath(QStringLiteral("photo.png")));
        // 150,000,000 bytes. Growing the file keeps the PNG header at its start, so it still looks
        // like a picture, and the bytes added behind it read as zeros.
        const qint64 size = 150LL * 1000 * 1000;
        QVERIFY(picture.resize(size)); // sparse: the disk holds little of it
        QFile file(source.filePath(QStringLiteral("family.ged")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kFile);
        file.close();
        QTemporaryDir out;
        CScriptedWebExportUi ui;
        ui.missingAnswers = {CWebExportUi::MissingYesToAll};
        QCOMPARE(exportFile(file.fileName(), out.path(), CExportWebOptions(), QStringLiteral("index"), ui), QString());
        QCOMPARE(QFileInfo(QDir(out.path()).filePath(QStringLiteral("i0.png"))).size(), size);
    }

public slots:
    // A public slot, because Qt Test runs the private ones as tests. It keeps the address as text
    // for the comparison in wholeSite.
    void openUrl(const QUrl &url) { m_opened.append(url.toString()); }

private:
    QString exportSite(const QString &folder, const CExportWebOptions &options, const QString &start,
                       CWebExportUi &ui, CWebSiteOutcome *outcome = nullptr)
    {
        return exportFile(m_source.filePath(QStringLiteral("family.ged")), folder, options, start, ui, outcome);
    }

    // As the program exports: a copy of the loaded file, prepared, written.
    static QString exportFile(const QString &gedcom, const QString &folder, const CExportWebOptions &options,
                              const QString &start, CWebExportUi &ui, CWebSiteOutcome *outcome = nullptr,
                              const QList<CReport> &reports = {})
    {
        // An empty text means success at these steps, and the first error is handed back
        // unchanged, so a test that expects an empty result also covers loading and preparing.
        CGedDocument document;
        QString error = document.Load(gedcom, 0, nullptr);
        if (!error.isEmpty())
            return error;
        // Done before Clone, so that the copy being exported has the reports too.
        if (!reports.isEmpty())
            document.SetReports(reports);
        std::unique_ptr<CGedDocument> copy(document.Clone());
        error = PrepareWebExport(copy.get(), CExportIndividuals(), CExportWebFields(), options);
        if (!error.isEmpty())
            return error;
        return ExportWebSite(copy.get(), folder, options, start, ui, outcome);
    }

    QTemporaryDir m_source;
    QStringList m_opened;
};

RM_TEST(TestWebSiteWriter);
#include "tst_websitewriter.moc"
