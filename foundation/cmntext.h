#pragma once
// Small text, number and text-list helpers shared by the whole program.
// They keep no state and never fail. Numbers are always written with the C
// conventions (ASCII digits, "-", "." as decimal point), whatever the locale.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

// ---- Numbers ---------------------------------------------------------------

QString CmnIntToText(int value);
QString CmnInt64ToText(qint64 value);
// Fixed-point text; a negative count of decimals means 3.
QString CmnDoubleToText(double value, int decimals = -1);
// The fraction as a percentage with "%"; a negative count of decimals means 2.
QString CmnPercentText(double fraction, int decimals = -1);
// "1,234,567"; numbers below 1000 (negative ones too) have no commas.
QString CmnFormatThousands(qint64 value);
// "1 file", "0 files", "1,200 files"; the singular when the plural is empty.
QString CmnCountText(qint64 count, const QString &singular, const QString &plural);
// Zeros in front up to the width; a minus sign counts as a character ("0-5").
QString CmnZeroPad(int value, int width);
// "1 byte", "12 bytes", "3Kb", "1.50Mb".
QString CmnByteSizeText(qint64 bytes);
// Short labels a .. z, a1 .. z9, a10 .. z99, a100 .. z999, a1000 .. z9999 for
// 1 .. 260000; empty outside that range.
QString CmnNumberToLetters(int value);
// Lower-case roman numeral of value modulo 10000 ("m(v)" for 4000); empty for
// 0 and negative values.
QString CmnRomanNumeral(int value);
// "Note #2" for the second of several items, "Note" when there is only one.
QString CmnNumberedLabel(const QString &label, int count, int index);

// ---- Texts -----------------------------------------------------------------

// The first entry cut to at most `words` words and `characters` characters
// (separating spaces not counted), words rejoined by single spaces; "..." is
// appended when anything was cut or further entries follow.
QString CmnAbbreviateTextList(const QStringList &lines, int words, int characters);
QString CmnAbbreviateText(const QString &text, int words, int characters);

bool CmnEqualsIgnoreCase(const QString &a, const QString &b);
// The first letter of the text; the null character when it holds none.
QChar CmnFirstLetter(const QString &text);
QString CmnCapitalizeFirst(const QString &text);
// Upper-cases the first letter of each word, lower-cases the rest; apostrophes
// and grave accents stay inside a word ("O'brien-Smith").
QString CmnTitleCase(const QString &text);
bool CmnIsVowel(QChar c);
QString CmnStripEllipsis(const QString &text);
// Removes trailing white space, then one final period.
QString CmnStripFinalPeriod(const QString &text);
// Index of the first `first` directly followed by `second`, or -1.
int CmnFindCharPair(const QString &text, QChar first, QChar second);

// "UNICODE" and "UTF-16" become "UTF-16LE"; other names are unchanged.
QString CmnNormaliseCodecName(const QString &codecName);
// The byte-order mark written for an exactly spelled codec name, or no bytes.
QByteArray CmnByteOrderMark(const QString &codecName);
// The line ends a written text file can use; the numbers are the ones settings
// and callers have always used.
enum class CmnLineEnd { CR = 0, LF = 1, CRLF = 2 };
QString CmnLineEndText(CmnLineEnd kind);
// Two lower-case hexadecimal digits per byte.
QString CmnBytesToHex(const QByteArray &bytes);
// One byte per pair of hexadecimal digits; an unpaired last digit is ignored.
QByteArray CmnHexToBytes(const QString &hex);

// ---- Lists of texts --------------------------------------------------------

// Line modes: 0 as is, 1 trim start, 2 trim end, 3 trim end and end with ".",
// 4 trim both ends, 5 trim both ends and end with ".".
// Empty-line modes: 0 keep all, 1 drop leading and trailing empty lines,
// 2 drop every empty line.
QStringList CmnTidyLines(const QStringList &lines, int lineMode, int emptyLineMode);
// Joins the non-empty entries; every entry after position 0 gets the separator
// (and a space with `space`) in front, even when all entries before it were
// empty. A one-character separator is also stripped from the end of entries.
QString CmnJoinList(const QStringList &list, const QString &separator, bool space = false);
// The first entry (even when empty), then each later non-empty entry after the
// separator.
QString CmnJoinNonEmpty(const QStringList &list, const QString &separator);
// Empty entries divide the list into groups: entries of a group are joined by
// `inner`, groups by `outer`.
QString CmnJoinGroups(const QStringList &list, const QString &inner, const QString &outer);
// "Smith, John Jr": first and middle joined by ", ", the last part after a space.
QString CmnJoinNameParts(const QString &first, const QString &middle, const QString &last);
// The pieces between commas, untrimmed; no empty last piece after a final ",".
QStringList CmnSplitAtCommas(const QString &text);
// The same over a Latin-1 string, each piece cut to its first 9 characters.
QStringList CmnSplitAsciiAtCommas(const char *text);
