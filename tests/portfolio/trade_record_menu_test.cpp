/*
 * Drives the trading-record menu by key strings from the main menu and reads the resulting screen
 * and program state. A menu is recognised by its title at column 58 or by its prompt. State fields
 * that outlast a run show what entering and leaving the menu sets, clears or keeps.
 */
#include <gtest/gtest.h>

#include "trade_screens.h"

namespace zen::test {
namespace {

constexpr const char* MainPrompt = "番号で指定して下さい (CR 不要) ⇒ ";
constexpr const char* MenuPrompt = "( ) ←  番号で指定 （ CR は不要）";

TEST(TradeRecordMenu, MainMenuKeyEightDrawsItsItemsTheBoxAndTheKeyPrompt) {
    TradeScreens s;
    EXPECT_FALSE(s.Run("8"));
    EXPECT_SHOWN(s, 58, 2, "実績");
    EXPECT_EQ(s.CellAt(58, 2).fg, 15);
    EXPECT_SHOWN(s, 24, 5, "1　持株売買記録 ･･････ 閲覧");
    EXPECT_SHOWN(s, 24, 7, "　 登録済データ ･･････ 修正／更新");
    EXPECT_SHOWN(s, 24, 9, " 　管理不要銘柄 ･･････ 削除 ");
    EXPECT_SHOWN(s, 24, 11, "2　新規売却銘柄 ･･････ 登録 ");
    EXPECT_SHOWN(s, 24, 13, "3　売却時年月順 ･･････ 整列");
    EXPECT_SHOWN(s, 24, 15, "4　銘柄コ－ド順 ･･････ 整列");
    EXPECT_SHOWN(s, 24, 17, "9　実績終了 (起動メニューに移行)");
    EXPECT_EQ(s.CellAt(24, 15).fg, 7);
    EXPECT_EQ(s.CellAt(24, 17).fg, 6);
    EXPECT_SHOWN(s, 30, 19, "[SPC] で持株メニュー");
    EXPECT_EQ(s.CellAt(30, 19).fg, 4);
    EXPECT_SHOWN(s, 23, 21, MenuPrompt);
    // The prompt starts at column 23, so the cursor waits between its brackets.
    EXPECT_EQ(s.rt.console.CursorShown()->col, 24);
    EXPECT_EQ(s.CellAt(0, 0).bg, 0);
    // the box, on the logical screen
    EXPECT_EQ(s.Pixel(205, 300), 1);
    EXPECT_EQ(s.Pixel(590, 300), 1);
    EXPECT_EQ(s.Pixel(400, 86), 1);
    EXPECT_EQ(s.Pixel(400, 410), 1);
    // Set while this menu is up, and 0 again once key 9 has returned to the main menu.
    EXPECT_EQ(s.P().console.FBMP1, 1);
}

TEST(TradeRecordMenu, OtherKeysChangeNothingAndNineGoesToTheMainMenu) {
    TradeScreens s;
    s.Run("8");
    const std::string before = s.Row(21);
    s.Run("850{Enter}{Esc}a");
    EXPECT_EQ(s.Row(21), before);
    EXPECT_SHOWN(s, 23, 21, MenuPrompt);
    s.Run("89");
    EXPECT_SHOWN(s, 23, 20, MainPrompt);
    EXPECT_EQ(s.P().console.FBMP1, 0);
}

TEST(TradeRecordMenu, SpaceGoesToTheHoldingsMenuAndItsSpaceComesBack) {
    TradeScreens s;
    s.WriteHoldings({{}});
    s.Run("8{SPC}");
    EXPECT_SHOWN(s, 58, 2, "持株");
    s.Run("8{SPC}{SPC}");
    EXPECT_SHOWN(s, 58, 2, "実績");
    // The brackets are still empty: the space that led back here is not echoed in them.
    EXPECT_EQ(s.Row(21).substr(23, 3), "( )");
}

// Entering the menu clears the list's marks and keeps the sort key the last sort chose.
TEST(TradeRecordMenu, OnlyKeysThreeAndFourSetTheSortKey) {
    TradeScreens s;
    s.WriteBook(NumberedTrades(2));
    s.Run("83");
    EXPECT_EQ(s.P().tradeScreens.SF, 2);
    // The numbers cross over: key 3 sets 2 and key 4 sets 1.
    s.Run("89" "84");
    EXPECT_EQ(s.P().tradeScreens.SF, 1);
    // Planted by hand, so that the zeros below show that entering the menu clears them.
    s.P().tradeScreens.page.PLAST = 1;
    s.P().tradeScreens.AM = 1;
    s.Run("8");
    EXPECT_EQ(s.P().tradeScreens.SF, 1);
    EXPECT_EQ(s.P().tradeScreens.page.PLAST, 0);
    EXPECT_EQ(s.P().tradeScreens.AM, 0);
}

}  // namespace
}  // namespace zen::test
