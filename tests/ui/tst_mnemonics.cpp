/*
 * Tests how mnemonic marks ("&" before a letter) are shared out among texts that compete for the
 * same characters, and the assignment solver CCmnMunkres. The tests go from plain lists of texts,
 * through a limited set of available characters, to a tree of real widgets. The solver is then
 * checked by itself: its total cost must equal the least one found by trying all pairings of small
 * random matrices. Further cases cover cells marked impossible with DBL_MAX and an empty matrix.
 */
#include "tests/support/testsupport.h"

#include "ui/cmnmnemonics.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QVBoxLayout>

#include <cfloat>
#include <numeric>

using Matrix = std::vector<std::vector<double>>;

namespace {

// The least total over every way of pairing rows with distinct columns, as
// many pairs as the smaller side allows.
double bruteForceMinimum(const Matrix &costs, int rows, int columns)
{
    // Permutes the larger side, so a row always has an entry, even when there are more rows than
    // columns. The work grows with the factorial of n, which is why callers must keep the matrices
    // small.
    const int n = std::max(rows, columns);
    std::vector<int> permutation(n);
    // next_permutation() only visits all orders when it starts from the ascending one, and it
    // returns false once it has come round to it again.
    std::iota(permutation.begin(), permutation.end(), 0);
    double best = DBL_MAX;
    do {
        double total = 0;
        for (int r = 0; r < rows; ++r) {
            // An entry past the last column means that the row goes without. With 3 rows and 2
            // columns, the permutation 2, 0, 1 leaves row 0 out and pairs row 1 with column 0 and
            // row 2 with column 1.
            if (permutation[r] < columns)
                total += costs[r][permutation[r]];
        }
        best = std::min(best, total);
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return best;
}

// Writes a matrix on one line for failure messages: {{1, 2}, {3, 4}} becomes "1 2 | 3 4".
QString describe(const Matrix &costs)
{
    QStringList rows;
    for (const auto &row : costs) {
        QStringList cells;
        for (double cell : row)
            cells.append(QString::number(cell));
        rows.append(cells.join(QLatin1Char(' ')));
    }
    return rows.join(QStringLiteral(" | "));
}

} // namespace

class TestMnemonics : public QObject
{
    Q_OBJECT

private slots:
    void mnemonicTexts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("expected");
        // The text with most candidates wins the shared first letter.
        QTest::newRow("Name Notes Number") << QStringList{"Name", "Notes", "Number"}
                                           << QStringList{"N&ame", "N&otes", "&Number"};
        // Both texts have an S and an A at capitalised word starts, so whichever gives up S still
        // gets a good place.
        QTest::newRow("Save As, Select All") << QStringList{"Save As", "Select All"}
                                             << QStringList{"Save &As", "&Select All"};
        // A capitalised word start is cheap enough to give up the first letter for...
        QTest::newRow("capitalised word start") << QStringList{"Select All", "Save Lists"}
                                                << QStringList{"Select &All", "&Save Lists"};
        // ...a lower-case one is not.
        QTest::newRow("lower-case word start") << QStringList{"Select all", "Save Lists"}
                                               << QStringList{"&Select all", "Save &Lists"};
        QTest::newRow("mark at a lower-case word start") << QStringList{"Select all", "Save"}
                                                         << QStringList{"Select &all", "&Save"};
        // The capitalised word sets the cost; the mark goes before the first word.
        QTest::newRow("mark before the first such word") << QStringList{"Select all Apples", "Save"}
                                                         << QStringList{"Select &all Apples", "&Save"};
        // Both texts could fall back on a digit. Pages has one more letter to choose from than
        // Page, yet it keeps the P, and Page is marked at its 2.
        QTest::newRow("digit as a word start") << QStringList{"Page 2", "Pages 3"}
                                               << QStringList{"Page &2", "&Pages 3"};
        // "&&" displays a plain ampersand, so the text counts as unmarked and still needs a
        // mnemonic. Blue takes the B and the W of White is the next word start.
        QTest::newRow("escaped ampersand is no mark") << QStringList{"Black && White", "Blue"}
                                                      << QStringList{"Black && &White", "&Blue"};
        QTest::newRow("escaped ampersand alone") << QStringList{"Black && White"}
                                                 << QStringList{"&Black && White"};
        // An ampersand with nothing after it marks no character, so the text is treated as
        // unmarked and gets its mark in front.
        QTest::newRow("trailing ampersand is no mark") << QStringList{"Save&"} << QStringList{"&Save&"};
        // Read from the left, the first two ampersands are a pair and the third marks B. That
        // reserves B, so Bold has to move on to its o.
        QTest::newRow("a mark after an escaped ampersand counts") << QStringList{"A&&&B", "Bold"}
                                                                  << QStringList{"A&&&B", "B&old"};
        // F and N are reserved by the first two texts, which come back unchanged. Nothing and Fun
        // both lose their first letter and move to o and u.
        QTest::newRow("author marks reserve their characters")
            << QStringList{"&File", "Fi&nd", "Nothing", "Fun"} << QStringList{"&File", "Fi&nd", "N&othing", "F&un"};
        // A marked "o" also reserves "O", since mnemonics do not tell upper from lower case.
        QTest::newRow("lower-case author mark") << QStringList{"&open", "Options"}
                                                << QStringList{"&open", "O&ptions"};
        // Texts without a usable character come back as they were, and they do not keep OK from
        // getting its mark.
        QTest::newRow("no Latin letter or digit") << QStringList{"\u00c4\u00d6", "...", "\u00e9", "OK"}
                                                  << QStringList{"\u00c4\u00d6", "...", "\u00e9", "&OK"};
        // Upper-casing "ß" would make two letters and shift the place of the mark.
        QTest::newRow("places kept past a sharp s") << QStringList{"Stra\u00dfe Name", "Save"}
                                                    << QStringList{"Stra\u00dfe &Name", "&Save"};
        QTest::newRow("all marked already") << QStringList{"&Yes", "&No"} << QStringList{"&Yes", "&No"};
        // The second text has only the one character, already reserved by the first, so it stays
        // unmarked.
        QTest::newRow("nothing left") << QStringList{"&A", "A"} << QStringList{"&A", "A"};
        QTest::newRow("empty list") << QStringList{} << QStringList{};
    }
    void mnemonicTexts()
    {
        QFETCH(QStringList, texts);
        QTEST(CmnMnemonicTexts(texts), "expected");
    }

