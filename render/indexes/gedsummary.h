#pragma once
// The cells and rows of the individuals summary ("At A Glance") table and
// the order its rows sort in. The nine lists of individuals behind the
// table are the document's (CGedDocument::SummaryList); the filter names
// are read by ParseSummaryFilter (pages/gedrenderservices.h).
#include "gedcom/geddatevalue.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QVector>

// Summary filter kinds: the lists are numbered 0 to 8.
namespace GedSummaryKind {
constexpr int All = 0;
constexpr int WithGallery = 1;
constexpr int WithMultimediaLinks = 2;
constexpr int WithSourceCitations = 3;
constexpr int WithNoteStructures = 4;
constexpr int WithDescendantsCharts = 5;
constexpr int WithPedigreeCharts = 6;
constexpr int WithFamilyCharts = 7;
constexpr int WithIssue = 8;
constexpr int Count = 9;
} // namespace GedSummaryKind

// The filter name of an "INDISUMMARY-" page id: the text after its first 12
// characters.
QString SummaryFilterName(const QString &pageId);

// One cell of the table.
class CGedSummaryCell
{
public:
    // Sets the sort text and its folded, upper-case initial (the null
    // character for an empty text). Without fold only the text is set: a
    // cell that is never compared and gives no letter needs no fold.
    void SetText(const QString &text, bool fold = true);

    // The cell shows and sorts by its date.
    bool dateCell = false;
    // What the cell shows (HTML); when empty, the escaped sort text.
    QString display;
    // Kinds Empty and PhraseOnly give no usable date.
    CGedDateValue date;
    int rowSpan = 1;
    bool rowNumber = false;
    // 0 is the row-number column.
    int column = 0;
    QString sortText;
    QChar initial;
    // The sort text as the folded comparison reads it, made once by SetText
    // so a long sort does not fold each text at every comparison.
    QString foldedKey;
};

// One individual's row: the first sub-row holds a cell for every column (its
// cells in column order), later sub-rows only the spouse-related cells.
class CGedSummaryRow
{
public:
    // By the keys in turn: later dates first, texts A to Z by folded initial
    // and then folded text; the first key reversed when reversed is set.
    // Rows without a usable date or with an empty text come last either way;
    // a key beyond the row's cells compares the row-number column, which
    // never decides.
    bool operator<(const CGedSummaryRow &other) const;

    QVector<int> keys;
    bool reversed = false;
    QVector<QVector<CGedSummaryCell>> subRows;
};
