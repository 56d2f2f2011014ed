// Going from the chart to a typed stock, and the market change on the same prompt and on the
// correction stock prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chart/menu_fixture.h"
#include "chart/screens/chart_menu.h"
#include "chart/screens/go_to_stock.h"

namespace zen {
namespace {

using test::MenuHome;

constexpr const char* GoToPrompt = "移行銘柄登録番号";

struct GoTo : ::testing::Test {
    // Every test starts on the chart of record 7, so a record number still at 7 later means that
    // no other stock was charted.
    void SetUp() override { ASSERT_FALSE(s.Run(MenuHome::ChartKeys(7))); }
    // The first "1" in the keys is the chart menu's own key that opens the prompt; the entry is
    // what follows it. "15{Enter}" therefore enters 5.
    bool Keys(const std::string& keys) { return s.Run(keys, ReadChartKey); }
    std::string Row23() { return s.Row(23); }
    MenuHome s;
};

TEST_F(GoTo, NumberOrCodeChartsThatStock) {
    EXPECT_FALSE(Keys("15{Enter}"));
    EXPECT_EQ(s.P().market.RC, 5);
    EXPECT_EQ(s.At(0, 23, 6), "1)SKIV");
    // The entry is 1333, taken as a code: it is the sixth stock of the fixture, hence record 6.
    EXPECT_FALSE(Keys("11333{Enter}"));
    EXPECT_EQ(s.P().market.RC, test::WeeklyRecord);
}

TEST_F(GoTo, ZeroOrLettersOfferTheOtherMarkets) {
    for (const char* entry : {"0", "ab"}) {
        // The second entry is typed while the market choice of the first is still showing; running
        // the key reader anew makes its "1" open the prompt again.
        EXPECT_FALSE(Keys(std::string("1") + entry + "{Enter}")) << entry;
        EXPECT_EQ(s.At(4, 23, 24), "Standard=[2]  Growth=[3]") << entry;
    }
}

TEST_F(GoTo, PointsAndSignsAreAskedAgain) {
    for (const char* entry : {"12.5", "-3"}) {
        EXPECT_FALSE(Keys(std::string("1") + entry + "{Enter}")) << entry;
        EXPECT_NE(Row23().find(GoToPrompt), std::string::npos) << entry;
        EXPECT_EQ(s.P().market.RC, 7) << entry;
    }
}

TEST_F(GoTo, EmptyEntryReturnsToTheChartMenu) {
    EXPECT_FALSE(Keys("1{Enter}"));
    EXPECT_EQ(s.At(0, 23, 6), "1)SKIV");
    EXPECT_EQ(s.P().market.RC, 7);
}

TEST_F(GoTo, UnregisteredCodeAsksAgainAfterItsMessages) {
    // No fixture stock has code 9999. The two spaces answer the messages that come before the
    // prompt returns.
    EXPECT_FALSE(Keys("19999{Enter}{SPC}{SPC}"));
    EXPECT_NE(Row23().find(GoToPrompt), std::string::npos) << Row23();
    EXPECT_EQ(s.P().market.RC, 7);
}

TEST_F(GoTo, NumberBeyondTheRecordsGoesToTheListsPrompt) {
    // Entry 15 is past the ten records and no stock's code, and it ends at a different prompt from
    // the one an unregistered 9999 returns to.
    EXPECT_FALSE(Keys("115{Enter}"));
    EXPECT_NE(Row23().find("分析銘柄の"), std::string::npos) << Row23();
}

TEST_F(GoTo, MarketChangeFromTheSpareMarket) {
    // Starting from market 4 makes the fall back to market 1 visible, since the fixture opens in
    // market 1 already.
    s.P().market.SIJO = 4;
    EXPECT_FALSE(Keys("10{Enter}"));
    EXPECT_EQ(s.At(4, 23, 24), "Standard=[2]  Growth=[3]");
    // "x" names no market, so it selects market 1, as '9' does in MarketOfKey.
    EXPECT_FALSE(s.Run("x", SwitchMarket));
    EXPECT_EQ(s.P().market.SIJO, 1);
    EXPECT_EQ(s.P().market.KD, "C:\\D1\\");
    EXPECT_NE(Row23().find(GoToPrompt), std::string::npos);  // asked again in the new market
}

TEST_F(GoTo, MarketChangeOpensTheChosenMaster) {
    EXPECT_EQ(MarketOfKey('2'), 2);
    EXPECT_EQ(MarketOfKey('3'), 3);
    EXPECT_EQ(MarketOfKey('1'), 1);
    EXPECT_EQ(MarketOfKey('9'), 1);
    EXPECT_FALSE(Keys("10{Enter}2"));
    MarketState& m = s.P().market;
    EXPECT_EQ(m.SIJO, 2);
    EXPECT_EQ(m.KD, "C:\\D2\\");
    EXPECT_EQ(m.KD2, "C:\\D2");
    EXPECT_EQ(m.IX, 0);  // an empty master there
    // The chart on screen is of the old market: an empty entry now opens the new market's list.
    EXPECT_FALSE(s.Run("{Enter}", PromptGoToStock));
    EXPECT_NE(s.Row(2).find("この市場には登録銘柄がありません"), std::string::npos) << s.Row(2);
}

TEST_F(GoTo, MarketWithoutItsDirectoryKeepsThePreviousOne) {
    // Removed only after the first market's chart is up, so the failure comes at the switch
    // itself.
    std::filesystem::remove_all(s.home.Path() / "C" / "D3");
    EXPECT_FALSE(Keys("10{Enter}3"));
    EXPECT_NE(s.Row(18).find("以下の株価データ格納ディレクトリーが設定できていません"), std::string::npos)
        << s.Row(18);
    const MarketState& m = s.P().market;
    EXPECT_EQ(m.SIJO, 1);
    EXPECT_EQ(m.KD, "C:\\D1\\");
    EXPECT_EQ(m.KD3, "C:\\D3");
    EXPECT_EQ(m.IX, test::LastRecord);
    // The code table in memory must still be the first market's too, not just its number, path and
    // record count: record 4 is still 1301.
    EXPECT_EQ(s.P().tables.index.CD(1, test::MarginRecord).substr(0, 4), "1301");
}

TEST_F(GoTo, DataDirectoryMessageLeadsToTheMainMenu) {
    std::filesystem::remove_all(s.home.Path() / "C" / "D3");
    // The space dismisses the message. The main menu then names Prime, the market that was kept.
    EXPECT_FALSE(Keys("10{Enter}3{SPC}"));
    EXPECT_TRUE(test::OnMainMenu(s));
    EXPECT_NE(s.Row(16).find("Prime"), std::string::npos) << s.Row(16);
}

TEST_F(GoTo, CorrectionPromptGetsTheMarketNameAndAsksAgain) {
    // With these two set, the same market key leads to the correction prompt instead of the
    // chart's go-to prompt.
    s.P().app.menus.FSHU = 1;
    s.P().app.menus.AMCT = 1;
    EXPECT_FALSE(s.Run("2", SwitchMarket));
    EXPECT_EQ(s.At(34, 2, 10), " Standard ");
    // The name is printed from column 34 with a leading space, so its first letter, whose colour
    // is checked, is at 35.
    EXPECT_EQ(s.rt.console.At(35, 2).fg, 15);
    EXPECT_EQ(CorrectionMarketName(1), " Prime ");
    EXPECT_EQ(CorrectionMarketName(3), " Growth");
    EXPECT_EQ(CorrectionMarketName(4), " 予備管理 ");
    // A number without a name of its own gets the name of market 1.
    EXPECT_EQ(CorrectionMarketName(7), " Prime ");
}

}  // namespace
}  // namespace zen
