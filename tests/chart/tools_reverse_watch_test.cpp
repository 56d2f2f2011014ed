#include <gtest/gtest.h>

#include <string>

#include "calc_fixture.h"
#include "chart/panels_fixture.h"
#include "chart/tools/reverse_watch.h"

namespace zen {
namespace {

using test::PanelLog;

// Closes 100 and volumes 1000 up to bar 148; bars 149 and 150 as the case gives them.
struct Newest {
    float F149, D149, F150, D150;
};

class ReverseWatch : public ::testing::Test {
protected:
    ReverseWatch() {
        c.sink = &log;
        test::FlatBars(c, 100, 1000);
        in.KMS = 5;
        in.WR = 40;
    }
    void Newest(const struct Newest& n) {
        c.bars.F[149] = n.F149;
        c.bars.D[149] = n.D149;
        c.bars.F[150] = n.F150;
        c.bars.D[150] = n.D150;
    }
    // The curve's segments: every line of the panel but its frame.
    std::vector<test::DrawnLine> Segments() const {
        std::vector<test::DrawnLine> out;
        for (const test::DrawnLine& l : log.LinesFrom(600))
            if (l.colour != 11) out.push_back(l);
        return out;
    }
    ChartState c;
    PanelLog log;
    ChartInputs in = test::DailyInputs();
    const ReverseWatchState& rw = c.reverseWatch;
};

TEST_F(ReverseWatch, PriceDownThenBothUpIsTheBuyShape) {
    Newest({90, 2000, 120, 3000});
    ComputeReverseWatch(c, in);
    EXPECT_EQ(rw.MAS[148], 100);
    EXPECT_EQ(rw.MAS[149], 98);
    EXPECT_EQ(rw.MAS[150], 102);
    EXPECT_FLOAT_EQ(rw.AD[148], 1000);
    EXPECT_FLOAT_EQ(rw.AD[149], 1200);
    EXPECT_FLOAT_EQ(rw.AD[150], 1600);
    EXPECT_EQ(rw.GN, 90);
    EXPECT_EQ(rw.SC, 10);
    EXPECT_FLOAT_EQ(rw.RWK[148], 420);
    EXPECT_FLOAT_EQ(rw.RWK[149], 428);
    EXPECT_FLOAT_EQ(rw.RWK[150], 412);
    EXPECT_FLOAT_EQ(rw.RWD[148], 693.75f);
    EXPECT_FLOAT_EQ(rw.RWD[149], 712.5f);
    EXPECT_FLOAT_EQ(rw.RWD[150], 750);
    EXPECT_EQ(c.RW[in.RC], 1);
    EXPECT_EQ(c.BSIGN, 1);
    ASSERT_EQ(log.circles.size(), 1u);
    EXPECT_EQ(log.circles[0].cx, 750);
    EXPECT_EQ(log.circles[0].cy, 412);
    EXPECT_EQ(log.circles[0].radius, 12);
    EXPECT_EQ(log.circles[0].colour, 11);
}

// WR 40: 41 points, bars 110 to 150; the segment into the newest point in colour 9, those
// starting at bars 146 and 148 in colour 5; the "s" 8 units above the first point.
TEST_F(ReverseWatch, CurveOfFortyOnePointsWithItsColours) {
    Newest({90, 2000, 120, 3000});
    ComputeReverseWatch(c, in);
    EXPECT_EQ(rw.STG, 110);
    const auto segments = Segments();
    ASSERT_EQ(segments.size(), 40u);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const int from = 110 + static_cast<int>(k);
        const int colour = from == 149 ? 9 : (from == 146 || from == 148) ? 5 : 15;
        EXPECT_EQ(segments[k].colour, colour) << from;
    }
    EXPECT_EQ(segments.back().x1, 713);
    EXPECT_EQ(segments.back().y1, 428);
    EXPECT_EQ(segments.back().x2, 750);
    EXPECT_EQ(segments.back().y2, 412);
    ASSERT_EQ(log.symbols.size(), 1u);
    EXPECT_EQ(log.symbols[0].text, "s");
    EXPECT_EQ(log.symbols[0].col, 694);  // x
    EXPECT_EQ(log.symbols[0].row, 412);  // y
    EXPECT_EQ(log.symbols[0].colour, 7);
}

TEST_F(ReverseWatch, FrameWithItsSixTicks) {
    ComputeReverseWatch(c, in);
    int axes = 0, ticks = 0;
    for (const test::DrawnLine& l : log.LinesFrom(600)) {
        if (l.colour != 11) continue;
        if (l.y1 == 461 && l.y2 == 464) ++ticks;
        if ((l.x1 == 600 && l.y1 == 250 && l.x2 == 600 && l.y2 == 460) ||
            (l.x1 == 600 && l.y1 == 460 && l.x2 == 795 && l.y2 == 460))
            ++axes;
    }
    EXPECT_EQ(axes, 2);
    EXPECT_EQ(ticks, 6);
}

struct ShapeCase {
    const char* name;
    struct Newest bars;
    int RW;
};

class ReverseWatchShape : public ReverseWatch, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ReverseWatchShape, DecidedFromTheLastThreePoints) {
    Newest(GetParam().bars);
    ComputeReverseWatch(c, in);
    EXPECT_EQ(c.RW[in.RC], GetParam().RW);
    EXPECT_EQ(c.BSIGN, GetParam().RW);
    EXPECT_EQ(log.circles.size(), static_cast<std::size_t>(GetParam().RW));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReverseWatchShape,
    ::testing::Values(ShapeCase{"PriceDownVolumeUp", {90, 2000, 120, 3000}, 1},
                      ShapeCase{"PriceDownVolumeDown", {90, 500, 120, 3000}, 1},
                      ShapeCase{"PriceUpVolumeDown", {110, 500, 130, 3000}, 1},
                      ShapeCase{"PriceFlatVolumeDown", {100, 500, 120, 3000}, 1},
                      ShapeCase{"BothRiseTwice", {110, 2000, 130, 3000}, 0},
                      ShapeCase{"VolumeAverageUnchangedInto149", {90, 1000, 120, 3000}, 0},
                      ShapeCase{"PriceAverageFallsInto150", {110, 500, 80, 3000}, 0},
                      ShapeCase{"VolumeAverageFallsInto150", {90, 2000, 120, 100}, 0}),
    [](const ::testing::TestParamInfo<ShapeCase>& row) { return std::string(row.param.name); });

