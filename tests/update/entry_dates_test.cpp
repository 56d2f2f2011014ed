#include "update/entry_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zen {
namespace {

TEST(EntryDates, MonthDaysAreThreeOrFourDigitsOfAMonthAndADay) {
    const struct {
        const char* text;
        int value;  // 0: refused
    } cases[] = {
        {"1105", 1105}, {"909", 909}, {"0105", 105}, {"105", 105}, {"1231", 1231}, {"0231", 231},
        {"1", 0},       {"12", 0},    {"12345", 0},  {"1300", 0},  {"0010", 0},    {"1232", 0},
        {"1200", 0},    {"12.5", 0},  {"", 0},       {"11a5", 0},  {" 105", 0},
    };
    for (const auto& c : cases) {
        const auto md = ReadMonthDay(c.text);
        EXPECT_EQ(md ? md->value : 0, c.value) << c.text;
    }
    const auto md = ReadMonthDay("909");
    ASSERT_TRUE(md);
    EXPECT_EQ(md->month, 9);
    EXPECT_EQ(md->day, 9);
}

// A month-day typed takes the latest year that keeps it from the future.
TEST(EntryDates, TheYearOfATypedMonthDay) {
    const struct {
        int md, today, year;
        float date;
    } cases[] = {
        {1228, 110, 26, 251228},  // December typed in January: last year's
        {1228, 210, 26, 251228},
        {105, 105, 26, 260105},   // today itself is this year's
        {105, 104, 26, 250105},   // a day after today: last year's
        {605, 1226, 26, 260605},
        {1226, 1226, 26, 261226},
        {1231, 101, 0, 991231},   // the year before 2000
    };
    for (const auto& c : cases)
        EXPECT_EQ(LatestDateNotAfter(c.md, c.today, c.year), c.date) << c.md << " on " << c.today;
}

TEST(EntryDates, TheWeekDateOfAOneWeekBuild) {
    const struct {
        const char* text;
        float date;  // 0: refused
    } cases[] = {
        {"1024", 251024},    // typed in January 2026: last October
        {"105", 260105},
        {"251024", 251024},  // six digits as typed
        {"51024", 51024},    // 2005-10-24
        {"251324", 0},       // no month 13
        {"251000", 0},
        {"12", 0},
        {"2510245", 0},
        {"25-024", 0},
    };
    for (const auto& c : cases) {
        const auto date = ReadWeekDate(c.text, 110, 26);
        EXPECT_EQ(date.value_or(0), c.date) << c.text;
    }
}

TEST(EntryDates, APlanCrossesIntoTheYearBeforeAtALongerDecemberDate) {
    const std::vector<std::string> plan = {"105", "1229", "1222", "1215"};
    EXPECT_EQ(PlanWeekYear(26, std::span(plan).first(1)), 26);
    EXPECT_EQ(PlanWeekYear(26, std::span(plan).first(2)), 25);
    EXPECT_EQ(PlanWeekYear(26, std::span(plan).first(4)), 25);
    const std::vector<std::string> sameLength = {"0105", "1229"};
    EXPECT_EQ(PlanWeekYear(26, sameLength), 26);
    const std::vector<std::string> notDecember = {"105", "1105"};
    EXPECT_EQ(PlanWeekYear(26, notDecember), 26);
}

}  // namespace
}  // namespace zen
