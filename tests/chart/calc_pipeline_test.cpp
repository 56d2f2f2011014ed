#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "chart/calc/rci.h"
#include "chart/draw/console_sink.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/pipeline/rci_panel.h"
#include "chart/profit_fixture.h"
#include "chart/tools/signal_summary.h"
#include "console/console_state.h"
#include "runtime/files.h"
#include "runtime/temp_home.h"
#include "store/master_record.h"

namespace zen {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Counts every call, so a test can see that the drawn chart really drew.
class RecordingSink final : public ChartSink {
public:
    int calls = 0;
    void Line(int, int, int, int, int, LineStyle) override { ++calls; }
    void Box(int, int, int, int, int) override { ++calls; }
    void FilledBox(int, int, int, int, int) override { ++calls; }
    void Circle(int, int, int, int) override { ++calls; }
    void ClearPane(int, int, int, int) override { ++calls; }
    void Symbol(int, int, int, std::string_view) override { ++calls; }
    void Print(int, int, int, std::string_view) override { ++calls; }
    void ClearTextRows(int, int) override { ++calls; }
    void DrawGraphFrame() override { ++calls; }
    void ShowChartHeader() override { ++calls; }
};

// A stock with some life in it: a slow rise with a wave, volumes varying, a dip near the end.
void LivelyBars(ChartState& c) {
    for (int I = 0; I <= 151; ++I) {
        const float base = 1000.0f + static_cast<float>(I) * 2 + static_cast<float>((I * 37) % 23) * 3;
        c.bars.MD[I] = static_cast<float>(240000 + I);
        c.bars.O[I] = base;
        c.bars.F[I] = base + static_cast<float>((I * 11) % 7) - 3;
        c.bars.H[I] = base + 15;
        c.bars.L[I] = base - 12;
        c.bars.D[I] = static_cast<float>(1000 + (I * 53) % 400);
    }
    c.bars.F[148] = 1100;
    c.bars.F[149] = 1080;
}

class ChartPipeline : public ::testing::Test {
protected:
    ChartPipeline() : home(dir.path), files(home) {
        std::filesystem::create_directories(dir.path / "C" / "D1");
        files.Open(1, "C:\\D1\\ECONO.DAT", MasterRecordLength);
        auto buf = files.Buffer(1);
        for (std::size_t i = 0; i < buf.size(); ++i) buf[i] = static_cast<std::uint8_t>((i * 7 + 1) % 251);
        StockMasterRecord(buf).Set(mf::CODE, "7203");
        for (int rc = 1; rc <= 30; ++rc) files.Put(1, rc);
        files.Get(1, 30);
    }
    Bytes Record30() {
        files.Get(1, 30);
        auto b = files.Buffer(1);
        return Bytes(b.begin(), b.begin() + MasterRecordLength);
    }
    void Run(ChartSink& sink, const ChartInputs& in, int MAVORT = 0) {
        ChartState c;
        c.sink = &sink;
        c.MAVORT = MAVORT;
        LivelyBars(c);
        ChartRun run{c, in, files, {}, nullptr, nullptr};
        ComputeAndDrawChart(run);
        state = c.SB_s;
    }
    rt::TempHome dir;
    rt::DataHome home;
    rt::FileTable files;
    std::string state;
};

// Both ways of drawing the price panel, each with the chart tools the computation calls: the
// Kestrova chart, the three-line break and the kagi line.
class DrawnOrNot : public ChartPipeline, public ::testing::WithParamInterface<int> {};

TEST_P(DrawnOrNot, DrawnAndUndrawnChartsStoreTheSameBytes) {
    const ChartInputs in = test::DailyInputs();
    RecordingSink drawn;
    Run(drawn, in, GetParam());
    const Bytes withDrawing = Record30();
    EXPECT_GT(drawn.calls, 500);
    NullSink none;
    Run(none, in, GetParam());
    EXPECT_EQ(Record30(), withDrawing);
}

TEST_P(DrawnOrNot, RunWithoutPicturesStoresWhatTheRunWithPicturesStores) {
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    for (int JDISP : {1, 2}) {
        in.JDISP = JDISP;
        RecordingSink drawn;
        Run(drawn, in, GetParam());
        const Bytes withPictures = Record30();
        in.JDISP = 0;
        NullSink none;
        Run(none, in, GetParam());
        EXPECT_EQ(Record30(), withPictures) << JDISP;
    }
}

// A run without pictures works out only what the record stores; over many kinds of bars and
// settings every byte is the one the run with pictures stores.
TEST_F(ChartPipeline, RunThatStoresOnlyStoresEveryByteOfTheRunWithPictures) {
    std::mt19937 random(5);
    auto fill = [&](ChartState& c, int kind) {
        std::uniform_real_distribution<float> step(-0.04f, 0.04f);
        float close = 300.0f + static_cast<float>(random() % 3000);
        for (int I = 0; I <= 151; ++I) {
            const float open = close;
            close = std::max(1.0f, std::floor(close * (1 + step(random))));
            if (kind == 1) close = open;  // unchanged closes
            const bool empty = kind == 2 && I < 140;  // a new stock with few bars
            c.bars.MD[I] = empty ? 0 : static_cast<float>(240000 + I);
            c.bars.O[I] = empty ? 0 : open;
            c.bars.F[I] = empty ? 0 : close;
            c.bars.H[I] = empty ? 0 : std::max(open, close) + static_cast<float>(random() % 9);
            c.bars.L[I] = empty ? 0 : std::max(1.0f, std::min(open, close) - static_cast<float>(random() % 9));
            c.bars.D[I] = empty ? 0 : static_cast<float>(random() % (kind == 3 ? 2 : 90000));
        }
    };
    struct Periods {
        int FDW;
        float KMS, KML, MLL, RCI1, TKN, KJN;
    };
    const Periods periods[] = {{1, 5, 13, 25, 9, 9, 26}, {2, 5, 13, 25, 9, 9, 26}, {1, 15, 25, 75, 52, 20, 60},
                               {1, 4, 8, 15, 2, 1, 1},   {1, 5, 13, 25, 1, 9, 80},  {2, 4, 25, 75, 100, 30, 75}};
    for (int kind = 0; kind < 4; ++kind) {
        for (const Periods& k : periods) {
            for (int seed = 0; seed < 3; ++seed) {
                ChartInputs in = test::DailyInputs();
                in.AT = 1;
                in.FDW = k.FDW;
                in.SFT = k.FDW == 2 ? 16 : 1;
                in.KMS = in.WMS = k.KMS;
                in.KML = in.WML = k.KML;
                in.MLL = in.WLL = k.MLL;
                in.RCI1 = k.RCI1;
                in.TKN = k.TKN;
                in.KJN = k.KJN;
                ChartState bars;
                fill(bars, kind);
                Bytes stored[2];
                for (const int JDISP : {1, 0}) {
                    ChartState c;
                    c.bars = bars.bars;
                    in.JDISP = JDISP;
                    RecordingSink sink;
                    c.sink = &sink;
                    ChartRun run{c, in, files, [&bars](ChartSeries& b) { b = bars.bars; }, nullptr, nullptr};
                    ComputeAndDrawChart(run);
                    stored[JDISP] = Record30();
                }
                EXPECT_EQ(stored[0], stored[1]) << "bars " << kind << ", RCI " << k.RCI1 << ", seed " << seed;
            }
        }
    }
}

// The window's own sink: everything it draws lands on the surface, and the record is the one the
// undrawn computation stores.
TEST_P(DrawnOrNot, ChartOnTheWindowStoresWhatTheUndrawnChartStores) {
    const ChartInputs in = test::DailyInputs();
    rt::Runtime window;
    ConsoleState console;
    ConsoleSink onWindow(window, console, {});
    Run(onWindow, in, GetParam());
    const Bytes drawn = Record30();
    int painted = 0;
    for (int y = 30; y <= 286; ++y)
        for (int x = 53; x <= 550; ++x) painted += window.surface.At(x, y) != 0;
    EXPECT_GT(painted, 1000);
    int panel = 0;  // the break panel and its kagi line
    for (int y = 30; y <= 221; ++y)
        for (int x = 601; x <= 795; ++x) panel += window.surface.At(x, y) != 0;
    EXPECT_GT(panel, 100);
    NullSink none;
    Run(none, in, GetParam());
    EXPECT_EQ(Record30(), drawn);
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawnOrNot, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return std::string(row.param != 0 ? "Kestrova" : "Candles");
                         });

