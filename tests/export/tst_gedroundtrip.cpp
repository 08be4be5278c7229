#include "tests/support/testsupport.h"

#include "export/gedexportfile.h"
#include "gedcom/gednode.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"
#include "model/gedheadrec.h"
#include "model/gedrec.h"
#include "settings/exportgedcomsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

QString trimmedEnd(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Every line below a node as "TAG.PATH=value lines": the text a reader gets
// back, whatever the line order and however the value was cut into pieces.
// With raw set, the bytes as read and the CONC cuts instead.
void collectLines(const CGedNode *node, const QString &path, bool raw, QStringList &out)
{
    QStringList lines;
    const int count = raw ? node->RawValueLineCount() : node->ValueLineCount();
    for (int i = 0; i < count; ++i) {
        QString line = trimmedEnd(raw ? node->RawValueLine(i) : node->ValueLine(i));
        if (raw) {
            // A cut in the line's trailing blanks cuts nothing a reader keeps.
            QStringList cuts;
            for (int position : node->RawJoinPositions(i))
                if (position < line.size())
                    cuts << QString::number(position);
            line += QLatin1Char('{') + cuts.join(QLatin1Char(',')) + QLatin1Char('}');
        }
        lines << line;
    }
    // Trailing empty lines carry nothing a reader keeps.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    out << path + QLatin1Char('=') + lines.join(QLatin1Char('\n'));
    for (const CGedNode *child : node->Children())
        collectLines(child, path + QLatin1Char('.') + child->Tag(), raw, out);
}

// The lines an export writes: the header but for its character-set lines,
// every record, and the level-0 lines of no record kind. The TRLR and
// records dropped as duplicates are not written.
QStringList documentLines(const CGedDocument &document, bool raw, bool withCharacterSet = false)
{
    QList<const CGedNode *> held{document.Header()->node};
    for (const CGedRec *record : document.Records())
        held << record->node;
    static const QStringList recordTags{GedTag::HEAD, GedTag::TRLR, GedTag::FAM,  GedTag::INDI, GedTag::OBJE,
                                        GedTag::NOTE, GedTag::REPO, GedTag::SOUR, GedTag::SUBM, GedTag::SUBN};
    QStringList out;
    for (const CGedNode *line : document.RootNode()->Children())
        if (held.contains(line) || !recordTags.contains(line->Tag()))
            collectLines(line, line->Tag(), raw, out);
    if (!withCharacterSet)
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [](const QString &line) { return line.startsWith(QLatin1String("HEAD.CHAR")); }),
                  out.end());
    std::sort(out.begin(), out.end());
    return out;
}

// The lines one side has and the other has not, for a readable failure.
QString difference(const QStringList &before, const QStringList &after)
{
    QStringList lost, gained;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(lost));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(gained));
    if (lost.isEmpty() && gained.isEmpty())
        return QString();
    return QStringLiteral("lost: %1\ngained: %2").arg(lost.mid(0, 3).join(" | "), gained.mid(0, 3).join(" | ")) + QString::number(lost.size());
}

