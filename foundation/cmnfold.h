#pragma once
// Accent-insensitive ordering of names and places: Émile sorts with Emile and
// both come under the index letter E.
#include <QChar>
#include <QString>

// Three-way comparison (-1, 0, 1) by code values after folding the accented
// letters of Latin-1 and Latin Extended-A to plain letters and skipping
// spacing modifiers and combining marks (U+02B0 to U+036F). Without
// `caseSensitive` both sides are upper-cased before they are compared.
int CmnCompareFolded(const QString &a, const QString &b, bool caseSensitive = false);

// The text as CmnCompareFolded reads it: the skipped marks left out, every
// other character folded (and upper-cased without `caseSensitive`). Texts
// whose keys differ compare as their keys do, code value by code value, so
// a long sort can fold each text once; texts with equal keys can still
// differ by marks left over at their ends.
QString CmnFoldedKey(const QString &text, bool caseSensitive = false);

// The first character outside the skipped marks, folded and (without
// `caseSensitive`) upper-cased; the null character when there is none.
QChar CmnFoldedInitial(const QString &text, bool caseSensitive = false);
