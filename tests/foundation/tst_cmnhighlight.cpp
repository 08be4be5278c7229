/*
 * Pins down how a highlight is streamed, compared, named as a preset, applied to a font and stored
 * in settings. Expected bytes are put together by hand from a two-byte head, a flags byte and the
 * streamed parts, then checked in both directions. Damaged input is read into a filled value to
 * show what is left of it afterwards. The settings test sends a value through a QVariant and an
 * INI file, which relies on the same stream operators.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnhighlight.h"

#include <QTemporaryDir>

namespace {

// With the defaults left alone, both colours are invalid, the style is 0 and the decoration is
// empty, so a row names only what it is about.
CCmnHighlight make(bool bold, bool italic, bool underline, const QColor &text = QColor(),
                   const QColor &hatch = QColor(), int style = 0, const QString &decoration = QString())
{
    CCmnHighlight h;
    h.bold = bold;
    h.italic = italic;
    h.underline = underline;
    h.textColor = text;
    h.hatchColor = hatch;
    h.hatchStyle = style;
    h.decoration = decoration;
    return h;
}

// Uses the default QDataStream version, as the reading side of the tests does; colours and strings
// would not match byte for byte if one side set another version.
QByteArray bytesOf(const CCmnHighlight &h)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << h;
    return bytes;
}

// The stream form of a part as QDataStream writes it on its own.
template <typename T> QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

} // namespace

class TestCmnHighlight : public QObject
{
    Q_OBJECT

private slots:
    void streamForm_data()
    {
        QTest::addColumn<CCmnHighlight>("value");
        QTest::addColumn<QByteArray>("bytes");
        // The length is given because the second byte is zero and would otherwise end the literal.
        // The flags byte comes third: 0x01 bold, 0x02 italic, 0x04 text colour, 0x08 hatch colour,
        // 0x10 hatch style, 0x20 underline, 0x40 decoration.
        const QByteArray head("\x01\x00", 2);
        const QColor hatch(10, 20, 30);
        QTest::newRow("default") << CCmnHighlight() << QByteArray("\x01\x00\x00", 3);
        QTest::newRow("underline alone") << make(false, false, true) << QByteArray("\x01\x00\x20", 3);
        QTest::newRow("bold italic") << make(true, true, false) << QByteArray("\x01\x00\x03", 3);
        QTest::newRow("text colour") << make(false, false, false, Qt::red)
                                     << head + '\x04' + streamed(QColor(Qt::red));
        // The hatch colour has a flag of its own, so it is written even when the style is 0 and
        // nothing would be hatched.
        QTest::newRow("hatch colour kept without a style")
            << make(false, false, false, QColor(), hatch) << head + '\x08' + streamed(hatch);
        QTest::newRow("hatch style as a signed byte")
            << make(false, false, false, QColor(), QColor(), Qt::DiagCrossPattern)
            << head + '\x10' + char(Qt::DiagCrossPattern);
        QTest::newRow("decoration") << make(false, false, false, QColor(), QColor(), 0, QStringLiteral(":/cmn/star.png"))
                                    << head + '\x40' + streamed(QStringLiteral(":/cmn/star.png"));
        // 0x7d is 0x01 + 0x04 + 0x08 + 0x10 + 0x20 + 0x40, that is everything but italic. The
        // parts follow in the order text colour, hatch colour, style, decoration; a reader depends
        // on that order, since the parts carry no labels.
        QTest::newRow("everything, in order")
            << make(true, false, true, Qt::blue, hatch, Qt::BDiagPattern, QStringLiteral("d"))
            << head + '\x7d' + streamed(QColor(Qt::blue)) + streamed(hatch) + char(Qt::BDiagPattern)
                   + streamed(QStringLiteral("d"));
    }

    void streamForm()
    {
        QFETCH(CCmnHighlight, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(bytesOf(value), bytes);

        // Filled with values that the rows do not expect, so a field missing from the stream has
        // to be reset. Reading the three default bytes must clear the old emphasis, colours, style
        // and decoration.
        CCmnHighlight back = make(true, true, true, Qt::green, Qt::green, 3, QStringLiteral("old"));
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        // Nothing may be left unread, or a value that follows in the same stream would start at
        // the wrong byte.
        QVERIFY(in.atEnd());
        QCOMPARE(back, value);
        // Equality may overlook the hatch colour; the stream form does not.
        QCOMPARE(back.hatchColor, value.hatchColor);
    }

    void readFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("untouched");
        QTest::addColumn<int>("status");
        // A bad or missing head leaves the target as it was. Once the head is accepted, a failure
        // further on gives the defaults instead.
        QTest::newRow("version 2") << QByteArray("\x02\x00\x00", 3) << true << int(QDataStream::ReadCorruptData);
        QTest::newRow("second byte 1") << QByteArray("\x01\x01\x00", 3) << true << int(QDataStream::ReadCorruptData);
        QTest::newRow("empty") << QByteArray() << true << int(QDataStream::ReadPastEnd);
        QTest::newRow("no flags") << QByteArray("\x01\x00", 2) << false << int(QDataStream::ReadPastEnd);
        // Flags 0x05 announce bold and a text colour, but only two bytes of the colour follow. The
        // bold flag was readable and must still not survive.
        QTest::newRow("colour cut short") << QByteArray("\x01\x00\x05\x01\x00", 5) << false
                                          << int(QDataStream::ReadPastEnd);
        // Flags 0x11 announce bold and a hatch style, and the style byte is absent.
        QTest::newRow("style missing") << QByteArray("\x01\x00\x11", 3) << false << int(QDataStream::ReadPastEnd);
    }

    void readFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, untouched);
        // Differs from the defaults, so "untouched" and "reset" cannot be mistaken for each other.
        const CCmnHighlight before = make(true, false, true, Qt::darkRed, Qt::gray, Qt::CrossPattern, "x");
        CCmnHighlight value = before;
        QDataStream in(bytes);
        in >> value;
        QTEST(int(in.status()), "status");
        // Never half read: either as it was, or the defaults.
        QCOMPARE(value, untouched ? before : CCmnHighlight());

        // The direct call reports failure through its result, also in the cases where the target
        // keeps its old value.
        CCmnHighlight direct = before;
        QDataStream again(bytes);
        QVERIFY(!direct.Read(again));
    }

    // A preset name needs exactly one emphasis or one pure colour and nothing else; a mixture or
    // another shade is "Custom".
    void presetName_data()
    {
        QTest::addColumn<CCmnHighlight>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("default") << CCmnHighlight() << "None";
        QTest::newRow("bold") << make(true, false, false) << "Bold";
        QTest::newRow("italic") << make(false, true, false) << "Italic";
        QTest::newRow("underline") << make(false, false, true) << "Underline";
        QTest::newRow("red") << make(false, false, false, QColor(0xff, 0, 0)) << "Red";
        QTest::newRow("green") << make(false, false, false, QColor(0, 0xff, 0)) << "Green";
        QTest::newRow("blue") << make(false, false, false, QColor(0, 0, 0xff)) << "Blue";
        QTest::newRow("dark red") << make(false, false, false, Qt::darkRed) << "Custom";
        // Qt::red equals the preset colour (0xff, 0, 0), so it is the added bold that makes this
        // custom.
        QTest::newRow("bold and red") << make(true, false, false, Qt::red) << "Custom";
        // Agrees with equality, which also passes over a hatch colour while the style is 0.
        QTest::newRow("unused hatch colour") << make(false, false, false, QColor(), Qt::yellow) << "None";
        QTest::newRow("hatching") << make(false, false, false, QColor(), QColor(), Qt::HorPattern) << "Custom";
        QTest::newRow("decoration") << make(false, false, false, QColor(), QColor(), 0, "a.png") << "Custom";
    }

    void presetName()
    {
        QFETCH(CCmnHighlight, value);
        QTEST(value.PresetName(), "name");
    }

    void equality_data()
    {
        QTest::addColumn<CCmnHighlight>("a");
        QTest::addColumn<CCmnHighlight>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("hatch colour ignored without hatching")
            << make(false, false, false, QColor(), Qt::red) << make(false, false, false, QColor(), Qt::blue) << true;
        QTest::newRow("hatch colour counts with hatching")
            << make(false, false, false, QColor(), Qt::red, Qt::HorPattern)
            << make(false, false, false, QColor(), Qt::blue, Qt::HorPattern) << false;
        QTest::newRow("hatch styles differ") << make(false, false, false, QColor(), Qt::red, Qt::HorPattern)
                                             << make(false, false, false, QColor(), Qt::red, Qt::VerPattern) << false;
        QTest::newRow("text colours differ") << make(false, false, false, Qt::red)
                                             << make(false, false, false, Qt::darkRed) << false;
        QTest::newRow("decorations differ") << make(false, false, false, QColor(), QColor(), 0, "a")
                                            << make(false, false, false, QColor(), QColor(), 0, "b") << false;
        QTest::newRow("underline differs") << make(false, false, true) << make(false, false, false) << false;
    }

    void equality()
    {
        QFETCH(CCmnHighlight, a);
        QFETCH(CCmnHighlight, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Both operators are called, so they cannot drift apart.
        QCOMPARE(a != b, !equal);
    }

    void applyToFont()
    {
        // QFont keeps the family name it was asked for, so the family check does not need this
        // font to be installed.
        QFont plain(QStringLiteral("Sans"), 11);
        QFont already = plain;
        already.setBold(true);
        already.setUnderline(true);

        const QFont italic = make(false, true, false).ApplyToFont(plain);
        QVERIFY(italic.italic());
        QVERIFY(!italic.bold());
        QVERIFY(!italic.underline());
        QCOMPARE(italic.pointSize(), 11);
        QCOMPARE(italic.family(), plain.family());

        // Flags that are off leave the font's own emphasis alone.
        const QFont kept = make(false, true, false).ApplyToFont(already);
        QVERIFY(kept.bold() && kept.italic() && kept.underline());

        const QFont all = make(true, false, true).ApplyToFont(plain);
        QVERIFY(all.bold() && all.underline() && !all.italic());
    }

    void settingsRoundTrip()
    {
        // Declared first and therefore destroyed last, after the QSettings objects that work on a
        // file inside it.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("highlight.ini"));
        const CCmnHighlight value =
            make(true, true, false, QColor(12, 34, 56), QColor(200, 10, 10), Qt::FDiagPattern, ":/cmn/mark.png");
        {
            // The inner scope ends this object, and its destructor writes pending changes to the
            // file. The second QSettings then reads what was stored.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("style/highlight"), QVariant::fromValue(value));
            settings.setValue(QStringLiteral("style/plain"), QVariant::fromValue(CCmnHighlight()));
        }
        QSettings settings(file, QSettings::IniFormat);
        const QVariant back = settings.value(QStringLiteral("style/highlight"));
        // Checked before the conversion, because value<T>() quietly returns a default object when
        // the variant holds another type.
        QCOMPARE(back.userType(), qMetaTypeId<CCmnHighlight>());
        const CCmnHighlight read = back.value<CCmnHighlight>();
        QCOMPARE(read, value);
        QCOMPARE(read.hatchColor, value.hatchColor);
        QCOMPARE(settings.value(QStringLiteral("style/plain")).value<CCmnHighlight>().PresetName(),
                 QStringLiteral("None"));
    }
};

RM_TEST(TestCmnHighlight);
#include "tst_cmnhighlight.moc"
