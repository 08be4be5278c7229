#pragma once
#include <QLocale>

// The system locale, taken on the first call and kept for the rest of the run.
const QLocale &CmnSystemLocale();

// Test seam: replaces the locale CmnSystemLocale returns (and forgets the
// taken one when called with no argument, so the next call takes it again).
void CmnSetSystemLocaleOverride(const QLocale *locale = nullptr);