QMap<int, int> recordCounts(const CGedDocument &document)
{
    QMap<int, int> counts;
    for (const CGedRec *record : document.Records())
        ++counts[record->Type()];
    return counts;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Exports a copy of the document, as the program does.
QString exportCopy(const CGedDocument &document, const QString &path, const QString &codec,
                   const QString &lineEnding, bool keepAll = true)
{
    CExportGEDCOMFormat format;
    format.codec = codec;
    format.lineending = lineEnding;
    format.exportunexpectedtags = keepAll;
    format.exportnonstandardtags = keepAll;
    std::unique_ptr<CGedDocument> copy(document.Clone());
    QString outcome;
    const QString error = ExportGedcom(nullptr, *copy, path, CExportGEDCOMFields(), format, false, &outcome);
    return error.isEmpty() ? outcome : QStringLiteral("failed: ") + error;
}

void addCorpusRows()
{
    QTest::addColumn<QString>("path");
    // The built-in sample is ours, and must survive as well as any other file.
    QTest::newRow("built-in sample") << QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
    // Files without a CHAR line: Latin-1 letters, and UTF-8 ones.
    for (const char *name : {"no-char-latin1.ged", "no-char-utf8.ged"})
        QTest::newRow(name) << RmTest::dataPath(QStringLiteral("export/") + QLatin1String(name));
    const QString folder = RmTest::sharedPath(QStringLiteral("gedcom"));
    if (folder.isEmpty())
        return;
    const QStringList names = QDir(folder).entryList({"*.ged", "*.GED"}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << QDir(folder).filePath(name);
}

// The text as a character set gives it back: what it cannot hold replaced,
// marks composed onto their letters.
QStringList throughCodec(const QStringList &lines, QTextCodec *codec)
{
    QStringList out;
    for (const QString &line : lines)
        out << codec->toUnicode(codec->fromUnicode(line));
    std::sort(out.begin(), out.end());
    return out;
}

QStringList composed(QStringList lines)
{
    for (QString &line : lines)
        line = line.normalized(QString::NormalizationForm_C);
    return lines;
}

} // namespace

class TestGedRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // UTF-8 with everything kept, read back: the same records holding the
    // same text; written again: the same bytes.
    void everyLineSurvives_data() { addCorpusRows(); }
    void everyLineSurvives()
    {
        QFETCH(QString, path);
        if (path.isEmpty())
            QSKIP("shared test data not found");
        CGedDocument original;
        QCOMPARE(original.Load(path, 0, nullptr), QString());
        const QString first = m_dir.filePath(QStringLiteral("first.ged"));
        const QString outcome = exportCopy(original, first, QStringLiteral("UTF-8"), QStringLiteral("LF"));
        QVERIFY2(!outcome.startsWith(QLatin1String("failed")), qPrintable(outcome));

        CGedDocument reread;
        QCOMPARE(reread.Load(first, 0, nullptr), QString());
        QCOMPARE(recordCounts(reread), recordCounts(original));
        QCOMPARE(reread.DuplicateCount(), 0);
        const QString lost = difference(documentLines(original, false), documentLines(reread, false));
        QVERIFY2(lost.isEmpty(), qPrintable(lost));

        const QString second = m_dir.filePath(QStringLiteral("second.ged"));
        exportCopy(reread, second, QStringLiteral("UTF-8"), QStringLiteral("LF"));
        QCOMPARE(readAll(second), readAll(first));
    }

    // Every file in the 8-bit character sets and in UTF-8 without a mark
    // reads back as the text the set can hold, the CHAR line written telling
    // the reader how; a letter the set cannot hold is reported.
    void eightBitCharacterSets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("codec");
        const QString folder = RmTest::sharedPath(QStringLiteral("gedcom"));
        QStringList paths{QStringLiteral(":/rtm/inbuiltsample/kestrel.ged"),
                          RmTest::dataPath(QStringLiteral("export/no-char-latin1.ged")),
                          RmTest::dataPath(QStringLiteral("export/no-char-utf8.ged"))};
        if (!folder.isEmpty())
            for (const QString &name : QDir(folder).entryList({"*.ged", "*.GED"}, QDir::Files, QDir::Name))
                paths << QDir(folder).filePath(name);
        for (const QString &path : paths)
            for (const char *codec : {"UTF-8", "ANSEL", "Windows-1252"})
                QTest::newRow(qPrintable(QFileInfo(path).fileName() + QLatin1Char(' ') + QLatin1String(codec)))
                    << path << QString::fromLatin1(codec);
    }
    void eightBitCharacterSets()
    {
        QFETCH(QString, path);
        QFETCH(QString, codec);
        CGedDocument original;
        QCOMPARE(original.Load(path, 0, nullptr), QString());
        const QString output = m_dir.filePath(QStringLiteral("eight-bit.ged"));
        CExportGEDCOMFormat format;
        format.codec = codec;
        format.lineending = QStringLiteral("CRLF");
        format.writebom = false; // no mark: the reader goes by the CHAR line alone
        format.exportunexpectedtags = true;
        std::unique_ptr<CGedDocument> copy(original.Clone());
        QString outcome;
        QCOMPARE(ExportGedcom(nullptr, *copy, output, CExportGEDCOMFields(), format, false, &outcome), QString());

        CGedDocument reread;
        QCOMPARE(reread.Load(output, 0, nullptr), QString());
        QCOMPARE(recordCounts(reread), recordCounts(original));
        QCOMPARE(reread.DuplicateCount(), 0);
        QTextCodec *textCodec = original.CodecForName(codec);
        QVERIFY(textCodec);
        const QStringList before = documentLines(original, false);
        const QStringList held = throughCodec(before, textCodec);
        const QString lost = difference(held, documentLines(reread, false));
        QVERIFY2(lost.isEmpty(), qPrintable(lost));
        // Text the set could not hold as it was is counted in the outcome.
        if (composed(held) != composed(before))
            QVERIFY2(outcome.contains(QLatin1String("cannot hold")), qPrintable(outcome));
    }

    // Whatever the character set written, reading it back gives the text.
    void characterSets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("codec");
        const QString folder = RmTest::sharedPath(QStringLiteral("gedcom"));
        if (folder.isEmpty()) {
            QTest::newRow("no shared corpus") << QString() << QString();
            return;
        }
        // ANSEL only for files whose letters all read back from it as they
        // were: the character-set test files hold marks over letters that
        // have no precomposed form, which the ANSEL reader turns into
        // spacing marks.
        const QStringList all{"UTF-16LE", "UTF-16BE", "ANSEL", "UTF-8"};
        const QStringList unicode{"UTF-16LE", "UTF-16BE", "UTF-8"};
        const QList<QPair<const char *, QStringList>> files{{"royal92.ged", all},
                                                            {"555SAMPLE16LE.GED", all},
                                                            {"gramps-sample.ged", all},
                                                            {"gramps-ansel-lf.ged", unicode},
                                                            {"TGC55CLF.ged", unicode}};
        for (const auto &file : files)
            for (const QString &codec : file.second)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(file.first), codec)))
                    << QDir(folder).filePath(QLatin1String(file.first)) << codec;
    }
    void characterSets()
    {
        QFETCH(QString, path);
        QFETCH(QString, codec);
        if (path.isEmpty())
            QSKIP("shared test data not found");
        CGedDocument original;
        QCOMPARE(original.Load(path, 0, nullptr), QString());
        const QString output = m_dir.filePath(QStringLiteral("charset.ged"));
        const QString outcome = exportCopy(original, output, codec, QStringLiteral("CRLF"));
        QVERIFY2(!outcome.startsWith(QLatin1String("failed")) && !outcome.contains(QLatin1String("cannot hold")),
                 qPrintable(outcome));
        CGedDocument reread;
        QCOMPARE(reread.Load(output, 0, nullptr), QString());
        QCOMPARE(reread.HeaderCharsetName(), codec);
        const QString lost = difference(documentLines(original, false), documentLines(reread, false));
        QVERIFY2(lost.isEmpty(), qPrintable(lost));
    }

    // An 8-bit file kept in its own character set keeps its bytes, its CONC
    // cuts, its CHAR line with VERS and its line ending.
    void preserve_data()
    {
        QTest::addColumn<QString>("path");
        const QString folder = RmTest::sharedPath(QStringLiteral("gedcom"));
        if (folder.isEmpty()) {
            QTest::newRow("no shared corpus") << QString();
            return;
        }
        for (const char *name : {"gramps-ansel-lf.ged", "TGC55C.ged", "royal92.ged", "allged.ged"})
            QTest::newRow(name) << QDir(folder).filePath(QLatin1String(name));
        for (const char *name : {"no-char-latin1.ged", "no-char-utf8.ged"})
            QTest::newRow(name) << RmTest::dataPath(QStringLiteral("export/") + QLatin1String(name));
    }
    void preserve()
    {
        QFETCH(QString, path);
        if (path.isEmpty())
            QSKIP("shared test data not found");
        CGedDocument original;
        QCOMPARE(original.Load(path, 0, nullptr), QString());
        QVERIFY(original.LowLevelEncoding().isEmpty());
        const QString output = m_dir.filePath(QStringLiteral("preserved.ged"));
        const QString outcome = exportCopy(original, output, QStringLiteral("PRESERVE"), QStringLiteral("PRESERVE"));
        QVERIFY2(!outcome.startsWith(QLatin1String("failed")), qPrintable(outcome));
        CGedDocument reread;
        QCOMPARE(reread.Load(output, 0, nullptr), QString());
        QCOMPARE(reread.LineEnding(), original.LineEnding());
        // A header without CHAR gains one naming the set the file was read in.
        const bool declared = !original.HeaderCharsetValue().isEmpty();
        QCOMPARE(reread.HeaderCharsetValue(),
                 declared ? original.HeaderCharsetValue() : original.HeaderCharsetName().toUpper());
        QCOMPARE(reread.HeaderCharsetName(), original.HeaderCharsetName());
        const QString lost =
            difference(documentLines(original, true, declared), documentLines(reread, true, declared));
        QVERIFY2(lost.isEmpty(), qPrintable(lost));
    }

    // A file with indented lines and fields lined up in columns is written
    // back with one blank between level, id, tag and value, every line it
    // could read kept.
    void indentedFileWrittenWithOneBlank()
    {
        CGedDocument original;
        QCOMPARE(original.Load(RmTest::dataPath(QStringLiteral("export/indented.ged")), 0, nullptr), QString());
        const QString output = m_dir.filePath(QStringLiteral("indented.ged"));
        const QString outcome = exportCopy(original, output, QStringLiteral("UTF-8"), QStringLiteral("LF"));
        QVERIFY2(!outcome.startsWith(QLatin1String("failed")), qPrintable(outcome));
        const QStringList lines = QString::fromUtf8(readAll(output)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        static const QRegularExpression oneBlank(QStringLiteral("^\\d{1,2}( @[^@]+@)? [A-Z_0-9]+( \\S.*)?$"));
        for (const QString &line : lines)
            QVERIFY2(oneBlank.match(line).hasMatch(), qPrintable(line));
        for (const char *expected : {"0 @I1@ INDI", "1 NAME John /Smith/", "1 SEX M", "2 DATE 1 JAN 1900",
                                     "2 PLAC Leeds", "1 SOUR PAF", "2 VERS 2.2", "1 NAME Mary /Jones/", "1 SEX F"})
            QVERIFY2(lines.contains(QLatin1String(expected)), expected);
        CGedDocument reread;
        QString warnings;
        QCOMPARE(reread.Load(output, 0, &warnings), QString());
        QCOMPARE(warnings, QString());
        QCOMPARE(documentLines(reread, false), documentLines(original, false));
    }

private:
    QTemporaryDir m_dir;
};

RM_TEST(TestGedRoundTrip);
#include "tst_gedroundtrip.moc"
