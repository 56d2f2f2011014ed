#include <gtest/gtest.h>

#include <string>

#include "calc_fixture.h"
#include "chart/panels_fixture.h"
#include "chart/tools/price_axis_labels.h"

namespace zen {
namespace {

using test::PanelLog;

class AxisLabels : public ::testing::Test {
protected:
    AxisLabels() {
        c.sink = &log;
        test::FlatBars(c, 1200);
        for (int I = 0; I <= 151; ++I) c.bars.MD[I] = 250310;  // all in March
        c.KMIN = 1000;
        c.KMAX = 1400;
    }
    ChartState c;
    PanelLog log;
    ChartInputs in = test::DailyInputs();
};

TEST_F(AxisLabels, LeftLabelsFromTheLowestToTheHighestPrice) {
    PrintPriceAxisLabels(c, in, "", 0, 10);
    EXPECT_EQ(log.TextAt(0, 13), " 1000");
    EXPECT_EQ(log.TextAt(0, 10), " 1100");
    EXPECT_EQ(log.TextAt(0, 7), " 1200");
    EXPECT_EQ(log.TextAt(0, 4), " 1300");
    EXPECT_EQ(log.TextAt(0, 1), " 1400");
    EXPECT_EQ(log.At(0, 1)->colour, 5);
    EXPECT_EQ(log.TextAt(5, 13), std::string(50, ' '));
    EXPECT_EQ(log.TextAt(52, 13), std::string(5, ' '));
}

// Each set: the base at the bottom, four steps above it.
TEST_F(AxisLabels, RightLabelsOfEitherPanel) {
    PrintPriceAxisLabels(c, in, "", 990, 50);
    const char* expected[] = {" 1190", " 1140", " 1090", " 1040", "  990"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(log.TextAt(55, 1 + 2 * k), expected[k]) << k;
        EXPECT_FALSE(log.At(55, 12 + 2 * k));
    }
    log.Clear();
    PrintPriceAxisLabels(c, in, "Y", 990, 50);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(log.TextAt(55, 12 + 2 * k), expected[k]) << k;
        EXPECT_EQ(log.At(55, 12 + 2 * k)->colour, 5);
        EXPECT_FALSE(log.At(55, 1 + 2 * k));
    }
}

// A month label at the first bar of each month, at column B x 0.5 - 21: bar 52 at 5, bar 150
// at 54. A bar without a date reads as month 0.
TEST_F(AxisLabels, MonthLabelsAtTheFirstBarOfEachMonth) {
    c.bars.MD[51] = 250228;
    c.bars.MD[100] = 250401;
    for (int I = 101; I <= 149; ++I) c.bars.MD[I] = 0;
    c.bars.MD[150] = 250502;
    PrintPriceAxisLabels(c, in, "", 0, 10);
    EXPECT_EQ(log.TextAt(5, 13), " 3");
    EXPECT_EQ(log.TextAt(29, 13), " 4");  // 100 x 0.5 - 21
    EXPECT_EQ(log.TextAt(30, 13), " 0");  // bar 101: 50.5 - 21 rounds up
    EXPECT_EQ(log.TextAt(54, 13), " 5");
    int months = 0;
    for (const test::PrintedText& p : log.printed) months += p.row == 13 && p.text.size() == 2;
    EXPECT_EQ(months, 4);
    EXPECT_EQ(MonthOf(251231), 12);
    EXPECT_EQ(MonthOf(0), 0);
}

TEST_F(AxisLabels, WeeklyChartLabelsEvenMonthsOnly) {
    in.SFT = 16;
    in.FDW = 2;
    for (int I = 52; I <= 150; ++I) c.bars.MD[I] = static_cast<float>(250005 + 100 * ((I - 52) / 9 + 1));
    PrintPriceAxisLabels(c, in, "", 0, 10);
    std::string months;
    for (const test::PrintedText& p : log.printed)
        if (p.row == 13 && p.text.size() == 2) months += p.text;
    EXPECT_EQ(months, " 2 4 6 810");
    EXPECT_FALSE(log.At(52, 13));  // the daily chart's blanks
}

// The price panel's bottom axis lies under the labels' row; it is drawn again after them.
TEST_F(AxisLabels, BottomAxisDrawnAgain) {
    PrintPriceAxisLabels(c, in, "", 0, 10);
    ASSERT_FALSE(log.lines.empty());
    const test::DrawnLine& axis = log.lines.back();
    EXPECT_EQ(axis.x1, 50);
    EXPECT_EQ(axis.y1, 286);
    EXPECT_EQ(axis.x2, 550);
    EXPECT_EQ(axis.y2, 286);
    EXPECT_EQ(axis.colour, 11);
}

// The key loop's labels: the upper set only while the summary is not shown, the lower set with
// the reverse watch's own base and step; with the summary only the left and month labels.
TEST_F(AxisLabels, KeyLoopPairAndTheSummary) {
    c.reverseWatch.GN = 90;
    c.reverseWatch.SC = 30;
    PrintChartAxisLabels(c, in);
    EXPECT_EQ(log.TextAt(55, 20), "   90");
    EXPECT_EQ(log.TextAt(55, 12), "  210");
    log.Clear();
    c.ECP = 1;
    PrintChartAxisLabels(c, in);
    EXPECT_EQ(log.TextAt(0, 13), " 1000");
    for (int row = 0; row < 24; ++row) EXPECT_FALSE(log.At(55, row)) << row;
}

}  // namespace
}  // namespace zen
