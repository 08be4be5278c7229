/*
 * Chooses keyboard mnemonics for the widgets of a window by solving an assignment problem: texts
 * are rows, characters are columns, and the cost says how awkward a character is for a text.
 * CmnAssignMnemonics gathers the widget texts, CmnMnemonicTexts sets aside those already marked
 * together with their characters, and CmnPlaceMnemonics prices the rest and inserts the "&".
 * CCmnMunkres finds the cheapest pairing in which no character is used twice. Its steps share the
 * matrix, marks and covers as members, which Solve resets, so they only make sense in the order
 * Solve calls them.
 */
#include "ui/cmnmnemonics.h"

#include "foundation/cmntext.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The cost of a character a text does not hold: the pair is impossible.
constexpr double kImpossible = DBL_MAX;
// The cost of the cells that square the matrix.
constexpr double kFiller = DBL_MIN;

// A text whose characters all lie outside this set, such as one in another script, gets no
// mnemonic.
QString candidateAlphabet()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").toUpper();
}

// Upper-cased character by character, so every index matches the text's own
// ("ß" would otherwise become "SS" and shift the rest).
QString upperKeepingPlaces(const QString &text)
{
    QString upper = text;
    for (QChar &ch : upper)
        ch = ch.toUpper();
    return upper;
}

} // namespace

// ---------------------------------------------------------------------------
// Assignment

std::vector<std::pair<int, int>> CCmnMunkres::Solve(const std::vector<std::vector<double>> &costs)
{
    // Hungarian method: zeros are made by subtraction, independent ones are starred, and the stars
    // are the answer once every row and column has one. Rows of `costs` may differ in length;
    // missing cells count as filler.
    const int rows = int(costs.size());
    int columns = 0;
    for (const std::vector<double> &row : costs)
        columns = std::max(columns, int(row.size()));
    // The method needs a square. Two rows of five costs become a 5 by 5 matrix whose last three
    // rows are filler, which costs next to nothing and so does not sway the choice.
    m_n = std::max(rows, columns);
    if (m_n == 0)
        return {};

    m_matrix.assign(m_n, std::vector<double>(m_n, kFiller));
    for (int r = 0; r < rows; ++r)
        std::copy(costs[r].begin(), costs[r].end(), m_matrix[r].begin());
    m_rowCovered.assign(m_n, false);
    m_columnCovered.assign(m_n, false);
    m_marks.assign(m_n, std::vector<int>(m_n, Plain));
    m_path.clear();
    // A path alternates primes and stars and visits no column twice as a prime, so it has at most
    // 2 * m_n - 1 cells.
    m_path.reserve(2 * m_n);

    ReduceRows();
    StarZeros();
    // Each pass through the loop adds one star. PrimeZeros gives 7 when no uncovered zero is left,
    // and Adjust then makes a new one; any other result means a place for another star was found,
    // which Augment uses.
    while (CoverStarredColumns() < m_n) {
        while (PrimeZeros() == 7)
            Adjust();
        Augment();
    }

    std::vector<std::pair<int, int>> result;
    // Stars in the filler rows or columns are left out, so with more rows than columns some rows
    // have no pair in the result.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (m_marks[r][c] == Starred)
                result.emplace_back(r, c);
        }
    }
    return result;
}

namespace {
// The tolerance is absolute and also takes in the tiny filler value. A minimum subtracted from
// itself is exactly 0, so ReduceRows and Adjust do produce a zero that passes this test.
bool isZero(double value)
{
    return std::fabs(value) <= DBL_EPSILON;
}
} // namespace

// Gives every row a zero without changing which pairing is cheapest, since each pairing takes
// exactly one cell from a row: 4, 1, 3 becomes 3, 0, 2.
void CCmnMunkres::ReduceRows()
{
    for (std::vector<double> &row : m_matrix) {
        const double least = *std::min_element(row.begin(), row.end());
        for (double &cell : row)
            cell -= least;
    }
}

// A greedy first choice. The covers serve here only to note rows and columns already starred, and
// must be cleared before CoverStarredColumns uses them in earnest.
void CCmnMunkres::StarZeros()
{
    for (int r = 0; r < m_n; ++r) {
        for (int c = 0; c < m_n; ++c) {
            if (isZero(m_matrix[r][c]) && !m_rowCovered[r] && !m_columnCovered[c]) {
                m_marks[r][c] = Starred;
                m_rowCovered[r] = true;
                m_columnCovered[c] = true;
            }
        }
    }
    ClearCovers();
}

