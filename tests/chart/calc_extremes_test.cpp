#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "chart/calc/extremes.h"

namespace zen {
namespace {

using test::FlatBars;
using test::SetBar;

struct HighLowCase {
    const char* name;
    float high150, low150;
    int FMX, FMN;
};

class NewHighLow : public ::testing::TestWithParam<HighLowCase> {};

TEST_P(NewHighLow, FlagsNeedAStrictlyNewExtremeOnBar150) {
    const auto& p = GetParam();
    ChartState c;
    FlatBars(c);
    SetBar(c, 100, 1000, 1200, 800, 1000, 100);  // earlier extremes
    SetBar(c, 150, 1000, p.high150, p.low150, 1000, 100);
    ComputeExtremes(c);
    EXPECT_EQ(c.FMX, p.FMX);
    EXPECT_EQ(c.FMN, p.FMN);
    EXPECT_EQ(c.MAX, std::max(1200.0f, p.high150));
    EXPECT_EQ(c.MIN, std::min(800.0f, p.low150));
}

INSTANTIATE_TEST_SUITE_P(Table, NewHighLow,
                         ::testing::Values(HighLowCase{"above", 1201, 900, 1, 0},
                                           HighLowCase{"equal", 1200, 800, 0, 0},
                                           HighLowCase{"below", 1100, 799, 0, 1},
                                           HighLowCase{"both", 1300, 700, 1, 1}),
                         [](const ::testing::TestParamInfo<HighLowCase>& row) { return row.param.name; });

TEST(Extremes, Bar51IsNotAnExtreme) {
    ChartState c;
    FlatBars(c);
    SetBar(c, 51, 1000, 5000, 10, 1000, 100);
    ComputeExtremes(c);
    EXPECT_EQ(c.MAX, 1000);
    EXPECT_EQ(c.MIN, 1000);
}

TEST(Extremes, LowestLowOfHighPricedStockIsItsRealLow) {
    ChartState c;
    FlatBars(c, 150000);
    SetBar(c, 120, 150000, 150000, 120000, 150000, 100);
    ComputeExtremes(c);
    EXPECT_EQ(c.MIN, 120000);
    EXPECT_EQ(c.MAX, 150000);
}

TEST(Extremes, VolumeOfBar1CountsForTheVolumeScale) {
    ChartState c;
    FlatBars(c);
    c.bars.D[1] = 900;
    c.bars.D[30] = 5000;  // bars 2..50 do not count
    ComputeExtremes(c);
    EXPECT_EQ(c.DDX, 900);
}

TEST(Extremes, NoVolumeAtAllGivesAScaleOfOne) {
    ChartState c;
    FlatBars(c, 1000, 0);
    ComputeExtremes(c);
    EXPECT_EQ(c.DDX, 1);
}

TEST(Extremes, BreakoutNeedsRisingCandleVolumeUpAndTwoPercent) {
    ChartState c;
    FlatBars(c, 100);
    SetBar(c, 140, 100, 102, 100, 102, 200);  // exactly 2 %: a candidate in single precision
    SetBar(c, 141, 102, 103, 102, 103, 300);  // under 2 %
    SetBar(c, 145, 100, 110, 100, 110, 50);   // volume down
    SetBar(c, 148, 100, 102, 100, 102, 200);  // close up 2 %, but the candle is flat: open 102
    c.bars.O[148] = 102;
    ComputeExtremes(c);
    EXPECT_EQ(c.IQ[140], 140);
    EXPECT_EQ(c.IQ[141], 0);
    EXPECT_EQ(c.IQ[145], 0);
    EXPECT_EQ(c.IQ[148], 0);
}

TEST(Extremes, ZeroCloseIsReplacedInTheChartsCopyAndSkipsTheTest) {
    ChartState c;
    FlatBars(c, 100);
    c.bars.F[119] = 0;
    c.bars.F[120] = 0;
    SetBar(c, 121, 100, 110, 100, 110, 200);
    ComputeExtremes(c);
    EXPECT_EQ(c.bars.F[119], 100);  // replaced by the close before
    EXPECT_EQ(c.bars.F[120], 100);
    EXPECT_EQ(c.IQ[121], 121);
}

TEST(Extremes, CloseStillZeroSkipsTheBreakoutTest) {
    // Replacements run forward, so only bar 52 can still see a close of 0 before it: bars 50
    // and 51 both without a close.
    ChartState c;
    FlatBars(c, 100);
    c.bars.F[50] = 0;
    c.bars.F[51] = 0;
    SetBar(c, 52, 100, 110, 100, 110, 200);
    ComputeExtremes(c);
    EXPECT_EQ(c.bars.F[51], 0);
    EXPECT_EQ(c.IQ[52], 0);
    EXPECT_EQ(c.MAX, 110);  // its extremes still count
}

struct BandCase {
    float high, low;
    float DIXA, edge;
};

class PriceBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(PriceBand, LowerEdgeIsTheLowRoundedDownToTheUnit) {
    const auto& p = GetParam();
    ChartState c;
    c.MAX = p.high;
    c.MIN = p.low;
    c.DDX = 1;
    ComputeScales(c);
    EXPECT_EQ(c.DIXA, p.DIXA);
    EXPECT_EQ(c.MIN, p.edge);
}

INSTANTIATE_TEST_SUITE_P(Table, PriceBand,
                         ::testing::Values(BandCase{1250, 1001, 49, 980}, BandCase{5000, 1000, 100, 1000},
                                           BandCase{30000, 10000, 1000, 10000},
                                           BandCase{1000, 1000, 1, 1000}, BandCase{103, 101, 1, 101}));

TEST(BottomIndex, CloseOverMeanOfFiveEndingAtTheBar) {
    ChartState c;
    FlatBars(c, 100);
    c.bars.F[150] = 80;  // mean of 100,100,100,100,80 = 96
    ComputeBottomIndex(c);
    EXPECT_FLOAT_EQ(c.BT[150], 80.0f / 96.0f);
    EXPECT_EQ(c.BT[149], 1);
}

TEST(BottomIndex, FiveClosesOfZeroAreNoBottom) {
    ChartState c;
    FlatBars(c, 0);
    c.BT[130] = 0.5f;  // left by an earlier stock
    ComputeBottomIndex(c);
    EXPECT_EQ(c.BT[130], 1);
}

}  // namespace
}  // namespace zen
