/*
 * Checks how written dates, ages and times are read into values and turned back into text, and how
 * date values sort. Most checks come in pairs: the slot ending in _data fills a table, and Qt Test
 * then runs the slot of the same name once per row. Rows are compared both by the kind that was
 * recognised and by the text the value gives back, so a date read with the wrong precision fails
 * even if its year is right. The parse, age and time checks call Parse on an object that already
 * holds something, which shows up anything left over from the earlier value.
 */
#include "tests/support/testsupport.h"

#include "gedcom/geddatevalue.h"

#include <algorithm>

// Dates are checked through their default Gregorian text, which shows the
// precision (day, month or year) as well as the day itself.
static QString Gregorian(const CCmnDate &date)
{
    // The argument 1 selects the Gregorian calendar, so a Julian date comes out converted. An
    // empty date gives an empty string, which is what the rows below expect for a missing first or
    // second date.
    return date.ToText(1);
}

class TestGedDateValue : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("phrase");

        // Qt Test checks the type of every cell against its column, so the enumerators are turned
        // into int before they go into the int column.
        const int E = CGedDateValue::Empty;
        QTest::newRow("empty") << "" << E << "" << "" << "";
        QTest::newRow("blanks") << "   " << E << "" << "" << "";
        // Text not read whole as a date is kept as written, a phrase alone:
        // no date of some other year, nothing lost.
        const int P = CGedDateValue::PhraseOnly;
        // The expected phrase is the whole input without its outer blanks: " 434 or 6 " must come
        // back as "434 or 6", with both dates empty.
        const auto notRead = [P](const char *name, const char *text) {
            QTest::newRow(name) << text << P << "" << "" << QString::fromUtf8(text).trimmed();
        };
        notRead("keyword alone", "ABT");
        notRead("from without date", "FROM XYZ");
        notRead("to without date", "FROM 1900 TO XYZ");
        notRead("between without and", "BET 1900");
        notRead("between with or", "BET 1900 OR 1910");
        notRead("between without second", "BET 1900 AND");
        notRead("free text", "sometime in 1900");
        // Here the parentheses stay in the phrase, because the text as a whole was not read. In
        // "(Family Bible)" below, which is understood as a phrase, they are taken off.
        notRead("int without date", "INT (about then)");
        notRead("words after a range", "FROM 1900 XYZ");
        notRead("two years", " 434 or 6 ");
        notRead("no year", "10 JAN");
        notRead("no year, month first", "JAN 10");
        notRead("a day February has not", "31 FEB 2001");
        notRead("a day February has not, month first", "FEB 31 2001");
        // 1900 is divisible by 100 but not by 400, so it has no 29 February in the Gregorian
        // calendar. The year 2000 has one, and so has 1700 in the Julian calendar; both are
        // accepted further down.
        notRead("29 February of a common year", "29 FEB 1900");
        notRead("a day April has not", "ABT 31 APR 1850");
        notRead("a day after a range", "BET 1900 AND 31 JUN 1910");
        notRead("Hebrew day Cheshvan has not in a short year", "@#DHEBREW@ 30 CSH 5761");
        // The check needs the year as well as the month: in the French Republican calendar years
        // 3, 7 and 11 had a sixth complementary day, year 2 had five.
        notRead("sixth complementary day of a common year", "@#DFRENCH R@ 6 COMP 2");

        QTest::newRow("exact day") << "1 JAN 1900" << int(CGedDateValue::Single) << "1 Jan 1900" << "" << "";
        // Keywords are read in upper, lower or mixed case, short or in full, and with or without a
        // full stop.
        QTest::newRow("abt month lower") << "abt. jan 1900" << int(CGedDateValue::About) << "Jan 1900" << "" << "";
        QTest::newRow("abt year") << "Abt 1900" << int(CGedDateValue::About) << "1900" << "" << "";
        QTest::newRow("runs of spaces") << "  BEF   1900 " << int(CGedDateValue::Before) << "1900" << "" << "";
        QTest::newRow("after long") << "AFTER MAR 1850" << int(CGedDateValue::After) << "Mar 1850" << "" << "";
        QTest::newRow("cal") << "CALCULATED 1850" << int(CGedDateValue::Calculated) << "1850" << "" << "";
        QTest::newRow("est") << "EST. 1850" << int(CGedDateValue::Estimated) << "1850" << "" << "";
        // The earlier date goes into first whatever the written order, so 1910 AND 1900 gives 1900
        // and 1910. AND, a dash and an ampersand all separate the two dates, while OR makes the
        // text a phrase, as tested above.
        QTest::newRow("between swapped") << "BET 1910 AND 1900" << int(CGedDateValue::Between) << "1900" << "1910"
                                         << "";
        QTest::newRow("between dash") << "BET 1910 - 1900" << int(CGedDateValue::Between) << "1900" << "1910"
                                      << "";
        QTest::newRow("between ampersand") << "BETWEEN 1900 & 1910" << int(CGedDateValue::Between) << "1900"
                                           << "1910" << "";
        QTest::newRow("from to") << "FROM 1900 TO 1910" << int(CGedDateValue::FromTo) << "1900" << "1910" << "";
        QTest::newRow("from to swapped") << "FROM 1910 TO 1900" << int(CGedDateValue::FromTo) << "1900" << "1910"
                                         << "";
        // A lone TO keeps its date in first and leaves second empty, so code that wants the end of
        // a period has to look at the kind too.
        QTest::newRow("to alone") << "TO 1910" << int(CGedDateValue::To) << "1910" << "" << "";
        // The era written apart from its year, as GEDCOM writes it.
        QTest::newRow("B.C. year apart") << "1091 B.C." << int(CGedDateValue::Single) << "1091B.C." << "" << "";
        QTest::newRow("BC apart, about") << "ABT 1091 BC" << int(CGedDateValue::About) << "1091B.C." << "" << "";
        // The default text pads the year to four digits and joins the era to it without a blank,
        // so 5 B.C. becomes 0005B.C.
        QTest::newRow("B.C. small year") << "5 B.C." << int(CGedDateValue::Single) << "0005B.C." << "" << "";
        QTest::newRow("B.C. day apart") << "15 MAR 44 B.C" << int(CGedDateValue::Single) << "15 Mar 0044B.C." << ""
                                        << "";
        QTest::newRow("B.C. month apart") << "MAR 44 BC" << int(CGedDateValue::Single) << "Mar 0044B.C." << ""
                                          << "";
        // The Julian calendar has a leap day in 1700 and the Gregorian has not. The calendars are
        // ten days apart at this point, so 29 February Julian is 11 March Gregorian.
        QTest::newRow("julian leap day") << "@#DJULIAN@ 29 FEB 1700" << int(CGedDateValue::Single)
                                         << "11 Mar 1700" << "" << "";
        QTest::newRow("leap day") << "29 FEB 2000" << int(CGedDateValue::Single) << "29 Feb 2000" << "" << "";

        // The text in parentheses is split from the date and stored without them. INT needs a date
        // in front of it: with the phrase alone the text is not read, as the row "int without
        // date" shows.
        QTest::newRow("interpreted") << "INT 1900 (about then)" << int(CGedDateValue::Interpreted) << "1900" << ""
                                     << "about then";
        QTest::newRow("phrase only") << "(Family Bible)" << int(CGedDateValue::PhraseOnly) << "" << ""
                                     << "Family Bible";
        // A phrase may stand on either side of the date. Both this row and the next must give a
        // Single date with the same phrase.
        QTest::newRow("phrase before date") << "(circa) 1900" << int(CGedDateValue::Single) << "1900" << ""
                                            << "circa";
        QTest::newRow("phrase after date") << "1900 (circa)" << int(CGedDateValue::Single) << "1900" << ""
                                           << "circa";
        QTest::newRow("range with phrase") << "FROM 1900 TO 1910 (approx)" << int(CGedDateValue::FromTo) << "1900"
                                           << "1910" << "approx";
        // Blanks after the opening parenthesis are cut, but the one before the closing parenthesis
        // stays, so the expected phrase ends in a blank.
        QTest::newRow("phrase parentheses apart") << "( a b )" << int(CGedDateValue::PhraseOnly) << "" << ""
                                                  << "a b ";
        // Without a closing parenthesis the phrase runs to the end of the text, and the opening
        // one is still removed.
        QTest::newRow("phrase unclosed") << "(never closed" << int(CGedDateValue::PhraseOnly) << "" << ""
                                         << "never closed";
        QTest::newRow("julian shown gregorian") << "@#DJULIAN@ 1 JAN 1700" << int(CGedDateValue::Single)
                                                << "11 Jan 1700" << "" << "";
        // A month of another calendar is shown by its first day: Julian May
        // 1692 runs from 11 May to 10 June in the Gregorian calendar.
        QTest::newRow("julian month") << "@#DJULIAN@ MAY 1692" << int(CGedDateValue::Single) << "May 1692" << ""
                                      << "";
        // The same holds for a whole year: Julian 1692 runs from 11 January 1692 to 10 January
        // 1693 in the Gregorian calendar and is shown as 1692.
        QTest::newRow("julian year") << "@#DJULIAN@ 1692" << int(CGedDateValue::Single) << "1692" << "" << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, phrase);

        // Start from a value holding something, so Parse must replace it all.
        CGedDateValue value(QStringLiteral("BET 1800 AND 1810 (old)"));
        value.Parse(text);
        QCOMPARE(value.kind, kind);
        QCOMPARE(Gregorian(value.first), first);
        QCOMPARE(Gregorian(value.second), second);
        QCOMPARE(value.phrase, phrase);
    }

    // Calendar 5 is the Julian one. The same text gives 11 Jan 1700 in calendar 1, so reading must
    // keep the date in such a way that its own calendar still shows the day as written.
    void julianCalendarIsKept()
    {
        const CGedDateValue value(QStringLiteral("@#DJULIAN@ 1 JAN 1700"));
        QCOMPARE(value.first.ToText(5), QStringLiteral("1 Jan 1700"));
    }

    // Compares three renderings of one value: the default text, the text made with a pattern, and
    // the wording for use inside a sentence. The first two agree in these rows because the pattern
    // asks for the default layout. An empty value gives a question mark in all three, not an empty
    // string.
    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toText");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("inlineText");

        // Pattern used below: "[[d ]mmm ]yyyy".
        QTest::newRow("empty") << "" << "?" << "?" << "?";
        // The inline wording picks its preposition by precision: "on" for a full day, "in" for a
        // month or a year.
        QTest::newRow("single day") << "5 MAR 1900" << "5 Mar 1900" << "5 Mar 1900" << "on 5 Mar 1900";
        QTest::newRow("single year") << "1900" << "1900" << "1900" << "in 1900";
        QTest::newRow("from") << "FROM 1900" << "From 1900" << "From 1900" << "from 1900";
        QTest::newRow("to") << "TO 1900" << "To 1900" << "To 1900" << "until 1900";
        QTest::newRow("from to") << "FROM 1900 TO 1910" << "From 1900 To 1910" << "From 1900 To 1910"
                                 << "from 1900 to 1910";
        QTest::newRow("before") << "BEF 1900" << "Before 1900" << "Before 1900" << "before 1900";
        QTest::newRow("after") << "AFT 1900" << "After 1900" << "After 1900" << "after 1900";
        QTest::newRow("between") << "BET JAN 1900 AND 15 FEB 1900" << "Between Jan 1900 and 15 Feb 1900"
                                 << "Between Jan 1900 and 15 Feb 1900" << "between Jan 1900 and 15 Feb 1900";
        QTest::newRow("about") << "ABT 1900" << "About 1900" << "About 1900" << "about 1900";
        // Inline text puts the qualifier after the date instead of before it, so "Calculated as
        // 1850" turns into "in 1850 (appx)". A phrase follows the qualifier in parentheses of its
        // own, as in the next row.
        QTest::newRow("calculated") << "CAL 1850" << "Calculated as 1850" << "Calculated as 1850"
                                    << "in 1850 (appx)";
        QTest::newRow("estimated phrase") << "EST 1850 (census)" << "Estimated as 1850 (census)"
                                          << "Estimated as 1850 (census)" << "in 1850 (est) (census)";
        QTest::newRow("interpreted") << "INT 2 JAN 1850 (New Year)" << "Interpreted as 2 Jan 1850 (New Year)"
                                     << "Interpreted as 2 Jan 1850 (New Year)"
                                     << "on 2 Jan 1850 (interpreted) (New Year)";
        // A phrase that stands alone is shown bare. It gets parentheses when it follows a date.
        QTest::newRow("phrase only") << "(Family Bible)" << "Family Bible" << "Family Bible" << "Family Bible";
        QTest::newRow("not read") << "434 or 6" << "434 or 6" << "434 or 6" << "434 or 6";
        QTest::newRow("phrase after date") << "1900 (circa)" << "1900 (circa)" << "1900 (circa)"
                                           << "in 1900 (circa)";
        // A year below 1000 is a year in running text, whatever a table pads.
        QTest::newRow("year below 1000") << "952" << "0952" << "0952" << "in 952";
        QTest::newRow("day below 1000") << "3 MAR 952" << "3 Mar 0952" << "3 Mar 0952" << "on 3 Mar 952";
        // Inline text also writes the era differently, as "1091 BC" with a blank and no full
        // stops.
        QTest::newRow("B.C. year") << "ABT 1091 BC" << "About 1091B.C." << "About 1091B.C." << "about 1091 BC";
        QTest::newRow("B.C. small year") << "BEF 5 B.C." << "Before 0005B.C." << "Before 0005B.C."
                                         << "before 5 BC";
        QTest::newRow("julian month") << "@#DJULIAN@ MAY 1692" << "May 1692" << "May 1692" << "in May 1692";
    }

    void text()
    {
        QFETCH(QString, text);
        QFETCH(QString, toText);
        QFETCH(QString, formatted);
        QFETCH(QString, inlineText);

        // A part in square brackets drops out when the date lacks it. JAN 1900 has no day, so the
        // inner brackets vanish and "Jan 1900" is left; 1900 loses the outer brackets too.
        const QString pattern = QStringLiteral("[[d ]mmm ]yyyy");
        const CGedDateValue value(text);
        QCOMPARE(value.ToText(1), toText);
        QCOMPARE(value.Format(pattern, 1), formatted);
        QCOMPARE(value.FormatInline(pattern, 1), inlineText);
    }

    void formatUsesThePattern()
    {
        // The slashes stand inside the brackets, so they go with the missing parts: the second
        // date must read 1910 and not //1910. The pattern is applied to each end of the range by
        // itself.
        const CGedDateValue value(QStringLiteral("BET 5 MAR 1900 AND 1910"));
        QCOMPARE(value.Format(QStringLiteral("[[dd/]mm/]yyyy"), 1), QStringLiteral("Between 05/03/1900 and 1910"));
    }

    void order()
    {
        // Written in the order they must sort to; the undated ones last.
        const QStringList sorted = {QStringLiteral("ABT 1091 BC"), QStringLiteral("5 B.C."),
                                    QStringLiteral("952"),         QStringLiteral("1 JAN 1899"),
                                    QStringLiteral("1 JAN 1900"),  QStringLiteral("ABT 1900"),
                                    QStringLiteral("AFT 1901")};
        // Every pair is compared in both directions and each value with itself, where the result
        // must be false. The list has 1091 BC ahead of 5 B.C., since years before Christ count
        // downwards, and a day in 1900 ahead of the whole year.
        for (int i = 0; i < sorted.size(); ++i) {
            for (int j = 0; j < sorted.size(); ++j) {
                const CGedDateValue a(sorted.at(i)), b(sorted.at(j));
                QCOMPARE(a < b, i < j);
            }
        }
        // Same whole year: neither sorts before the other.
        const CGedDateValue about(QStringLiteral("ABT 1900")), before(QStringLiteral("BEF 1900"));
        QVERIFY(!(about < before) && !(before < about));

        // The year 3000 shows that undated values sort last because they have no date, not because
        // some late date stands in for it. An empty value and a phrase tie in both directions,
        // which std::sort needs for a consistent order.
        const CGedDateValue dated(QStringLiteral("3000")), empty, phrase(QStringLiteral("(unknown)"));
        QVERIFY(dated < empty);
        QVERIFY(dated < phrase);
        QVERIFY(!(empty < dated) && !(phrase < dated));
        QVERIFY(!(empty < phrase) && !(phrase < empty));

        QList<CGedDateValue> values = {phrase, CGedDateValue(QStringLiteral("1900")), empty,
                                       CGedDateValue(QStringLiteral("1800"))};
        std::sort(values.begin(), values.end());
        QCOMPARE(values.at(0).Year(1), 1800);
        QCOMPARE(values.at(1).Year(1), 1900);
        // The two undated values tie and std::sort does not keep the order of equal elements, so
        // either may come first. The check therefore does not ask which is which.
        QVERIFY(!values.at(2).IsComparable() && !values.at(3).IsComparable());
    }

    void year_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<int>("year");
        // A range answers with the year of its second date, here 1910. A value with a single date
        // uses that one, a value without a date gives 0, and years B.C. are negative.
        QTest::newRow("between") << "BET 1900 AND 1910" << 1 << 1910;
        QTest::newRow("from to") << "FROM 1900 TO 1910" << 1 << 1910;
        QTest::newRow("to") << "TO 1910" << 1 << 1910;
        QTest::newRow("about") << "ABT 1900" << 1 << 1900;
        QTest::newRow("empty") << "" << 1 << 0;
        QTest::newRow("phrase") << "(lost)" << 1 << 0;
        // The year a date is shown with: a Julian year is not filed under
        // the next, into which its last days run.
        QTest::newRow("julian year in gregorian") << "@#DJULIAN@ 1700" << 1 << 1700;
        QTest::newRow("julian range in gregorian") << "BET 1690 AND @#DJULIAN@ 1692" << 1 << 1692;
        QTest::newRow("B.C.") << "ABT 1091 BC" << 1 << -1091;
        QTest::newRow("not read") << "10 JAN" << 1 << 0;
        QTest::newRow("julian year in julian") << "@#DJULIAN@ 1700" << 5 << 1700;
    }

    void year()
    {
        QFETCH(QString, text);
        QFETCH(int, calendar);
        QFETCH(int, year);
        QCOMPARE(CGedDateValue(text).Year(calendar), year);
    }

    // An exact date accepts a single full day. A month, a year, a range or unreadable text leaves
    // the date empty, and the formatted text is then empty too, with no question mark and no
    // phrase.
    void exactDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("day") << "5 MAR 1900" << "05/03/1900";
        QTest::newRow("month") << "MAR 1900" << "";
        QTest::newRow("year") << "1900" << "";
        QTest::newRow("range") << "BET 1900 AND 1910" << "";
        QTest::newRow("garbage") << "yesterday" << "";
    }

    void exactDate()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const CGedExactDate date(text);
        QCOMPARE(date.Format(QStringLiteral("[[dd/]mm/]yyyy"), 1), shown);
        // The rows that show a text are the ones with a full day, so a filled column also tells
        // when IsExact must be true.
        QCOMPARE(date.date.IsExact(), !shown.isEmpty());
    }

    // The age is packed into one number as years * 100000 + months * 1000 + days. For 3Y 2M 10D
    // that is 300000 + 2000 + 10 = 302010. The kind records which units were given, so 11M stays
    // eleven months and is shown that way.
    void age_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");

        QTest::newRow("years") << "45Y" << int(CGedAge::Years) << 4500000 << "45y";
        QTest::newRow("bare number") << "45" << int(CGedAge::Years) << 4500000 << "45y";
        QTest::newRow("all three") << "3Y 2M 10D" << int(CGedAge::YearsMonthsDays) << 302010 << "3y 2m 10d";
        QTest::newRow("months") << "11M" << int(CGedAge::Months) << 11000 << "11m";
        QTest::newRow("days") << "999D" << int(CGedAge::Days) << 999 << "999d";
        QTest::newRow("years months lower") << "3y 2m" << int(CGedAge::YearsMonths) << 302000 << "3y 2m";
        QTest::newRow("years days") << "3Y 12D" << int(CGedAge::YearsDays) << 300012 << "3y 12d";
        QTest::newRow("months days") << "2M 10D" << int(CGedAge::MonthsDays) << 2010 << "2m 10d";
        // Units have to come in the order years, months, days; otherwise the whole age is refused.
        QTest::newRow("wrong order") << "10D 2M" << int(CGedAge::NoAge) << 0 << "??";
        // Months have two digits in the packed number and days three. 120 months would add 120000
        // and so run into the years, and 1000 days would look like one month.
        QTest::newRow("months too many") << "5Y 120M" << int(CGedAge::NoAge) << 0 << "??";
        QTest::newRow("days too many") << "1000D" << int(CGedAge::NoAge) << 0 << "??";
        QTest::newRow("fourth token ignored") << "1Y 2M 3D 4X" << int(CGedAge::YearsMonthsDays) << 102003
                                              << "1y 2m 3d";
        // The keywords get a packed value as well: CHILD equals that of 8 years and INFANT that of
        // 1 year. STILLBORN has 0 just like an age that was not read, so the two can be told apart
        // by kind alone.
        QTest::newRow("child") << "CHILD" << int(CGedAge::Child) << 800000 << "CHILD";
        QTest::newRow("infant lower") << "infant" << int(CGedAge::Infant) << 100000 << "INFANT";
        QTest::newRow("stillborn") << "STILLBORN" << int(CGedAge::Stillborn) << 0 << "STILLBORN";
        QTest::newRow("keyword with more") << "STILLBORN BABY" << int(CGedAge::NoAge) << 0 << "??";
        QTest::newRow("relation apart") << "< 5Y" << int(CGedAge::NoAge) << 0 << "??";
        QTest::newRow("relation together") << "<5Y" << int(CGedAge::Years) << 0 << "0y";
        QTest::newRow("empty") << "" << int(CGedAge::NoAge) << 0 << "??";
        // Out-of-range years are rejected rather than wrapping the packed value.
        QTest::newRow("largest years") << "21473Y" << int(CGedAge::Years) << 2147300000 << "21473y";
        // 21475 years would pack to 2147500000, above the largest 32-bit int, 2147483647. With
        // 21473 years there is still room for 99 months and 999 days: 2147300000 + 99999 =
        // 2147399999.
        QTest::newRow("years overflow") << "21475Y" << int(CGedAge::NoAge) << 0 << "??";
        QTest::newRow("bare number overflow") << "99999999999999999999" << int(CGedAge::NoAge) << 0 << "??";
        QTest::newRow("negative years") << "-5Y" << int(CGedAge::NoAge) << 0 << "??";
    }

    void age()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(QString, shown);

        // CHILD carries a kind and a packed value of 800000, so a row that expects NoAge and 0
        // fails if Parse leaves either of them behind.
        CGedAge age(QStringLiteral("CHILD"));
        age.Parse(text);
        QCOMPARE(age.kind, kind);
        QCOMPARE(age.value, value);
        QCOMPARE(age.Format(), shown);
    }

    void time_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hours minutes") << "14:30" << "14:30";
        QTest::newRow("seconds") << "14:30:05" << "14:30:05";
        QTest::newRow("hundredths") << "14:30:05.25" << "14:30:05.25";
        // The digits after the point are a decimal fraction: .5 is fifty hundredths, not five.
        // Digits past the second are cut, so .125 gives .12.
        QTest::newRow("half a second") << "14:30:00.5" << "14:30:00.50";
        QTest::newRow("thousandths cut") << "14:30:00.125" << "14:30:00.12";
        QTest::newRow("single digits") << "9:5" << "09:05";
        QTest::newRow("blanks inside") << " 9 : 05 " << "09:05";
        // Seconds of zero are left out when there are no hundredths either. In "14:30:00.5" above
        // they must be shown, since the fraction needs them.
        QTest::newRow("zero seconds hidden") << "12:30:00" << "12:30";
        // One part out of range voids the whole time: given becomes false and the text is empty,
        // instead of 24:00 being carried over to the next day.
        QTest::newRow("hour 24") << "24:00" << "";
        QTest::newRow("minute 60") << "12:60" << "";
        QTest::newRow("second 75") << "12:30:75" << "";
        QTest::newRow("huge hours") << "99999999999:00" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank") << "   " << "";
    }

    void time()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // Every part of the starting time is set, so seconds or hundredths that Parse failed to
        // clear would show up in a row such as 14:30.
        CGedTime time(QStringLiteral("11:11:11.11"));
        time.Parse(text);
        QCOMPARE(time.Format(), shown);
        QCOMPARE(time.given, !shown.isEmpty());
    }
};

RM_TEST(TestGedDateValue);
#include "tst_geddatevalue.moc"