// A run without pictures draws nothing and decides the same; one with pictures draws the
// frame and the curve but neither the "s" nor the circle.
TEST_F(ReverseWatch, RunsDecideAsTheScreenDoes) {
    Newest({90, 2000, 120, 3000});
    in.AT = 1;
    in.JDISP = 0;
    ComputeReverseWatch(c, in);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(log.circles.empty());
    EXPECT_TRUE(log.symbols.empty());
    EXPECT_EQ(c.RW[in.RC], 1);
    EXPECT_EQ(c.BSIGN, 1);

    ChartState shown;
    shown.sink = &log;
    shown.bars = c.bars;
    in.JDISP = 1;
    ComputeReverseWatch(shown, in);
    EXPECT_EQ(Segments().size(), 40u);
    EXPECT_TRUE(log.circles.empty());
    EXPECT_TRUE(log.symbols.empty());
    EXPECT_EQ(shown.RW[in.RC], 1);
}

// The chart computes the panel again on a pane switch: the buy shape counts once.
TEST_F(ReverseWatch, CountsOncePerComputation) {
    Newest({90, 2000, 120, 3000});
    ComputeReverseWatch(c, in);
    ComputeReverseWatch(c, in);
    EXPECT_EQ(c.BSIGN, 1);
    c.ClearSignals();
    ComputeReverseWatch(c, in);
    EXPECT_EQ(c.BSIGN, 1);
}

