/*
 * Opens the daily or weekly price table of stock 28, the last one of the fixture, types keys at
 * its command line and reads back text, colours and files. The table lists the bars from the
 * newest down, twenty a screen on rows 2 to 21, and the fixture's dates equal the ring positions,
 * so No. 1 shows 150. Keys either page within the stock or leave for the next stock, the list or
 * the stock prompt. A change to the master or the price file has to come before the call that
 * opens the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "correction/price_fixture.h"

namespace zen::test {
namespace {

constexpr const char* KeysOfScreenOne = "9)終 1)挿入 2)削除 3)修正 4)変更 5)補正 次銘柄=[SPC] 前頁=[BS]";
constexpr const char* KeysOfLaterScreens = "9)終 1)挿入 2)削除 3)修正 4)変更 5)補正 次銘柄=[SPC] 前頁=[BS] 次頁=CR";

TEST(PriceTable, ShowsTheNewestTwentyBarsUnderItsHeader) {
    PriceScreen s;
    EXPECT_FALSE(s.Daily(""));
    // The volume column shows 10 x position: 1500 for position 150, and 1310 for position 131 on
    // the last row.
    EXPECT_EQ(s.Text(2), "        1     150       1400      1400      1400      1400        1500");
    EXPECT_EQ(s.Text(21), "       20     131       1400      1400      1400      1400        1310");
    EXPECT_SHOWS(s, 13, 0, "No.  28   1301D  極洋");
    EXPECT_SHOWS(s, 58, 0, " Prime  ");
    EXPECT_SHOWS(s, 66, 0, "09:30:00");
    EXPECT_SHOWS(s, 6, 1, "No.  年月日       始値      高値      安値      終値        出来高");
    EXPECT_SHOWS(s, 10, 23, KeysOfScreenOne);
    EXPECT_EQ(s.Fg(6, 2), 7);
    EXPECT_EQ(s.Fg(25, 2), 5);
    EXPECT_EQ(s.Fg(13, 1), 4);
    EXPECT_EQ(s.Fg(59, 0), 13);
    EXPECT_EQ(s.Pixel(35, 42), 7);
    EXPECT_EQ(s.Pixel(400, 484), 7);
    // On the same pixel row x 400 is drawn and x 29 is not, so the drawing starts to the right of
    // 29.
    EXPECT_EQ(s.Pixel(29, 484), 0);
}

TEST(PriceTable, PagesOlderWithBackspaceAndNewerWithEnter) {
    PriceScreen first;
    EXPECT_FALSE(first.Daily("{Enter}"));  // ignored on screen 1
    EXPECT_SHOWS(first, 10, 23, KeysOfScreenOne);
    EXPECT_EQ(first.Text(2).substr(0, 14), "        1     ");

    PriceScreen second;
    EXPECT_FALSE(second.Daily("{BS}"));
    EXPECT_SHOWS(second, 7, 23, KeysOfLaterScreens);
    EXPECT_EQ(second.Text(2).substr(0, 16), "       21     13");

    PriceScreen last;
    // Seven screens of twenty bars come before this one, so it starts at No. 141 and holds the
    // last ten bars on rows 2 to 11; row 12 has to be blank, with nothing left from the fuller
    // screen before.
    EXPECT_FALSE(last.Daily("{BS}{BS}{BS}{BS}{BS}{BS}{BS}"));
    EXPECT_EQ(last.Text(2).substr(0, 17), "      141      10");
    EXPECT_EQ(last.Text(11).substr(0, 17), "      150       1");
    EXPECT_EQ(last.Text(12), "");
    EXPECT_SHOWS(last, 13, 0, "No.  28   1301D");  // the header stays
    PriceScreen past;
    EXPECT_FALSE(past.Daily("{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}"));  // ignored on the last screen
    EXPECT_EQ(past.Text(2).substr(0, 17), "      141      10");

    PriceScreen back;
    // Two screens older and one newer ends on the second screen, at No. 21.
    EXPECT_FALSE(back.Daily("{BS}{BS}{Enter}"));
    EXPECT_EQ(back.Text(2).substr(0, 16), "       21     13");
}

TEST(PriceTable, AnyOtherKeyGoesOnDownwardAndPastTheOldestToTheNextStock) {
    PriceScreen s;
    // Unlike [BS], which stops at the oldest screen, any key without a meaning of its own also
    // leads out of the stock from there.
    EXPECT_FALSE(s.Daily("x"));
    EXPECT_EQ(s.Text(2).substr(0, 16), "       21     13");
    EXPECT_SHOWS(s, 7, 23, KeysOfLaterScreens);
    PriceScreen end;
    // Seven keys reach the oldest bar; the next leaves: stock 28 is the last, the correction menu.
    EXPECT_FALSE(end.Daily("xxxxxxxx"));
    // The stepping leaves the record number one past the last stock, which is what sends the
    // program to the menu.
    EXPECT_EQ(end.P().market.RC, FixtureRC + 1);
    EXPECT_SHOWS(end, 26, 21, "番号で指定 （ CR 不要）⇒ ");
}

TEST(PriceTable, CodeOfTheIndexShowsLowBeforeHigh) {
    PriceScreen s;
    s.Patch(FixtureRC, [](StockMasterRecord& r) { r.Set(mf::CODE, "1099"); });
    // The price file is found by the stock code, so it has to be renamed along with the master's
    // code or the table would find no bars.
    std::filesystem::rename(s.PriceFile("1301"), s.PriceFile("1099"));
    EXPECT_FALSE(s.Daily(""));
    EXPECT_SHOWS(s, 6, 1, "No.  年月日       始値      安値      高値      終値        出来高");
    EXPECT_SHOWS(s, 13, 0, "No.  28   1099D");
}

TEST(PriceTable, WeeklyTableOfAStockWithoutWeeklyManagementSaysSo) {
    PriceScreen s;
    // The notice stands in the daily table's header; the weekly table below is opened for a stock
    // whose master was not patched.
    s.Patch(FixtureRC, [](StockMasterRecord& r) { r.Set(mf::DWW, 0); });
    EXPECT_FALSE(s.Daily(""));
    EXPECT_SHOWS(s, 42, 0, "（週足未登録）");
    EXPECT_EQ(s.Fg(42, 0), 6);
    PriceScreen w;
    EXPECT_FALSE(w.Weekly(""));
    EXPECT_SHOWS(w, 13, 0, "No.  28   1301W  極洋          ");
}

TEST(PriceTable, DigitShiftIsShownAndStoredAtEachCommandLine) {
    PriceScreen s;
    s.Patch(FixtureRC, [](StockMasterRecord& r) { r.Set(mf::KETAJK, 2); });
    EXPECT_FALSE(s.Daily(""));
    EXPECT_SHOWS(s, 18, 1, "2桁下");
    EXPECT_EQ(s.Fg(18, 1), 6);
    EXPECT_EQ(s.Master(mf::KETAJK), 2);
}

TEST(PriceTable, SpaceOpensTheNextStockAndNineGoesBackToTheList) {
    PriceScreen s;
    EXPECT_FALSE(s.Daily("{SPC}"));
    EXPECT_SHOWS(s, 26, 21, "番号で指定 （ CR 不要）⇒ ");  // past the last stock: the menu
    PriceScreen list;
    EXPECT_FALSE(list.Daily("9"));
    EXPECT_SHOWS(list, 20, 23, "メニュー=[9]     日足=[1]     終了= CR");
    PriceScreen item;
    EXPECT_FALSE(item.Daily("4"));
    EXPECT_SHOWS(item, 8, 22, "修正登録番号(1000未満) or 銘柄コード, ");
}

TEST(PriceTable, StockWithoutBarsShowsTheNoticeAndCreatesNoFile) {
    for (const bool weekly : {false, true}) {
        SCOPED_TRACE(weekly);
        PriceScreen s;
        // Daily and weekly bars share one price file, so removing it empties both tables.
        std::filesystem::remove(s.PriceFile("1301"));
        EXPECT_FALSE(weekly ? s.Weekly("") : s.Daily(""));
        EXPECT_SHOWS(s, 10, 12, weekly ? "銘柄 1301 の週足データがありません" : "銘柄 1301 の日足データがありません");
        EXPECT_SHOWS(s, 10, 14, "確認=[SPC]");
        EXPECT_FALSE(std::filesystem::exists(s.PriceFile("1301")));
        PriceScreen back;
        // The second screen has a price file of its own, which has to be removed as well.
        std::filesystem::remove(back.PriceFile("1301"));
        EXPECT_FALSE(back.Daily("{SPC}"));
        EXPECT_SHOWS(back, 20, 23, "メニュー=[9]     日足=[1]     終了= CR");
    }
}

}  // namespace
}  // namespace zen::test