// Columns hold at most one star each, so the count equals the number of covered columns, and m_n
// stars mean a complete assignment. Expects all covers to be cleared beforehand.
int CCmnMunkres::CoverStarredColumns()
{
    int stars = 0;
    for (int r = 0; r < m_n; ++r) {
        for (int c = 0; c < m_n; ++c) {
            if (m_marks[r][c] == Starred) {
                m_columnCovered[c] = true;
                ++stars;
            }
        }
    }
    return stars;
}

// Primes uncovered zeros until one lies in a row without a star (6, with its place saved for
// Augment) or none is left (7, the covers kept for Adjust).
int CCmnMunkres::PrimeZeros()
{
    for (;;) {
        int row = -1, column = -1;
        for (int r = 0; r < m_n && row < 0; ++r) {
            if (m_rowCovered[r])
                continue;
            for (int c = m_n - 1; c >= 0; --c) {
                if (!m_columnCovered[c] && isZero(m_matrix[r][c])) {
                    row = r;
                    column = c;
                    break;
                }
            }
        }
        if (row < 0)
            return 7;
        m_marks[row][column] = Primed;
        const int star = StarInRow(row);
        if (star < 0) {
            m_savedRow = row;
            m_savedColumn = column;
            return 6;
        }
        // Exchanges the cover of the star's column for one of its row, which can expose other
        // zeros in that column. Every round covers one more row, so the loop ends.
        m_rowCovered[row] = true;
        m_columnCovered[star] = false;
    }
}

// From the saved prime, steps to the star in its column, then to the prime in that star's row, and
// so on until a column has no star. Swapping the marks along the way gains one star: prime (0,1),
// star (2,1), prime (2,0) become stars at (0,1) and (2,0).
void CCmnMunkres::Augment()
{
    m_path.clear();
    m_path.emplace_back(m_savedRow, m_savedColumn);
    for (;;) {
        const int starRow = StarInColumn(m_path.back().second);
        if (starRow < 0)
            break;
        m_path.emplace_back(starRow, m_path.back().second);
        const int primeColumn = PrimeInRow(starRow);
        if (primeColumn < 0)
            break; // cannot happen: a starred row met while priming holds a prime
        m_path.emplace_back(starRow, primeColumn);
    }
    for (const auto &cell : m_path) {
        int &mark = m_marks[cell.first][cell.second];
        mark = mark == Starred ? int(Plain) : mark == Primed ? int(Starred) : mark;
    }
    ClearCovers();
    // Primes off the path belong to the old covers and would mislead the next search.
    for (std::vector<int> &row : m_marks) {
        for (int &mark : row) {
            if (mark == Primed)
                mark = Plain;
        }
    }
}

// Runs when no uncovered zero is left. Covered lines number the same as the stars, fewer than m_n,
// so there is an uncovered cell to take the minimum from.
void CCmnMunkres::Adjust()
{
    double least = kImpossible;
    for (int r = 0; r < m_n; ++r) {
        if (m_rowCovered[r])
            continue;
        for (int c = 0; c < m_n; ++c) {
            if (!m_columnCovered[c])
                least = std::min(least, m_matrix[r][c]);
        }
    }
    // Covered rows gain `least`, uncovered columns lose it. A cell in both
    // keeps its value exactly; a cell in a covered row and column stops at
    // the impossible cost instead of overflowing.
    for (int r = 0; r < m_n; ++r) {
        for (int c = 0; c < m_n; ++c) {
            double &cell = m_matrix[r][c];
            // With a minimum of 3, uncovered cells 3 and 5 become 0 and 2, and a doubly covered 4
            // becomes 7. The limit is tested before adding, since the sum itself could overflow.
            if (m_rowCovered[r] && m_columnCovered[c])
                cell = cell > kImpossible - least ? kImpossible : cell + least;
            else if (!m_rowCovered[r] && !m_columnCovered[c])
                cell -= least;
        }
    }
}

