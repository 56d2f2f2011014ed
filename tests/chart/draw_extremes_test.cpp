// Charts of stored values far outside what the chart expects: they end at the chart menu with
// the tables they were given, however wild the bars or the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "chart/screens/chart_entry.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/pipeline/program_inputs.h"
#include "chart/list_fixture.h"
#include "runtime/files.h"
#include "store/master_record.h"
#include "store/settings.h"

namespace zen {
namespace {

using test::ChartScreen;
using test::GeneratedStocks;
using test::WaveBars;

// Stores one 2-byte field of DRVSET.DAT in the fixture home (the defaults written first).
void StoreSetting(IntField field, int value) {
    rt::DataHome home(std::filesystem::current_path());
    rt::FileTable files(home);
    Settings s;
    MarketState m;
    OpenFlags f;
    ReadSettings(files, s, m, f);
    SettingsBuffer(files).Set(field, value);
    PutSettings(files);
    files.CloseAll();
}

bool OnChartMenu(const ChartScreen& s) { return s.At(7, 23, 7) == "2)銘ﾘｽﾄ"; }

// Bytes 24-25 hold both the weekly medium period and the RCI short period; the load repairs the
// weekly period and leaves the RCI period as stored until the next load. A period the RCI cannot
// be computed for gives no values, also when the second chart of the stock takes its short
// series from the cache.
class StoredRciPeriod : public ::testing::TestWithParam<int> {};

TEST_P(StoredRciPeriod, SecondChartOfTheStockKeepsItsTables) {
    ChartScreen s(GeneratedStocks(3));
    s.WritePriceFile("1301", WaveBars());
    StoreSetting(sf::RCIT, GetParam());
    EXPECT_FALSE(s.Run("{Enter}"));
    ASSERT_EQ(s.P().settings.RCI1, static_cast<float>(GetParam()));
    const BarTable rsi = s.P().chart.RSI;
    const auto bars = s.P().chart.bars;
    EXPECT_FALSE(s.Run("{Enter}"));
    ASSERT_EQ(s.P().market.RC, 1);
    EXPECT_TRUE(OnChartMenu(s)) << s.Row(23);
    const ChartState& c = s.P().chart;
    for (int I = 0; I <= IA + 1; ++I) EXPECT_EQ(c.RSI[I], rsi[I]) << "RSI " << I;
    for (int I = 1; I <= IA; ++I) EXPECT_EQ(c.rciCache.P1RC[I], 0) << "short RCI " << I;
    for (int I = 1; I <= IA; ++I) EXPECT_EQ(c.bars.F[I], bars.F[I]) << "close " << I;
    EXPECT_EQ(ReadMasterRecord(s.rt.files, 1, 1).Get(mf::RCI), "   0");
}

INSTANTIATE_TEST_SUITE_P(Periods, StoredRciPeriod, ::testing::Values(-5, -32768));

// A close of 1e9 on bar 40, which only the averages read, puts the averages and bands of the
// bars after it millions of units off the surface. The chart is drawn as far as it lies on the
// surface and stores what the undrawn computation of the same bars stores.
TEST(FarOffClose, ChartsAndStoresWhatTheComputationStores) {
    ChartScreen s(GeneratedStocks(3));
    std::vector<test::Bar> bars = WaveBars();
    bars[40].f = 1e9f;
    s.WritePriceFile("1301", bars);
    const std::vector<std::uint8_t> before = s.MasterRecordBytes(1);
    EXPECT_FALSE(s.Run("{Enter}"));
    EXPECT_TRUE(OnChartMenu(s)) << s.Row(23);
    // The 25-bar bands of bars 40..64 lie far above and below the surface: the segments into
    // bar 65 come in from both edges in the column of bar 65 (x = 123): above the price panel
    // below the status line of row 0, below it from under the month labels of text row 13.
    for (int y = rt::CellHeight; y < 30; ++y) EXPECT_EQ(s.Pixel(123, y), 14) << y;
    for (int y = 308; y < 330; ++y) EXPECT_EQ(s.Pixel(123, y), 14) << y;
    const std::vector<std::uint8_t> drawn = s.MasterRecordBytes(1);

    rt::FileTable& files = s.rt.files;
    std::copy(before.begin(), before.end(), files.Buffer(1).begin());
    PutMasterRecord(files, 1, 1);
    ChartState c;
    for (int I = 1; I <= IA; ++I) {
        const test::Bar& b = bars[static_cast<std::size_t>(I)];
        c.bars.MD[I] = b.date;
        c.bars.O[I] = b.o;
        c.bars.H[I] = b.h;
        c.bars.L[I] = b.l;
        c.bars.F[I] = b.f;
        c.bars.D[I] = b.d;
    }
    ReadMasterRecord(files, 1, 1);
    ChartRun run{c, TakeChartInputs(s.P()), files, {}, nullptr, nullptr};
    ComputeAndDrawChart(run);
    EXPECT_EQ(s.MasterRecordBytes(1), drawn);
}

}  // namespace
}  // namespace zen
