/*
 * Opens the holdings menu with key 7 and checks its drawing, the keys it obeys and where they
 * lead. The tests tell the menus apart by their prompts, which stand on different rows, and by the
 * title at the top right. Keys act at once without Enter, so a key string is simply the path
 * through the menus.
 */
#include <gtest/gtest.h>

#include "holdings_fixture.h"

namespace zen::test {
namespace {

constexpr const char* MainPrompt = "番号で指定して下さい (CR 不要) ⇒ ";
constexpr const char* MenuPrompt = "( ) ←  番号で指定 （ CR は不要）";

TEST(HoldingsMenu, DrawsItsItemsTheBoxAndTheKeyPrompt) {
    HoldingsScreens s;
    s.WriteHoldings({{}});
    EXPECT_FALSE(s.Run("7"));
    EXPECT_SHOWN(s, 58, 2, "持株");
    EXPECT_EQ(s.CellAt(58, 2).fg, 15);
    EXPECT_SHOWN(s, 24, 5, "1　持株時価総額 ･･････ 評価");
    EXPECT_SHOWN(s, 24, 7, " 　登録済データ ･･････ 修正／更新");
    EXPECT_SHOWN(s, 24, 13, "3　銘柄コ－ド順 ･･････ 整列");
    EXPECT_SHOWN(s, 24, 16, "9　持株終了 (起動メニューに移行)");
    EXPECT_EQ(s.CellAt(24, 16).fg, 6);
    EXPECT_SHOWN(s, 30, 19, "[SPC] で実績メニュー");
    EXPECT_EQ(s.CellAt(30, 19).fg, 5);
    EXPECT_SHOWN(s, 23, 21, MenuPrompt);
    // The prompt starts at column 23 with "( )", so the cursor waits between the brackets.
    EXPECT_EQ(s.rt.console.CursorShown()->col, 24);
    // the box, on the logical screen
    EXPECT_EQ(s.Pixel(205, 200), 1);
    EXPECT_EQ(s.Pixel(590, 200), 1);
    EXPECT_EQ(s.Pixel(400, 89), 1);
    EXPECT_EQ(s.Pixel(400, 396), 1);
    // FBMP1 is 1 while this menu is up and must be 0 again once 9 has led back to the main menu.
    EXPECT_EQ(s.P().console.FBMP1, 1);
}

TEST(HoldingsMenu, IgnoresOtherKeysAndNineGoesToTheMainMenu) {
    HoldingsScreens s;
    s.WriteHoldings({{}});
    // After the opening 7, none of 4, 5, 8, a or Enter may leave the menu or disturb its prompt.
    s.Run("7458a{Enter}");
    EXPECT_SHOWN(s, 23, 21, MenuPrompt);
    s.Run("79");
    EXPECT_SHOWN(s, 23, 20, MainPrompt);
    EXPECT_EQ(s.P().console.FBMP1, 0);
}

// And the trading-record menu's [SPC] comes back.
TEST(HoldingsMenu, SpaceGoesToTheTradeRecordMenu) {
    HoldingsScreens s;
    s.WriteHoldings({{}});
    s.Run("7{SPC}");
    EXPECT_SHOWN(s, 58, 2, "実績");
    s.Run("7{SPC}{SPC}");
    EXPECT_SHOWN(s, 58, 2, "持株");
    EXPECT_SHOWN(s, 23, 21, MenuPrompt);
}

// An empty holdings file: the main menu loaded it, so the menu shows and its list reports none.
TEST(HoldingsMenu, WithoutHoldingsTheListSaysSoAndTheMenuFollows) {
    HoldingsScreens s;
    s.WriteHoldings({});
    s.Run("71");
    EXPECT_SHOWN(s, 21, 22, "現在登録銘柄はゼロ [SPC]を押して下さい");
    EXPECT_EQ(s.CellAt(21, 22).fg, 6);
    // The message names [SPC], but another key ends it too; x stands for such a key.
    s.Run("71x");
    EXPECT_SHOWN(s, 23, 21, MenuPrompt);
}

}  // namespace
}  // namespace zen::test
