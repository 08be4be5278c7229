#pragma once
#include <QDate>

// Today's local date. Everything that asks "what day is it" goes through here,
// so tests can pin the day instead of depending on when they run.
QDate CmnToday();

// Test seam: makes CmnToday answer the given date; an invalid date (the
// default) goes back to the real clock.
void CmnSetTodayOverride(const QDate &date = QDate());
