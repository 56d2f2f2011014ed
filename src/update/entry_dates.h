#pragma once
// The dates typed during the hand updates: month-days (the common date of the walk, the dates of
// the several-entries lines, the weeks of a build plan) and the week date of a one-week build.
// A month-day is 3 or 4 digits with a month 1-12 and a day 1-31; its year is the latest one that
// does not put the date after today, so a December date typed in January is last year's and no
// date typed is ever in the future. Dates are YYMMDD numbers (YymmddDate).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/clock.h"

namespace zen {

// Today, as typed dates are judged against it: its month-day (MMDD) and two-digit year.
struct Today {
    int MD = 0;
    int YEAR = 0;
};
inline Today TodayOf(const rt::DateTime& now) { return {now.month * 100 + now.day, now.year % 100}; }

struct MonthDay {
    int value = 0;  // MMDD
    int month = 0;
    int day = 0;
};

// The month-day typed as `text`, or nothing when it is not 3-4 digits with a month 1-12 and a day
// 1-31 (the calendar is not consulted further: 0231 passes).
std::optional<MonthDay> ReadMonthDay(std::string_view text);

// The date of month-day md in the latest year that puts it on or before today (todayMD as MMDD,
// YEAR the two-digit year).
float LatestDateNotAfter(int md, int todayMD, int YEAR);

// The week date of a one-week build: 3-4 digits are a month-day with the year above, 5-6 digits
// a YYMMDD date as typed (its month and day checked the same way). Nothing for anything else.
std::optional<float> ReadWeekDate(std::string_view text, int todayMD, int YEAR);

// The year of the last of `weeks`, the typed dates of a build plan newest first, in a year set for
// the run of the program: `base`, until a week with more digits than the week before it starts
// with "12" (a December date after a January-September one); from that week on the year before.
int PlanWeekYear(int base, std::span<const std::string> weeks);

}  // namespace zen