// The RCI pane in place of the lower pane: its labels with both periods, and the newest short RCI
// stored as the whole chart stores it.
TEST_F(ChartPipeline, RciPaneShowsItsPeriodsAndStoresTheShortRci) {
    const ChartInputs in = test::DailyInputs();
    NullSink none;
    Run(none, in);
    const std::string chartRci = StockMasterRecord(files.Buffer(1)).Get(mf::RCI);

    ChartState c;
    test::PrintLog log;
    c.sink = &log;
    LivelyBars(c);
    files.Get(1, 30);
    StockMasterRecord(files.Buffer(1)).Set(mf::RCI, "    ");
    ChartRun run{c, in, files, {}, nullptr, nullptr};
    DrawRciPanel(run);
    EXPECT_EQ(StockMasterRecord(files.Buffer(1)).Get(mf::RCI), chartRci);
    ASSERT_EQ(log.printed.size(), 6u);
    EXPECT_EQ(log.Line22(), "RCI期間= 9/26");
    EXPECT_EQ(log.printed[4].text, "+80");
    EXPECT_EQ(log.printed[5].text, "-80");
}

// Rising closes put the short average above the medium one; falling closes below it. Bar 150 is
// a breakout candidate in both: a rising candle on more volume, 2 % up.
struct BreakoutCase {
    const char* name;
    float trend;  // close change per bar before bar 150
    int MSDS;
    int stored;   // TAJI$ afterwards
};

