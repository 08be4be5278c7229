#pragma once
#include <QLocale>

// The system locale, taken on the first call and kept for the rest of the run.
const QLocale &CmnSystemLocale();

// Test seam: replaces the locale CmnSystemLocale returns (and forgets the
// taken one when called with no argument, so the next call takes it again).
void CmnSetSystemLocaleOverride(const QLocale *locale = nullptr);

#include <QString>

// The North American word when the system locale is Canada or the United
// States (with its outlying islands), the other word elsewhere.
QString CmnLocaleWord(const QString &northAmerican, const QString &elsewhere);
QString CmnColourWord();
