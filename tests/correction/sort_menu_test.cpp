/*
 * Sorts the stock master from the correction menu's item 5 and checks the order of the records on
 * disk and in the loaded index. The plain sort orders by code; the two other choices bring certain
 * stocks to the front and keep the order within both groups. Afterwards the program goes back to
 * the correction menu, which opens the master again and leaves its own traces, so one case puts an
 * ending in the menu's place to see the state before that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "correction/stock_sort_menu.h"
#include "registration/results_fixture.h"

namespace zen::test {
namespace {

constexpr const char* Menu = "番号で指定 （ CR 不要）⇒ ";

// The stocks get their records in the order listed, which lets a case start from an unsorted
// master.
std::vector<Stock> Named(const std::vector<std::pair<const char*, const char*>>& s) {
    std::vector<Stock> stocks;
    for (const auto& [code, name] : s) stocks.push_back({code, name});
    return stocks;
}

std::vector<std::string> Codes(const CorrectionRoad& s) {
    std::vector<std::string> codes;
    for (int RC = 1; RC <= s.MasterRecords(); ++RC) codes.push_back(s.Code(RC));
    return codes;
}

TEST(StockSortMenu, ShowsItsChoices) {
    CorrectionRoad s(Stocks(3));
    EXPECT_FALSE(s.Keys("55"));
    EXPECT_SHOWS(s, 20, 2, "登録銘柄を指定のコード順に並べ替えます");
    EXPECT_SHOWS(s, 20, 4, " 移動銘柄設定の前に必ず普通整列を実施 ");
    EXPECT_EQ(s.Fg(20, 4), 15);
    EXPECT_SHOWS(s, 26, 7, "Ａ）コード順普通整列 = CR");
    EXPECT_EQ(s.Fg(48, 7), 4);
    EXPECT_SHOWS(s, 26, 10, "Ｂ）名証銘柄移動設定 =[1] ");
    EXPECT_SHOWS(s, 26, 13, "Ｃ）／印銘柄移動設定 =[2]");
    EXPECT_SHOWS(s, 28, 20, "[Esc]で修正メニュー");
    EXPECT_EQ(s.Fg(28, 20), 6);
}

TEST(StockSortMenu, OneRecordReturnsAtOnceAndEscapeChangesNothing) {
    CorrectionRoad one(Stocks(1));
    // With a single record there is nothing to order, so the menu comes back without waiting for a
    // key.
    EXPECT_FALSE(one.Keys("55"));
    EXPECT_SHOWS(one, 26, 21, Menu);

    CorrectionRoad s(Named({{"1333", "c"}, {"1301", "a"}}));
    const auto before = s.MasterBytes();
    // The x has no meaning here and is passed over; the codes are out of order, so a sort would
    // change the bytes.
    EXPECT_FALSE(s.Keys("55x{Esc}"));
    EXPECT_SHOWS(s, 26, 21, Menu);
    EXPECT_EQ(s.MasterBytes(), before);
}

TEST(StockSortMenu, EnterSortsByCodeAndRewritesTheMaster) {
    CorrectionRoad s(Named({{"1333", "c"}, {"1301", "a"}, {"130A", "b"}, {"1301", "d"}}));
    // Record 3 is 130A. Digits sort before letters, so it comes after both 1301 and before 1333,
    // in third place again; the price shows that its fields stayed with its code.
    s.Patch(3, [](StockMasterRecord& r) { r.Set(mf::F0, 777); });
    EXPECT_FALSE(s.Keys("55{Enter}"));
    EXPECT_SHOWS(s, 26, 21, Menu);
    EXPECT_EQ(Codes(s), (std::vector<std::string>{"1301", "1301", "130A", "1333"}));
    zen::MasterRecordBytes moved = s.Record(3);  // the former record 3 with its fields
    EXPECT_EQ(StockMasterRecord(moved).Get(mf::F0), 777);
    EXPECT_TRUE(FixtureBytes(s.Market() / "ECONO.SRT").empty());  // the menu's master pair opened it anew
    EXPECT_EQ(s.P().tables.index.CD(1, 4), "1333");  // the menu loaded the new order
}

TEST(StockSortMenu, MovesMarkedStocksToTheFrontInTheirOrder) {
    CorrectionRoad s(Named({{"1301", "a"}, {"1302", "b/x"}, {"1303", "c"}, {"1304", "d/y"}, {"1305", "e"}}));
    EXPECT_FALSE(s.Keys("55"));
    // The run ends where the correction menu would open, so it returns true, the sort's message
    // stays on the screen, and no menu creates ECONO.SRT again.
    s.P().screens.Set(Screen::CorrectionMenu, EndProgram);
    EXPECT_TRUE(s.Run("2", RunStockSortMenu));
    EXPECT_EQ(Codes(s), (std::vector<std::string>{"1302", "1304", "1301", "1303", "1305"}));
    EXPECT_SHOWS(s, 18, 4, "  新しいインデックス・ファイルを作成します");
    EXPECT_FALSE(std::filesystem::exists(s.Market() / "ECONO.SRT"));

    CorrectionRoad standard(Stocks(4));
    // Choice [1] goes by the market field of the record, not by the name as choice [2] does.
    standard.Patch(3, [](StockMasterRecord& r) { r.Set(mf::SHIJO, 2); });
    EXPECT_FALSE(standard.Keys("551"));
    EXPECT_EQ(Codes(standard), (std::vector<std::string>{"1303", "1301", "1302", "1304"}));
}

}  // namespace
}  // namespace zen::test