class BreakoutMark : public ::testing::TestWithParam<BreakoutCase> {};

TEST_P(BreakoutMark, StoredForBar150WithTheShortAverageAbove) {
    const BreakoutCase& k = GetParam();
    rt::TempHome dir;
    std::filesystem::create_directories(dir.path / "C" / "D1");
    rt::DataHome home(dir.path);
    rt::FileTable files(home);
    files.Open(1, "C:\\D1\\ECONO.DAT", MasterRecordLength);
    StockMasterRecord(files.Buffer(1)).Set(mf::TAJI, 7);  // a mark of an earlier computation
    files.Put(1, 30);
    ChartState c;
    test::FlatBars(c, 1000, 100);
    for (int I = 1; I <= 149; ++I) {
        const float f = 1000 + k.trend * static_cast<float>(I);
        test::SetBar(c, I, f, f + 2, f - 2, f, 100);
    }
    const float before = c.bars.F[149];
    test::SetBar(c, 150, before, before * 1.03f, before, before * 1.025f, 500);
    c.MSDS = k.MSDS;
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    ChartRun run{c, in, files, {}, nullptr, nullptr};
    files.Get(1, 30);
    ComputeAndDrawChart(run);
    ASSERT_EQ(c.IQ[150], 150);
    files.Get(1, 30);
    EXPECT_EQ(StockMasterRecord(files.Buffer(1)).Get(mf::TAJI), k.stored);
}

INSTANTIATE_TEST_SUITE_P(Table, BreakoutMark,
                         ::testing::Values(BreakoutCase{"ShortAboveMedium", 2, 0, 150},
                                           BreakoutCase{"ShortBelowMedium", -2, 0, 0},
                                           BreakoutCase{"KestrovaCandlesKeepTheStoredMark", 2, 1, 7}),
                         [](const ::testing::TestParamInfo<BreakoutCase>& row) { return std::string(row.param.name); });

