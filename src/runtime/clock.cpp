/*
 * Formats dates and times as fixed-width text and reads the system's local time; the Clock methods
 * pass their own Now() to the free functions, so each clock formats alike.
 */
#include "runtime/clock.h"

#include <cstdio>
#include <ctime>

namespace rt {

namespace {
std::string TwoDigits(int a, char sep, int b, int c) {
    char text[16];
    // The remainder keeps each field to two digits: year 2025 gives "25".
    std::snprintf(text, sizeof text, "%02d%c%02d%c%02d", a % 100, sep, b % 100, sep, c % 100);
    return text;
}
}  // namespace

std::string DateText(const DateTime& t) { return TwoDigits(t.year, '/', t.month, t.day); }
std::string TimeText(const DateTime& t) { return TwoDigits(t.hour, ':', t.minute, t.second); }

std::string TodayText(const DateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", t.year % 10000, t.month % 100, t.day % 100);
    return text;
}

// The rt:: prefix is needed, as the member's name hides the free function.
std::string Clock::DateText() const { return rt::DateText(Now()); }
std::string Clock::TimeText() const { return rt::TimeText(Now()); }
std::string Clock::TodayText() const { return rt::TodayText(Now()); }

DateTime SystemClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace rt
