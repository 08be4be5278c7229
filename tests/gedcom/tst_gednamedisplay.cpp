// Name texts of a NAME structure.
#include "gedcom/gedname.h"
#include "gedcom/gednamedisplay.h"
#include "tests/gedcom/structuretree.h"
#include "tests/support/testsupport.h"

namespace {

// "0 NAME value" followed by the piece lines given as "TAG value|TAG value".
std::unique_ptr<CGedNode> NameTree(const QString &value, const QString &pieces)
{
    // Skipping empty parts makes an empty piece list give a lone NAME line instead of a child
    // without a tag. The caller owns the tree and must keep it alive as long as a name built from
    // it.
    QString text = QStringLiteral("0 NAME ") + value + QLatin1Char('\n');
    for (const QString &piece : pieces.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        text += QStringLiteral("1 ") + piece + QLatin1Char('\n');
    return RmTest::StructureTree(text);
}

} // namespace

class TestGedNameDisplay : public QObject
{
    Q_OBJECT

private slots:
    void splitNameValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("parts");

        // Each part is trimmed on its own, while spaces inside a part, as in "John Henry", are
        // kept.
        QTest::newRow("all three") << " John Henry / Smith /  Jr. " << "John Henry|Smith|Jr.";
        QTest::newRow("no slash") << "John" << "John||";
        // Without a closing slash the rest of the value is the surname and the suffix is empty.
        QTest::newRow("one slash") << "John /Smith" << "John|Smith|";
        // Only the first two slashes divide the value.
        QTest::newRow("later slashes stay in suffix") << "A /B/ c/d/" << "A|B|c/d/";
        QTest::newRow("surname only") << "/Smith/" << "|Smith|";
        QTest::newRow("empty") << "" << "||";
    }
    void splitNameValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, parts);
        QString given, surname, suffix;
        SplitNameValue(value, given, surname, suffix);
        QCOMPARE(QStringList({given, surname, suffix}).join(QLatin1Char('|')), parts);
    }

    // Every form of one name in styles 0: full | index | forenames | first
    // forename | surname | sort key.
    void forms_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("forms");

        // A suffix known only from the value appears in the full name and the surname form, but
        // not in the index form or the sort key. The next row shows that an NSFX piece adds it to
        // those two as well.
        QTest::newRow("value only") << "John Henry /Smith/ Jr." << ""
                                    << "John Henry Smith Jr.|Smith, John Henry|John Henry|John|Smith Jr.|"
                                       "SMITH,JOHN HENRY";
        QTest::newRow("given and suffix pieces")
            << "John Henry /Smith/ Jr." << "GIVN John Henry|NSFX Jr."
            << "John Henry Smith Jr.|Smith, John Henry, Jr.|John Henry|John|Smith Jr.|SMITH,JOHN HENRY, JR.";
        // The forms draw on different sources here: the index form and the forenames show just the
        // nickname, the full name joins it to the John of the value, and the sort key uses John
        // alone.
        QTest::newRow("nickname without given piece")
            << "John /Smith/" << "NICK Jack"
            << "John \"Jack\" Smith|Smith, \"Jack\"|\"Jack\"|Jack|Smith|SMITH,JOHN";
        // The prefix takes the place of the given name in the full name, index form and sort key,
        // while the forenames still come from the value.
        QTest::newRow("prefix without given piece")
            << "John /Smith/" << "NPFX Dr." << "Dr. Smith|Smith, Dr.|John|John|Smith|SMITH,DR.";
        // The surname prefix is part of the surname for sorting, so this name files under V and
        // not under B.
        QTest::newRow("surname prefix piece")
            << "Jan /Berg/" << "GIVN Jan|SPFX van|SURN Berg"
            << "Jan van Berg|van Berg, Jan|Jan|Jan|van Berg|VAN BERG,JAN";
        // An initial is a forename but not a first forename, so the fourth field is empty.
        QTest::newRow("initial") << "J. /Smith/" << "" << "J. Smith|Smith, J.|J.||Smith|SMITH,J.";
        QTest::newRow("surname only") << "/Smith/" << "" << "Smith|Smith|||Smith|SMITH";
        // A missing surname shows as "?" in the index form and as "~?" in the sort key; in
        // character code order "~" comes after the letters.
        QTest::newRow("given only") << "John" << "" << "John|?, John|John|John||~?,JOHN";
        QTest::newRow("empty value") << "" << "" << "|?||||~?";
        // GIVN and NICK lines without text must give the same result as no lines at all, so the
        // name falls back to the value.
        QTest::newRow("empty pieces count as absent")
            << "John /Smith/" << "GIVN|NICK" << "John Smith|Smith, John|John|John|Smith|SMITH,JOHN";
    }
    void forms()
    {
        QFETCH(QString, value);
        QFETCH(QString, pieces);
        QFETCH(QString, forms);
        auto tree = NameTree(value, pieces);
        const CGedPersonalName name(tree.get());
        const QStringList texts{name.FullName(0, 0), name.IndexName(0, 0), name.Forenames(0),
                                name.FirstForename(0), name.Surname(0), name.SortKey()};
        QCOMPARE(texts.join(QLatin1Char('|')), forms);
    }

    void styles_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("forms"); // full(1,2) | index(3,2) | surname(2) | forenames(2)

        // The first argument styles the given name and the second the surname: 1 gives lower case,
        // 2 upper case, and 3 a capital first letter, turning john into John.
        QTest::newRow("value") << "john /smith/ jr." << ""
                               << "john SMITH jr.|SMITH, John|SMITH jr.|JOHN";
        // The surname prefix and the suffix keep their case, but the NPFX text follows the given
        // name style, so "Dr." becomes "dr." in the full name and "DR." in the forenames.
        QTest::newRow("prefix and suffix pieces stay as written")
            << "Jan /Berg/" << "NPFX Dr.|GIVN Jan|SPFX van|SURN Berg|NSFX III"
            << "dr. jan van BERG III|van BERG, Dr. Jan, III|van BERG III|DR. JAN";
    }
    void styles()
    {
        QFETCH(QString, value);
        QFETCH(QString, pieces);
        QFETCH(QString, forms);
        auto tree = NameTree(value, pieces);
        const CGedPersonalName name(tree.get());
        const QStringList texts{name.FullName(1, 2), name.IndexName(3, 2), name.Surname(2), name.Forenames(2)};
        QCOMPARE(texts.join(QLatin1Char('|')), forms);
    }

    void nameIndexTexts_data()
    {
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("texts"); // surname | given | sort key

        // In this form the surname stands alone and its prefix moves behind the given name, yet
        // the sort key still begins with the prefix.
        QTest::newRow("surname prefix joins given") << "GIVN Jan|SPFX van|SURN Berg" << "Berg|Jan van|VAN BERG,JAN";
        // When the given name comes from the value, the surname prefix is not added to it; only
        // the sort key carries it.
        QTest::newRow("without given piece") << "SPFX van|SURN Berg" << "Berg|Jan|VAN BERG,JAN";
        QTest::newRow("suffix piece") << "GIVN Jan|NSFX Jr." << "Berg|Jan, Jr.|BERG,JAN, JR.";
    }
    void nameIndexTexts()
    {
        QFETCH(QString, pieces);
        QFETCH(QString, texts);
        auto tree = NameTree(QStringLiteral("Jan /Berg/"), pieces);
        const CGedPersonalName name(tree.get());
        QStringList surnames, givenNames, sortKeys;
        // Each call appends to the same lists without clearing them, so the second call must leave
        // the entry of the first at index 0.
        name.AppendNameIndexTexts(surnames, givenNames, sortKeys, 0, 0);
        name.AppendNameIndexTexts(surnames, givenNames, sortKeys, 0, 2);
        QCOMPARE(surnames.size(), 2);
        QCOMPARE(QStringList({surnames.at(0), givenNames.at(0), sortKeys.at(0)}).join(QLatin1Char('|')), texts);
        QCOMPARE(surnames.at(1), surnames.at(0).toUpper());
    }

    void cachedTextsFollowStylesAndChanges()
    {
        auto tree = NameTree(QStringLiteral("john /smith/"), QString());
        CGedPersonalName name(tree.get());
        // The same name is asked for style 0, then another style, then style 0 again. A cache that
        // ignored the style would answer the second or third call with the wrong text.
        QCOMPARE(name.FullName(0, 0), QStringLiteral("john smith"));
        QCOMPARE(name.FullName(3, 2), QStringLiteral("John SMITH"));
        QCOMPARE(name.FullName(0, 0), QStringLiteral("john smith"));
        // The copy is made while the cache holds a text, and must still give the right answer from
        // it.
        const CGedPersonalName copy(name);
        QCOMPARE(copy.FullName(0, 0), QStringLiteral("john smith"));
        // Changing the name must drop the cached full name, or the next call would still return
        // "john smith".
        name.SetGivenAndSurname(QStringLiteral("Living"), QStringLiteral("Smith"));
        QCOMPARE(name.FullName(0, 0), QStringLiteral("Living Smith"));
        QCOMPARE(name.SortKey(), QStringLiteral("SMITH,LIVING"));
    }
};

RM_TEST(TestGedNameDisplay);
#include "tst_gednamedisplay.moc"
