/*
 * Checks the compiled-in GEDCOM sample, the pictures it names and the program icon. sampleLines()
 * reads the sample and cuts it into lines; namedPictures() walks those lines for picture names.
 * The tests use the two to check the grammar and pointers, to load each named picture, and to
 * match the names against the resource folder. Registration in initTestCase() has to come first,
 * and a failure there stops the remaining tests.
 */
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

// The resources live in the static core library; nothing else in this
// executable refers to them, so their registration has to be pulled in here.
static void initSampleResources()
{
    // Q_INIT_RESOURCE does not work inside a namespace, so this helper has to stay outside the
    // unnamed one below.
    Q_INIT_RESOURCE(sample);
}

namespace {

const QString kSampleFolder = QStringLiteral(":/rtm/inbuiltsample/");

// Returns an empty list if the sample cannot be opened; the minimum counts in the tests turn that
// into a failure.
QStringList sampleLines()
{
    QFile file(kSampleFolder + QStringLiteral("kestrel.ged"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // A closing line break leaves one empty string after the split, which is no GEDCOM line. Only
    // that one is removed, so a blank line elsewhere still reaches the grammar check.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The values of the FILE lines under OBJE: the pictures the multimedia links name
// (the header's FILE line names the sample itself).
QStringList namedPictures()
{
    static const QRegularExpression tagLine(QStringLiteral("^(\\d+) (?:@[^@]+@ )?(\\w+)(?: (.*))?$"));
    QStringList names;
    // The tags from level 0 down to the current line, indexed by level, so the parent of a line at
    // level n is at n - 1.
    QStringList tagsByLevel;
    for (const QString &line : sampleLines()) {
        const QRegularExpressionMatch m = tagLine.match(line);
        if (!m.hasMatch())
            continue;
        const int level = m.captured(1).toInt();
        const QString tag = m.captured(2);
        // Continuation lines only carry on a text and leave the path alone. A level beyond the end
        // of the path has no parent, and erasing from there would run past the end.
        if (tag == QLatin1String("CONT") || tag == QLatin1String("CONC") || level > tagsByLevel.size())
            continue;
        // Drops the tags at this level and deeper before adding the new one. With INDI, OBJE, FILE
        // on the path, a level 1 NOTE leaves INDI, NOTE.
        tagsByLevel.erase(tagsByLevel.begin() + level, tagsByLevel.end());
        tagsByLevel << tag;
        // The level test guards the look at the parent. A picture linked several times is kept
        // once, since the folder listing it is compared with holds it once.
        if (tag == QLatin1String("FILE") && level > 0 && tagsByLevel.at(level - 1) == QLatin1String("OBJE")
            && !names.contains(m.captured(3)))
            names << m.captured(3);
    }
    return names;
}

} // namespace

class TestSample : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initSampleResources();
        QVERIFY(QFile::exists(kSampleFolder + QStringLiteral("kestrel.ged")));
    }

    void sampleIsWellFormedGedcom()
    {
        QFile file(kSampleFolder + QStringLiteral("kestrel.ged"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("0 HEAD"));
        // Trimming allows line breaks after the trailer, while the leading "\n" requires it to
        // begin a line of its own.
        QVERIFY(bytes.trimmed().endsWith("\n0 TRLR"));
        // The header declares UTF-8; a stray byte would show up as a replacement character.
        QVERIFY(!QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter));

        // Every line fits the GEDCOM grammar and length, levels step down freely but
        // up by one only, and every pointer names a record defined exactly once.
        static const QRegularExpression grammar(
            QStringLiteral("^(\\d{1,2}) (?:@([^@]+)@ )?([A-Z0-9_]+)(?: (.*))?$"));
        // The whole value must be the pointer. Leaving out "#" keeps calendar escapes such as
        // "@#DJULIAN@" from counting as one.
        static const QRegularExpression pointer(QStringLiteral("^@([^@#]+)@$"));
        QSet<QString> defined;
        QStringList pointers;
        // Starting at -1 forces the first line to level 0.
        int previousLevel = -1;
        const QStringList lines = sampleLines();
        QVERIFY(lines.size() > 1000);
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            // Measured in UTF-8 bytes, so an accented letter counts for more than one; the line
            // break is not included.
            QVERIFY2(line.toUtf8().size() <= 255, qPrintable(QStringLiteral("line %1 too long").arg(i + 1)));
            const QRegularExpressionMatch m = grammar.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(line)));
            const int level = m.captured(1).toInt();
            QVERIFY2(level <= previousLevel + 1, qPrintable(QStringLiteral("line %1 skips a level").arg(i + 1)));
            previousLevel = level;
            if (!m.captured(2).isEmpty()) {
                QCOMPARE(level, 0);
                QVERIFY2(!defined.contains(m.captured(2)), qPrintable(m.captured(2)));
                defined.insert(m.captured(2));
            }
            const QRegularExpressionMatch p = pointer.match(m.captured(4));
            if (p.hasMatch())
                pointers << p.captured(1);
        }
        QVERIFY(pointers.size() > 300);
        // Checked only after the whole sample is read, because a pointer may name a record defined
        // further down.
        for (const QString &id : qAsConst(pointers))
            QVERIFY2(defined.contains(id), qPrintable(QStringLiteral("@%1@ does not resolve").arg(id)));
    }

    void namedPictureLoads_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : namedPictures())
            QTest::newRow(qPrintable(name)) << name;
    }

    void namedPictureLoads()
    {
        QFETCH(QString, name);
        // Multimedia links name bare files, resolved beside the sample file.
        QVERIFY(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
        const QString path = kSampleFolder + name;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QVERIFY(image.width() >= 64 && image.height() >= 64);
    }

    void everyCompiledPictureIsNamed()
    {
        QStringList compiled = QDir(kSampleFolder).entryList(QDir::Files, QDir::Name);
        // The sample lies in the same folder as its pictures and is not one of them.
        compiled.removeAll(QStringLiteral("kestrel.ged"));
        QStringList named = namedPictures();
        named.sort();
        QCOMPARE(compiled, named);
        // Two empty lists would compare equal, so a minimum count is needed as well.
        QVERIFY(named.size() >= 33);
    }

    void programIcon()
    {
        const QImage icon(QStringLiteral(":/Rootmere-96x96.png"));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(96, 96));
        QVERIFY(icon.hasAlphaChannel());
    }
};

RM_TEST(TestSample);
#include "tst_sample.moc"
