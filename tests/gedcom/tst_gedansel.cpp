/*
 * Checks the ANSEL and ASCII codecs in both directions: lookup, decoding, encoding, and decoding
 * in pieces. In ANSEL a mark byte comes before its letter, while Unicode puts it after or has one
 * composed character, so most rows are about order, composition and marks that find no letter. The
 * row tables pin single cases, and wider sweeps then compare the codec with Qt's own normalization
 * and with a shared GEDCOM file. Encoding tests also check the count of characters that could not
 * be written faithfully, since the bytes alone do not show a loss.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmncodecs.h"
#include "gedcom/gedansel.h"
#include "gedcom/gednode.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"

#include <QRegularExpression>

#include <QTextCodec>

namespace {
// Spaces between the hex pairs are skipped, so "e2 61" gives two bytes.
QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// Stops at the first nul, so a row that needs one inside its text builds the string with an
// explicit length instead.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Encodes with a fresh converter state, because only the state reports how many characters were
// lost. The tests call it as ::encode, since the class has a slot of the same name that would hide
// it.
QByteArray encode(QTextCodec *codec, const QString &input, int *invalid)
{
    QTextCodec::ConverterState state;
    const QByteArray out = codec->fromUnicode(input.constData(), input.size(), &state);
    *invalid = state.invalidChars;
    return out;
}
} // namespace

class TestGedAnsel : public QObject
{
    Q_OBJECT
private slots:
    // The lookups compare pointers, so each name, in any case, and each number must lead to the
    // one shared codec object and not to an equal copy.
    void lookUpByNameAndNumber()
    {
        QTextCodec *ansel = CmnAnselCodec();
        QTextCodec *ascii = CmnAsciiCodec();
        QCOMPARE(CmnFindCodec("ANSEL"), ansel);
        QCOMPARE(CmnFindCodec("ansel"), ansel);
        QCOMPARE(CmnFindCodec("ASCII"), ascii);
        QCOMPARE(CmnFindCodec("Ascii"), ascii);
        QCOMPARE(CmnCodecForMib(2000), ansel);
        QCOMPARE(CmnCodecForMib(2001), ascii);
        // The platform's own registry knows them too.
        QCOMPARE(QTextCodec::codecForName("ANSEL"), ansel);
        QCOMPARE(ansel->name(), QByteArray("ANSEL"));
        QCOMPARE(ascii->name(), QByteArray("ASCII"));
        QVERIFY(ansel->aliases().isEmpty() && ascii->aliases().isEmpty());
        // Not ICU's US-ASCII, which would give U+FFFD here.
        QCOMPARE(CmnFindCodec("ASCII")->toUnicode(bytes("e9")), text("é"));
    }

    // These rows are decoded without a state, so each input is complete: no mark can wait for a
    // letter in a later call.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("output");
        const auto row = [](const char *name, const char *hex, const QString &output) {
            QTest::newRow(name) << bytes(hex) << output;
        };
        row("empty", "", QString());
        row("ascii with nul", "41 00 7a", QString::fromLatin1("A\0z", 3));
        row("acute a", "e2 61", text("á"));
        row("diaeresis U", "e8 55", text("Ü"));
        row("acute on AE", "e2 a5", text("Ǽ"));
        row("low line B", "f6 42", text("Ḇ"));
        // Two marks give the same letter in either order; the encoder, in contrast, writes one
        // fixed order.
        row("two marks", "e1 e3 41", text("Ầ"));
        row("two marks swapped", "e3 e1 41", text("Ầ"));
        row("macron diaeresis U", "e5 e8 55", text("Ǖ"));
        row("diaeresis macron U", "e8 e5 55", text("Ǖ"));
        row("hook and breve", "e0 e6 61", text("ẳ"));
        // When the decoder does not combine a mark with the letter, it leaves the mark in front as
        // its spacing character.
        row("mark on a letter it lacks", "e1 6e", text("`n"));
        row("mark before O with horn", "e1 ac", text("`Ơ"));
        // A mark before a space is the spacing mark alone, as the writer
        // writes one, so a spacing mark comes back without gaining a blank.
        row("mark before a space", "e2 20", text("´"));
        row("spacing mark inside a word", "41 6d 6c 61 69 e2 20 62", text("Amlai´b"));
        row("two marks before a space", "e1 e2 20 78", text("`´x"));
        // This mark has no spacing character, so the combining one is kept and the space is not
        // swallowed.
        row("mark without spacing form before a space", "e0 20", text("\u0309 "));
        // The mark nearest the letter combines and the outer one is spelled out before it: e3
        // joins the i, e1 becomes a plain grave.
        row("mark passed over", "e1 e3 69", text("`î"));
        row("repeated mark", "e2 e2 61", text("´á"));
        // At the end of the input there is nothing left to combine with, so the mark becomes its
        // spacing form. With a state it would be held instead, as statefulDecoding() checks.
        row("final mark", "4f e8", text("O¨"));
        row("mark without spacing form", "f2 78", text("\u0323x"));
        row("ligature half", "eb 74 ec 73", text("\uFE20t\uFE21s"));
        row("graphic characters", "a1 a5 b8 c3 c5 c6 a9", text("ŁÆı©¿¡♭"));
        row("eszett", "cf", text("ß"));
        // A byte without an ANSEL meaning keeps its Latin-1 value, so c7 reads as Ç and nothing is
        // lost in reading.
        row("unassigned bytes are latin-1", "80 a0 af bb c7 d0 fc ff",
            text("\u0080\u00A0¯»ÇÐüÿ"));
        row("long then short", "e2 61 e2 61 e2 61 e2 61 e2 61 e2 61 e2 61 e2 61", text("áááááááá"));
        row("short after long", "e8 6f", text("ö"));
        row("grave O", "e1 4f", text("Ò"));
        row("grave A", "e1 41", text("À"));
    }
    void decode()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, output);
        QCOMPARE(CmnAnselCodec()->toUnicode(input), output);
    }

    // The last column is the number of characters the encoder could not write faithfully. Some
    // substitutes count as loss and others do not, so both columns matter.
    void encode_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("invalid");
        const auto row = [](const char *name, const QString &input, const char *hex, int invalid) {
            QTest::newRow(name) << input << bytes(hex) << invalid;
        };
        row("empty", QString(), "", 0);
        row("ascii", text("Ab 1"), "41 62 20 31", 0);
        row("acute a", text("á"), "e2 61", 0);
        row("diaeresis U", text("Ü"), "e8 55", 0);
        row("acute on AE", text("Ǽ"), "e2 a5", 0);
        row("low line B", text("Ḇ"), "f6 42", 0);
        row("outer mark first", text("Ầ"), "e1 e3 41", 0);
        row("macron diaeresis U", text("Ǖ"), "e5 e8 55", 0);
        // The same bytes as the row above, so this letter cannot be told apart when read back.
        // That is why composedLettersRoundTrip() leaves out U+1E7A and U+1E7B.
        row("macron diaeresis U other form", text("Ṻ"), "e5 e8 55", 0);
        // The order of two marks depends on the letter: here the diaeresis nearest the letter goes
        // first, whereas Ầ writes its outer grave first.
        row("inner mark first", text("Ǚ"), "e8 e9 55", 0);
        row("inner mark first with hook", text("Ẩ"), "e3 e0 41", 0);
        row("cedilla", text("Ç"), "f0 43", 0);
        row("eszett", text("ß"), "cf", 0);
        row("horn letters kept whole", text("ƠơƯư"), "ac bc ad bd", 0);
        row("graphic characters", text("ŁØ£©"), "a1 a2 b9 c3", 0);
        // A mark ANSEL lacks may be replaced by a similar one, and this is not counted as invalid.
        row("double grave as grave", text("Ȁ"), "e1 41", 0);
        row("long s", text("ẛ"), "e7 66", 0);
        // One character becomes three bytes, with the caron before the first of the two letters.
        row("DZ with caron", text("Ǆǆ"), "e9 44 5a e9 64 7a", 0);
        row("spacing acute", text("´"), "e2 20", 0);
        row("spacing diaeresis", text("¨"), "e8 20", 0);
        row("double acute accent", text("˝"), "ee 20", 0);
        // Written as the mark byte alone, without the space that follows the other spacing marks.
        row("overline", text("‾"), "f6", 0);
        // A nul is left out of the output without being counted, although the decoder reads byte
        // 00 as a character.
        row("nul", QString(QChar(0)), "", 0);
        // Decomposed text (a letter, then its marks) is composed first, so
        // each mark is written before its letter.
        row("decomposed acute e", text("Jose\u0301"), "4a 6f 73 e2 65", 0);
        row("decomposed two marks", text("A\u0302\u0300"), "e1 e3 41", 0);
        row("decomposed, inner mark first", text("u\u0308\u030C"), "e8 e9 75", 0);
        row("decomposed letter with a substitute mark", text("A\u030F"), "e1 41", 0);
        row("mark with no letter of its own stays put", text("x\u0323y"), "78 f2 79", 0);
        // Never a lost letter: its base letter where it has one, else "?".
        row("horn lost, letter kept", text("Ờ"), "e1 4f", 1);
        row("comma below", text("Ș"), "53", 1);
        row("O stroke acute", text("Ǿ"), "a2", 1);
        row("N grave", text("Ǹ"), "4e", 1);
        // Gives the bytes of an ordinary Å but counts as invalid, because reading them back would
        // not return this sign.
        row("angstrom sign", text("\u212B"), "ea 41", 1);
        row("euro", text("€"), "3f", 1);
        row("no-break space", text("\u00A0"), "3f", 1);
        row("greek", text("αβ"), "3f 3f", 2);
        // A surrogate pair is one character: one "?" and a count of one, not two.
        row("outside the first plane", text("a😀b"), "61 3f 62", 1);
        row("not equal is no equals sign", text("≠"), "3f", 1);
    }
    void encode()
    {
        QFETCH(QString, input);
        QFETCH(QByteArray, output);
        QFETCH(int, invalid);
        // Starts at a value no row expects, so a count that was never set cannot pass as zero.
        int counted = -1;
        QCOMPARE(::encode(CmnAnselCodec(), input, &counted).toHex(' '), output.toHex(' '));
        QCOMPARE(counted, invalid);
        // Without a state the same bytes come out.
        QCOMPARE(CmnAnselCodec()->fromUnicode(input), output);
    }

    // Every assigned graphic byte from 0xA1 to 0xCF reads as its character
    // and that character is written as the byte again.
    void graphicBytes_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        // The gaps are unassigned bytes such as AF, BB and C7, which decode_data() expects as
        // Latin-1.
        const QList<QPair<int, int>> graphics{
            {0xA1, 0x0141}, {0xA2, 0x00D8}, {0xA3, 0x0110}, {0xA4, 0x00DE}, {0xA5, 0x00C6}, {0xA6, 0x0152},
            {0xA7, 0x02B9}, {0xA8, 0x00B7}, {0xA9, 0x266D}, {0xAA, 0x00AE}, {0xAB, 0x00B1}, {0xAC, 0x01A0},
            {0xAD, 0x01AF}, {0xAE, 0x02BC}, {0xB0, 0x02BB}, {0xB1, 0x0142}, {0xB2, 0x00F8}, {0xB3, 0x0111},
            {0xB4, 0x00FE}, {0xB5, 0x00E6}, {0xB6, 0x0153}, {0xB7, 0x02BA}, {0xB8, 0x0131}, {0xB9, 0x00A3},
            {0xBA, 0x00F0}, {0xBC, 0x01A1}, {0xBD, 0x01B0}, {0xC0, 0x00B0}, {0xC1, 0x2113}, {0xC2, 0x2117},
            {0xC3, 0x00A9}, {0xC4, 0x266F}, {0xC5, 0x00BF}, {0xC6, 0x00A1}, {0xCF, 0x00DF}};
        for (const auto &graphic : graphics)
            QTest::newRow(qPrintable(QString::number(graphic.first, 16))) << graphic.first << graphic.second;
    }
    void graphicBytes()
    {
        QFETCH(int, byte);
        QFETCH(int, character);
        const QByteArray encoded(1, char(byte));
        const QString decoded{QChar(ushort(character))};
        QCOMPARE(CmnAnselCodec()->toUnicode(encoded), decoded);
        int invalid = -1;
        QCOMPARE(::encode(CmnAnselCodec(), decoded, &invalid), encoded);
        QCOMPARE(invalid, 0);
    }

    // A mark over a space reads as its spacing form, and the spacing form is
    // written as the mark over a space again (an ASCII one as itself).
    void spacingMarks_data()
    {
        QTest::addColumn<int>("mark");
        QTest::addColumn<int>("spacing");
        // Marks without a spacing form, such as E0 and F2, are absent here and have their own rows
        // in decode_data().
        const QList<QPair<int, int>> marks{{0xE1, 0x0060}, {0xE2, 0x00B4}, {0xE3, 0x005E}, {0xE4, 0x007E},
                                           {0xE5, 0x00AF}, {0xE6, 0x02D8}, {0xE7, 0x02D9}, {0xE8, 0x00A8},
                                           {0xE9, 0x02C7}, {0xEA, 0x02DA}, {0xEE, 0x02DD}, {0xF0, 0x00B8},
                                           {0xF1, 0x02DB}, {0xF5, 0x2017}};
        for (const auto &mark : marks)
            QTest::newRow(qPrintable(QString::number(mark.first, 16))) << mark.first << mark.second;
    }
    void spacingMarks()
    {
        QFETCH(int, mark);
        QFETCH(int, spacing);
        const QByteArray written = QByteArray(1, char(mark)) + ' ';
        const QString text = QStringLiteral("a%1b").arg(QChar(ushort(spacing)));
        QCOMPARE(CmnAnselCodec()->toUnicode("a" + written + "b"), text);
        int invalid = -1;
        const QByteArray encoded = ::encode(CmnAnselCodec(), text, &invalid);
        QCOMPARE(invalid, 0);
        // The three ASCII forms come back shorter than they were read: e1 20 reads as a grave
        // accent, which is then written as the single byte 60. The text still survives, as the
        // last comparison shows.
        QCOMPARE(encoded, spacing < 0x80 ? QByteArray("a") + char(spacing) + 'b' : "a" + written + "b");
        QCOMPARE(CmnAnselCodec()->toUnicode(encoded), text);
    }

    void composedLettersRoundTrip()
    {
        // Every precomposed letter that ANSEL writes without loss and without
        // a substitute (mark or base letter) reads back as itself.
        const QVector<ushort> substituted{0x030F, 0x0311, 0x032D, 0x031B, 0x0330, 0x017F, 0x01B7, 0x0292};
        int checked = 0;
        for (ushort u = 0x00C0; u <= 0x1EF9; ++u) {
            const QString letter(QChar{u});
            // Splits the letter into its base and marks, which shows whether it has any marks and
            // which ones.
            const QString parts = letter.normalized(QString::NormalizationForm_D);
            if (!letter.at(0).isLetter() || parts.size() < 2 || u == 0x1E7A || u == 0x1E7B)
                continue;
            if (std::any_of(parts.begin(), parts.end(), [&](QChar c) { return substituted.contains(c.unicode()); }))
                continue;
            int invalid = 0;
            // A letter that loses something is skipped, not failed, since ANSEL cannot hold it;
            // encode_data() covers such losses.
            const QByteArray written = ::encode(CmnAnselCodec(), letter, &invalid);
            if (invalid)
                continue;
            QCOMPARE(CmnAnselCodec()->toUnicode(written), letter);
            // One byte for each part: á splits into a and its acute, and is written as e2 61.
            QCOMPARE(written.size(), parts.size());
            ++checked;
        }
        // Guards against an empty success: if the encoder called nearly everything invalid, the
        // loop would skip it all and compare nothing.
        QVERIFY2(checked > 400, qPrintable(QString::number(checked)));
    }

    // Each piece has its own expected output, and the last column is the number of marks still
    // held after the final piece.
    void statefulDecoding_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<int>("remaining");
        const auto row = [](const char *name, QList<QByteArray> pieces, QStringList outputs, int remaining) {
            QTest::newRow(name) << pieces << outputs << remaining;
        };
        row("mark then letter", {bytes("e2"), bytes("65")}, {"", text("é")}, 0);
        row("text before the mark", {bytes("61 e1"), bytes("e3 41 62")}, {"a", text("Ầb")}, 0);
        row("two marks held", {bytes("e1 e3"), bytes("41")}, {"", text("Ầ")}, 0);
        // An empty piece must not flush or forget the held mark.
        row("held across an empty piece", {bytes("e2"), QByteArray(), bytes("65")}, {"", "", text("é")}, 0);
        row("held mark before a space", {bytes("e2"), bytes("20")}, {"", text("´")}, 0);
        row("still waiting", {bytes("63 e2")}, {"c"}, 1);
        row("second mark waits for the letter", {bytes("e8 e5")}, {""}, 2);
        // The first mark joins the A at once; only the final one, with no letter yet, is held.
        row("mark that cannot combine is not held", {bytes("e2 41 e2")}, {text("Á")}, 1);
    }
    void statefulDecoding()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, outputs);
        QFETCH(int, remaining);
        // One state serves all pieces. It carries the held marks from call to call, so a new one
        // for each piece would lose them.
        QTextCodec::ConverterState state;
        QStringList produced;
        for (const QByteArray &piece : pieces)
            produced << CmnAnselCodec()->toUnicode(piece.constData(), piece.size(), &state);
        QCOMPARE(produced, outputs);
        QCOMPARE(state.remainingChars, remaining);
    }

    void characterSetTestFile()
    {
        // A file written to test ANSEL readers: one person per mark, whose
        // birth and death places hold that mark before each of A-Z and a-z.
        // Checked against the platform's own Unicode composition: a letter
        // is expected composed exactly when Unicode has it precomposed, apart
        // from the few that ANSEL software leaves uncomposed.
        RM_SHARED_FILE(path, QStringLiteral("gedcom/gramps-ansel-lf.ged"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CGedDocument document;
        document.ResetParseState();
        // Latin-1 maps each byte to one character, so the ANSEL bytes pass through parsing
        // unchanged until DecodeValues() gives them their meaning.
        for (const QByteArray &line : file.readAll().split('\n'))
            document.ParseLine(QString::fromLatin1(line));
        CGedNode *root = document.RootNode();
        root->KeepRawValues();
        root->DecodeValues(CmnAnselCodec());

        // Captures the mark's ANSEL byte and its Unicode code point, both in hex. Persons whose
        // name does not have this form are skipped.
        const QRegularExpression codeName(QStringLiteral("^code: ([0-9A-F]{2}) \\(Unicode: [^,]+, ([0-9A-F]{4})\\)"));
        const auto leftUncomposed = [](ushort u) {
            return u == 0x01F8 || u == 0x01F9 || u == 0x021E || u == 0x021F || (u >= 0x0226 && u <= 0x0233);
        };
        int marksChecked = 0;
        for (CGedNode *person : root->ChildrenWithTag(GedTag::INDI)) {
            const CGedNode *name = person->FindChild(GedTag::NAME);
            const QRegularExpressionMatch match = codeName.match(name ? name->Value() : QString());
            if (!match.hasMatch())
                continue;
            const int byte = match.captured(1).toInt(nullptr, 16);
            ushort mark = ushort(match.captured(2).toInt(nullptr, 16));
            if (mark == 0x0332)
                mark = 0x0331; // ANSEL's low line under a letter is Unicode's macron below
            for (const QString &event : {GedTag::BIRT, GedTag::DEAT}) {
                const CGedNode *place = person->FindChild(event)->FindChild(GedTag::PLAC);
                const QString decoded = place->Value();
                const QChar first = event == GedTag::BIRT ? QLatin1Char('A') : QLatin1Char('a');
                // Position in the decoded text. It moves by one for a composed letter and by two
                // for a mark followed by its letter, so one wrong guess shifts every later
                // comparison.
                int at = 0;
                // Collects the characters found before uncomposed letters. There may be at most
                // one, because a mark must take the same form before each of them.
                QSet<QChar> leftOver;
                for (QChar letter = first; letter.unicode() < first.unicode() + 26; letter = QChar(letter.unicode() + 1)) {
                    // Yields one character if Unicode has the letter precomposed, otherwise two: A
                    // with an acute gives Á, while B with an acute stays a pair.
                    const QString composed = (QString(letter) + QChar(mark)).normalized(QString::NormalizationForm_C);
                    const bool expectComposed = byte < 0xFC && mark != 0x0326 && composed.size() == 1
                        && !leftUncomposed(composed.at(0).unicode());
                    if (expectComposed) {
                        QCOMPARE(decoded.mid(at, 1), composed);
                        at += 1;
                    } else {
                        // The mark (or its spacing form) stays in front of the letter.
                        leftOver.insert(decoded.at(at));
                        QCOMPARE(decoded.at(at + 1), letter);
                        at += 2;
                    }
                }
                // The whole text must be used up, so extra characters after the last letter fail
                // too.
                QCOMPARE(at, decoded.size());
                QVERIFY(leftOver.size() <= 1);
            }
            ++marksChecked;
        }
        // A fixed count, so the test cannot pass because the names stopped matching and every
        // person was skipped.
        QCOMPARE(marksChecked, 29);
    }

    void asciiIsLatin1_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<int>("invalid");
        QTest::newRow("empty") << QByteArray() << QString() << 0;
        QTest::newRow("letters") << bytes("41 e9 ff") << text("Aéÿ") << 0;
        // Characters above U+00FF become "?" and are counted, two in this row.
        QTest::newRow("beyond latin-1") << bytes("3f 61 3f") << text("€aŁ") << 2;
    }
    void asciiIsLatin1()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QString, decoded);
        QFETCH(int, invalid);
        QTextCodec *ascii = CmnAsciiCodec();
        int counted = -1;
        QCOMPARE(::encode(ascii, decoded, &counted), encoded);
        QCOMPARE(counted, invalid);
        // Text that lost characters cannot come back, so only rows without loss are decoded again.
        if (invalid == 0)
            QCOMPARE(ascii->toUnicode(encoded), decoded);
    }
};

RM_TEST(TestGedAnsel);
#include "tst_gedansel.moc"
