#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <span>
#include <string>

#include "calc_fixture.h"
#include "chart/draw/console_sink.h"
#include "chart/list_fixture.h"
#include "chart/pipeline/chart_pipeline.h"
#include "console/console_state.h"
#include "runtime/files.h"
#include "runtime/temp_home.h"
#include "store/master_record.h"

namespace zen {
namespace {

// Ink on one surface row between x1 and x2.
int Ink(const rt::Surface& surface, int y, int x1 = 0, int x2 = 799) {
    int n = 0;
    for (int x = x1; x <= x2; ++x) n += surface.At(x, y) != 0;
    return n;
}

// Pixels of one colour on one surface row.
int InkOf(const rt::Surface& surface, int y, int colour) {
    int n = 0;
    for (int x = 0; x <= 799; ++x) n += surface.At(x, y) == colour;
    return n;
}

// Ink of one colour in the band the volume-average lines take, above the volume base.
int VolumeLineInk(const rt::Surface& surface, int colour) {
    int n = 0;
    for (int y = 200; y <= 365; ++y)
        for (int x = 98; x <= 548; ++x) n += surface.At(x, y) == colour;
    return n;
}

// A wave with varying volumes; a stock with few bars keeps nothing before `first`, as a price
// file with only its newest records written leaves the older bars empty.
void WaveWithVolume(ChartState& c, int first) {
    for (int I = 0; I <= 151; ++I) {
        const bool held = I >= first;
        const float f = held ? 1000.0f + static_cast<float>((I * 37) % 41) * 4 : 0.0f;
        test::SetBar(c, I, f, held ? f + 9 : 0, held ? f - 9 : 0, f,
                     held ? static_cast<float>(1000 + (I * 53) % 400) : 0.0f);
        c.bars.MD[I] = held ? static_cast<float>(250000 + I) : 0.0f;
    }
}

struct PanelCase {
    const char* name;
    int MAVORT;
    int FDW;
    int first;  // oldest bar the stock keeps
    friend void PrintTo(const PanelCase& k, std::ostream* os) { *os << k.name; }
};

class ChartPanels : public ::testing::TestWithParam<PanelCase> {
protected:
    ChartPanels() : home(dir.path), files(home) {
        std::filesystem::create_directories(dir.path / "C" / "D1");
        files.Open(1, "C:\\D1\\ECONO.DAT", MasterRecordLength);
        StockMasterRecord(files.Buffer(1)).Set(mf::CODE, "7203");
        for (int rc = 1; rc <= 30; ++rc) files.Put(1, rc);
        files.Get(1, 30);
    }
    rt::TempHome dir;
    rt::DataHome home;
    rt::FileTable files;
};

// The volume-average lines are drawn from averages this chart has just taken, in both ways of
// drawing the price panel and on both timeframes: none of them falls to the window's top row.
TEST_P(ChartPanels, VolumeAverageLinesLieInTheVolumeBand) {
    const PanelCase& k = GetParam();
    rt::Runtime window;
    ConsoleState console;
    ConsoleSink onWindow(window, console, {});
    ChartState c;
    c.sink = &onWindow;
    c.MAVORT = k.MAVORT;
    WaveWithVolume(c, k.first);
    ChartInputs in = test::DailyInputs();
    in.FDW = k.FDW;
    in.SFT = k.FDW == 2 ? 16 : 1;
    ChartRun run{c, in, files, {}, nullptr, nullptr};
    ComputeAndDrawChart(run);
    // The Kestrova bands of a stock with few bars, whose long average takes the empty bars as
    // closes of 0, may rise out of the panel; the volume-average lines never do.
    for (int y : {0, 1})
        for (int colour : {7, 15}) EXPECT_EQ(InkOf(window.surface, y, colour), 0) << y << " " << colour;
    EXPECT_GT(VolumeLineInk(window.surface, 15), 40);
    EXPECT_GT(VolumeLineInk(window.surface, 7), 40);
    EXPECT_EQ(c.LL, k.FDW == 2 ? in.WML : in.KML);
}

INSTANTIATE_TEST_SUITE_P(Table, ChartPanels,
                         ::testing::Values(PanelCase{"KestrovaDaily", 1, 1, 1},
                                           PanelCase{"KestrovaWeekly", 1, 2, 1},
                                           PanelCase{"KestrovaFewBars", 1, 1, 120},
                                           PanelCase{"KestrovaWeeklyFewBars", 1, 2, 120},
                                           PanelCase{"OrdinaryDaily", 0, 1, 1},
                                           PanelCase{"OrdinaryWeekly", 0, 2, 1}),
                         [](const ::testing::TestParamInfo<PanelCase>& row) { return std::string(row.param.name); });

// Main-menu key "0" charts the stock under the list's cursor in Kestrova mode: nothing lands on
// the top row, and the breakout pass, which belongs to the ordinary candles, leaves the stored
// mark of bar 150 as it was.
TEST(KestrovaScreen, NothingOnTheTopRowAndTheBreakoutMarkKept) {
    test::ChartScreen s(test::GeneratedStocks(10));
    s.WritePriceFile("1301", test::WaveBars());
    std::vector<std::uint8_t> before = s.MasterRecordBytes(1);
    StockMasterRecord(std::span<std::uint8_t>(before)).Set(mf::TAJI, 150);  // an earlier mark
    std::vector<std::uint8_t> master = test::FixtureBytes(s.Market() / "ECONO.DAT");
    std::copy(before.begin(), before.end(), master.begin());
    testing::FixtureHome::Write(s.Market() / "ECONO.DAT", master);
    EXPECT_FALSE(s.Run("0{Enter}", ShowMainMenu));
    EXPECT_EQ(s.P().chart.MAVORT, 1);
    EXPECT_EQ(s.At(7, 23, 7), "2)銘ﾘｽﾄ");
    EXPECT_EQ(Ink(s.rt.surface, 0), 0);
    EXPECT_GT(VolumeLineInk(s.rt.surface, 15), 40);
    const std::vector<std::uint8_t> after = s.MasterRecordBytes(1);
    for (int offset : {mf::TAJI.offset, mf::TAJI.offset + 1})
        EXPECT_EQ(after[static_cast<std::size_t>(offset)], before[static_cast<std::size_t>(offset)]);
}

}  // namespace
}  // namespace zen