int CCmnMunkres::StarInRow(int row) const
{
    for (int c = 0; c < m_n; ++c) {
        if (m_marks[row][c] == Starred)
            return c;
    }
    return -1;
}

int CCmnMunkres::StarInColumn(int column) const
{
    for (int r = 0; r < m_n; ++r) {
        if (m_marks[r][column] == Starred)
            return r;
    }
    return -1;
}

// A row holds at most one prime, as PrimeZeros either covers the row after priming it or stops.
int CCmnMunkres::PrimeInRow(int row) const
{
    for (int c = 0; c < m_n; ++c) {
        if (m_marks[row][c] == Primed)
            return c;
    }
    return -1;
}

void CCmnMunkres::ClearCovers()
{
    std::fill(m_rowCovered.begin(), m_rowCovered.end(), false);
    std::fill(m_columnCovered.begin(), m_columnCovered.end(), false);
}

// ---------------------------------------------------------------------------
// Mnemonics

QStringList CmnPlaceMnemonics(const QStringList &texts, const QSet<QChar> &available)
{
    const int rows = texts.size();
    QStringList upper;
    std::vector<QSet<QChar>> candidates(rows);
    QSet<QChar> all;
    for (int j = 0; j < rows; ++j) {
        upper.append(upperKeepingPlaces(texts.at(j)));
        for (QChar ch : qAsConst(upper[j])) {
            if (available.contains(ch))
                candidates[j].insert(ch);
        }
        all.unite(candidates[j]);
    }
    // The set has no dependable order; sorting makes equal-cost choices come out the same on every
    // run.
    std::vector<QChar> columns(all.cbegin(), all.cend());
    std::sort(columns.begin(), columns.end(), [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
    const int n = int(columns.size());
    if (n == 0)
        return texts;

    // A first character costs the text's weight, a capitalised word start 50
    // times it, a lower-case word start 2500 times and a letter inside a word
    // 125000 times, each plus its place. Texts with more candidates weigh
    // more, so they win the cheap places they compete for.
    std::vector<std::vector<double>> costs(rows, std::vector<double>(n, kImpossible));
    for (int j = 0; j < rows; ++j) {
        const QString &given = texts.at(j);
        const QString &up = upper.at(j);
        // Share of all columns this text could use, above 0 and at most 1. "Save as" has the
        // candidates S, A, V and E; with 8 columns it weighs 0.5, so S costs 0.5, A 2500 * 0.5 + 4
        // = 1254 and V 125000 * 0.5 + 2 = 62502.
        const double weight = double(candidates[j].size()) / double(n);
        for (int k = 0; k < n; ++k) {
            const QChar c = columns[k];
            if (!candidates[j].contains(c))
                continue;
            double cost;
            // Reading the first character is in order because a text with a candidate cannot be
            // empty.
            if (up.at(0) == c) {
                cost = weight;
            } else if (const int upperPlace = CmnFindCharPair(up, QLatin1Char(' '), c); upperPlace >= 0) {
                const int givenPlace = CmnFindCharPair(given, QLatin1Char(' '), c);
                // The search in the text as given finds only a capital after the space: in "Save
                // As" the A costs 50 * 0.5 + 4 = 29 and not 1254.
                cost = givenPlace >= 0 ? 50 * weight + givenPlace : 2500 * weight + upperPlace;
            } else {
                cost = 125000 * weight + up.indexOf(c);
            }
            costs[j][k] = cost;
        }
    }

    // The solver sees impossible pairs at a finite cost above any total of
    // possible ones: with the largest double itself, one forced impossible
    // pair would swallow every other cost (DBL_MAX + 1 == DBL_MAX + 125000)
    // and the rest of the choice would be left to chance.
    double possibleTotal = 0;
    for (const std::vector<double> &row : costs) {
        double rowMost = 0;
        for (double cost : row) {
            if (cost < kImpossible)
                rowMost = std::max(rowMost, cost);
        }
        // Adds up the dearest possible cost of each text, which no set of possible pairs can
        // exceed. Texts at most 10 and 20 make an impossible pair cost 31.
        possibleTotal += rowMost;
    }
    // A copy, because `costs` must keep its impossible marks for the check on the solver's answer
    // below.
    std::vector<std::vector<double>> solverCosts = costs;
    for (std::vector<double> &row : solverCosts) {
        for (double &cost : row) {
            if (!(cost < kImpossible))
                cost = possibleTotal + 1;
        }
    }

    QStringList result = texts;
    CCmnMunkres solver;
    for (const auto &pair : solver.Solve(solverCosts)) {
        const int j = pair.first;
        const int k = pair.second;
        // With too few characters to go round, the solver still pairs a text with one it lacks or
        // with none; such a text is left unmarked.
        if (j < 0 || j >= rows || k < 0 || k >= n || !(costs[j][k] < kImpossible))
            continue;
        const QChar c = columns[k];
        const QString &up = upper.at(j);
        int place = 0;
        // Looks for the character in the same order as the pricing did: first character, word
        // start, then anywhere. For A in "Save as" the space is at 4, so the place is 5 and the
        // result "Save &as".
        if (up.at(0) != c) {
            const int space = CmnFindCharPair(up, QLatin1Char(' '), c);
            place = space >= 0 ? space + 1 : up.indexOf(c);
        }
        result[j] = texts.at(j).left(place) + QLatin1Char('&') + texts.at(j).mid(place);
    }
    return result;
}

QStringList CmnMnemonicTexts(const QStringList &texts)
{
    // Starts from the full alphabet and takes away the characters of existing mnemonics, so new
    // ones do not clash with them.
    QSet<QChar> available;
    for (QChar ch : candidateAlphabet())
        available.insert(ch);

    QStringList needing;
    // Remembers where each text of `needing` stood, so the results can be put back in the original
    // order.
    QList<int> places;
    for (int i = 0; i < texts.size(); ++i) {
        QString plain = texts.at(i);
        // "&&" shows a literal ampersand and is no mnemonic. "R&&D &Plan" is thus read as "RD
        // &Plan" and reserves P, while "Fish && Chips" counts as unmarked.
        plain.remove(QStringLiteral("&&"));
        const int mark = plain.indexOf(QLatin1Char('&'));
        // An ampersand at the very end marks no character, so such a text still needs one.
        if (mark >= 0 && mark < plain.size() - 1) {
            available.remove(plain.at(mark + 1).toUpper());
        } else {
            needing.append(texts.at(i));
            places.append(i);
        }
    }
    if (needing.isEmpty())
        return texts;

    const QStringList placed = CmnPlaceMnemonics(needing, available);
    QStringList result = texts;
    for (int k = 0; k < needing.size(); ++k) {
        const QString &text = k < placed.size() ? placed.at(k) : QString();
        result[places.at(k)] = text.isEmpty() ? needing.at(k) : text;
    }
    return result;
}

// Searches all descendants of the root. A second run keeps the mnemonics set by the first, since
// those texts then carry their "&" and count as marked.
void CmnAssignMnemonics(QObject *root)
{
    if (!root)
        return;
    QList<QLabel *> labels;
    for (QLabel *label : root->findChildren<QLabel *>(QString())) {
        // A label's mnemonic moves the focus to its buddy, so without a buddy it would only use up
        // a character.
        if (label->buddy() && !label->text().isEmpty())
            labels.append(label);
    }
    QList<QGroupBox *> groups;
    for (QGroupBox *group : root->findChildren<QGroupBox *>(QString())) {
        if (group->isCheckable() && !group->title().isEmpty())
            groups.append(group);
    }
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>(QString())) {
        if (!qobject_cast<QToolButton *>(button) && !button->text().isEmpty())
            buttons.append(button);
    }

    // Labels, groups and buttons share one list, so no character is given out twice between them.
    // The loops writing the texts back must keep this order, because a single index matches texts
    // to widgets.
    QStringList texts;
    for (QLabel *label : qAsConst(labels))
        texts.append(label->text());
    for (QGroupBox *group : qAsConst(groups))
        texts.append(group->title());
    for (QAbstractButton *button : qAsConst(buttons))
        texts.append(button->text());
    if (texts.isEmpty())
        return;

    const QStringList marked = CmnMnemonicTexts(texts);
    int i = 0;
    for (QLabel *label : qAsConst(labels))
        label->setText(marked.at(i++));
    for (QGroupBox *group : qAsConst(groups))
        group->setTitle(marked.at(i++));
    for (QAbstractButton *button : qAsConst(buttons))
        button->setText(marked.at(i++));
}
