/*
 * Checks the text helpers of foundation/cmntext.h against fixed expected strings: number, size and
 * count texts, list labels, abbreviation, case and trimming, byte order marks, hex, line tidying,
 * joining and splitting. Most slots work in pairs: a function ending in _data fills a table, and
 * Qt Test then runs the slot of the same name once per row. Several tables carry the helper's own
 * result in an "actual" column, so there the call is made while the table is built and the slot
 * just compares. The slots share no fields, and the one that changes global state, the default
 * locale, restores it before comparing.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmntext.h"

#include <QLocale>

// Qt Test finds a _data function by the slot's name, and QFETCH finds a column by its name, both
// at run time. Renaming one side alone still compiles and then goes wrong in the run. The type in
// QFETCH must also match the one given to addColumn.
class TestCmnText : public QObject
{
    Q_OBJECT
private slots:
    void numberTexts_data()
    {
        // These results are computed before the first row runs, so a helper that crashes does so
        // while the table is built and no row name points to it.
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("int negative") << CmnIntToText(-42) << "-42";
        QTest::newRow("int64 beyond 32 bits") << CmnInt64ToText(Q_INT64_C(-9876543210)) << "-9876543210";
        // A decimal count of -1 asks for the helper's own default, which is three places here and
        // two for CmnPercentText below.
        QTest::newRow("double default decimals") << CmnDoubleToText(2.5, -1) << "2.500";
        QTest::newRow("double rounds") << CmnDoubleToText(1.005, 0) << "1";
        QTest::newRow("percent default decimals") << CmnPercentText(0.125, -1) << "12.50%";
        // The percent helper takes a fraction and multiplies by 100 itself: 1/3 becomes 33.333...,
        // shown as 33.3%.
        QTest::newRow("percent 1 decimal") << CmnPercentText(1.0 / 3.0, 1) << "33.3%";

        QTest::newRow("thousands 999") << CmnFormatThousands(999) << "999";
        QTest::newRow("thousands 1000") << CmnFormatThousands(1000) << "1,000";
        QTest::newRow("thousands inner zeros") << CmnFormatThousands(1000005) << "1,000,005";
        QTest::newRow("thousands 64-bit") << CmnFormatThousands(Q_INT64_C(12345678901)) << "12,345,678,901";
        QTest::newRow("thousands negative stays plain") << CmnFormatThousands(-5000) << "-5000";

        QTest::newRow("count one") << CmnCountText(1, "file", "files") << "1 file";
        QTest::newRow("count zero") << CmnCountText(0, "file", "files") << "0 files";
        // With no plural given the singular serves for every count, so 2 gives "2 file".
        QTest::newRow("count empty plural") << CmnCountText(2, "file", QString()) << "2 file";
        QTest::newRow("count grouped") << CmnCountText(1234, "person", "people") << "1,234 people";

        QTest::newRow("pad short") << CmnZeroPad(7, 3) << "007";
        QTest::newRow("pad longer than width") << CmnZeroPad(1234, 3) << "1234";
        // The sign counts towards the width: "-5" has two characters, so a single zero goes in
        // front to make three.
        QTest::newRow("pad negative") << CmnZeroPad(-5, 3) << "0-5";

        QTest::newRow("bytes 0") << CmnByteSizeText(0) << "0 bytes";
        QTest::newRow("bytes 1") << CmnByteSizeText(1) << "1 byte";
        QTest::newRow("bytes 1023") << CmnByteSizeText(1023) << "1023 bytes";
        QTest::newRow("bytes 1024") << CmnByteSizeText(1024) << "1Kb";
        // Kilobytes are cut, not rounded: 1048575 / 1024 is 1023.999, which gives 1023. Megabytes
        // start at exactly 1048576 bytes and show two decimals.
        QTest::newRow("bytes just below a megabyte") << CmnByteSizeText(1048575) << "1023Kb";
        QTest::newRow("bytes megabyte") << CmnByteSizeText(1048576) << "1.00Mb";
        QTest::newRow("bytes one and a half MB") << CmnByteSizeText(1572864) << "1.50Mb";
        // Megabytes are the largest unit, so 5 * 1024 of them stay as 5120.00Mb. The constant has
        // to be 64-bit, since 5 << 30 does not fit an int.
        QTest::newRow("bytes 5 GB") << CmnByteSizeText(Q_INT64_C(5) << 30) << "5120.00Mb";

        QTest::newRow("label single item") << CmnNumberedLabel("Note", 1, 0) << "Note";
        // The index counts from zero, so index 1 of 3 is "#2". A count of 1, as in the row above,
        // drops the number.
        QTest::newRow("label of several") << CmnNumberedLabel("Note", 3, 1) << "Note #2";
    }
    void numberTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void numbersIgnoreTheLocale()
    {
        // A German default locale would write "2,500" and "1.000" if the helpers
        // ever went through it.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The three results are taken while the German default is in force and compared after it
        // is restored. A failing QCOMPARE leaves the function at once, so comparing here could
        // leave the German default to the slots that follow.
        const QString fixed = CmnDoubleToText(2.5, 3);
        const QString grouped = CmnFormatThousands(1000);
        const QString size = CmnByteSizeText(1572864);
        QLocale::setDefault(saved);
        QCOMPARE(fixed, QStringLiteral("2.500"));
        QCOMPARE(grouped, QStringLiteral("1,000"));
        QCOMPARE(size, QStringLiteral("1.50Mb"));
    }

    void labels_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("roman");

        QTest::newRow("1") << 1 << "a" << "i";
        QTest::newRow("26") << 26 << "z" << "xxvi";
        // Past z, a letter is followed by a number, and the number runs through its whole range
        // before the letter moves on. With one digit each letter covers nine values: 27 to 35 are
        // a1 to a9, 36 is b1, and z9 falls on 26 + 26 * 9 = 260.
        QTest::newRow("27") << 27 << "a1" << "xxvii";
        QTest::newRow("35") << 35 << "a9" << "xxxv";
        QTest::newRow("36") << 36 << "b1" << "xxxvi";
        QTest::newRow("260") << 260 << "z9" << "cclx";
        // Two digits start here and give each letter 90 values, 10 to 99. So b10 is 261 + 90 =
        // 351, and z99 is 260 + 26 * 90 = 2600.
        QTest::newRow("261") << 261 << "a10" << "cclxi";
        QTest::newRow("351") << 351 << "b10" << "cccli";
        // 1999 - 261 = 1738, which is 19 blocks of 90 with 28 left: the twentieth letter, t, and
        // 10 + 28 = 38.
        QTest::newRow("1999") << 1999 << "t38" << "mcmxcix";
        QTest::newRow("2012") << 2012 << "t51" << "mmxii";
        QTest::newRow("2600") << 2600 << "z99" << "mmdc";
        QTest::newRow("2601") << 2601 << "a100" << "mmdci";
        // For three digits a block is 900 long: 4000 - 2601 = 1399 is one block and 499 more, so b
        // and 100 + 499 = 599. In the Roman text brackets multiply by a thousand, so m(v) is 5000
        // less 1000.
        QTest::newRow("4000") << 4000 << "b599" << "m(v)";
        QTest::newRow("9999") << 9999 << "i298" << "m(x)cmxcix";
        // The Roman text covers the part below ten thousand: 12345 gives the numeral of 2345, and
        // 26000 in the next row gives (v)m, which is 6000.
        QTest::newRow("12345") << 12345 << "k844" << "mmcccxlv";
        QTest::newRow("26000") << 26000 << "z999" << "(v)m";
    }
    void labels()
    {
        QFETCH(int, n);
        QFETCH(QString, letters);
        QFETCH(QString, roman);
        QCOMPARE(CmnNumberToLetters(n), letters);
        QCOMPARE(CmnRomanNumeral(n), roman);
    }

    void labelsAtTheEnds_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letters 26001") << CmnNumberToLetters(26001) << "a1000";
        // The last number that has a letter label: 26000 + 26 * 9000 = 260000. One more gives an
        // empty text, as zero does.
        QTest::newRow("letters 260000") << CmnNumberToLetters(260000) << "z9999";
        QTest::newRow("letters 0") << CmnNumberToLetters(0) << "";
        QTest::newRow("letters beyond z9999") << CmnNumberToLetters(260001) << "";
        QTest::newRow("roman 0") << CmnRomanNumeral(0) << "";
        QTest::newRow("roman negative") << CmnRomanNumeral(-4) << "";
        // Nothing remains below ten thousand here, so the text is empty, in line with 12345 giving
        // the numeral of 2345 in the table above.
        QTest::newRow("roman 10000") << CmnRomanNumeral(10000) << "";
    }
    void labelsAtTheEnds()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void abbreviate_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("expected");

        QTest::newRow("fits") << QStringList{"one two"} << 10 << 80 << "one two";
        QTest::newRow("word limit") << QStringList{"one two three four five"} << 3 << 100 << "one two three...";
        // The text is split at every space, so the one at the end leaves an empty third piece.
        // That exceeds the limit of two and brings the dots, unlike the same text without the
        // space two rows down.
        QTest::newRow("trailing space counts as a further word")
            << QStringList{"one two "} << 2 << 100 << "one two...";
        QTest::newRow("exactly the word limit at the end") << QStringList{"one two"} << 2 << 100 << "one two";
        QTest::newRow("long word cut") << QStringList{"abcdefghij"} << 10 << 4 << "abcd...";
        // The limit of 5 counts letters only: "abc" uses three, which leaves two for "de". The
        // joining space is free.
        QTest::newRow("second word cut, spaces not counted")
            << QStringList{"abc defgh"} << 10 << 5 << "abc de...";
        QTest::newRow("white space rejoined by single spaces")
            << QStringList{"a\tb\nc"} << 10 << 80 << "a b c";
        // Three spaces give the pieces "a", "", "" and "b". The limit of three is used up before
        // "b", and the empty pieces leave no spaces before the dots.
        QTest::newRow("white-space runs count as words") << QStringList{"a   b"} << 3 << 80 << "a...";
        // Only the first line is shown. The dots tell that more follows, even though "short" is
        // within both limits.
        QTest::newRow("more lines always marked") << QStringList{"short", "more"} << 10 << 80 << "short...";
        QTest::newRow("empty list") << QStringList{} << 10 << 80 << "";
    }
    void abbreviate()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, words);
        QFETCH(int, characters);
        QFETCH(QString, expected);
        QCOMPARE(CmnAbbreviateTextList(lines, words, characters), expected);
        // The single-text helper must agree with the list helper on one line. Longer lists are
        // left out because their expected text has dots for the further lines, and an empty list
        // has no first() to take.
        if (lines.size() == 1)
            QCOMPARE(CmnAbbreviateText(lines.first(), words, characters), expected);
    }

    void textHelpers_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("title case upper") << CmnTitleCase("MACDONALD") << "Macdonald";
        QTest::newRow("title case hyphen") << CmnTitleCase("anne-marie") << "Anne-Marie";
        // A hyphen or a space starts a new word but an apostrophe does not, so the b stays small
        // while the s is raised.
        QTest::newRow("title case apostrophe") << CmnTitleCase("o'brien-smith") << "O'brien-Smith";
        // A digit counts as the start of its word, so the letters after it are lowered: "2ND"
        // becomes "2nd". The grave accent behaves like the apostrophe.
        QTest::newRow("title case grave and digits") << CmnTitleCase("x`Y 2ND st") << "X`y 2nd St";
        QTest::newRow("title case accented") << CmnTitleCase(QStringLiteral("ÉMILE ça")) << QStringLiteral("Émile Ça");
        QTest::newRow("capitalize lower") << CmnCapitalizeFirst("john smith") << "John smith";
        QTest::newRow("capitalize non-letter first") << CmnCapitalizeFirst("1st") << "1st";
        QTest::newRow("capitalize empty") << CmnCapitalizeFirst(QString()) << "";
        QTest::newRow("strip ellipsis") << CmnStripEllipsis("more...") << "more";
        QTest::newRow("strip ellipsis only dots at end") << CmnStripEllipsis("a..b") << "a..b";
        // White space at the end goes first, which brings the period to the end where it can be
        // removed. At most one period is taken, as the next row shows.
        QTest::newRow("strip period and spaces") << CmnStripFinalPeriod("Done.  ") << "Done";
        QTest::newRow("strip one of two periods") << CmnStripFinalPeriod("etc..") << "etc.";
        QTest::newRow("strip no period, trailing space") << CmnStripFinalPeriod("x \t") << "x";
        QTest::newRow("first letter") << QString(CmnFirstLetter("12 (b)")) << "b";
        // A QString made from a null QChar has length one, so it is not equal to "". The expected
        // side is built the same way for that reason.
        QTest::newRow("first letter none") << QString(CmnFirstLetter("12 ()")) << QString(QChar());
        QTest::newRow("codec UNICODE") << CmnNormaliseCodecName("UNICODE") << "UTF-16LE";
        QTest::newRow("codec UTF-16") << CmnNormaliseCodecName("UTF-16") << "UTF-16LE";
        // Codec names are matched with their exact case, so a small-letter name passes through
        // unchanged.
        QTest::newRow("codec lower case kept") << CmnNormaliseCodecName("unicode") << "unicode";
        QTest::newRow("line end CR") << CmnLineEndText(CmnLineEnd::CR) << "\r";
        QTest::newRow("line end LF") << CmnLineEndText(CmnLineEnd::LF) << "\n";
        QTest::newRow("line end CRLF") << CmnLineEndText(CmnLineEnd::CRLF) << "\r\n";
    }
    void textHelpers()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void predicates()
    {
        QVERIFY(CmnEqualsIgnoreCase(QStringLiteral("Émile"), QStringLiteral("éMILE")));
        QVERIFY(!CmnEqualsIgnoreCase(QStringLiteral("Emile"), QStringLiteral("Émile")));
        QVERIFY(CmnIsVowel(QLatin1Char('e')) && CmnIsVowel(QLatin1Char('U')));
        QVERIFY(!CmnIsVowel(QLatin1Char('y')) && !CmnIsVowel(QChar(0xE9)));
        // The first character sits at the very end here, so the search must stop without reading a
        // partner past the text.
        QCOMPARE(CmnFindCharPair(QStringLiteral("&"), QLatin1Char('&'), QLatin1Char('F')), -1);
        // The & at index 1 is followed by another &, not by F. The search must go on by one place,
        // not two, to find the pair at index 2.
        QCOMPARE(CmnFindCharPair(QStringLiteral("a&&F"), QLatin1Char('&'), QLatin1Char('F')), 2);
        QCOMPARE(CmnFindCharPair(QStringLiteral("F&"), QLatin1Char('&'), QLatin1Char('F')), -1);
    }

    void byteOrderMarks_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("UTF-8") << "UTF-8" << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("UTF-16BE") << "UTF-16BE" << QByteArray("\xFE\xFF");
        QTest::newRow("UTF-16LE") << "UTF-16LE" << QByteArray("\xFF\xFE");
        // Plain UTF-16 is taken as little-endian, in step with CmnNormaliseCodecName, which turns
        // it into UTF-16LE.
        QTest::newRow("UTF-16") << "UTF-16" << QByteArray("\xFF\xFE");
        QTest::newRow("lower case has none") << "utf-8" << QByteArray();
        QTest::newRow("LOCALE has none") << "LOCALE" << QByteArray();
    }
    void byteOrderMarks()
    {
        QFETCH(QString, codec);
        QFETCH(QByteArray, mark);
        QCOMPARE(CmnByteOrderMark(codec), mark);
    }

    void hexRoundTrip()
    {
        // Every byte value is covered, zero and those above 127 included. The bytes are appended
        // one by one because a QByteArray built from a C string would end at the zero.
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        const QString hex = CmnBytesToHex(all);
        QCOMPARE(hex.size(), 512);
        QVERIFY(hex.startsWith(QLatin1String("000102")));
        QVERIFY(hex.endsWith(QLatin1String("feff")));
        QCOMPARE(CmnHexToBytes(hex), all);
        // Capital and small digits are both read, and the odd digit at the end, B, is dropped
        // because it makes no whole byte.
        QCOMPARE(CmnHexToBytes(QStringLiteral("FF0aB")), QByteArray("\xFF\x0A"));
        QCOMPARE(CmnHexToBytes(QString()), QByteArray());
    }

    void tidyLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("lineMode");
        QTest::addColumn<int>("emptyMode");
        QTest::addColumn<QStringList>("expected");

        // One input serves most rows: empty lines at both ends and inside, a line of just a space,
        // one with spaces on both sides and one that already ends in a period.
        const QStringList mixed{"", "  a  ", "", " ", "b.", ""};
        QTest::newRow("untouched") << mixed << 0 << 0 << mixed;
        QTest::newRow("trim start") << mixed << 1 << 0 << QStringList{"", "a  ", "", "", "b.", ""};
        QTest::newRow("trim end") << mixed << 2 << 0 << QStringList{"", "  a", "", "", "b.", ""};
        // Mode 3 also adds a period to a line that has text and lacks one: "  a" gains it, "b."
        // stays, and empty lines stay empty.
        QTest::newRow("trim end, period") << mixed << 3 << 0 << QStringList{"", "  a.", "", "", "b.", ""};
        // Lines are trimmed before empties are dropped. The " " line has become empty but lies
        // between "a" and "b.", so empty mode 1 keeps it, while mode 2 in the next row removes it.
        QTest::newRow("trim both, outer empties dropped") << mixed << 4 << 1 << QStringList{"a", "", "", "b."};
        QTest::newRow("trim both, period, all empties dropped") << mixed << 5 << 2 << QStringList{"a.", "b."};
        QTest::newRow("white-space line is not empty without trimming")
            << QStringList{" ", "x", ""} << 0 << 1 << QStringList{" ", "x"};
        QTest::newRow("only empties") << QStringList{"", ""} << 4 << 1 << QStringList{};
    }
    void tidyLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, lineMode);
        QFETCH(int, emptyMode);
        QFETCH(QStringList, expected);
        QCOMPARE(CmnTidyLines(lines, lineMode, emptyMode), expected);
    }

    void joins_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        // An empty first entry still gets its separator, while a later empty entry is skipped, as
        // the next row shows.
        QTest::newRow("join leading empty keeps separator") << CmnJoinList({"", "a", "b"}, ", ") << ", a, b";
        QTest::newRow("join space flag") << CmnJoinList({"a", "", "b"}, ",", true) << "a, b";
        QTest::newRow("join strips one-char separator") << CmnJoinList({"a,,", "b"}, ",") << "a,b";
        // The second entry is stripped down to nothing, but it was not empty to begin with, so its
        // separator is still written.
        QTest::newRow("join entry only separator") << CmnJoinList({"a", ","}, ",") << "a,";
        QTest::newRow("join longer separator kept") << CmnJoinList({"a, ", "b"}, ", ") << "a, , b";
        QTest::newRow("non-empty keeps empty first") << CmnJoinNonEmpty({"", "a", "", "b"}, ";") << ";a;b";
        QTest::newRow("non-empty of none") << CmnJoinNonEmpty({}, ";") << "";
        QTest::newRow("groups") << CmnJoinGroups({"a", "b", "", "c"}, ", ", "; ") << "a, b; c";
        // The first empty entry ends the group, so "; " comes before the next entry. That entry is
        // empty too but is taken as a member of the new group, and "b" then follows after ", ".
        QTest::newRow("groups double empty") << CmnJoinGroups({"a", "", "", "b"}, ", ", "; ") << "a; , b";
        QTest::newRow("groups trailing empty") << CmnJoinGroups({"a", ""}, ", ", "; ") << "a";
        QTest::newRow("name parts all") << CmnJoinNameParts("Smith", "John", "Jr") << "Smith, John Jr";
        QTest::newRow("name parts no first") << CmnJoinNameParts("", "John", "Jr") << "John Jr";
        QTest::newRow("name parts middle only") << CmnJoinNameParts("", "John", "") << "John";
        // The comma belongs between the first and second part, so without the second a plain space
        // joins the rest.
        QTest::newRow("name parts no middle") << CmnJoinNameParts("Smith", "", "Jr") << "Smith Jr";
        QTest::newRow("name parts last only") << CmnJoinNameParts("", "", "Jr") << "Jr";
    }
    void joins()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void splits_data()
    {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty piece kept, final dropped") << CmnSplitAtCommas("a,,b,") << QStringList{"a", "", "b"};
        QTest::newRow("no trimming") << CmnSplitAtCommas(" a , b") << QStringList{" a ", " b"};
        QTest::newRow("empty text") << CmnSplitAtCommas("") << QStringList{};
        // The final empty piece is dropped but the one before the comma stays, so the result has
        // one empty entry. Empty text gives no entries at all.
        QTest::newRow("comma only") << CmnSplitAtCommas(",") << QStringList{""};
        QTest::newRow("ascii cut to nine") << CmnSplitAsciiAtCommas("ABCDEFGHIJKL,BIRT,")
                                           << QStringList{"ABCDEFGHI", "BIRT"};
        // Bytes are read as Latin-1, where E9 is é. The t ends the hex escape because it is no hex
        // digit.
        QTest::newRow("ascii latin-1") << CmnSplitAsciiAtCommas("\xE9t\xE9") << QStringList{QStringLiteral("été")};
        QTest::newRow("ascii null") << CmnSplitAsciiAtCommas(nullptr) << QStringList{};
    }
    void splits()
    {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        QCOMPARE(actual, expected);
    }
};

// The .moc include below must stay: the class has Q_OBJECT inside a .cpp file, so its meta-object
// code is compiled as part of this file.
RM_TEST(TestCmnText);
#include "tst_cmntext.moc"
