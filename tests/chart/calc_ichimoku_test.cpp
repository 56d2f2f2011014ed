#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "chart/calc/ichimoku.h"

namespace zen {
namespace {

using test::FlatBars;

ChartInputs Inputs() {
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    in.TKN = 9;
    in.KJN = 17;
    return in;
}

TEST(Ichimoku, LinesAreMidpointAveragesNotShifted) {
    ChartState c;
    FlatBars(c, 100);
    for (int I = 1; I <= 150; ++I) {
        c.bars.H[I] = static_cast<float>(100 + I);
        c.bars.L[I] = static_cast<float>(90 + I);
    }
    ComputeIchimokuLines(c, Inputs());
    // Midpoint of bar I is 95 + I; the mean of 9 ending at 150 is 95 + 146.
    EXPECT_EQ(c.TENKAN[150], 241);
    EXPECT_EQ(c.KIJUN[150], 95 + 142);
    EXPECT_EQ(c.SENKOA[150], (241 + 237) * 0.5f);
    EXPECT_EQ(c.SENKOB[150], 228);  // INT(95 + 133.5)
    EXPECT_EQ(c.TENKAN[8], 0);  // before its period
    EXPECT_EQ(c.KINKO, 1);
}

// Spans placed by hand: A above B or B above A, closes around them on bars 147..150.
struct StateCase {
    const char* name;
    float A, B;             // both spans flat
    float before, newest;   // closes of bars 147..149 and 150
    int FKIN;
};

class CloudState : public ::testing::TestWithParam<StateCase> {};

TEST_P(CloudState, BreakThroughTheSpanOnTheNewestBar) {
    const auto& p = GetParam();
    ChartState c;
    FlatBars(c, 100);
    c.SENKOA.fill(p.A);
    c.SENKOB.fill(p.B);
    for (int I = 147; I <= 149; ++I) c.bars.F[I] = p.before;
    c.bars.F[150] = p.newest;
    EXPECT_EQ(IchimokuState(c.bars, c.SENKOA, c.SENKOB), p.FKIN);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloudState,
    ::testing::Values(StateCase{"UpThroughUpperA", 110, 90, 105, 111, 1},
                      StateCase{"DownThroughLowerB", 110, 90, 95, 89, 2},
                      StateCase{"UpThroughUpperB", 90, 110, 105, 111, 1},
                      StateCase{"DownThroughLowerA", 90, 110, 95, 89, 2},
                      StateCase{"OnTheSpanIsNoBreak", 110, 90, 105, 110, 0},
                      StateCase{"AlreadyAbove", 110, 90, 112, 115, 0},
                      StateCase{"EqualSpans", 100, 100, 95, 120, 0}),
    [](const ::testing::TestParamInfo<StateCase>& row) { return row.param.name; });

TEST(Ichimoku, RunDrawsNothingButConvertsToScreenUnits) {
    ChartState c;
    FlatBars(c, 100);
    c.GMINI = 0;
    c.PX = 1;
    ChartInputs in = Inputs();
    ComputeIchimokuLines(c, in);
    DrawIchimokuCloud(c, in);
    EXPECT_EQ(c.TENKAN[150], 186);
    EXPECT_EQ(c.SENA[150], 186);
    EXPECT_EQ(c.SENKOA[150], 100);  // the spans keep prices for the readouts
}

}  // namespace
}  // namespace zen
