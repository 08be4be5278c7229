/*
 * Answers the current day, with a valid date in one static replacing the system clock.
 */
#include "foundation/cmnclock.h"

namespace {
QDate &todayOverride()
{
    static QDate date;
    return date;
}
} // namespace

QDate CmnToday()
{
    const QDate &pinned = todayOverride();
    return pinned.isValid() ? pinned : QDate::currentDate();
}

void CmnSetTodayOverride(const QDate &date)
{
    todayOverride() = date;
}
