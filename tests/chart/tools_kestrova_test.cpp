#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "chart/calc/averages.h"
#include "chart/draw/console_sink.h"
#include "chart/list_fixture.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/screens/chart_menu.h"
#include "chart/tools/kestrova.h"
#include "console/console_state.h"
#include "tools_fixture.h"

namespace zen {
namespace {

using test::Call;

ChartInputs KestrovaInputs() {
    ChartInputs in = test::DailyInputs();
    in.KML = 25;
    in.WML = 25;
    return in;
}

// One Kestrova chart of the bars in `c`, drawn through `sink`, its record stored.
void Chart(ChartState& c, ChartSink& sink, test::ToolsMaster& m, const ChartInputs& in) {
    c.sink = &sink;
    c.MAVORT = 1;
    m.files.Get(1, test::ToolsMaster::RC);
    ChartRun run{c, in, m.files, {}, nullptr, nullptr};
    ComputeAndDrawChart(run);
}

struct TurnCase {
    const char* name;
    float f148, f149, f150;
    int MSBUY, MSELL, DBOT;
    float KAIRIL;
    friend void PrintTo(const TurnCase& k, std::ostream* os) { *os << k.name; }
};

class KestrovaTurn : public ::testing::TestWithParam<TurnCase> {};

// Closes of 100 but for the three newest bars: the short averages rise, fall, fall for a sell
// turn, fall, rise, rise for a buy turn.
TEST_P(KestrovaTurn, MarksBottomAndDeviationAreStored) {
    const TurnCase& k = GetParam();
    test::ToolsMaster m;
    ChartState c;
    test::Closes(c, 100);
    test::SetCloses(c, 148, {k.f148, k.f149, k.f150});
    NullSink none;
    Chart(c, none, m, KestrovaInputs());
    StockMasterRecord r = m.Read();
    EXPECT_EQ(r.Get(mf::MSBUYD), k.MSBUY);
    EXPECT_EQ(r.Get(mf::MSELLD), k.MSELL);
    EXPECT_EQ(r.Get(mf::DBOT), k.DBOT);
    EXPECT_EQ(r.Get(mf::KAIRIL), k.KAIRIL);
}

INSTANTIATE_TEST_SUITE_P(Table, KestrovaTurn,
                         ::testing::Values(TurnCase{"UpDownDownSells", 150, 60, 80, 0, 1, 1, -20},
                                           TurnCase{"DownUpUpBuys", 50, 140, 120, 1, 0, 0, 20},
                                           TurnCase{"FlatMarksNothing", 100, 100, 100, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<TurnCase>& row) { return std::string(row.param.name); });

TEST(Kestrova, WeeklyChartWritesOnlyItsTwins) {
    test::ToolsMaster m;
    const std::vector<std::uint8_t> before = m.Stored();
    ChartState c;
    test::Closes(c, 100);
    test::SetCloses(c, 148, {150, 60, 80});
    ChartInputs in = KestrovaInputs();
    in.FDW = 2;
    in.SFT = 16;
    NullSink none;
    Chart(c, none, m, in);
    const std::vector<std::uint8_t> after = m.Stored();
    StockMasterRecord r = m.Read();
    EXPECT_EQ(r.Get(mf::MSELLW), 1);
    EXPECT_EQ(r.Get(mf::MSBUYW), 0);
    EXPECT_EQ(r.Get(mf::WKAIRIL), -20);
    for (const int offset : {mf::DBOT.offset, mf::MSBUYD.offset, mf::MSELLD.offset, mf::KAIRIL.offset,
                             mf::KAIRIL.offset + 2})
        for (int b : {0, 1}) EXPECT_EQ(after[offset + b], before[offset + b]) << offset;
}

// The marks belong to the chart they were found on: after a stock with a sell turn, a stock
// whose newest short average stays flat stores no mark.
TEST(Kestrova, FlatStepAfterAStockWithMarksStoresNone) {
    test::ToolsMaster m;
    ChartState c;
    NullSink none;
    test::Closes(c, 100);
    test::SetCloses(c, 148, {150, 60, 80});
    Chart(c, none, m, KestrovaInputs());
    ASSERT_EQ(c.kestrova.MSELL, 1);

    test::Closes(c, 100);
    test::SetCloses(c, 148, {150, 60, 100});  // short averages 110, 102, 102
    Chart(c, none, m, KestrovaInputs());
    ASSERT_EQ(c.kestrova.Y1[150], c.kestrova.Y1[149]);
    StockMasterRecord r = m.Read();
    EXPECT_EQ(r.Get(mf::MSELLD), 0);
    EXPECT_EQ(r.Get(mf::MSBUYD), 0);
}

struct BottomCase {
    const char* name;
    float f146, f147, f148, f149, f150;  // five closes summing to 5,000 with bar 150
    int FBT;
};

class KestrovaBottom : public ::testing::TestWithParam<BottomCase> {};

// Bottom index of bar 150 = its close over a mean of exactly 1,000: 0.969 is a bottom, 0.97 not.
TEST_P(KestrovaBottom, FlagAndCirclesOnTheDailyChart) {
    const BottomCase& k = GetParam();
    test::ToolsMaster m;
    ChartState c;
    test::Closes(c, 1000);
    test::SetCloses(c, 146, {k.f146, k.f147, k.f148, k.f149, k.f150});
    test::CallLog log;
    Chart(c, log, m, KestrovaInputs());
    EXPECT_EQ(c.FBT, k.FBT);
    EXPECT_EQ(m.Read().Get(mf::DBOT), k.FBT);
    int circles = 0;
    for (const Call& call : log.Of(Call::Circle))
        if (call.x1 == 553 && call.colour == 9 && (call.x2 == 7 || call.x2 == 9)) ++circles;
    EXPECT_EQ(circles, 2 * k.FBT);
}

INSTANTIATE_TEST_SUITE_P(Table, KestrovaBottom,
                         ::testing::Values(BottomCase{"Below", 1008, 1008, 1008, 1007, 969, 1},
                                           BottomCase{"AtTheLimit", 1008, 1008, 1007, 1007, 970, 0}),
                         [](const ::testing::TestParamInfo<BottomCase>& row) { return std::string(row.param.name); });

// Equal averages have no range: the scale takes a range of 1, and every candle lies flat on the
// bottom row of the price panel.
TEST(Kestrova, AllAveragesEqualLieOnTheBottomRow) {
    test::ToolsMaster m;
    ChartState c;
    test::Closes(c, 1000);
    test::CallLog log;
    Chart(c, log, m, KestrovaInputs());
    EXPECT_EQ(c.PX, 250);
    int candles = 0;
    for (const Call& call : log.Of(Call::Box)) {
        if (call.y1 > 300) continue;  // volume bars
        ++candles;
        EXPECT_EQ(call.y1, 286);
        EXPECT_EQ(call.y2, 286);
    }
    EXPECT_GT(candles, 150);  // short and medium candles
}

// Closes of 1,000 to bar 100, then rising by 5 a bar from 1,015: the short averages span 1,000
// to 1,250, one device unit a yen.
TEST(Kestrova, CandlesAndBandsOnTheWindow) {
    test::ToolsMaster m;
    ChartState c;
    test::Closes(c, 1000);
    for (int I = 101; I <= 150; ++I) test::SetCloses(c, I, {510.0f + 5.0f * static_cast<float>(I)});
    rt::Runtime window;
    ConsoleState console;
    ConsoleSink onWindow(window, console, {});
    Chart(c, onWindow, m, KestrovaInputs());
    ASSERT_EQ(c.PX, 1);
    const rt::Surface& s = window.surface;
    // Bar 150's short-average candle rises from 1,245 to 1,250: outlined in colour 11. (Column
    // 55 of the text, from x 550, holds the right-hand scale's labels.)
    EXPECT_EQ(s.At(548, 36), 11);
    EXPECT_EQ(s.At(549, 41), 11);
    EXPECT_EQ(s.At(549, 38), 0);
    // Its medium-average candle, 1,195 to 1,200, outlined in colour 7 over the long average.
    EXPECT_EQ(s.At(548, 86), 7);
    EXPECT_EQ(s.At(549, 91), 7);
    int average = 0;  // the long average's segment from bar 149 to bar 150
    for (int x = 543; x <= 547; ++x)
        for (int y = 86; y <= 93; ++y) average += s.At(x, y) == 9;
    EXPECT_GE(average, 2);
    // The upper band, dashed in colour 14, from bar 149's row (55) to bar 150's (50).
    int band = 0;
    for (int x = 548; x <= 553; ++x)
        for (int y = 50; y <= 55; ++y) band += s.At(x, y) == 14;
    EXPECT_GT(band, 0);
    EXPECT_LT(band, 6);
}

TEST(Kestrova, FallingCandlesAreFilled) {
    test::ToolsMaster m;
    ChartState c;
    test::Closes(c, 100);
    test::SetCloses(c, 148, {150, 60, 80});
    test::CallLog log;
    Chart(c, log, m, KestrovaInputs());
    bool filled149 = false, outlined148 = false;
    for (const Call& call : log.calls) {
        if (call.x1 != 543 && call.x1 != 538) continue;
        if (call.kind == Call::FilledBox && call.colour == 15 && call.x1 == 543) filled149 = true;
        if (call.kind == Call::Box && call.colour == 11 && call.x1 == 538) outlined148 = true;
    }
    EXPECT_TRUE(filled149);
    EXPECT_TRUE(outlined148);
}

struct DisplayCase {
    const char* name;
    int AT, JDISP;
    bool frame;    // frame, grid and price labels
    bool candles;  // candles, bands, guide lines, volume bars
};

class KestrovaDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(KestrovaDisplay, RunsDrawTheFrameAtMost) {
    const DisplayCase& k = GetParam();
    test::ToolsMaster m;
    ChartState c;
    test::Closes(c, 100);
    test::SetCloses(c, 148, {150, 60, 80});
    test::CallLog log;
    c.sink = &log;
    ChartInputs in = KestrovaInputs();
    in.AT = k.AT;
    in.JDISP = k.JDISP;
    TakeAveragePeriods(c, in);
    ComputeKestrovaChart(c, in, m.files);
    EXPECT_EQ(log.Of(Call::GraphFrame).size(), k.frame ? 1u : 0u);
    EXPECT_EQ(log.Of(Call::Print).size(), k.frame ? 5u : 0u);
    EXPECT_EQ(log.Of(Call::Box).empty(), !k.candles);
    EXPECT_EQ(log.Of(Call::FilledBox).empty(), !k.candles);
    EXPECT_EQ(c.kestrova.MSELL, 1);  // computed all the same
    EXPECT_EQ(c.MSDS, k.candles ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, KestrovaDisplay,
                         ::testing::Values(DisplayCase{"Interactive", 0, 0, true, true},
                                           DisplayCase{"RunWithFrames", 1, 1, true, false},
                                           DisplayCase{"RunWithCharts", 1, 2, false, false},
                                           DisplayCase{"RunWithoutPictures", 1, 0, false, false}),
                         [](const ::testing::TestParamInfo<DisplayCase>& row) { return std::string(row.param.name); });

// A medium average of 0 (closes below 1) never divides: the deviation is 0, and so is the
// cross-up flag, also on the bar where the first average that is not 0 appears.
TEST(Kestrova, MediumAverageOfZeroGivesNoDeviation) {
    test::ToolsMaster m;
    ChartState c;
    NullSink none;
    test::Closes(c, 0.5f);
    c.bars.F[150] = 0.9f;
    ASSERT_NO_THROW(Chart(c, none, m, KestrovaInputs()));
    EXPECT_EQ(c.KAIRI150, 0);
    EXPECT_EQ(c.RKF, 0);
    EXPECT_EQ(m.Read().Get(mf::KAIRIL), 0);

    test::Closes(c, 0);
    c.bars.F[150] = 100;  // medium averages 0 up to bar 149, then 4
    Chart(c, none, m, KestrovaInputs());
    EXPECT_EQ(c.KAIRI150, 2400);
    EXPECT_EQ(c.RKF, 0);
    EXPECT_TRUE(std::isfinite(c.PX));
}

// Tab on the Kestrova chart: the close movement lines once per drawing, and nothing stored.
TEST(KestrovaScreen, TabDrawsTheCloseMovementLinesOnce) {
    test::ChartScreen s(test::GeneratedStocks(10));
    s.WritePriceFile("1301", test::WaveBars());
    EXPECT_FALSE(s.Run("0{Enter}", ShowMainMenu));
    EXPECT_EQ(s.At(1, 22, 16), "[Tab]:終値動意線");
    const std::vector<std::uint8_t> stored = s.MasterRecordBytes(1);
    const rt::Surface before = s.rt.surface;

    EXPECT_FALSE(s.Run("{Tab}", ReadChartKey));
    const ChartState& c = s.P().chart;
    EXPECT_EQ(c.HIGP, 1);
    EXPECT_EQ(s.At(1, 22, 16), std::string(16, ' '));
    // Bar 150's line at the middle of its candle, from the candle's close to the bar's close.
    const KestrovaState& k = c.kestrova;
    const int colour = k.KY[150] >= k.Y1[150] ? 11 : 15;
    const int from = 286 - static_cast<int>(k.Y1[150]), to = 286 - static_cast<int>(k.KY[150]);
    ASSERT_NE(from, to);
    for (int y = std::min(from, to); y <= std::max(from, to); ++y) EXPECT_EQ(s.Pixel(549, y), colour) << y;
    int changed = 0;
    for (int y = 30; y <= 290; ++y)
        for (int x = 50; x <= 560; ++x) changed += s.rt.surface.At(x, y) != before.At(x, y);
    EXPECT_GT(changed, 100);

    const rt::Surface once = s.rt.surface;
    EXPECT_FALSE(s.Run("{Tab}", ReadChartKey));
    for (int y = 0; y < rt::ScreenHeight; ++y)
        for (int x = 0; x < rt::ScreenWidth; ++x) ASSERT_EQ(s.rt.surface.At(x, y), once.At(x, y)) << x << "," << y;
    EXPECT_EQ(s.MasterRecordBytes(1), stored);
}

}  // namespace
}  // namespace zen