// The display count draws from its own first bar and decides nothing: its curve may show the
// shape the computation did not find, and RW() and the count stay as they were.
TEST_F(ReverseWatch, DisplayCountDrawsWithoutDeciding) {
    Newest({110, 2000, 130, 3000});
    ComputeReverseWatch(c, in);
    ASSERT_EQ(c.RW[in.RC], 0);
    c.reverseWatch.MAS[149] = 98;  // as if the price average had fallen into bar 149
    for (int count : {40, 10}) {
        log.Clear();
        c.reverseWatch.STG = 150 - count;
        DrawReverseWatchFrame(c, in);
        EXPECT_EQ(Segments().size(), static_cast<std::size_t>(count)) << count;
        EXPECT_EQ(log.circles.size(), 1u) << count;
        EXPECT_EQ(c.RW[in.RC], 0);
        EXPECT_EQ(c.BSIGN, 0);
    }
    // The restore computes the averages again from the bars and the settings' count.
    log.Clear();
    RedrawReverseWatch(c, in);
    EXPECT_EQ(c.reverseWatch.STG, 110);
    EXPECT_TRUE(log.circles.empty());
    EXPECT_EQ(c.BSIGN, 0);
}

// The first point's volume average is left out of the range: when it is the largest, the point
// is held at x 779. A volume average of 0 stands at 602, right of the axis.
TEST_F(ReverseWatch, PointsHeldInsideThePanel) {
    c.bars.D[106] = 100000;
    for (int I = 121; I <= 130; ++I) c.bars.D[I] = 0;
    ComputeReverseWatch(c, in);
    EXPECT_GT(rw.AD[110], rw.DX);
    EXPECT_FLOAT_EQ(rw.RWD[110], 779);
    EXPECT_FLOAT_EQ(rw.AD[128], 0);
    EXPECT_FLOAT_EQ(rw.RWD[128], 602);
    EXPECT_FLOAT_EQ(rw.RWD[150], 750);
    for (int I = 110; I <= 150; ++I) {
        EXPECT_GE(rw.RWK[I], 250) << I;
        EXPECT_LE(rw.RWK[I], 465) << I;
    }
}

// A range of 80 above the base gives 80 x 0.025 + 0.5 = 2.5, rounded away from zero: step 30.
TEST_F(ReverseWatch, HalfStepRoundsUp) {
    for (int I = 126; I <= 130; ++I) c.bars.F[I] = 170;
    ComputeReverseWatch(c, in);
    EXPECT_EQ(rw.GN, 90);
    EXPECT_EQ(rw.MAS[130], 170);
    EXPECT_EQ(rw.SC, 30);
    EXPECT_FLOAT_EQ(rw.SFF, 40.0f / 30);
}

// Without volumes the points line up at the right end, and nothing divides by zero.
TEST_F(ReverseWatch, StockWithoutVolumes) {
    test::FlatBars(c, 100, 0);
    ComputeReverseWatch(c, in);
    for (int I = 110; I <= 150; ++I) EXPECT_FLOAT_EQ(rw.RWD[I], 750) << I;
    EXPECT_EQ(c.RW[in.RC], 0);
}

// A period change may make the short period the longer one: the averages then start where its
// first window fits, and nothing reads before the first bar.
TEST_F(ReverseWatch, ShortPeriodLongerThanTheMediumOne) {
    for (int I = 1; I <= 150; ++I) c.bars.F[I] = static_cast<float>(I);
    in.KMS = 20;
    in.KML = 10;
    ComputeReverseWatch(c, in);
    EXPECT_EQ(rw.MAS[20], 0);
    EXPECT_EQ(rw.MAS[21], 11);  // INT(mean of 2..21)
    EXPECT_EQ(rw.MAS[150], 140);
}

}  // namespace
}  // namespace zen
