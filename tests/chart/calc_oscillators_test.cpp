#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc_fixture.h"
#include "chart/calc/averages.h"
#include "chart/calc/oscillators.h"

namespace zen {
namespace {

using test::FlatBars;

TEST(Rsi, UnchangedClosesGiveZeroAndABuySignal) {
    ChartState c;
    FlatBars(c);
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    in.JDISP = 1;  // a run with pictures works out the RSI line (drawn into the null sink)
    ComputeRsi(c, in);
    EXPECT_EQ(c.PL[150], 0);
    EXPECT_EQ(c.RSI[150], 415);
    EXPECT_EQ(c.FRSI[in.RC], 0);
    EXPECT_EQ(c.BSIGN, 1);
    EXPECT_EQ(c.USIGN, 0);
}

struct RsiCase {
    int ups;  // of the 14 changes ending at bar 150, the rest down by the same step
    float RSIL, RSIH;
    float BSIGN, USIGN;
};

class RsiLimits : public ::testing::TestWithParam<RsiCase> {};

TEST_P(RsiLimits, LimitsAreInclusive) {
    const auto& p = GetParam();
    ChartState c;
    FlatBars(c);
    float close = 1000;
    for (int J = 137; J <= 150; ++J) {
        close += (J - 137 < p.ups) ? 10.0f : -10.0f;
        c.bars.F[J] = close;
    }
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    in.RSIL = p.RSIL;
    in.RSIH = p.RSIH;
    ComputeRsi(c, in);
    EXPECT_EQ(c.BSIGN, p.BSIGN);
    EXPECT_EQ(c.USIGN, p.USIGN);
}

// 7 ups of 14 give 50; 14 ups give 100.
INSTANTIATE_TEST_SUITE_P(Table, RsiLimits,
                         ::testing::Values(RsiCase{7, 50, 75, 1, 0}, RsiCase{7, 49, 75, 0, 0},
                                           RsiCase{7, 15, 50, 0, 1}, RsiCase{7, 15, 51, 0, 0},
                                           RsiCase{14, 15, 99, 0, 1}, RsiCase{0, 1, 99, 1, 0}));

TEST(Rsi, EvaluatedAgainForTheSameChartCountsOnce) {
    ChartState c;
    FlatBars(c);
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    ComputeRsi(c, in);
    ComputeRsi(c, in);
    EXPECT_EQ(c.BSIGN, 1);
    c.ClearSignals();
    ComputeRsi(c, in);
    EXPECT_EQ(c.BSIGN, 1);
}

TEST(VolumeRatio, UnchangedClosesGive100) {
    ChartState c;
    FlatBars(c, 1000, 500);
    ComputeVolumeRatio(c);
    EXPECT_EQ(c.VR0, 100);
}

TEST(VolumeRatio, NoVolumeGivesZero) {
    ChartState c;
    FlatBars(c, 1000, 0);
    ComputeVolumeRatio(c);
    EXPECT_EQ(c.VR0, 0);
}

TEST(VolumeRatio, VolumeOfTheEarlierBarOfEachPairIsCredited) {
    ChartState c;
    FlatBars(c, 1000, 100);
    c.bars.D[149] = 1000;
    c.bars.F[150] = 1010;  // up from 149: 149's volume goes up
    ComputeVolumeRatio(c);
    // up = 24 x 50 + 1000, down = 24 x 50
    EXPECT_FLOAT_EQ(c.VR0, (24 * 50.0f + 1000) * 100 / (24 * 50.0f));
}

TEST(VolumeRatio, SumsAreSinglePrecision) {
    // 2^24 plus 24 single shares: in single precision each 1 is lost against 2^24.
    ChartState c;
    FlatBars(c, 1000, 1);
    for (int J = 125; J <= 150; ++J) c.bars.F[J] = 1000.0f + static_cast<float>(J);
    c.bars.D[125] = 16777216.0f;
    ComputeVolumeRatio(c);
    EXPECT_EQ(c.VR0, 1677721600.0f);
}

// Every bar's sums taken the plain way, one window at a time, term by term in bar order: the
// stored ratio and RSI of each bar must be these to the last bit.
TEST(WindowSums, EachBarSumsItsOwnWindowInBarOrder) {
    ChartState c;
    FlatBars(c);
    std::mt19937 rng(5);
    for (int I = 1; I <= 150; ++I) {
        c.bars.F[I] = static_cast<float>(990 + rng() % 21);  // rises, falls and unchanged closes
        c.bars.D[I] = static_cast<float>(rng() % 3 == 0 ? 0 : 1 + rng() % 9000000);
    }
    ComputeVolumeRatio(c);
    ComputeRsi(c, test::DailyInputs());
    const auto& F = c.bars.F;
    const auto& D = c.bars.D;
    for (int I = 76; I <= 150; ++I) {
        float up = 0, down = 0;
        for (int J = I - 25; J <= I - 1; ++J) {
            if (F[J + 1] > F[J]) up += D[J];
            else if (F[J + 1] == F[J]) up += D[J] * 0.5f, down += D[J] * 0.5f;
            else down += D[J];
        }
        if (down == 0) down = 1;
        ASSERT_EQ(c.VRTIO[I], up * 100 / down) << "bar " << I;
    }
    for (int I = 51; I <= 150; ++I) {
        float up = 0, down = 0;
        for (int J = I - 14; J <= I - 1; ++J) {
            const float change = F[J + 1] - F[J];
            if (change > 0) up += change;
            else if (change < 0) down += -change;
        }
        float total = up + down;
        if (total == 0) total = 0.1f;
        ASSERT_EQ(c.RSI[I], 415 - up * 100 / total * 0.5f) << "bar " << I;
        ASSERT_EQ(c.PL[I], std::floor(up * 100 / total)) << "bar " << I;
    }
}

TEST(WindowSums, BandDeviationSumsItsOwn25ClosesInBarOrder) {
    ChartState c;
    FlatBars(c);
    std::mt19937 rng(9);
    for (int I = 1; I <= 150; ++I) c.bars.F[I] = static_cast<float>(500 + rng() % 4000) + 0.25f;
    ComputeBollinger(c);
    for (int I = 25; I <= 150; ++I) {
        float sq = 0;
        for (int J = I - 24; J <= I; ++J) {
            const float d = c.bars.F[J] - c.AVL[I];
            sq += d * d;
        }
        ASSERT_EQ(c.BSD[I], std::sqrt(std::fabs(sq) / 25)) << "bar " << I;
    }
}

}  // namespace
}  // namespace zen
