/*
 * Checks how a typed month and day, the kind of file and today's date become the name of a
 * received file, and which year goes into it. The table test hands each row to ReceivedFileName
 * and compares the whole result, so a refused entry shows as an empty optional. The second test
 * takes the year text and the prefix by themselves, the two pieces that stand before the typed
 * digits in a name.
 */
#include "update/received_file_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using zen::ReceivedFileName;
using zen::ReceivedKind;

rt::DateTime Day(int year, int month, int day) { return {year, month, day, 9, 30, 0}; }

struct NameCase {
    const char* what;
    ReceivedKind kind;
    const char* entry;
    rt::DateTime today;
    // Empty lets today's date give the year; a value replaces it, and 0 counts as a value. With 0
    // and "1226" the year before wraps round to 99.
    std::optional<int> NEN2;
    std::optional<std::string> name;
};

TEST(ReceivedFileName, YearMonthDayAndKind) {
    // For daily and weekly files a four-character December entry takes the year before unless
    // today is itself in December: "1226" gives 2025 on 30 November 2026 but 2026 on 27 December.
    // Margin files do without that step.
    const NameCase cases[] = {
        {"three digits get a 0", ReceivedKind::OneDay, "605", Day(2025, 6, 5), {}, "\\day20250605g.txt"},
        {"one week", ReceivedKind::OneWeek, "1023", Day(2025, 10, 24), {}, "\\dwk20251023g.txt"},
        {"December typed in January", ReceivedKind::OneDay, "1226", Day(2026, 1, 5), {}, "\\day20251226g.txt"},
        {"December typed in November", ReceivedKind::OneWeek, "1226", Day(2026, 11, 30), {}, "\\dwk20251226g.txt"},
        {"December typed in December", ReceivedKind::OneDay, "1226", Day(2026, 12, 27), {}, "\\day20261226g.txt"},
        {"three characters are never December", ReceivedKind::OneDay, "125", Day(2026, 1, 25), {}, "\\day20260125g.txt"},
        {"00 before 99", ReceivedKind::OneDay, "1229", Day(2000, 1, 4), {}, "\\day20991229g.txt"},
        {"margin keeps the year", ReceivedKind::Margin, "1226", Day(2026, 1, 5), {}, "\\mar20261226g.txt"},
        {"margin three digits", ReceivedKind::Margin, "407", Day(2025, 4, 8), {}, "\\mar20250407g.txt"},
        {"a set year", ReceivedKind::OneDay, "605", Day(2026, 6, 5), 24, "\\day20240605g.txt"},
        {"a set year and December", ReceivedKind::OneDay, "1226", Day(2026, 1, 5), 24, "\\day20231226g.txt"},
        {"a set year of 0 and December", ReceivedKind::OneDay, "1226", Day(2026, 1, 5), 0, "\\day20991226g.txt"},
        {"a set year for margin", ReceivedKind::Margin, "1226", Day(2026, 1, 5), 24, "\\mar20241226g.txt"},
        {"a set year of one digit", ReceivedKind::Margin, "1006", Day(2026, 1, 5), 5, "\\mar20051006g.txt"},
        {"short price entries as typed", ReceivedKind::OneDay, "55", Day(2025, 6, 5), {}, "\\day202555g.txt"},
        {"empty", ReceivedKind::OneDay, "", Day(2025, 6, 5), {}, std::nullopt},
        {"five characters", ReceivedKind::OneDay, "12345", Day(2025, 6, 5), {}, std::nullopt},
        {"a separator", ReceivedKind::OneDay, "6/05", Day(2025, 6, 5), {}, std::nullopt},
        {"a way out of the folder", ReceivedKind::OneDay, "..\\a", Day(2025, 6, 5), {}, std::nullopt},
        {"margin needs three digits", ReceivedKind::Margin, "55", Day(2025, 6, 5), {}, std::nullopt},
        {"margin needs digits", ReceivedKind::Margin, "4.07", Day(2025, 6, 5), {}, std::nullopt},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(ReceivedFileName(c.kind, c.entry, c.today, c.NEN2), c.name) << c.what;
}

TEST(ReceivedFileName, YearOfTheTemplates) {
    EXPECT_EQ(zen::ReceivedYearText(Day(2025, 6, 5), {}), "25");
    // One digit is padded and four are cut to the last two, so the text fits behind a prefix that
    // already ends in "20".
    EXPECT_EQ(zen::ReceivedYearText(Day(2025, 6, 5), 7), "07");
    EXPECT_EQ(zen::ReceivedYearText(Day(2025, 6, 5), 2024), "24");
    EXPECT_EQ(zen::ReceivedFilePrefix(ReceivedKind::Margin), "\\mar20");
}

}  // namespace
