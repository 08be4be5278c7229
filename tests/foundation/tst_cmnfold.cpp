/*
 * Checks folded text comparison, the folded sort key and the folded initial against tables of
 * literal cases. One table feeds both the direct comparison and the key test, so a row added there
 * has to hold for both. Another test walks a range of code points and takes the expected letters
 * from Qt's own Unicode data instead of a table. The last one sorts a list of names through the
 * comparison.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnfold.h"

class TestCmnFold : public QObject
{
    Q_OBJECT
private slots:
    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("expected");

        // The same accented letter in two spellings: one composed code point, and a plain e
        // followed by a combining acute. They look alike but differ in length, which the rows on
        // trailing marks depend on.
        const QString eAcute = QStringLiteral("\u00E9");
        const QString eMark = QStringLiteral("e\u0301");
        QTest::newRow("accent and case ignored") << "Émile" << "emile" << false << 0;
        // With case kept, E (0x45) comes before e (0x65), so the first letter alone gives -1.
        QTest::newRow("capital before small with case") << "Émile" << "emile" << true << -1;
        QTest::newRow("combining mark skipped mid-text") << eMark + "a" << eAcute + "a" << false << 0;
        // The same mark that is skipped before an "a" counts here: after the two letters match,
        // the left text still has a code unit left and so ranks as longer.
        QTest::newRow("trailing mark makes text longer") << eMark << eAcute << false << 1;
        QTest::newRow("shorter text without trailing mark") << eAcute << eMark << false << -1;
        QTest::newRow("marks only against empty") << QStringLiteral("\u0301\u0300") << "" << false << 1;
        QTest::newRow("modifier letter skipped") << QStringLiteral("a\u02B9b") << "ab" << false << 0;
        QTest::newRow("prefix sorts first") << "Ann" << "Anna" << false << -1;
        QTest::newRow("longer sorts after") << "Anna" << "Ann" << false << 1;
        QTest::newRow("two empty texts") << "" << "" << false << 0;
        QTest::newRow("sharp s folds to s") << QStringLiteral("\u00DF") << "s" << false << 0;
        QTest::newRow("ligature folds to first letter") << "Æsop" << "Asop" << false << 0;
        QTest::newRow("OE ligature") << QStringLiteral("\u0152uvre") << "Ouvre" << true << 0;
        QTest::newRow("L with stroke") << QStringLiteral("\u0141odz") << "Lodz" << true << 0;
        QTest::newRow("kra folds to capital K") << QStringLiteral("\u0138") << "K" << true << 0;
        QTest::newRow("eth folds to small o") << QStringLiteral("\u00F0") << "o" << true << 0;
        // Compared by code value: U+00A3 is 163 and the tilde is 126, hence 1.
        QTest::newRow("pound sign not folded, after ASCII") << QStringLiteral("\u00A3") << "~" << false << 1;
        QTest::newRow("b with stroke outside the table") << QStringLiteral("\u0180") << "b" << false << 1;
        QTest::newRow("digits before letters") << "9" << "A" << false << -1;
        QTest::newRow("code order, not collation") << "Z" << "a" << true << -1;
        // Folding goes to capitals, so this compares A (0x41) with Z (0x5A). The row above keeps
        // case and compares Z (0x5A) with a (0x61), which also gives -1.
        QTest::newRow("case ignored puts a before Z") << "a" << "Z" << false << -1;
        QTest::newRow("greek by code value") << QStringLiteral("\u03B1") << "z" << false << 1;
        QTest::newRow("first difference decides") << "Ab" << "Ba" << false << -1;
    }
    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, caseSensitive);
        QFETCH(int, expected);
        // The result must be exactly -1, 0 or 1; a larger difference with the right sign would
        // fail.
        QCOMPARE(CmnCompareFolded(a, b, caseSensitive), expected);
    }

    // A key folds a text once for a long sort: keys that differ order their
    // texts as the comparison does.
    void foldedKeyOrder_data() { compare_data(); }
    void foldedKeyOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, caseSensitive);
        QFETCH(int, expected);
        const QString keyA = CmnFoldedKey(a, caseSensitive);
        const QString keyB = CmnFoldedKey(b, caseSensitive);
        // Equal keys may still belong to texts that compare as different. "e" plus a combining
        // acute and the composed letter both give the key "E", while the comparison returns 1 for
        // the extra mark.
        if (keyA != keyB)
            QCOMPARE(keyA < keyB ? -1 : 1, expected);
        else if (expected != 0) // only marks left at an end tell them apart
            QVERIFY(a.endsWith(QChar(0x0301)) || b.endsWith(QChar(0x0301)) || a.isEmpty() || b.isEmpty());
    }

    void foldedKey()
    {
        // The mark and the modifier letter leave nothing behind, sharp s gives a single S, and the
        // Cyrillic letter is still raised to its capital, U+0431 to U+0411.
        QCOMPARE(CmnFoldedKey(QStringLiteral("\u00C9mile e\u0301\u02B9x \u00DF\u0431")),
                 QStringLiteral("EMILE EX S\u0411"));
        QCOMPARE(CmnFoldedKey(QStringLiteral("\u00C9mile"), true), QStringLiteral("Emile"));
        QCOMPARE(CmnFoldedKey(QString()), QString());
    }

    void initial_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QChar>("expected");

        QTest::newRow("accented, case ignored") << "élan" << false << QChar('E');
        QTest::newRow("accented, case kept") << "élan" << true << QChar('e');
        // A null QChar stands for "no initial", both for an empty text and for one made of marks
        // alone.
        QTest::newRow("empty") << "" << false << QChar();
        QTest::newRow("marks only") << QStringLiteral("\u0301\u0308") << false << QChar();
        QTest::newRow("leading marks skipped") << QStringLiteral("\u0301\u00F8ster") << false << QChar('O');
        QTest::newRow("digit") << "1st" << false << QChar('1');
        QTest::newRow("sharp s") << QStringLiteral("\u00DF") << false << QChar('S');
        QTest::newRow("outside the table") << QStringLiteral("\u0431") << false << QChar(0x0411);
    }
    void initial()
    {
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(QChar, expected);
        QCOMPARE(CmnFoldedInitial(text, caseSensitive), expected);
    }

    // Every letter of the folded range that Unicode composes from a plain
    // letter and marks must fold to that plain letter.
    void foldsAgreeWithUnicodeDecompositions()
    {
        int checked = 0;
        for (ushort u = 0x00C0; u <= 0x017F; ++u) {
            const QChar c(u);
            // Compatibility decompositions, such as that of the ij ligature U+0133, are left out;
            // only true letter-plus-mark pairs count.
            if (c.decompositionTag() != QChar::Canonical)
                continue;
            const QChar base = c.decomposition().at(0);
            if (base.unicode() >= 0x80)
                continue;
            ++checked;
            // Case is kept here, so a capital that folded to the small letter would be caught.
            if (CmnCompareFolded(QString(c), QString(base), true) != 0)
                QFAIL(qPrintable(QStringLiteral("U+%1 does not fold to %2").arg(u, 4, 16, QLatin1Char('0')).arg(base)));
        }
        // Keeps the loop from passing without having tested anything, should the decomposition
        // data yield too few letters.
        QVERIFY(checked > 150);
    }

    void ordersASortedList()
    {
        QStringList names{"Zoë", "émile", "Emma", "Ånström", "anders", "Éloise", "Ångel"};
        std::sort(names.begin(), names.end(),
                  [](const QString &a, const QString &b) { return CmnCompareFolded(a, b) < 0; });
        QCOMPARE(names, (QStringList{"anders", "Ångel", "Ånström", "Éloise", "émile", "Emma", "Zoë"}));
    }
};

RM_TEST(TestCmnFold);
#include "tst_cmnfold.moc"