TEST_F(ChartPipeline, DailyChartWritesDailyFieldsOnly) {
    const Bytes before = Record30();
    NullSink none;
    ChartInputs in = test::DailyInputs();
    in.MD = 1225;
    Run(none, in);
    const Bytes after = Record30();
    Bytes copy = after;
    StockMasterRecord r(copy);
    EXPECT_EQ(r.Get(mf::ADT), 1225);
    EXPECT_EQ(r.Get(mf::F0), 1323);  // close of bar 150
    EXPECT_EQ(r.Get(mf::SB), state.empty() ? std::string("    ") : (state + std::string(4 - state.size(), ' ')));
    // The weekly twins keep their bytes.
    for (int offset : {mf::WMAX.offset, mf::WMIN.offset, mf::WHG.offset, mf::WKAIRIL.offset, mf::WTAJI.offset,
                       mf::WRCI.offset, mf::WKIN.offset, mf::WRW.offset, mf::WAT.offset, mf::WSB.offset,
                       mf::WF0.offset}) {
        EXPECT_EQ(after[offset], before[offset]) << offset;
        EXPECT_EQ(after[offset + 1], before[offset + 1]) << offset;
    }
    // Bytes past the fields are never touched.
    EXPECT_TRUE(std::equal(after.begin() + 340, after.end(), before.begin() + 340));
}

TEST_F(ChartPipeline, WeeklyChartWritesTheTwinsAndTheSharedFlags) {
    const Bytes before = Record30();
    NullSink none;
    ChartInputs in = test::DailyInputs();
    in.FDW = 2;
    in.SFT = 16;
    in.MD = 1225;
    Run(none, in);
    Bytes after = Record30();
    StockMasterRecord r(after);
    EXPECT_EQ(r.Get(mf::WAT), 1225.0f);
    EXPECT_EQ(r.Get(mf::WF0), 1323);
    for (int offset : {mf::MAX.offset, mf::MIN.offset, mf::DHG.offset, mf::KAIRIL.offset, mf::TAJI.offset,
                       mf::RCI.offset, mf::DKIN.offset, mf::DBOT.offset, mf::RW.offset, mf::ADT.offset,
                       mf::SB.offset, mf::F0.offset}) {
        EXPECT_EQ(after[offset], before[offset]) << offset;
    }
    EXPECT_NE(std::vector<std::uint8_t>(after.begin() + mf::NEWH.offset, after.begin() + mf::NEWH.offset + 2),
              std::vector<std::uint8_t>(before.begin() + mf::NEWH.offset, before.begin() + mf::NEWH.offset + 2));
}

// Each computation field, checked against the values of the computation itself.
// A newly registered stock keeps only its newest bars; the older ones are all zero. Every stage
// must come through without dividing by zero, and every stored value must be a number the
// master's formats can hold.
struct FewBarsCase {
    const char* name;
    int realBars;  // bars 151 - realBars .. 150 hold prices
    int AT;
    int FDW;
};

class NewStock : public ChartPipeline, public ::testing::WithParamInterface<FewBarsCase> {};

TEST_P(NewStock, FewRealBarsAreChartedAndStored) {
    const FewBarsCase& k = GetParam();
    ChartState c;
    RecordingSink drawn;
    c.sink = &drawn;
    for (int I = 151 - k.realBars; I <= 150; ++I)
        test::SetBar(c, I, 500, 510, 495, 500 + static_cast<float>(I % 3), 1000 + static_cast<float>(I));
    ChartInputs in = test::DailyInputs();
    in.AT = k.AT;
    in.FDW = k.FDW;
    in.SFT = k.FDW == 1 ? 1 : 16;
    ChartRun run{c, in, files, {}, nullptr, nullptr};
    ASSERT_NO_THROW(ComputeAndDrawChart(run));
    Bytes after = Record30();
    StockMasterRecord r(after);
    const bool weekly = k.FDW == 2;
    for (float v : {r.Get(weekly ? mf::WMAX : mf::MAX), r.Get(weekly ? mf::WMIN : mf::MIN),
                    r.Get(weekly ? mf::WKAIRIL : mf::KAIRIL), r.Get(mf::DVR0), r.Get(weekly ? mf::WF0 : mf::F0)})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_EQ(r.Get(weekly ? mf::WMAX : mf::MAX), 510);
    EXPECT_TRUE(std::isfinite(c.PX) && std::isfinite(c.KFD));
}

