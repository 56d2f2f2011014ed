#include <gtest/gtest.h>

#include <cmath>

#include "calc_fixture.h"
#include "chart/calc/averages.h"
#include "chart/calc/candles.h"
#include "chart/calc/chart_geometry.h"
#include "chart/calc/extremes.h"

namespace zen {
namespace {

using test::FlatBars;
using test::SetBar;

// Price band 1000..1256 gives one screen unit per yen.
void OneUnitPerYen(ChartState& c) {
    c.KMAX = 1256;
    c.MIN = 1000;
    SetPriceScale(c);
}

struct ScaleCase {
    const char* name;
    float KMAX, MIN;
    float PX;
    float topY;  // screen y of the highest high
};

class PriceScale : public ::testing::TestWithParam<ScaleCase> {};

// 256 screen units from the band's lower edge to the highest high; a flat band is taken as one
// yen wide.
TEST_P(PriceScale, BandOf256Units) {
    const ScaleCase& k = GetParam();
    ChartState c;
    FlatBars(c);
    c.bars.F[1] = 777;
    c.KMAX = k.KMAX;
    c.MIN = k.MIN;
    SetPriceScale(c);
    EXPECT_EQ(c.PX, k.PX);
    EXPECT_EQ(c.GMINI, k.MIN);
    EXPECT_EQ(c.bars.F[0], 777);
    EXPECT_EQ(chart::PriceY(k.KMAX, c.GMINI, c.PX), k.topY);
    EXPECT_EQ(chart::PriceY(k.MIN, c.GMINI, c.PX), 286);
}

INSTANTIATE_TEST_SUITE_P(Table, PriceScale,
                         ::testing::Values(ScaleCase{"OneUnitPerYen", 1256, 1000, 1, 30},
                                           ScaleCase{"WideBand", 3000, 1000, 256.0f / 2000, 30},
                                           ScaleCase{"FlatBand", 500, 500, 256, 286},
                                           ScaleCase{"Penny", 3, 1, 128, 30}),
                         [](const ::testing::TestParamInfo<ScaleCase>& row) { return std::string(row.param.name); });

struct ShadowCase {
    const char* name;
    float o, h, l, f;
    int UHIGE;
};

class LongShadow : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(LongShadow, ShadowAgainstBodyInScreenUnits) {
    const auto& p = GetParam();
    ChartState c;
    FlatBars(c, 1100);
    SetBar(c, 150, p.o, p.h, p.l, p.f, 100);
    OneUnitPerYen(c);
    DrawCandles(c, false);
    EXPECT_EQ(c.UHIGE, p.UHIGE);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongShadow,
    ::testing::Values(ShadowCase{"FallingUpper20", 1100, 1140, 1098, 1098, 1},
                      ShadowCase{"FallingUpper19", 1100, 1138, 1098, 1098, 0},
                      ShadowCase{"RisingLower20", 1100, 1102, 1060, 1102, 1},
                      ShadowCase{"RisingUpperOnly", 1100, 1200, 1100, 1102, 0},
                      ShadowCase{"DojiBodyCountsAsOne", 1100, 1100, 1080, 1100, 1},
                      ShadowCase{"SubUnitBody", 1100.2f, 1100.6f, 1070, 1100.4f, 1}),
    [](const ::testing::TestParamInfo<ShadowCase>& row) { return row.param.name; });

TEST(LongShadow, OnlyBar150Counts) {
    ChartState c;
    FlatBars(c, 1100);
    SetBar(c, 149, 1100, 1140, 1098, 1098, 100);
    OneUnitPerYen(c);
    DrawCandles(c, false);
    EXPECT_EQ(c.UHIGE, 0);
}

TEST(BottomFlag, Bar149Or150BelowLimit) {
    ChartState c;
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    c.BT[149] = 0.96f;
    c.BT[150] = 1.0f;
    EvaluateBottomFlag(c, in);
    EXPECT_EQ(c.FBT, 1);
    c.BT[149] = 0.97f;
    EvaluateBottomFlag(c, in);
    EXPECT_EQ(c.FBT, 0);
}

TEST(BottomFlag, WeeklyChartNeverKeepsAnEarlierFlag) {
    ChartState c;
    ChartInputs in = test::DailyInputs();
    in.FDW = 2;
    c.FBT = 1;
    c.BT[150] = 0.5f;
    EvaluateBottomFlag(c, in);
    EXPECT_EQ(c.FBT, 0);
}

TEST(Averages, DeviationAndCrossUpFlag) {
    ChartState c;
    FlatBars(c, 100);
    ChartInputs in = test::DailyInputs();
    TakeAveragePeriods(c, in);
    OneUnitPerYen(c);
    // KAIRI(149) = 0, KAIRI(150) = 1: a close above the long average on the newest bar only.
    c.bars.F[150] = 102;  // long average INT((24 x 100 + 102) / 25) = 100
    ComputePriceAverages(c);
    ComputeBollinger(c);
    EXPECT_EQ(c.KAIRI[149], 0);
    EXPECT_EQ(c.KAIRI[150], 2);
    EXPECT_EQ(c.KAIRI150, 2);
    EXPECT_EQ(c.RKF, 1);
}

TEST(Averages, NoCrossUpFromBelowToZero) {
    ChartState c;
    FlatBars(c, 100);
    ChartInputs in = test::DailyInputs();
    TakeAveragePeriods(c, in);
    OneUnitPerYen(c);
    c.bars.F[149] = 97;
    c.bars.F[150] = 99;  // on its long average INT((23 x 100 + 97 + 99) / 25) = 99
    ComputePriceAverages(c);
    ComputeBollinger(c);
    EXPECT_LT(c.KAIRI[149], 0);
    EXPECT_EQ(c.KAIRI[150], 0);
    EXPECT_EQ(c.RKF, 0);
}

TEST(Averages, ConstantClosesPutEveryBandOnTheMean) {
    ChartState c;
    FlatBars(c, 1100);
    OneUnitPerYen(c);
    ComputeBollinger(c);
    DrawAveragesAndBands(c);
    for (int I = 26; I <= 150; ++I) {
        ASSERT_EQ(c.BSD[I], 0);
        ASSERT_EQ(c.BL1[I], c.BL22[I]);
        ASSERT_EQ(c.BB1[I], 1100);
    }
    EXPECT_EQ(c.BL1[150], 286 - 100);
}

TEST(Averages, PopulationDeviationOfTheLast25Closes) {
    ChartState c;
    FlatBars(c, 100);
    for (int I = 126; I <= 150; ++I) c.bars.F[I] = (I % 2) ? 90.0f : 110.0f;  // 13 x 110, 12 x 90
    ComputeBollinger(c);
    const float mean = (13 * 110.0f + 12 * 90.0f) / 25;
    EXPECT_FLOAT_EQ(c.AVL[150], mean);
    const float var = (13 * (110 - mean) * (110 - mean) + 12 * (90 - mean) * (90 - mean)) / 25;
    EXPECT_NEAR(c.BSD[150], std::sqrt(var), 1e-4);
    EXPECT_FLOAT_EQ(c.BB2[150], c.AVL[150] + c.BSD[150]);
}

TEST(Averages, VolumeAveragesNeverBelowTheBase) {
    ChartState c;
    FlatBars(c, 100, 0);
    c.MSL = 5;
    c.LL = 13;
    c.KFD = 1;
    ComputeVolumeAverages(c);
    EXPECT_EQ(c.DS[150], 365);
    EXPECT_EQ(c.DL[150], 365);
}

TEST(Averages, VolumeAverageThreeTimesScaled) {
    ChartState c;
    FlatBars(c, 100, 10);
    c.MSL = 5;
    c.LL = 10;
    c.KFD = 0.5f;
    ComputeVolumeAverages(c);
    EXPECT_EQ(c.DS[150], 365 - 15);
}

}  // namespace
}  // namespace zen
