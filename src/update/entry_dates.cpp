/*
 * Turns typed digits into month-days and YYMMDD numbers. Length and digits are checked before a
 * text is converted, and what fails comes back as nothing; the year is then worked out from
 * today's month-day or from the order of the plan's weeks.
 */
#include "update/entry_dates.h"

#include <algorithm>
#include <cctype>

namespace zen {
namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Relies on its callers for digits alone and at most six of them, which keeps the result within an
// int.
int Value(std::string_view digits) {
    int v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

bool ValidMonthDay(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

}  // namespace

std::optional<MonthDay> ReadMonthDay(std::string_view text) {
    if (text.size() < 3 || text.size() > 4 || !AllDigits(text)) return std::nullopt;
    const int value = Value(text);
    const MonthDay md{value, value / 100, value % 100};
    if (!ValidMonthDay(md.month, md.day)) return std::nullopt;
    return md;
}

float LatestDateNotAfter(int md, int todayMD, int YEAR) {
    // Adding 99 modulo 100 steps back a year without going negative, so 0 becomes 99. With today
    // 110 and YEAR 25, 109 gives 250109 and 1228 gives 241228.
    const int year = md <= todayMD ? YEAR : (YEAR + 99) % 100;
    return static_cast<float>(year * 10000 + md);
}

std::optional<float> ReadWeekDate(std::string_view text, int todayMD, int YEAR) {
    if (text.size() <= 4) {
        const auto md = ReadMonthDay(text);
        if (!md) return std::nullopt;
        return LatestDateNotAfter(md->value, todayMD, YEAR);
    }
    if (text.size() > 6 || !AllDigits(text)) return std::nullopt;
    const int value = Value(text);
    if (!ValidMonthDay(value / 100 % 100, value % 100)) return std::nullopt;
    return static_cast<float>(value);
}

int PlanWeekYear(int base, std::span<const std::string> weeks) {
    for (std::size_t j = 1; j < weeks.size(); ++j)
        if (weeks[j].size() > weeks[j - 1].size() && weeks[j].starts_with("12")) return (base + 99) % 100;
    return base;
}

}  // namespace zen
