// Every page a user can reach is HTML 4.01 Strict, on screen and as the web
// export writes it: each page of the fixtures goes through the SGML
// validator (Debian packages opensp and sgml-data).
//
// What the pages' own markup rules write and the DTD rejects is exempted
// here by name, each error matched to the construct it comes from:
// - "self-closing element": "<link .../>" (and the other "/>" elements) end
//   in SGML's null end tag, which leaves the ">" as text where no text may
//   stand;
// - "empty body": a page with nothing to show (a report or an index that
//   does not exist) has an empty body element;
// - "nobr element": the century and decade labels of the date index jumps
//   keep "1800-99" and "1890s" on one line inside nobr, which HTML 4.01
//   never defined;
// - "image attributes": the program's icons (chart arrows, the tagged-record
//   mark) carry border='0' and no alt, as their attribute lists give them;
//   the Strict DTD has no border and wants an alt.
// A page builder that adds its pages to the crawl adds its exemptions here.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "pages/gedpagedispatch.h"
#include "settings/report.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

const QString kCatalog = QStringLiteral("/usr/share/sgml/html/dtd/4.01/catalog");
const QString kDeclaration = QStringLiteral("/usr/share/sgml/html/dtd/4.01/HTML4.decl");

// The name of the exemption an error falls under, or "" when none does.
QString exemptionFor(const QString &message, const QString &line, int column)
{
    if (column < 0 || column >= line.size())
        return QString();
    const QString upToError = line.left(column + 1);
    if (message.contains(QLatin1String("character data is not allowed here")) && line.at(column) == QLatin1Char('>')
        && column > 0 && line.at(column - 1) == QLatin1Char('/'))
        return QStringLiteral("self-closing element");
    if (message.contains(QLatin1String("element \"NOBR\" undefined"))
        && line.midRef(line.lastIndexOf(QLatin1Char('<'), column)).startsWith(QLatin1String("<nobr>")))
        return QStringLiteral("nobr element");
    if (message.contains(QLatin1String("there is no attribute \"BORDER\""))
        || message.contains(QLatin1String("required attribute \"ALT\" not specified"))) {
        const int tagStart = upToError.lastIndexOf(QLatin1Char('<'));
        if (tagStart >= 0 && upToError.midRef(tagStart).startsWith(QLatin1String("<img ")))
            return QStringLiteral("image attributes");
    }
    if (message.contains(QLatin1String("end tag for \"BODY\" which is not finished"))) {
        static const QRegularExpression emptyBody(QStringLiteral("<body( [^>]*)?></body>$"));
        if (emptyBody.match(upToError).hasMatch())
            return QStringLiteral("empty body");
    }
    return QString();
}

// A page written out for the validator.
struct CPageFile
{
    QString name; // what a failure is reported under
    QString path;
    QString page;
};

// The validator's errors in errors (its standard error) that no exemption
// covers; exempted counts each exemption met.
QStringList unexemptedErrors(const QString &errors, int exitCode, const QString &page, QMap<QString, int> *exempted)
{
    const QStringList lines = page.split(QLatin1Char('\n'));
    // "PROGRAM:FILE:LINE:COLUMN:E: message"; the column counts from 0.
    static const QRegularExpression error(QStringLiteral(":(\\d+):(\\d+):([EWQX]): (.*)$"));
    QStringList left;
    const QStringList output = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &text : output) {
        const auto match = error.match(text);
        if (!match.hasMatch()) {
            left.append(text);
            continue;
        }
        const int lineNumber = match.captured(1).toInt();
        const QString line = lineNumber >= 1 && lineNumber <= lines.size() ? lines.at(lineNumber - 1) : QString();
        const QString exemption = exemptionFor(match.captured(4), line, match.captured(2).toInt());
        if (exemption.isEmpty())
            left.append(text);
        else
            ++(*exempted)[exemption];
    }
    if (left.isEmpty() && exitCode != 0 && output.isEmpty())
        left.append(QStringLiteral("onsgmls failed without a message"));
    return left;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Validates every file, failures named "NAME: error". The test starts one
// process that starts the validators, several at a time: starting a process
// from this large, sanitized one is what costs.
QStringList validateAll(const QList<CPageFile> &files, QMap<QString, int> *exempted)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SP_CHARSET_FIXED"), QStringLiteral("YES"));
    environment.insert(QStringLiteral("SP_ENCODING"), QStringLiteral("UTF-8"));
    process.setProcessEnvironment(environment);
    const QString script = QStringLiteral("onsgmls -s -c '%1' '%2' \"$1\" 2>\"$1.err\"; echo $? >\"$1.rc\"")
                               .arg(kCatalog, kDeclaration);
    process.start(QStringLiteral("xargs"), {QStringLiteral("-0"), QStringLiteral("-n"), QStringLiteral("1"),
                                            QStringLiteral("-P"), QString::number(qMax(2, QThread::idealThreadCount())),
                                            QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh")});
    if (!process.waitForStarted(-1))
        return {QStringLiteral("xargs did not run: ") + process.errorString()};
    for (const CPageFile &file : files)
        process.write(file.path.toUtf8() + '\0');
    process.closeWriteChannel();
    process.waitForFinished(-1);
    QStringList failures;
    // xargs answers 123 when a validator reported errors.
    if (process.exitStatus() != QProcess::NormalExit || (process.exitCode() != 0 && process.exitCode() != 123))
        failures.append(QStringLiteral("xargs failed: ") + QString::fromUtf8(process.readAllStandardError()));
    for (const CPageFile &file : files) {
        const QByteArray rc = readAll(file.path + QStringLiteral(".rc")).trimmed();
        if (rc.isEmpty()) {
            failures.append(file.name + QStringLiteral(": onsgmls did not run"));
            continue;
        }
        const QString errors = QString::fromUtf8(readAll(file.path + QStringLiteral(".err")));
        for (const QString &error : unexemptedErrors(errors, rc.toInt(), file.page, exempted))
            failures.append(file.name + QStringLiteral(": ") + error);
    }
    return failures;
}

} // namespace

class TestValidPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("onsgmls")).isEmpty() || !QFile::exists(kCatalog))
            QSKIP("the HTML validator is not installed (Debian packages opensp and sgml-data)");
    }

    void everyPage_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("exportMode");
        // Every record tab offered, the GEDCOM text ones too, and LDS data
        // (the small file only: every tab of every record of the sample
        // makes the test too slow).
        QTest::addColumn<bool>("everyTab");
        // Whether its date indexes have decade jump lists.
        QTest::addColumn<bool>("decades");
        QTest::newRow("sample, screen") << ":/rtm/inbuiltsample/kestrel.ged" << false << false << true;
        QTest::newRow("sample, web export") << ":/rtm/inbuiltsample/kestrel.ged" << true << false << true;
        QTest::newRow("hostile, screen") << "hostile.ged" << false << false << true;
        QTest::newRow("hostile, web export") << "hostile.ged" << true << false << true;
        QTest::newRow("hostile, every tab") << "hostile.ged" << false << true << true;
        // A file of another program with every tag of the standard.
        QTest::newRow("TGC551, screen") << "shared:gedcom/TGC551.ged" << false << false << true;
        // Control characters in names, notes, citations and places.
        QTest::newRow("controls, screen") << "controls.ged" << false << false << true;
        QTest::newRow("controls, web export") << "controls.ged" << true << false << true;
        QTest::newRow("controls, every tab") << "controls.ged" << false << true << true;
    }
    void everyPage()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, exportMode);
        QFETCH(bool, everyTab);
        QFETCH(bool, decades);
        std::unique_ptr<CGedDocument> document;
        if (fixture.startsWith(QLatin1String("shared:"))) {
            RM_SHARED_FILE(path, fixture.mid(7));
            document = std::make_unique<CGedDocument>();
            QCOMPARE(document->Load(path, 0, nullptr), QString());
        } else if (fixture.startsWith(QLatin1String(":/"))) {
            document = std::make_unique<CGedDocument>();
            QCOMPARE(document->Load(fixture, 0, nullptr), QString());
        } else {
            document = RmTest::LoadPageFixture(fixture);
        }
        QVERIFY(document);
        // The sample's reports, and one more with every element and
        // footnotes per person, reached from the home page.
        if (fixture.startsWith(QLatin1String(":/"))) {
            QList<CReport> reports = SampleReports();
            CReport everything = reports.at(10);
            everything.title = QStringLiteral("Descendants <with> \"everything\" & footnotes per person");
            everything.type = CReport::Descendants;
            everything.generations = 3;
            everything.descendantNumbering = CReport::DescendantNumberingRecord;
            everything.footnotesKind = CReport::FootnotesPerIndividual;
            reports.append(everything);
            document->SetReports(reports);
        }
        // Text from the file in the title, and export texts with markup.
        document->SetTitle(QStringLiteral("<Title> & \"more\""));
        document->webExportOptions.bodyAttributes = QStringLiteral("lang='en'");
        if (everyTab) {
            RmTest::EditSettings(*document)->recordTabs.flags = 8191;
            RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = true;
        }

        const QStringList paths = RmTest::CrawlPaths(*document);
        QVERIFY(paths.size() > 1);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QList<CPageFile> files;
        for (int i = 0; i < paths.size(); ++i) {
            document->webExport = exportMode;
            const QString page = RmTest::RenderPath(*document, paths.at(i));
            document->webExport = false;
            const QString file = dir.filePath(QStringLiteral("page%1.html").arg(i));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(page.toUtf8());
            out.close();
            files.append({paths.at(i), file, page});
        }
        QMap<QString, int> exempted;
        const QStringList failures = validateAll(files, &exempted);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        // The exemptions are what the pages are known to hold, no more.
        QCOMPARE(exempted.contains(QStringLiteral("self-closing element")), exportMode);
        QCOMPARE(exempted.contains(QStringLiteral("nobr element")), decades);
    }

    // A fault the exemptions must not hide.
    void faultsAreReported()
    {
        QTemporaryDir dir;
        const QString page = HtmlStrictDocumentType()
                             + QStringLiteral("<html><head><title>x</title> </head> <body>text<ul></ul></body> </html> ");
        const QString file = dir.filePath(QStringLiteral("bad.html"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(page.toUtf8());
        out.close();
        QMap<QString, int> exempted;
        QCOMPARE(validateAll({{QStringLiteral("bad"), file, page}}, &exempted).size(), 2);
        QVERIFY(exempted.isEmpty());
    }
};

RM_TEST(TestValidPages);
#include "tst_validpages.moc"
