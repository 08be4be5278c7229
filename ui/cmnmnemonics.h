#pragma once
// Keyboard mnemonics ("&" marks) for every label, checkable group box and
// button of a page, chosen so that no two share a character: first
// characters are preferred, then capitalised word starts, then other word
// starts, then letters inside words; marks the author wrote stay and reserve
// their characters.
#include <QChar>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

class QObject;

// Collects, below the root and depth first, the labels that have a buddy,
// the checkable group boxes and the buttons other than tool buttons (in that
// order, each with a text), and gives them their mnemonics.
void CmnAssignMnemonics(QObject *root);

// The texts in the same order, each without a mnemonic given one where a
// character is left for it. "&&" is a literal ampersand, and a "&" at the end
// marks nothing.
QStringList CmnMnemonicTexts(const QStringList &texts);

// The texts (none with a mnemonic) with the "&" of a minimum-cost choice
// among the available characters (upper-case A-Z and 0-9) inserted; a text
// that gets no character is returned as it is.
QStringList CmnPlaceMnemonics(const QStringList &texts, const QSet<QChar> &available);

// The Munkres (Hungarian) assignment on a cost matrix. One instance per
// problem.
class CCmnMunkres
{
public:
    // The minimum-cost assignment of rows to columns as (row, column) pairs
    // ordered by row. The matrix is padded to a square with cells that cost
    // next to nothing (rows may differ in length); pairs in added rows, or in
    // columns beyond the longest row, are left out. So every row gets a
    // column when there are at least as many columns, and every column a row
    // otherwise.
    std::vector<std::pair<int, int>> Solve(const std::vector<std::vector<double>> &costs);

private:
    enum Mark { Plain = 0, Starred = 1, Primed = 2 };

    void ReduceRows();
    void StarZeros();
    int CoverStarredColumns();
    // 6 after priming a zero with no star in its row, 7 when no uncovered
    // zero is left.
    int PrimeZeros();
    void Augment();
    void Adjust();
    int StarInRow(int row) const;
    int StarInColumn(int column) const;
    int PrimeInRow(int row) const;
    void ClearCovers();

    int m_n = 0;
    std::vector<std::vector<double>> m_matrix;
    int m_savedRow = 0;
    int m_savedColumn = 0;
    std::vector<bool> m_rowCovered;
    std::vector<bool> m_columnCovered;
    std::vector<std::pair<int, int>> m_path;
    std::vector<std::vector<int>> m_marks;
};