INSTANTIATE_TEST_SUITE_P(Table, NewStock,
                         ::testing::Values(FewBarsCase{"OneBarDrawn", 1, 0, 1}, FewBarsCase{"OneBarInARun", 1, 1, 1},
                                           FewBarsCase{"FiveBarsWeekly", 5, 0, 2},
                                           FewBarsCase{"ThirtyBarsInARun", 30, 1, 1},
                                           FewBarsCase{"NinetyNineBars", 99, 0, 1}),
                         [](const ::testing::TestParamInfo<FewBarsCase>& row) { return std::string(row.param.name); });

TEST_F(ChartPipeline, FieldsHoldTheComputedValues) {
    ChartState c;
    NullSink none;
    c.sink = &none;
    LivelyBars(c);
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    ChartRun run{c, in, files, {}, nullptr, nullptr};
    ComputeAndDrawChart(run);
    Bytes after = Record30();
    StockMasterRecord r(after);
    EXPECT_EQ(r.Get(mf::MAX), c.KMAX);
    EXPECT_EQ(r.Get(mf::MIN), c.KMIN);
    EXPECT_EQ(r.Get(mf::NEWH), c.FMX);
    EXPECT_EQ(r.Get(mf::NEWL), c.FMN);
    EXPECT_EQ(r.Get(mf::DHG), c.UHIGE);
    EXPECT_EQ(r.Get(mf::DBOT), c.FBT);
    EXPECT_EQ(r.Get(mf::KAIRIL), c.KAIRI150);
    EXPECT_EQ(r.Get(mf::TAJI), c.TAJI == 150 ? 150 : 0);
    EXPECT_EQ(r.Get(mf::DVR0), c.VR0);
    EXPECT_EQ(r.Get(mf::RSI), c.PL[150]);
    EXPECT_EQ(r.Get(mf::KAIRI), c.RKF);
    EXPECT_EQ(r.Get(mf::DKIN), c.FKIN);
    EXPECT_EQ(r.Get(mf::RCI), RciText(c.RCI[150]));
}

// The chart's tables serve every stock in turn. A stock charted after one whose newest bars
// made a bottom stores its own bottom flag: a stock keeping only its newest bar has no five
// closes to compare with and is no bottom.
struct BottomAfterCase {
    const char* name;
    int realBars;   // bars 151 - realBars .. 150 of the second stock hold prices
    float close150;
    Bytes DBOT;     // the stored field, low byte first
    const char* SB;
    friend void PrintTo(const BottomAfterCase& k, std::ostream* os) { *os << k.name; }
};

class BottomAfterBottom : public ChartPipeline, public ::testing::WithParamInterface<BottomAfterCase> {};

TEST_P(BottomAfterBottom, SecondStockStoresItsOwnFlag) {
    const BottomAfterCase& k = GetParam();
    ChartState c;
    NullSink none;
    c.sink = &none;
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    test::FlatBars(c, 1000);
    c.bars.F[149] = 900;  // 900 against a mean of 980: a bottom
    ChartRun first{c, in, files, {}, nullptr, nullptr};
    ComputeAndDrawChart(first);
    ASSERT_EQ(c.FBT, 1);

    c.bars = ChartSeries{};
    for (int I = 151 - k.realBars; I <= 150; ++I) test::SetBar(c, I, 500, 510, 495, 500, 1000);
    c.bars.F[150] = k.close150;
    files.Get(1, 30);
    ChartRun second{c, in, files, {}, nullptr, nullptr};
    ComputeAndDrawChart(second);
    const Bytes after = Record30();
    EXPECT_EQ(Bytes(after.begin() + mf::DBOT.offset, after.begin() + mf::DBOT.offset + 2), k.DBOT);
    EXPECT_EQ(std::string(after.begin() + mf::SB.offset, after.begin() + mf::SB.offset + 4), k.SB);
}

INSTANTIATE_TEST_SUITE_P(Table, BottomAfterBottom,
                         ::testing::Values(BottomAfterCase{"OneBarIsNoBottom", 1, 500, {0, 0}, "    "},
                                           BottomAfterCase{"DropOnTheNewestBar", 60, 450, {1, 0}, "BBB "}),
                         [](const ::testing::TestParamInfo<BottomAfterCase>& row) {
                             return std::string(row.param.name);
                         });

