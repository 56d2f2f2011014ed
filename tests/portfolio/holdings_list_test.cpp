/*
 * Types scripted keys into the program and compares the text cells, colours and pixels it leaves
 * with the expected holdings list. A test stores its holdings first; each Run then starts from the
 * main menu, where 7 and 1 lead to the list. The program's state outlives a Run on the same
 * screens object, so once the spare funds question has been answered, later key strings must leave
 * its answer out. Tests of the question itself therefore start with fresh screens.
 */
#include <gtest/gtest.h>

#include "holdings_fixture.h"
#include "runtime/encoding.h"

namespace zen::test {
namespace {

// Menu key "1", the spare funds kept, the question accepted.
constexpr const char* ToList = "71{Enter}{Enter}";

constexpr const char* OnlyPage = "終了メニュー=[9]    修正=[1]　　削除=[2]";
constexpr const char* FirstPage = "メニュー=[9]    修正=[1]    削除=[2]    次画面=CR";
constexpr const char* LastPage = "メニュー=[9]   修正=[1]   削除=[2]   前画面=[SPC]";
constexpr const char* MiddlePage = "メニュー=[9]  修正=[1]  削除=[2]  前画面=[SPC]  次画面=CR";

TEST(HoldingsList, OneCashHoldingWithItsTotals) {
    HoldingsScreens s;
    s.WriteHoldings({{}});
    s.Run(ToList);
    EXPECT_SHOWN(s, 3, 0, "No.Code  銘柄名  買付月   買 値    株 数  時 価     利 益  ( 率     年利率)");
    // From 2601 to the screen date's 2605 is four months, so the yearly rate is the rate times
    // 12/4. It is scaled before rounding: the printed 9.8 alone would give 29.4, not 29.5.
    EXPECT_SHOWN(s, 2, 1, "  1 6758 SONY      2601     1000    1000    1100      9.80(    9.8%    29.5%)");
    EXPECT_EQ(s.CellAt(2, 1).fg, 6);
    EXPECT_EQ(s.CellAt(6, 1).fg, 5);
    EXPECT_EQ(s.CellAt(11, 1).fg, 5);
    EXPECT_SHOWN(s, 9, 21, "投資金額=   100.11 万円");
    EXPECT_SHOWN(s, 36, 21, "純益総額=     9.83 万円(    9.8%)");
    EXPECT_SHOWN(s, 9, 22, "余裕資金=     0.00 万円");
    EXPECT_SHOWN(s, 36, 22, "現在総額=   109.94 万円(    9.8%)");
    EXPECT_SHOWN(s, 70, 22, "26/05/15");
    EXPECT_EQ(s.CellAt(9, 21).fg, 4);
    EXPECT_SHOWN(s, 20, 23, OnlyPage);
    // the rules under the header and around the totals stand over the texts' cells
    for (const int y : {22, 462, 505}) {
        EXPECT_EQ(s.Pixel(10, y), 3) << y;
        EXPECT_EQ(s.Pixel(400, y), 3) << y;
        EXPECT_EQ(s.Pixel(795, y), 3) << y;
    }
}

TEST(HoldingsList, MarginCodesAndFreeShares) {
    HoldingsScreens s;
    s.WriteHoldings({{.margin = 1}, {.code = 7203, .buy = 0, .now = 500}});
    s.Run(ToList);
    EXPECT_EQ(s.CellAt(6, 1).fg, 3);
    // Free shares leave no invested amount to divide by, so the rate prints as 0.0% and the yearly
    // rate as dashes.
    EXPECT_SHOWN(s, 2, 2, "  2 7203 SONY      2601        0    1000     500     45.09(    0.0%     --- )");
    EXPECT_EQ(s.CellAt(6, 2).fg, 5);
    // neither is a cash investment
    EXPECT_SHOWN(s, 9, 21, "投資金額=     0.00 万円");
    // With nothing invested the total holds gains only: 45.09 from the free shares plus 9.83 from
    // the margin holding make 54.92.
    EXPECT_SHOWN(s, 36, 22, "現在総額=    54.92 万円(    0.0%)");
}

TEST(HoldingsList, SpareFundsAreAskedWithTheirConfirmation) {
    HoldingsScreens s;
    s.WriteHoldings({{}, {.code = 7203}}, 20);
    // 50 replaces the stored 20, and the keys end while the confirmation is still waiting.
    s.Run("7150{Enter}");
    EXPECT_SHOWN(s, 26, 12, "出動可能資金は ");
    EXPECT_EQ(s.CellAt(26, 12).fg, 4);
    EXPECT_SHOWN(s, 41, 12, "   50.00 万円");
    EXPECT_EQ(s.CellAt(41, 12).fg, 6);
    EXPECT_SHOWN(s, 40, 14, "            ");
    EXPECT_SHOWN(s, 28, 20, "訂正=[BS]       OK= CR");
    // already stored, before the confirmation
    Bytes r1 = s.HoldingRecord(1);
    EXPECT_EQ(RecordView(r1).Get(hf::YOSHI), 50);
}

TEST(HoldingsList, SpareFundsAskedAgainAfterBackspaceThenNoMoreThisRun) {
    HoldingsScreens s;
    s.WriteHoldings({{}, {.code = 7203}}, 20);
    s.Run("71");
    EXPECT_SHOWN(s, 26, 12, "出動可能資金は    20.00 万円");
    EXPECT_SHOWN(s, 40, 14, "(無変更=CR)");
    HoldingsScreens t;
    t.WriteHoldings({{}, {.code = 7203}}, 20);
    t.Run("7150{Enter}{BS}60{Enter}x");
    EXPECT_SHOWN(t, 9, 22, "余裕資金=    60.00 万円");
    // Two holdings of about 109.94 plus the 60 spare make the total. The percentage sets it
    // against the invested 200.21 alone: 79.66 / 200.21 is 39.8 %.
    EXPECT_SHOWN(t, 36, 22, "現在総額=   279.87 万円(   39.8%)");
    Bytes r1 = t.HoldingRecord(1);
    EXPECT_EQ(RecordView(r1).Get(hf::YOSHI), 60);
    EXPECT_EQ(RecordView(r1).Get(hf::STCD), 6758);
    // the next list of the run goes straight to the holdings
    t.Run("71");
    EXPECT_SHOWN(t, 3, 0, "No.Code");
    EXPECT_SHOWN(t, 2, 1, "  1 6758");
}

TEST(HoldingsList, TwentyFiveHoldingsPageForwardAndBack) {
    HoldingsScreens s;
    s.WriteHoldings(NumberedHoldings(25));
    s.Run(ToList);
    EXPECT_SHOWN(s, 2, 1, "  1 1001");
    EXPECT_SHOWN(s, 2, 20, " 20 1020");
    EXPECT_SHOWN(s, 15, 23, FirstPage);
    EXPECT_EQ(s.CellAt(62, 23).fg, 4);  // "CR"
    // The question was answered in the Run before, so this Enter already turns the page.
    s.Run("71{Enter}");
    EXPECT_SHOWN(s, 2, 1, " 21 1021");
    EXPECT_SHOWN(s, 2, 5, " 25 1025");
    // The short page has to blank the rows that the full page before it had filled.
    EXPECT_EQ(s.Row(6), std::string(80, ' '));
    EXPECT_SHOWN(s, 15, 23, LastPage);
    // The total covers all 25 holdings, not just the five on show. It adds unrounded amounts of
    // about 100.105; 25 times the printed 100.11 would be 2502.75.
    EXPECT_SHOWN(s, 9, 21, "投資金額=  2502.63 万円");
    // keys of other pages do nothing here
    s.Run("71{Enter}{Enter}{SPC}");
    EXPECT_SHOWN(s, 2, 1, "  1 1001");
    EXPECT_SHOWN(s, 2, 20, " 20 1020");
    EXPECT_SHOWN(s, 15, 23, FirstPage);
    EXPECT_EQ(s.Pixel(400, 22), 3);
}

TEST(HoldingsList, HundredAndThirtyHoldingsPageBackFromTheLast) {
    HoldingsScreens s;
    s.WriteHoldings(NumberedHoldings(130));
    // Two Enters answer the question and six turn pages, so the list starts at 6 x 20 + 1 = 121.
    s.Run("71{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_SHOWN(s, 2, 1, "121 1121");
    EXPECT_SHOWN(s, 2, 10, "130 1130");
    EXPECT_SHOWN(s, 15, 23, LastPage);
    s.Run("71{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{SPC}");
    EXPECT_SHOWN(s, 2, 1, "101 1101");
    EXPECT_SHOWN(s, 2, 20, "120 1120");
    EXPECT_SHOWN(s, 13, 23, MiddlePage);
}

TEST(HoldingsList, NineGoesBackToTheHoldingsMenu) {
    HoldingsScreens s;
    s.WriteHoldings({{}});
    s.Run("71{Enter}{Enter}x{Enter}9");
    EXPECT_SHOWN(s, 24, 5, "1　持株時価総額 ･･････ 評価");
}

}  // namespace
}  // namespace zen::test
