#include "update/bars/weekly_bars.h"

#include <gtest/gtest.h>

#include <vector>

namespace zen {
namespace {

struct Day {
    float date, o, h, l, f, d;
};

// Daily bars ending at index 150, the last of `days` the newest.
PriceSeries Daily(const std::vector<Day>& days) {
    PriceSeries s;
    int i = IA + 1 - static_cast<int>(days.size());
    for (const Day& d : days) {
        s.MD(i) = d.date;
        s.O(i) = d.o;
        s.H(i) = d.h;
        s.L(i) = d.l;
        s.F(i) = d.f;
        s.D(i) = d.d;
        ++i;
    }
    return s;
}

void ExpectBar(const UpdateBar& b, const UpdateBar& want) {
    EXPECT_EQ(b.MD, want.MD);
    EXPECT_EQ(b.O, want.O);
    EXPECT_EQ(b.H, want.H);
    EXPECT_EQ(b.L, want.L);
    EXPECT_EQ(b.F, want.F);
    EXPECT_EQ(b.D, want.D);
}

TEST(WeeklyBars, OneWeekOfThreeDays) {
    const PriceSeries s = Daily({{251022, 100, 110, 95, 105, 1000},
                                 {251023, 105, 120, 100, 115, 2000},
                                 {251024, 115, 118, 108, 112, 1500}});
    const WeeklyBuild w = BuildWeeksFromDaily(s, {{251024, 3}}, 251017, 119, 97);
    ASSERT_EQ(w.bars.size(), 1u);
    ExpectBar(w.bars[0], {251024, 100, 120, 95, 112, 4500});
    EXPECT_EQ(w.WMAX, 120);  // raised by the week's high
    EXPECT_EQ(w.WMIN, 95);   // lowered by its low
}

// A plan of 2 and 5 days: the newest week is daily 149-150, the older one 144-148.
TEST(WeeklyBars, TwoWeeksOfTwoAndFiveDays) {
    std::vector<Day> days;
    for (int i = 0; i < 7; ++i) {
        const float p = 100 + 10 * static_cast<float>(i);
        days.push_back({251015 + static_cast<float>(i), p, p + 5, p - 5, p + 1, 100});
    }
    const WeeklyBuild w = BuildWeeksFromDaily(Daily(days), {{251024, 2}, {251017, 5}}, 0, 0, 0);
    ASSERT_EQ(w.bars.size(), 2u);
    ExpectBar(w.bars[0], {251024, 150, 165, 145, 161, 200});
    ExpectBar(w.bars[1], {251017, 100, 145, 95, 141, 500});
    EXPECT_EQ(w.WMAX, 165);
    EXPECT_EQ(w.WMIN, 0);  // a stock without a recorded low keeps none
}

// The first day starts a week's high and low: prices at most 10 or at least 90000 are a week's own.
TEST(WeeklyBars, TheFirstDayStartsTheWeeksExtremes) {
    const PriceSeries cheap = Daily({{251023, 8, 9, 7, 8, 10}, {251024, 8, 9.5f, 7.5f, 9, 10}});
    ExpectBar(BuildWeeksFromDaily(cheap, {{251024, 1}, {251017, 1}}, 0, 0, 0).bars[1], {251017, 8, 9, 7, 8, 10});
    const PriceSeries dear = Daily({{251024, 95000, 96000, 94000, 95500, 10}});
    ExpectBar(BuildWeeksFromDaily(dear, {{251024, 1}}, 0, 0, 0).bars[0], {251024, 95000, 96000, 94000, 95500, 10});
}

// Only weeks after the stock's newest weekly bar are built; days without a date add nothing.
TEST(WeeklyBars, WeeksAfterTheNewestWeeklyBarOnly) {
    std::vector<Day> days;
    for (int i = 0; i < 10; ++i) days.push_back({251013 + static_cast<float>(i), 100, 110, 90, 100, 1});
    const PriceSeries s = Daily(days);
    const std::vector<PlanWeek> plan = {{251024, 5}, {251017, 5}};
    EXPECT_EQ(BuildWeeksFromDaily(s, plan, 251017, 0, 0).bars.size(), 1u);
    EXPECT_EQ(BuildWeeksFromDaily(s, plan, 251024, 0, 0).bars.size(), 0u);
    const PriceSeries short_ = Daily({{251024, 100, 110, 90, 100, 1}});
    const WeeklyBuild w = BuildWeeksFromDaily(short_, plan, 0, 0, 0);
    ASSERT_EQ(w.bars.size(), 1u);  // the older week has no dated day
    ExpectBar(w.bars[0], {251024, 100, 110, 90, 100, 1});
}

}  // namespace
}  // namespace zen