    void surplusTextsStayUnmarked()
    {
        // Two characters for three texts: the cheapest two pairs win, the
        // third text lands on a filler column.
        QCOMPARE(CmnMnemonicTexts({"A", "B", "AB"}), (QStringList{"&A", "&B", "AB"}));

        // One of the two "A"s must go without; that must not cost "BC" its
        // first letter.
        const QStringList forced = CmnMnemonicTexts({"A", "A", "BC"});
        QCOMPARE(forced.at(2), QStringLiteral("&BC"));
        // The two equal texts cost the same, so either may get the mark; the test accepts both
        // outcomes and does not tie the solver to one.
        QVERIFY2((forced.mid(0, 2) == QStringList{"&A", "A"}) || (forced.mid(0, 2) == QStringList{"A", "&A"}),
                 qPrintable(forced.join(QLatin1Char(','))));

        QStringList many;
        // Gives "Item 00" to "Item 39": far more texts than there are different characters in
        // them.
        for (int i = 0; i < 40; ++i)
            many.append(QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')));
        const QStringList result = CmnMnemonicTexts(many);
        // Holds the marked characters in upper case, so two marks that differ only in case count
        // as a clash.
        QSet<QChar> used;
        int unmarked = 0;
        for (const QString &text : result) {
            // The first ampersand is the mark, because the texts made above contain none of their
            // own.
            const int mark = text.indexOf(QLatin1Char('&'));
            if (mark < 0) {
                ++unmarked;
                continue;
            }
            QVERIFY2(!used.contains(text.at(mark + 1).toUpper()), qPrintable(text));
            used.insert(text.at(mark + 1).toUpper());
        }
        // I, T, E, M and the ten digits.
        QCOMPARE(used.size(), 14);
        // 40 texts less the 14 characters leaves 26 without a mark.
        QCOMPARE(unmarked, 26);
    }

    void placeOnlyAmongAvailable()
    {
        // Text and Next both contain T and X. Text takes T as its first letter, which leaves X for
        // Next, while Mo contains neither and stays unmarked.
        const QSet<QChar> available{QLatin1Char('T'), QLatin1Char('X')};
        QCOMPARE(CmnPlaceMnemonics({"Text", "Next", "Mo"}, available), (QStringList{"&Text", "Ne&xt", "Mo"}));
        QCOMPARE(CmnPlaceMnemonics({"Text"}, QSet<QChar>()), QStringList{"Text"});
    }

    // Builds a small form of widgets that should take part, widgets that should be left alone and
    // empty ones, then assigns mnemonics to the whole tree at once. The widgets sit at different
    // depths on purpose: they all compete for the same characters.
    void assignToWidgets()
    {
        QWidget root;
        auto *layout = new QVBoxLayout(&root);
        auto *nested = new QGroupBox(QStringLiteral("Nested"), &root); // not checkable: left alone
        auto *nestedLayout = new QVBoxLayout(nested);
        auto *nameLabel = new QLabel(QStringLiteral("Name"), nested);
        auto *nameEdit = new QLineEdit(nested);
        // The buddy is what brings the label in, since its mnemonic moves the focus there. The
        // label without a buddy further down must keep its text.
        nameLabel->setBuddy(nameEdit);
        auto *notes = new QCheckBox(QStringLiteral("Notes"), nested);
        nestedLayout->addWidget(nameLabel);
        nestedLayout->addWidget(nameEdit);
        nestedLayout->addWidget(notes);
        auto *filter = new QGroupBox(QStringLiteral("&Filter"), &root);
        // A checkable group box can be switched by its mnemonic, so its title takes part, and the
        // F already marked in it is reserved.
        filter->setCheckable(true);
        auto *filterLayout = new QVBoxLayout(filter);
        auto *radio = new QRadioButton(QStringLiteral("Female"), filter);
        filterLayout->addWidget(radio);
        auto *number = new QPushButton(QStringLiteral("Number"), &root);
        auto *plainLabel = new QLabel(QStringLiteral("Nothing"), &root);
        auto *tool = new QToolButton(&root);
        tool->setText(QStringLiteral("Notify"));
        // A button and a label with a buddy would both qualify, but they have no text to mark and
        // must stay empty.
        auto *emptyButton = new QPushButton(&root);
        auto *emptyLabel = new QLabel(&root);
        emptyLabel->setBuddy(nameEdit);
        // The element type is spelled out because the pointers have different widget types, from
        // which no common one would be deduced.
        for (QWidget *w : std::initializer_list<QWidget *>{nested, filter, number, plainLabel, tool, emptyButton,
                                                           emptyLabel})
            layout->addWidget(w);

        CmnAssignMnemonics(&root);

        // The same outcome as the "Name Notes Number" row above, although two of the widgets are
        // inside the group box and one is outside it.
        QCOMPARE(nameLabel->text(), QStringLiteral("N&ame"));
        QCOMPARE(notes->text(), QStringLiteral("N&otes"));
        QCOMPARE(number->text(), QStringLiteral("&Number"));
        QCOMPARE(filter->title(), QStringLiteral("&Filter"));
        // F is taken by the group box.
        QCOMPARE(radio->text(), QStringLiteral("F&emale"));

        QCOMPARE(nested->title(), QStringLiteral("Nested"));
        QCOMPARE(plainLabel->text(), QStringLiteral("Nothing"));
        QCOMPARE(tool->text(), QStringLiteral("Notify"));
        QCOMPARE(emptyButton->text(), QString());
        QCOMPARE(emptyLabel->text(), QString());

        // Only has to return: a null root is accepted and nothing is done.
        CmnAssignMnemonics(nullptr);
    }

    void solverMatchesBruteForce()
    {
        // A fixed seed gives the same matrices on each run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 400; ++round) {
            // The upper bound is exclusive, so there are 1 to 6 rows and columns, and the brute
            // force tries at most 720 permutations per round.
            const int rows = random.bounded(1, 7);
            const int columns = random.bounded(1, 7);
            // Even rounds use whole costs from 0 to 4, which gives many equal cells and several
            // best pairings. Odd rounds use fractions below 1000, where ties are unlikely.
            const bool ties = round % 2 == 0;
            Matrix costs(rows, std::vector<double>(columns));
            for (auto &row : costs) {
                for (double &cell : row)
                    cell = ties ? double(random.bounded(0, 5)) : random.generateDouble() * 1000.0;
            }
            CCmnMunkres solver;
            const auto pairs = solver.Solve(costs);

            // The shorter side must be used up completely: 2 rows and 5 columns give 2 pairs.
            QVERIFY2(int(pairs.size()) == std::min(rows, columns), qPrintable(describe(costs)));
            std::vector<bool> rowUsed(rows), columnUsed(columns);
            double total = 0;
            for (size_t i = 0; i < pairs.size(); ++i) {
                const auto [r, c] = pairs[i];
                QVERIFY(r >= 0 && r < rows && c >= 0 && c < columns);
                QVERIFY2(!rowUsed[r] && !columnUsed[c], qPrintable(describe(costs)));
                rowUsed[r] = columnUsed[c] = true;
                // Pairs must come in rising row order. The check is strict, so a repeated row
                // would fail here too.
                if (i > 0)
                    QVERIFY(pairs[i - 1].first < r);
                total += costs[r][c];
            }
            const double best = bruteForceMinimum(costs, rows, columns);
            // Compares totals and not the pairs, since several pairings can be equally cheap. The
            // tolerance grows with the total, because additions in a different order round
            // differently, and stays at 1e-9 for totals up to 1.
            QVERIFY2(std::fabs(total - best) <= 1e-9 * std::max(1.0, best),
                     qPrintable(QStringLiteral("%1: %2 instead of %3").arg(describe(costs)).arg(total).arg(best)));
        }
    }

    void solverAvoidsImpossibleCells()
    {
        // Row 1 can only take column 0, which row 0 prefers: row 0 gives way.
        const Matrix costs{{1, 50, DBL_MAX}, {2, DBL_MAX, DBL_MAX}, {DBL_MAX, 3, 4}};
        CCmnMunkres solver;
        const auto pairs = solver.Solve(costs);
        // The total is 50 + 2 + 4 = 56. Row 2 would rather have column 1 at cost 3, but row 0
        // needs it: its only other free column is an impossible one.
        QCOMPARE(pairs, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 2}}));

        // No way round it: one row is left with an impossible cell, and the
        // solver still ends.
        const Matrix stuck{{1, DBL_MAX}, {1, DBL_MAX}};
        // Both rows can only use column 0. The test asks for two pairs and leaves open which row
        // gets the impossible cell.
        const auto forced = CCmnMunkres().Solve(stuck);
        QCOMPARE(int(forced.size()), 2);

        QVERIFY(CCmnMunkres().Solve(Matrix{}).empty());
    }
};

RM_TEST(TestMnemonics);
#include "tst_mnemonics.moc"
