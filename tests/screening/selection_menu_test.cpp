#include <gtest/gtest.h>

#include "run_fixture.h"
#include "screening/selection_menus.h"

namespace zen {
namespace {

using test::Bytes;
using test::RunHome;

// The menu as the search leaves it, the list screen standing in by waiting for a key.
Next ListStandIn(Program& p) {
    // Waits without drawing anything, so the menu as the search left it is still on the console
    // when the checks read it.
    p.rt.keyboard.WaitKey();
    return EndProgram;
}

class SelectionMenus : public ::testing::Test {
protected:
    SelectionMenus() {
        h.WriteRecords(1, 50, [](StockMasterRecord& r, int J) {
            // Every fifth of 50 stocks carries the mark, which gives the 10 results expected of
            // item 0.
            r.Set(mf::TAJI, J % 5 == 0 ? 150 : 0);
            // The daily flag falls on 25 stocks and the weekly one on 16 (3, 6, up to 48), so a
            // search that read the wrong timeframe would show in its count.
            r.Set(mf::DKIN, J % 2);
            r.Set(mf::WKIN, J % 3 == 0 ? 1 : 0);
        });
        h.Use(0, 2);
    }
    int Fg(int col, int row) const { return h.rt->console.At(col, row).fg; }
    int Pixel(int x, int y) const { return h.rt->surface.At(x, y); }
    Program& P() { return h.P(); }
    RunHome h;
};

TEST_F(SelectionMenus, SelectionAShowsItsItemsAtTheirPlaces) {
    h.Run("3");
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
    EXPECT_EQ(Fg(58, 3), 15);
    EXPECT_RUN_SHOWS(h, 12, 6, "0  急変動マーク  示現銘柄");
    EXPECT_EQ(Fg(12, 6), 5);
    // One item can change colour along its line: here 5 for the number, 10 for the mark's name
    // from column 15 and 5 again from column 27.
    EXPECT_EQ(Fg(15, 6), 10);
    EXPECT_EQ(Fg(27, 6), 5);
    EXPECT_RUN_SHOWS(h, 12, 8, "1  底指数≦.96 / RSI≦15%");
    EXPECT_EQ(Fg(26, 8), 7);
    EXPECT_RUN_SHOWS(h, 12, 10, "2  RSI≦15% and RCI≦-80%");
    EXPECT_RUN_SHOWS(h, 12, 12, "3  一目均衡表転換　 銘柄");
    EXPECT_EQ(Fg(12, 12), 4);
    EXPECT_RUN_SHOWS(h, 12, 14, "4  ROE値 ≧10%      選別");
    EXPECT_RUN_SHOWS(h, 44, 6, "5  -11%≦RCI≦11%     示現");
    EXPECT_RUN_SHOWS(h, 44, 8, "6  安値３連続上昇下落 銘柄");
    EXPECT_RUN_SHOWS(h, 44, 10, "7  Kestrova陽転・陰転 銘柄");
    EXPECT_EQ(Fg(44, 10), 4);
    EXPECT_RUN_SHOWS(h, 44, 12, "8 １株利益≧50円,+5%  銘柄");
    EXPECT_RUN_SHOWS(h, 44, 14, "9　A 終了 (起動メニュー)");
    EXPECT_EQ(Fg(44, 14), 6);
    EXPECT_RUN_SHOWS(h, 30, 16, "( 0-2,4-6,8 は日足対象 )");
    EXPECT_RUN_SHOWS(h, 36, 19, "選別B = [SPC]");
    EXPECT_EQ(Fg(36, 19), 5);
    EXPECT_RUN_SHOWS(h, 56, 19, "Prime");
    EXPECT_EQ(Fg(56, 19), 3);
    EXPECT_RUN_SHOWS(h, 23, 21, "（ ）←  番号で指定 （ CR は不要）");
    EXPECT_EQ(Pixel(100, 200), 1);
    EXPECT_EQ(Pixel(710, 200), 1);
    EXPECT_EQ(Pixel(250, 346), 1);
    EXPECT_EQ(P().screening.MNA, 1);
}

TEST_F(SelectionMenus, SelectionBShowsItsItemsWithTheSettings) {
    h.Run("3{SPC}");
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別B ");
    EXPECT_RUN_SHOWS(h, 12, 6, "0  逆W↑, 新値足陽転 銘柄");
    EXPECT_RUN_SHOWS(h, 12, 8, "1  出来高  3 倍急増  銘柄");
    EXPECT_RUN_SHOWS(h, 12, 10, "2  逆W切返,RSI or RCI下限");
    EXPECT_RUN_SHOWS(h, 12, 12, "3  ３点ヴォルテ買い  銘柄");
    EXPECT_RUN_SHOWS(h, 12, 14, "4  高値, 安値ゾーン　銘柄");
    EXPECT_RUN_SHOWS(h, 44, 6, "5  終値３連続変動  銘柄");
    EXPECT_RUN_SHOWS(h, 44, 8, "6  75%≦RSI and 80%≦RCI");
    EXPECT_RUN_SHOWS(h, 44, 10, "7  上下長ヒゲ示現　銘柄");
    EXPECT_RUN_SHOWS(h, 44, 12, "8  信用買売比 ≦ 2 銘柄");
    EXPECT_EQ(Fg(44, 12), 7);
    EXPECT_RUN_SHOWS(h, 44, 14, "9  B 終了(起動メニュー)");
    EXPECT_RUN_SHOWS(h, 15, 16, "逆W=逆ウォッチ 　   　( 3,5,6 は日足対象 )");
    EXPECT_RUN_SHOWS(h, 36, 19, "選別A = [SPC]");
    EXPECT_EQ(Fg(36, 19), 4);
    EXPECT_RUN_SHOWS(h, 25, 21, "( ) ← 番号で指定 ( CR は不要)");
    EXPECT_EQ(Pixel(700, 200), 1);
    // Selection A draws a line at x 710 and B at x 700. The keys pass through A first, so a 0 here
    // means its line was removed by the switch.
    EXPECT_EQ(Pixel(710, 200), 0);
    EXPECT_EQ(P().screening.MNA, 0);
}

TEST_F(SelectionMenus, AnItemIsMarkedSearchedAndOpensItsList) {
    h.Start();
    P().screens.Set(Screen::SelectionAList, ListStandIn);
    h.Continue("30", ShowMainMenu);
    EXPECT_RUN_SHOWS(h, 12, 6, "0  急変動マーク  示現銘柄");
    // The same cell has colour 10 in the untouched menu; 3 is the mark of the chosen item.
    EXPECT_EQ(Fg(15, 6), 3);
    EXPECT_EQ(P().screening.kind.FGA, 1);
    EXPECT_EQ(P().screening.results.DFA1.count, 10);
    EXPECT_EQ(P().screening.FC41, 1);
    EXPECT_EQ(P().screening.FSELCON, 1);
    h.Run("30");
    EXPECT_RUN_SHOWS(h, 2, 0, "急変動マーク示現銘柄リスト 日足");
    EXPECT_RUN_SHOWS(h, 48, 0, "  10件");
}

TEST_F(SelectionMenus, TheDailyWeeklyBandAndItsEscape) {
    h.Run("33");
    EXPECT_RUN_SHOWS(h, 20, 23, "[1] 日足分析   [2] 週足分析   [Esc] 中止");
    EXPECT_EQ(h.rt->console.At(20, 23).bg, 15);
    EXPECT_EQ(Fg(20, 23), 0);
    // Row 23 covers y 506 to 527 at 22 pixels a row, so this point lies on the band but left of
    // its text, which starts at column 20: the band's colour reaches beyond the words.
    EXPECT_EQ(Pixel(5, 515), 15);
    h.Run("332");
    // The text of [2] starts 15 columns after that of [1], at column 35. Only the chosen half
    // changes colour.
    EXPECT_EQ(Fg(35, 23), 2);
    EXPECT_EQ(Fg(20, 23), 0);
    EXPECT_RUN_SHOWS(h, 50, 23, "訂正=[BS]  OK= CR");
    h.Run("332{Enter}");
    EXPECT_EQ(P().screening.FSELM, 1);
    EXPECT_EQ(P().screening.results.WFA9.count, 16);
    EXPECT_RUN_SHOWS(h, 2, 0, "一目均衡表転換銘柄リスト 週足");
    EXPECT_RUN_SHOWS(h, 48, 0, "  16件");
    // [Esc] starts the menu that asked again, and nothing is searched.
    h.Run("33{Esc}");
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
    EXPECT_EQ(P().screening.FSELCON, 0);
    EXPECT_EQ(P().screening.NST(2), 0);
    // The backspace takes the 2 back, so the band asks once more and [Esc] can still leave it,
    // this time for menu B.
    h.Run("3{SPC}22{BS}{Esc}");
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別B ");
    EXPECT_EQ(P().screening.FSELCON, 0);
}

TEST_F(SelectionMenus, ThreePointLimitsStandardOrTypedWithinTheirRanges) {
    h.Run("3{SPC}3");
    EXPECT_RUN_SHOWS(h, 15, 16, "標準：乖離率≦ -5%   RSI≦ 25% Volume Ratio≦ 70%");
    EXPECT_RUN_SHOWS(h, 21, 17, "選別条件変更=[SPC]   標準条件適用=CR");
    EXPECT_EQ(Fg(55, 17), 4);
    // A bare CR takes the standard limits -5, 25 and 70 as the prompt shows them.
    h.Run("3{SPC}3{Enter}");
    EXPECT_EQ(P().screening.JK1, -5.0f);
    EXPECT_EQ(P().screening.JK2, 25.0f);
    EXPECT_EQ(P().screening.JK3, 70.0f);
    EXPECT_EQ(P().screening.kind.FGB, 4);
    h.Start();
    P().screens.Set(Screen::SelectionBList, ListStandIn);
    // Each limit is asked again until an entry lies in its range. The first refuses -20, -2 and x
    // and takes -12; the second refuses 31 and takes 30; the third refuses 59 and 101 and takes
    // 100. The values 30 and 100 show that the upper bounds are included.
    h.Continue("3{SPC}3{SPC}-20{Enter}-2{Enter}x{Enter}-12{Enter}31{Enter}30{Enter}59{Enter}101{Enter}100{Enter}",
               ShowMainMenu);
    EXPECT_EQ(P().screening.JK1, -12.0f);
    EXPECT_EQ(P().screening.JK2, 30.0f);
    EXPECT_EQ(P().screening.JK3, 100.0f);
    EXPECT_RUN_SHOWS(h, 30, 16, "-12%");
    EXPECT_RUN_SHOWS(h, 42, 16, "30%");
    EXPECT_RUN_SHOWS(h, 61, 16, "100%");
}

TEST_F(SelectionMenus, SecondKeysOfTheTwoWayItems) {
    // The x is neither of the two choices and is passed over; the 2 then picks the falling
    // variant, kind 7.
    h.Run("36x2");
    EXPECT_EQ(P().screening.kind.FGA, 7);
    EXPECT_RUN_SHOWS(h, 2, 0, "安値３連続下落 日足");
    EXPECT_RUN_SHOWS(h, 24, 15, "選別条件を満足する銘柄はありません");
    h.Run("3{SPC}5x1");
    EXPECT_EQ(P().screening.kind.FGB, 5);
    EXPECT_EQ(P().screening.F3REN, 1);
    EXPECT_EQ(P().screening.HENDO_s, "上昇");
    // Item 7 asks twice: 1 and CR settle the daily timeframe (FSELM 0), then 2 picks the sell
    // turns, kind 11.
    h.Run("371{Enter}2");
    EXPECT_EQ(P().screening.kind.FGA, 11);
    EXPECT_EQ(P().screening.FSELM, 0);
}

TEST_F(SelectionMenus, TheKindOfSelectionBOnlySpaceClears) {
    // The first space only dismisses the message that nothing was found, 9 leaves for the main
    // menu and 3 enters selection A. FGB keeps its 2 on that way.
    h.Run("3{SPC}1{SPC}9" "3");
    EXPECT_EQ(P().screening.kind.FGB, 2);
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
    // Here the second space is pressed in menu B itself, and that switch to selection A resets the
    // kind to 0.
    h.Run("3{SPC}1{SPC}{SPC}");
    EXPECT_EQ(P().screening.kind.FGB, 0);
}

// 41 sell turns page the list, 40 fit one page.
TEST(SelectionFits, FC41ByTheCountOfTheSetShown) {
    struct Case {
        int turns;
        int FC41;
    };
    for (const Case k : {Case{41, 0}, Case{40, 1}}) {
        RunHome h;
        h.WriteRecords(1, 60, [&](StockMasterRecord& r, int J) {
            r.Set(mf::MSELLD, J <= k.turns ? 1 : 0);
            // RCI 70 and RSI 50 satisfy the sell rule on every record, so the number of results
            // depends on MSELLD alone.
            r.SetRight(mf::RCI, "70");
            r.Set(mf::RSI, 50);
        });
        h.Use(0, 2);
        h.Run("371{Enter}2");
        EXPECT_EQ(h.P().screening.results.DA8.count, k.turns);
        EXPECT_EQ(h.P().screening.FC41, k.FC41) << k.turns;
    }
    RunHome h;
    h.WriteRecords(1, 80, [](StockMasterRecord& r, int J) {
        r.Set(mf::GPS1, 100.0f);
        // Stocks 30 to 69 rise from 100 to 106, which is 6% and above the 5% of the item, so
        // exactly 40 results are found and the one-page limit is met by a different result set.
        r.Set(mf::GPS2, J >= 30 && J < 70 ? 106.0f : 100.0f);
    });
    h.Use(0, 2);
    h.Run("38");
    EXPECT_EQ(h.P().screening.results.FRUP.count, 40);
    EXPECT_EQ(h.P().screening.FC41, 1);
}

TEST(SelectionAfterARun, TheStampIsWrittenOnceWhenTheRunEnds) {
    RunHome h;
    h.WriteMarket(1, 3);
    h.Use(0, 2);
    h.Run("21{Enter}{Enter}");
    const auto settings = h.home.Path() / "DRVSET.DAT";
    Bytes bytes = h.FileBytes(settings);
    // A six-digit number is held exactly by a float, so comparing for equality is sound here.
    EXPECT_EQ(RecordView(bytes).Get(sf::ATD), 251024.0f);
    // The stored stamp changed behind the program's back stays: the menu entered again writes none.
    RecordView(bytes).Set(sf::ATD, 240101.0f);
    // RecordView works on the buffer itself, so the changed stamp is already in `bytes` and is
    // written out with them.
    testing::FixtureHome::Write(settings, bytes);
    // Starts at the menu of selection A and comes back to it after item 0, so the menu is entered
    // more than once before the file is read again.
    h.Continue("09", h.P().screens[Screen::SelectionAMenu]);
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
    Bytes after = h.FileBytes(settings);
    EXPECT_EQ(RecordView(after).Get(sf::ATD), 240101.0f);
}

}  // namespace
}  // namespace zen
