// Charts of stored values far outside what the chart expects: they end at the chart menu with
// the tables they were given, however wild the bars or the settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    for (int I = 0; I <= ChartBars + 1; ++I) EXPECT_EQ(c.RSI[I], rsi[I]) << "RSI " << I;
    for (int I = 1; I <= ChartBars; ++I) EXPECT_EQ(c.rciCache.P1RC[I], 0) << "short RCI " << I;
    for (int I = 1; I <= ChartBars; ++I) EXPECT_EQ(c.bars.F[I], bars.F[I]) << "close " << I;
    EXPECT_EQ(ReadMasterRecord(s.rt.files, 1, 1).Get(mf::RCI), "   0");
}

INSTANTIATE_TEST_SUITE_P(Periods, StoredRciPeriod, ::testing::Values(-5, -32768));

}  // namespace
}  // namespace zen
