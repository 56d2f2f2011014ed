#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "calc_fixture.h"
#include "chart/calc/rci.h"

namespace zen {
namespace {

using test::FlatBars;

TEST(RciWindow, RisingGives100FallingMinus100) {
    const float up[9] = {10, 11, 12, 13, 14, 15, 16, 17, 18};
    const float down[9] = {18, 17, 16, 15, 14, 13, 12, 11, 10};
    EXPECT_EQ(RciOfWindow(up, 9), 100);
    EXPECT_EQ(RciOfWindow(down, 9), -100);
}

TEST(RciWindow, EqualClosesShareTheirMeanRank) {
    // Price ranks from the highest: 13 -> 1, the two 12s share 2.5, 11 -> 4, 10 -> 5.
    // Date ranks, newest 1: 5 4 3 2 1 for the closes oldest first.
    const float w[5] = {10, 12, 11, 12, 13};
    const float S = (5 - 5) * (5 - 5) + (2.5f - 4) * (2.5f - 4) + (4 - 3) * (4 - 3) + (2.5f - 2) * (2.5f - 2) +
                    (1 - 1) * (1 - 1);
    const int expected = static_cast<int>(std::lround((1 - 6 * S / (125.0f - 5)) * 100));
    EXPECT_EQ(RciOfWindow(w, 5), expected);
    EXPECT_EQ(expected, 83);  // 82.5 rounds up
}

TEST(RciWindow, FiveEqualClosesShareTheMiddleRank) {
    const float w[5] = {7, 7, 7, 7, 7};
    // Every price rank 3; S = 4 + 1 + 0 + 1 + 4 = 10; (1 - 60 / 120) x 100 = 50.
    EXPECT_EQ(RciOfWindow(w, 5), 50);
}

struct TextCase {
    int value;
    const char* text;
};

class RciTextForm : public ::testing::TestWithParam<TextCase> {};

TEST_P(RciTextForm, RightAlignedInFour) { EXPECT_EQ(RciText(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Table, RciTextForm,
                         ::testing::Values(TextCase{45, "  45"}, TextCase{-5, "  -5"}, TextCase{100, " 100"},
                                           TextCase{-100, "-100"}, TextCase{0, "   0"}));

TEST(ComputeRci, Period9HasValuesFromBar59) {
    ChartState c;
    FlatBars(c);
    for (int I = 1; I <= 150; ++I) c.bars.F[I] = static_cast<float>(1000 + I);
    c.RCI.fill(55);  // values of an earlier stock
    ChartInputs in = test::DailyInputs();
    c.RCIT = 9;
    const int newest = ComputeRci(c, in);
    EXPECT_EQ(newest, 100);
    EXPECT_EQ(c.RCI[59], 100);
    EXPECT_EQ(c.RCI[150], 100);
    EXPECT_EQ(c.RCI[58], 0);  // no window of its own
    EXPECT_EQ(c.rciCache.P1RC[150], 100);
}

TEST(ComputeRci, FirstWindowEndsAtBar50PlusPeriod) {
    ChartState c;
    FlatBars(c);
    const float w[9] = {5, 3, 8, 1, 9, 2, 7, 4, 6};
    for (int j = 0; j < 9; ++j) c.bars.F[51 + j] = w[j];
    ChartInputs in = test::DailyInputs();
    c.RCIT = 9;
    ComputeRci(c, in);
    EXPECT_EQ(c.RCI[59], RciOfWindow(w, 9));
}

// Spearman's rank correlation the plain way: sort, give each run of equal closes its mean rank.
int ReferenceRci(const float* w, int n) {
    std::vector<int> order(n);
    for (int j = 0; j < n; ++j) order[j] = j;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return w[a] > w[b]; });
    std::vector<float> rank(n);
    for (int p = 0; p < n;) {
        int q = p;
        while (q + 1 < n && w[order[q + 1]] == w[order[p]]) ++q;
        for (int t = p; t <= q; ++t) rank[order[t]] = static_cast<float>(p + 1) + static_cast<float>(q - p) / 2;
        p = q + 1;
    }
    float S = 0;
    for (int j = 0; j < n; ++j) {
        const float d = rank[j] - static_cast<float>(n - j);
        S += d * d;
    }
    const float N = static_cast<float>(n);
    return static_cast<int>(std::lround((1 - 6 * S / (N * N * N - N)) * 100));
}

class RciEveryWindow : public ::testing::TestWithParam<int> {};

// Closes from a handful of prices, so that most windows hold ties that come and go as the
// window moves on.
TEST_P(RciEveryWindow, EachBarHasTheRciOfItsOwnWindow) {
    const int n = GetParam();
    ChartState c;
    FlatBars(c);
    std::mt19937 rng(static_cast<unsigned>(n));
    for (int I = 1; I <= 150; ++I) c.bars.F[I] = static_cast<float>(1000 + rng() % 6);
    ChartInputs in = test::DailyInputs();
    in.RCI1 = static_cast<float>(n);
    c.RCIT = in.RCI1;
    ComputeRci(c, in);
    for (int last = 50 + n; last <= 150; ++last) {
        const float* w = &c.bars.F[last - n + 1];
        ASSERT_EQ(c.RCI[last], ReferenceRci(w, n)) << "window ending at bar " << last;
        ASSERT_EQ(RciOfWindow(w, n), ReferenceRci(w, n)) << "window ending at bar " << last;
    }
}

INSTANTIATE_TEST_SUITE_P(Periods, RciEveryWindow, ::testing::Values(2, 3, 9, 26, 50, 100));

// Steadily rising closes, charted once with the short and the long period as a chart does.
class RciCache : public ::testing::Test {
protected:
    RciCache() {
        FlatBars(c);
        for (int I = 1; I <= 150; ++I) c.bars.F[I] = static_cast<float>(1000 + I);
    }
    void ShortThenLong() {
        c.RCIT = in.RCI1;
        ComputeRci(c, in);
        c.RCIT = in.RCI2;
        ComputeRci(c, in);
    }
    ChartState c;
    ChartInputs in = test::DailyInputs();
};

// A second short request for the same stock reuses the cached series, as long as its bars are
// the ones the series was computed from.
TEST_F(RciCache, ReusedForTheSameStockAndBars) {
    ShortThenLong();
    c.rciCache.P1RC[150] = 42;  // a marker only the cache can return
    c.RCIT = in.RCI1;
    EXPECT_EQ(ComputeRci(c, in), 42);
    EXPECT_EQ(c.RCI[150], 42);
}

TEST_F(RciCache, ChangedBarsAreComputedAfresh) {
    ShortThenLong();
    c.bars.F[150] = 900;  // a typed current bar
    c.RCIT = in.RCI1;
    EXPECT_LT(ComputeRci(c, in), 100);
}

TEST_F(RciCache, OtherTimeframeOrPeriodIsComputedAfresh) {
    ShortThenLong();
    ShortThenLong();
    c.rciCache.P1RC[150] = 42;
    ChartInputs weekly = in;
    weekly.FDW = 2;
    c.RCIT = in.RCI1;
    EXPECT_EQ(ComputeRci(c, weekly), 100);
    c.rciCache.P1RC[150] = 42;
    ChartInputs period = weekly;
    period.RCI1 = 10;
    c.RCIT = period.RCI1;
    EXPECT_EQ(ComputeRci(c, period), 100);
}

TEST_F(RciCache, AnotherStockIsComputed) {
    ShortThenLong();
    c.rciCache.P1RC[150] = 42;
    ChartInputs other = in;
    other.KCD = "6758";
    c.RCIT = in.RCI1;
    EXPECT_EQ(ComputeRci(c, other), 100);
}

TEST(ComputeRci, UnusablePeriodLeavesNoValues) {
    ChartState c;
    FlatBars(c);
    ChartInputs in = test::DailyInputs();
    in.RCI1 = 0;
    c.RCIT = 0;
    EXPECT_EQ(ComputeRci(c, in), 0);
    EXPECT_EQ(c.RCI[150], 0);
}

}  // namespace
}  // namespace zen
