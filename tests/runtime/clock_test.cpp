/*
 * Pins a clock to given date parts and compares its texts exactly. A running clock's digits can't
 * be known in advance, so for that one only the length and the places of the separators are
 * checked.
 */
#include <gtest/gtest.h>

#include "runtime/clock.h"

namespace rt {
namespace {

TEST(ClockTest, DateTextHasYearMonthAndDayAtFixedPlaces) {
    const PinnedClock clock({2026, 3, 7, 9, 5, 1});
    const std::string date = clock.DateText();
    ASSERT_EQ(date.size(), 8u);
    EXPECT_EQ(date, "26/03/07");
    // Characters 1-2, 4-5 and 7-8 (counted from 1) hold year, month and day.
    EXPECT_EQ(date.substr(0, 2), "26");
    EXPECT_EQ(date.substr(3, 2), "03");
    EXPECT_EQ(date.substr(6, 2), "07");
    EXPECT_EQ(clock.TimeText(), "09:05:01");
    EXPECT_EQ(clock.TodayText(), "2026/03/07");
}

TEST(ClockTest, APinnedClockMovesOnlyWhenSet) {
    PinnedClock clock({2000, 1, 1, 0, 0, 0});
    // The short form keeps the last two digits of the year, padded with a zero: 2000 gives "00".
    EXPECT_EQ(clock.DateText(), "00/01/01");
    clock.Set({2099, 12, 31, 23, 59, 59});
    EXPECT_EQ(clock.DateText(), "99/12/31");
    EXPECT_EQ(clock.TimeText(), "23:59:59");
}

TEST(ClockTest, TheSystemClockGivesTheSameForms) {
    const SystemClock clock;
    EXPECT_EQ(clock.DateText().size(), 8u);
    EXPECT_EQ(clock.DateText()[2], '/');
    EXPECT_EQ(clock.TimeText()[5], ':');
}

}  // namespace
}  // namespace rt
