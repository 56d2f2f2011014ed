#include <gtest/gtest.h>

#include <string>

#include "calc_fixture.h"
#include "chart/panels_fixture.h"
#include "chart/tools/stochastics.h"
#include "chart/tools/volatility.h"
#include "program/failure_site.h"

namespace zen {
namespace {

using test::PanelLog;

// Lows 90..102 and highs 100..112 rising by 2, closes 95, 97, 99, 101, 103, 105, 111 over bars
// J-6..J: the three windows of 5 bars give (13 + 13 + 17) x 100 / (18 + 18 + 18).
TEST(Stochastics, FastValueOfThreeWindows) {
    ChartState c;
    test::FlatBars(c, 100);
    const int J = 150;
    const float closes[] = {95, 97, 99, 101, 103, 105, 111};
    for (int k = 0; k <= 6; ++k) {
        const int I = J - 6 + k;
        test::SetBar(c, I, 100, 100 + 2.0f * static_cast<float>(k), 90 + 2.0f * static_cast<float>(k), closes[k], 1);
    }
    PanelBars fast{};
    ComputeFastStochastics(c.bars, 3, fast);
    EXPECT_NEAR(fast[J], 79.63f, 0.005f);
    EXPECT_FLOAT_EQ(fast[J], 43.0f * 100 / 54);
}

// Equal high, low and close in all three windows: the ranges sum to 0, taken as 1, and the
// value is 0, at the pane's bottom.
TEST(Stochastics, FlatBarsAreZeroAtThePaneBottom) {
    ChartState c;
    test::FlatBars(c, 500);
    PanelBars fast{};
    ComputeFastStochastics(c.bars, 9, fast);
    for (int J = 51; J <= 150; ++J) EXPECT_EQ(fast[J], 0) << J;
    EXPECT_EQ(StochasticsY(0), 465);
    EXPECT_EQ(StochasticsY(100), 365);
    EXPECT_EQ(StochasticsY(130), 365);
    EXPECT_EQ(StochasticsY(-5), 465);
}

// High 110, low 100, close 105 on every bar: fast 50; the daily slow takes 0.3333 for a third,
// 49.995 drawn at 415; the weekly slow divides by 3.
TEST(Stochastics, SlowValueDailyAndWeekly) {
    ChartState c;
    test::FlatBars(c, 105);
    for (int I = 0; I <= 151; ++I) test::SetBar(c, I, 105, 110, 100, 105, 1);
    PanelBars fast{}, slow{};
    ComputeFastStochastics(c.bars, 9, fast);
    EXPECT_EQ(fast[100], 50);
    ComputeSlowStochastics(fast, true, slow);
    EXPECT_FLOAT_EQ(slow[150], 150 * 0.3333f);
    EXPECT_NEAR(slow[150], 49.995f, 1e-4f);
    EXPECT_EQ(StochasticsY(slow[150]), 415);
    ComputeSlowStochastics(fast, false, slow);
    EXPECT_FLOAT_EQ(slow[150], 50);
    EXPECT_EQ(slow[58], 0);  // the slow line starts at bar 59
}

// A price spike inside the first window of an earlier bar leaves the later bars alone once it
// has left their windows.
TEST(Stochastics, SpikeLeavesWithItsWindows) {
    ChartState c;
    for (int I = 0; I <= 151; ++I) test::SetBar(c, I, 105, 110, 100, 105, 1);
    c.bars.H[100] = 400;
    PanelBars fast{};
    ComputeFastStochastics(c.bars, 3, fast);
    EXPECT_LT(fast[100], 50);
    EXPECT_LT(fast[106], 50);
    EXPECT_EQ(fast[107], 50);  // its windows begin at bar 101
}

// A period above 48 makes the first window of bar 51 begin before the first bar: the index
// error, reported at the scan's site, whose recovery opens the customisation screen.
TEST(Stochastics, PeriodBeyondTheStoredBarsIsTheScansIndexError) {
    ChartState c;
    PanelLog log;
    c.sink = &log;
    test::FlatBars(c, 100);
    PanelBars fast{};
    EXPECT_NO_THROW(ComputeFastStochastics(c.bars, 48, fast));
    for (bool weekly : {false, true}) {
        ChartInputs in = test::DailyInputs();
        if (weekly) {
            in.FDW = 2;
            in.SFT = 16;
        }
        in.VS = weekly ? 9 : 49;
        in.VL = weekly ? 49 : 13;
        try {
            DrawStochasticsPane(c, in);
            ADD_FAILURE() << "no index error, weekly " << weekly;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number, rt::err::OutOfBounds);
            EXPECT_EQ(SiteOf(e), Site::StochasticsLowScan);
        }
    }
}

class StochasticsPane : public ::testing::Test {
protected:
    StochasticsPane() {
        c.sink = &log;
        for (int I = 0; I <= 151; ++I) test::SetBar(c, I, 105, 110, 100, 105, 1);
        in.VS = 9;
        in.VL = 13;
    }
    ChartState c;
    PanelLog log;
    ChartInputs in = test::DailyInputs();
};

TEST_F(StochasticsPane, LabelsGuidesAndPeriod) {
    DrawStochasticsPane(c, in);
    ASSERT_FALSE(log.panes.empty());
    const test::DrawnLine pane = log.panes.front();
    EXPECT_EQ(pane.x1, 50);
    EXPECT_EQ(pane.y1, 364);
    EXPECT_EQ(pane.x2, 560);
    EXPECT_EQ(pane.y2, 466);
    EXPECT_EQ(log.headers, 1);
    EXPECT_EQ(log.TextAt(2, 17), "+80");
    EXPECT_EQ(log.TextAt(2, 20), "+20");
    EXPECT_EQ(log.TextAt(1, 21), "STC期間=");
    EXPECT_EQ(log.TextAt(9, 21), " 9");
    EXPECT_EQ(log.At(9, 21)->colour, 3);
    EXPECT_EQ(log.TextAt(8, 20) + log.TextAt(15, 20) + log.TextAt(20, 20), "   Fast Slow RSI   ");
    EXPECT_EQ(log.TextAt(29, 20), std::string(14, ' '));  // no margin bars on show
    EXPECT_EQ(c.stochastics.STERM, 9);
    int guides = 0;
    for (const test::DrawnLine& l : log.lines)
        if (l.style == LineStyle::Broken && l.x1 == 95 && l.x2 == 550 &&
            ((l.y1 == 415 && l.colour == 11) || ((l.y1 == 375 || l.y1 == 445) && l.colour == 7)))
            ++guides;
    EXPECT_EQ(guides, 3);

    log.Clear();
    in.FDW = 2;
    in.SFT = 16;
    c.SCHART = 1;
    DrawStochasticsPane(c, in);
    EXPECT_EQ(log.TextAt(9, 21), "13");
    EXPECT_FALSE(log.At(29, 20));  // the margin ratio stays
}

// The pane's last lines: fast in colour 11, then slow in colour 15, from bar 59 to 150 at their
// levels. The RSI line before them counts its signal once per computation however often the
// pane is drawn.
TEST_F(StochasticsPane, FastAndSlowLines) {
    DrawStochasticsPane(c, in);
    ASSERT_GE(log.lines.size(), 182u);
    const std::size_t first = log.lines.size() - 182;
    for (std::size_t k = 0; k < 182; ++k) {
        const test::DrawnLine& l = log.lines[first + k];
        const int bar = 60 + static_cast<int>(k % 91);
        EXPECT_EQ(l.colour, k < 91 ? 11 : 15) << k;
        EXPECT_EQ(l.x1, (bar - 52) * 5 + 53) << k;
        EXPECT_EQ(l.x2, (bar - 51) * 5 + 53) << k;
        EXPECT_EQ(l.y2, 415) << k;
    }
    const float signals = c.BSIGN + c.USIGN;
    DrawStochasticsPane(c, in);
    EXPECT_EQ(c.BSIGN + c.USIGN, signals);
}

// Range 10 over a typical price of 105: 9.52 %, at 440 - 57.1 = 382.9; the line runs from the
// previous bar's x to the bar's.
TEST(Volatility, RangeOverTypicalPrice) {
    EXPECT_NEAR(BarVolatility(110, 100, 105), 9.5238f, 1e-4f);
    EXPECT_FLOAT_EQ(BarVolatility(110, 100, 110), 10.0f * 100 / (320.0f / 3));
    EXPECT_FLOAT_EQ(BarVolatility(0, 0, 0), 0);
    ChartState c;
    PanelLog log;
    c.sink = &log;
    for (int I = 0; I <= 151; ++I) test::SetBar(c, I, 105, 110, 100, 105, 1);
    DrawVolatilityLine(c, test::DailyInputs());
    EXPECT_NEAR(c.stochastics.VLT[150], 382.857f, 1e-3f);
    ASSERT_EQ(log.lines.size(), 99u);
    EXPECT_EQ(log.lines.front().x1, 53);
    EXPECT_EQ(log.lines.front().x2, 58);
    EXPECT_EQ(log.lines.back().x2, 548);
    EXPECT_EQ(log.lines.back().y2, 383);
    EXPECT_EQ(log.lines.back().colour, 9);
}

}  // namespace
}  // namespace zen
