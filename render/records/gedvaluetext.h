#pragma once
// Texts of single GEDCOM values as the record content shows them: times and
// exact dates as HTML, NAME values in the chosen letter cases. The date and
// age texts are members of their value classes (CGedDateValue::ToHtml,
// CGedAge::ToHtml); the place and address texts of CGedPlace and CGedAddress.
#include <QString>

class CGedExactDate;
class CGedTime;

// The time's display text; it holds only digits, ":" and ".", so it needs
// no escaping. Empty for a time that is not given.
QString TimeValueToHtml(const CGedTime &time);
// The date's display text through the pattern, escaped.
QString ExactDateToHtml(const CGedExactDate &date, const QString &pattern, int calendar);

// A NAME value (or a FONE or ROMN variant) for display: the forenames in the
// forename style, then the surname with the suffix after it in the surname
// style. "John /Smith/ Jr." gives "John SMITH JR." when surnames are upper
// case.
QString FormatNameValue(const QString &value, int forenameStyle, int surnameStyle);
