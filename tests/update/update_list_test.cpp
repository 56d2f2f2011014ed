#include <gtest/gtest.h>

#include "update/update_list.h"
#include "update_fixture.h"

namespace zen {
namespace {

using test::Stocks;
using test::UpdateScreen;

constexpr const char* OnePagePrompt = "終了:メニュー=[9]      更新=[1]";
constexpr const char* FirstPagePrompt = "メニュー=[9]    更新=[1]    頁指定=[2]    次頁= CR";
constexpr const char* LastPagePrompt = "メニュー=[9]    更新=[1]    頁指定=[2]    前頁=[SPC]";

TEST(UpdateList, FortyRecordsAreOnePage) {
    UpdateScreen s;
    s.WriteMaster(Stocks(40));
    EXPECT_FALSE(s.Run("41"));
    EXPECT_EQ(s.At(72, 0, 7), "p  1/ 1");
    EXPECT_SHOWS(s, 26, 23, OnePagePrompt);
    EXPECT_EQ(s.At(40, 21, 9), "  40 1340");
    // "9" leaves for the update menu; page keys do nothing on a single page.
    EXPECT_FALSE(s.Run("2 {Enter}9", Screen::UpdateStockList));
    EXPECT_TRUE(s.RowShows(21, "番号で指定"));
}

TEST(UpdateList, FortyOneRecordsAreTwoPages) {
    UpdateScreen s;
    s.WriteMaster(Stocks(41));
    EXPECT_FALSE(s.Run("41"));
    EXPECT_EQ(s.At(72, 0, 7), "p  1/ 2");
    EXPECT_SHOWS(s, 14, 23, FirstPagePrompt);
    EXPECT_EQ(s.Fg(63, 23), 4);
    EXPECT_EQ(s.At(0, 21, 9), "  20 1320");
    EXPECT_EQ(s.At(40, 2, 9), "  21 1321");
    // CR: the second page on a cleared band, the last page's prompt.
    EXPECT_FALSE(s.Run("{Enter}", Screen::UpdateStockList));
    EXPECT_EQ(s.At(72, 0, 7), "p  2/ 2");
    EXPECT_EQ(s.At(0, 2, 9), "  41 1341");
    EXPECT_EQ(s.At(0, 3, 9), "         ");
    EXPECT_SHOWS(s, 12, 23, LastPagePrompt);
    // [SPC] goes back to the first page; "2" asks a page, refusing "" and "0".
    EXPECT_FALSE(s.Run("{Enter} ", Screen::UpdateStockList));
    EXPECT_EQ(s.At(0, 2, 9), "   1 1301");
    EXPECT_FALSE(s.Run("2{Enter}0{Enter}3{Enter}", Screen::UpdateStockList));
    EXPECT_SHOWS(s, 10, 23, "希望ページを 1 -  2 までの数値で指定して下さい ⇒ ");
    EXPECT_FALSE(s.Run("22{Enter}", Screen::UpdateStockList));
    EXPECT_EQ(s.At(0, 2, 9), "  41 1341");
}

// An entry fills 39 columns: number, code, kind letter, month-day, six bytes of the name, close,
// change text and volume, each in its colour.
TEST(UpdateList, EntryLayout) {
    UpdateScreen s;
    auto stocks = Stocks(2);
    stocks[0].name = "トヨタ自動車";
    stocks[0].DSA = "+12";
    s.WriteMaster(stocks);
    EXPECT_FALSE(s.Run("41"));
    EXPECT_SHOWS(s, 0, 2, "   1 1301D 105トヨタ  1001   +12      0");
    const int colours[] = {6, 7, 5, 4, 7, 5};
    const int columns[] = {3, 5, 9, 13, 14, 25};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.Fg(columns[k], 2), colours[k]) << columns[k];
    EXPECT_SHOWS(s, 4, 0, "登録銘柄リスト");
    EXPECT_SHOWS(s, 22, 0, "登録件数=    2");
    // The rules above and below the entries.
    for (int y : {40, 42, 488}) EXPECT_EQ(s.rt.surface.At(400, y), 7) << y;
}

TEST(UpdateList, WeeklyListShowsTheStocksWithWeeklyBars) {
    UpdateScreen s;
    auto stocks = Stocks(5);
    stocks[1].DWW = 1;
    stocks[1].WDT = 251226;
    stocks[3].DWW = 1;
    s.WriteMaster(stocks);
    EXPECT_FALSE(s.Run("442{Enter}"));
    EXPECT_EQ(s.At(0, 2, 14), "   2 1302W1226");
    EXPECT_EQ(s.At(0, 3, 10), "   4 1304W");
    EXPECT_EQ(s.At(0, 4, 4), "    ");
    EXPECT_SHOWS(s, 26, 23, OnePagePrompt);
}

TEST(UpdateList, RoomLeftOnTheDrive) {
    UpdateScreen s;
    s.WriteMaster(Stocks(41));
    s.rt.home.LimitFreeSpace(60000);
    EXPECT_FALSE(s.Run("41"));
    EXPECT_SHOWS(s, 36, 0, "   残登録可能件数=  5959");
    EXPECT_EQ(s.Fg(40, 0), 5);
}

TEST(UpdateList, RoomIsNeverBelowZeroNorBeyondTheCapacity) {
    EXPECT_EQ(RemainingCapacity(60000, 41), 5959);
    EXPECT_EQ(RemainingCapacity(6000, 41), 999);
    EXPECT_EQ(RemainingCapacity(11, 0), 0);
    EXPECT_EQ(RemainingCapacity(0, 10), 0);
    EXPECT_EQ(RemainingCapacity(1ull << 40, 6000), 0);
}

}  // namespace
}  // namespace zen