// A chart whose price panel is drawn another way than by candles stores the bottom and
// deviation cross-up flags of its own computation, never those of the stock charted before it.
struct OwnFlagsCase {
    const char* name;
    int FDW;
    IntField KAIRI;
    TextField SB;
    friend void PrintTo(const OwnFlagsCase& k, std::ostream* os) { *os << k.name; }
};

class KestrovaAfterCandles : public ChartPipeline, public ::testing::WithParamInterface<OwnFlagsCase> {};

TEST_P(KestrovaAfterCandles, FlagsOfTheEarlierStockAreNotStored) {
    const OwnFlagsCase& k = GetParam();
    ChartState c;
    NullSink none;
    c.sink = &none;
    ChartInputs in = test::DailyInputs();
    in.AT = 1;
    test::FlatBars(c, 1000);
    c.bars.F[149] = 900;   // a bottom on bar 149
    c.bars.F[150] = 1100;  // and the close back above its long average
    ChartRun first{c, in, files, {}, nullptr, nullptr};
    ComputeAndDrawChart(first);
    ASSERT_EQ(c.FBT, 1);
    ASSERT_EQ(c.RKF, 1);

    test::FlatBars(c, 1000);
    c.MAVORT = 1;
    in.AT = 0;
    in.FDW = k.FDW;
    in.SFT = k.FDW == 1 ? 1 : 16;
    files.Get(1, 30);
    ChartRun second{c, in, files, {}, nullptr, nullptr};
    ComputeAndDrawChart(second);
    const Bytes after = Record30();
    EXPECT_EQ(Bytes(after.begin() + k.KAIRI.offset, after.begin() + k.KAIRI.offset + 2), (Bytes{0, 0}));
    EXPECT_EQ(std::string(after.begin() + k.SB.offset, after.begin() + k.SB.offset + 4), "    ");
}

INSTANTIATE_TEST_SUITE_P(Table, KestrovaAfterCandles,
                         ::testing::Values(OwnFlagsCase{"Daily", 1, mf::KAIRI, mf::SB},
                                           OwnFlagsCase{"Weekly", 2, mf::WKAIRI, mf::WSB}),
                         [](const ::testing::TestParamInfo<OwnFlagsCase>& row) {
                             return std::string(row.param.name);
                         });

// Bars that keep only their close (open, high and low 0) put every close above the top of the
// price area. Of the two downward crossings through the short average, from 120 and from the
// lower 110, neither is the runner-up of a higher one: no crossing sell. With an RSI limit of 50
// the RSI of 50 is a sell of its own, which a second sell would have turned into "SS".
TEST_F(ChartPipeline, CrossingsAboveThePriceAreaAddNoSell) {
    ChartState c;
    NullSink none;
    c.sink = &none;
    for (int I = 0; I <= 151; ++I) {
        c.bars.MD[I] = static_cast<float>(240000 + I);
        c.bars.F[I] = 100;
        c.bars.D[I] = 1000;
    }
    c.bars.F[143] = 120;
    c.bars.F[144] = 90;
    c.bars.F[145] = 110;
    c.bars.F[146] = 95;
    ChartInputs in = test::DailyInputs();
    in.RSIH = 50;
    ChartRun run{c, in, files, {}, nullptr, nullptr};
    ComputeAndDrawChart(run);
    EXPECT_EQ(c.PL[150], 50);
    EXPECT_EQ(c.USIGN, 1);
    EXPECT_EQ(c.YW, 0);
    EXPECT_EQ(c.SB_s, "");
    EXPECT_EQ(StockMasterRecord(files.Buffer(1)).Get(mf::SB), "    ");
}

TEST_F(ChartPipeline, SelectionBWalkStoresNoSummary) {
    const Bytes before = Record30();
    ChartState c;
    NullSink none;
    c.sink = &none;
    c.FSELB = 1;
    LivelyBars(c);
    ChartRun run{c, test::DailyInputs(), files, {}, nullptr, nullptr};
    ComputeAndDrawChart(run);
    const Bytes after = Record30();
    for (int offset : {mf::SB.offset, mf::ADT.offset, mf::RSI.offset, mf::F0.offset, mf::KAIRI.offset})
        EXPECT_EQ(after[offset], before[offset]) << offset;
}

}  // namespace
}  // namespace zen
