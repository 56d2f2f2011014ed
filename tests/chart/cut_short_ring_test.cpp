// A price file cut short inside its daily ring, before the block of the newest bar: the stock has
// no daily bars to chart, and nothing of bars never read reaches its master record or holdings.
#include <gtest/gtest.h>

#include <filesystem>

#include "chart/list_fixture.h"
#include "store/master_record.h"

namespace zen {
namespace {

using test::ChartScreen;
using test::GeneratedStocks;
using test::WaveBars;

TEST(ChartOfACutShortRing, StockIsNotChartedAndNothingIsWritten) {
    ChartScreen s(GeneratedStocks(10));
    s.WritePriceFile("1302", WaveBars());
    const std::filesystem::path file = s.Market() / "K1" / "D1302";
    std::filesystem::resize_file(file, 8 * PriceRecordLength);  // header and daily blocks 1-7
    s.WriteHoldings({{1302, 900, 10}});
    const std::vector<std::uint8_t> holdings = test::FixtureBytes(s.Market() / "STOCK.KKK");
    const std::vector<std::uint8_t> record = s.MasterRecordBytes(2);

    EXPECT_FALSE(s.Run("{Down}{Enter}"));
    EXPECT_NE(s.Row(12).find("銘柄 1302 の日足データがありません"), std::string::npos) << s.Row(12);
    EXPECT_EQ(s.MasterRecordBytes(2), record);
    EXPECT_EQ(test::FixtureBytes(s.Market() / "STOCK.KKK"), holdings);
    EXPECT_EQ(std::filesystem::file_size(file), 8u * PriceRecordLength);
}

}  // namespace
}  // namespace zen
