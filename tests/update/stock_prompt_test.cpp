#include <gtest/gtest.h>

#include "update_fixture.h"

namespace zen {
namespace {

using test::Stocks;
using test::UpdateScreen;

constexpr const char* UpdatePrompt = "更新登録No(28-999) or 銘柄コード ⇒ ";
constexpr const char* ModePrompt = "レコード数=[1]   レコード数≧[2]";

// The list's update choice with daily bars: the stock prompt waits on row 23.
void AtListStockPrompt(UpdateScreen& s) {
    s.WriteMaster(Stocks(40));
    EXPECT_FALSE(s.Run("4111"));
    EXPECT_SHOWS(s, 18, 23, UpdatePrompt);
}

TEST(StockPrompt, AThousandIsANumberAndACodeIsLookedUp) {
    UpdateScreen s;
    AtListStockPrompt(s);
    EXPECT_FALSE(s.Run("41111000{Enter}"));  // no record of the 40: asked again
    EXPECT_SHOWS(s, 18, 23, UpdatePrompt);
    EXPECT_EQ(s.At(54, 23, 4), "    ");
    EXPECT_FALSE(s.Run("41117203{Enter}"));
    EXPECT_EQ(s.P().market.RC, 30);
    EXPECT_SHOWS(s, 2, 23, "日足更新:");
    EXPECT_SHOWS(s, 11, 23, ModePrompt);
    // The update choice "0" is daily bars too.
    EXPECT_FALSE(s.Run("41107203{Enter}"));
    EXPECT_SHOWS(s, 2, 23, "日足更新:");
    EXPECT_EQ(s.P().app.modes.FDW, 1);
}

TEST(StockPrompt, NumbersFrom28ToTheLastRecordOrAnyRegisteredCode) {
    UpdateScreen s;
    AtListStockPrompt(s);
    EXPECT_FALSE(s.Run("41111{Enter}27{Enter}41{Enter}40{Enter}"));
    EXPECT_EQ(s.P().market.RC, 40);
    // Through this prompt a code is taken whatever its number: record 1 here.
    EXPECT_FALSE(s.Run("41111301{Enter}"));
    EXPECT_EQ(s.P().market.RC, 1);
    // Signs and separators are asked again without a message.
    EXPECT_FALSE(s.Run("41112-8{Enter}"));
    EXPECT_SHOWS(s, 18, 23, UpdatePrompt);
}

TEST(StockPrompt, AnUnregisteredCodeIsSaidSoAndAskedAgain) {
    UpdateScreen s;
    AtListStockPrompt(s);
    EXPECT_FALSE(s.Run("41117777{Enter}"));
    EXPECT_SHOWS(s, 18, 23, "Code:7777 登録なし [CR] を押して適正値を再入力");
    EXPECT_EQ(s.Fg(18, 23), 5);
    EXPECT_EQ(s.Fg(28, 23), 7);
    EXPECT_FALSE(s.Run("41117777{Enter}{Enter}"));
    EXPECT_SHOWS(s, 18, 23, UpdatePrompt);
}

TEST(StockPrompt, NineLeavesForTheUpdateMenu) {
    UpdateScreen s;
    AtListStockPrompt(s);
    EXPECT_FALSE(s.Run("41119{Enter}"));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
    // The same at the stock prompt of a walk started from the kind step.
    EXPECT_FALSE(s.Run("4221105{Enter}{Enter}"));
    EXPECT_SHOWS(s, 14, 10, "更新銘柄の登録番号(28-999) or 銘柄コード ⇒ ");
    EXPECT_SHOWS(s, 18, 12, "（現在登録済番号 = 28-  40 ）");
    EXPECT_FALSE(s.Run("4221105{Enter}{Enter}9{Enter}"));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
}

// The walk's own stock prompt takes a code only when its record is a stock's (28 and on).
TEST(StockPrompt, TheWalksPromptKeepsToTheStocks) {
    UpdateScreen s;
    s.WriteMaster(Stocks(40));
    EXPECT_FALSE(s.Run("4221105{Enter}{Enter}1301{Enter}"));
    EXPECT_SHOWS(s, 14, 10, "更新銘柄の登録番号(28-999) or 銘柄コード ⇒ ");
    EXPECT_EQ(s.At(58, 10, 4), "    ");
}

// The margin correction's way in: the correction form, whose "9" also leaves.
TEST(StockPrompt, TheCorrectionForm) {
    UpdateScreen s;
    s.WriteMaster(Stocks(40));
    s.Started().app.modes.FDW = 3;
    EXPECT_FALSE(s.Run("", Screen::HandEntryStockPrompt));
    EXPECT_SHOWS(s, 15, 23, "修正登録番号(1000未満) or 銘柄コード, 中止=[9] ⇒ ");
    EXPECT_EQ(s.Fg(53, 23), 6);
    EXPECT_EQ(s.Fg(62, 23), 7);
    EXPECT_FALSE(s.Run("9{Enter}", Screen::HandEntryStockPrompt));
    EXPECT_EQ(s.P().update.choice.SHEN, 0);
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
}

}  // namespace
}  // namespace zen
