/*
 * Drives the stock list with key scripts over a generated master and reads back console text and
 * colours, surface pixels and market.RC, the record the cursor stands on. Entries run down columns
 * of 20, six columns to a page, so 120 stocks fill a page and 121 are the fewest that need a
 * second. Run gives false throughout, because a list, prompt or menu is still waiting when the
 * script ends; that leaves its screen in place to be checked.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "chart/list_fixture.h"

namespace zen {
namespace {

using test::ChartScreen;
using test::GeneratedStocks;

TEST(ListScreen, FirstPageOfTwo) {
    ChartScreen s(GeneratedStocks(121));
    EXPECT_FALSE(s.Run(""));
    EXPECT_EQ(s.At(64, 0, 10), "Page  1/ 2");
    EXPECT_EQ(s.At(48, 0, 12), "No.   1- 120");
    EXPECT_EQ(s.At(4, 2, 12), "1301 銘柄1  ");
    EXPECT_EQ(s.At(4, 6, 4), "7203");
    // Entry 120 fills the last cell of the page: column 4 + 5 * 12 = 64, row 2 + 19 = 21. Its name
    // takes 7 bytes, two double-byte characters and three digits, so the final 0 is lost.
    EXPECT_EQ(s.At(64, 21, 12), "1420 銘柄12 ");  // names are cut to 6 bytes
    EXPECT_EQ(s.At(8, 23, 12), "メニュー=[9]");
    EXPECT_NE(s.Row(23).find("次画面=[SPC]"), std::string::npos);
    // The cursor is the entry's colour.
    EXPECT_EQ(s.rt.console.At(4, 2).fg, 2);
    EXPECT_EQ(s.rt.console.At(14, 2).fg, 2);
    EXPECT_EQ(s.rt.console.At(4, 3).fg, 0);
}

TEST(ListScreen, CursorUpFromTheFirstEntryGoesToTheLastPage) {
    ChartScreen s(GeneratedStocks(121));
    EXPECT_FALSE(s.Run("{Up}"));
    EXPECT_EQ(s.P().market.RC, 121);
    EXPECT_EQ(s.At(64, 0, 10), "Page  2/ 2");
    EXPECT_EQ(s.At(48, 0, 12), "No. 121- 121");
    EXPECT_EQ(s.At(4, 2, 4), "1421");
    EXPECT_EQ(s.rt.console.At(4, 2).fg, 2);
    EXPECT_EQ(s.At(6, 23, 12), "メニュー=[9]");
    EXPECT_EQ(s.Row(23).find("次画面=[SPC]"), std::string::npos);
    // Page 2 holds a single entry, so the row below it must be blank; page 1 has 1302 there.
    EXPECT_EQ(s.At(4, 3, 4), "    ");
}

// The frame: a white box from (4,28) to (795,488) with a black outline from (5,29) to (788,487)
// and a black inside, seen above and below the list band; title, numbers and counter in colour 7.
TEST(ListScreen, FrameAndTitle) {
    ChartScreen s(GeneratedStocks(3));
    EXPECT_FALSE(s.Run(""));
    // The margins differ: the outline starts one pixel inside the box on the left, but on the
    // right it ends at 788, leaving white up to 795.
    for (int x : {4, 792, 795}) EXPECT_EQ(s.Pixel(x, 35), 15) << x;
    EXPECT_EQ(s.Pixel(796, 35), 8);
    EXPECT_EQ(s.Pixel(5, 35), 0);
    EXPECT_EQ(s.Pixel(788, 35), 0);
    EXPECT_EQ(s.Pixel(400, 28), 15);
    EXPECT_EQ(s.Pixel(400, 29), 0);
    EXPECT_EQ(s.Pixel(400, 35), 0);
    EXPECT_EQ(s.Pixel(400, 486), 0);
    EXPECT_EQ(s.Pixel(400, 488), 15);
    EXPECT_EQ(s.Pixel(400, 489), 8);
    EXPECT_EQ(s.At(1, 0, 44), "【 銘柄リスト:カーソル移動は →↑↓← 】日足");
    for (int col : {1, 48, 64}) EXPECT_EQ(s.rt.console.At(col, 0).fg, 7) << col;
    EXPECT_EQ(s.rt.console.At(6, 23).fg, 7);
    EXPECT_EQ(s.rt.console.At(4, 3).bg, 8);
}

// A page between the first and the last has both page keys in its help, from column 3.
TEST(ListScreen, MiddlePageKeyHelp) {
    // 241 stocks make pages of 120, 120 and 1, the fewest that give a page neighbours on both
    // sides.
    ChartScreen s(GeneratedStocks(241));
    EXPECT_FALSE(s.Run("{SPC}"));
    EXPECT_EQ(s.At(64, 0, 10), "Page  2/ 3");
    EXPECT_EQ(s.At(48, 0, 12), "No. 121- 240");
    EXPECT_EQ(s.At(3, 23, 74),
              "メニュー=[9]  銘柄指定=[1]  頁指定=[2]  前画面=[BS]  次画面=[SPC]  分析=CR");
    EXPECT_EQ(s.At(4, 2, 4), "1421");
    EXPECT_EQ(s.rt.console.At(4, 2).fg, 2);
}

// A name whose sixth byte starts a double-byte character is cut before that character.
TEST(ListScreen, NameCutOnACharacterBoundary) {
    std::vector<test::Stock> stocks = GeneratedStocks(2);
    // One single-byte character and three double-byte ones make 7 bytes. Byte 6 would be the first
    // half of the last one, so 5 bytes stay and blanks fill the field.
    stocks[0].name = "ｱ銘柄柄";
    ChartScreen s(stocks);
    EXPECT_FALSE(s.Run(""));
    EXPECT_EQ(s.At(4, 2, 12), "1301 ｱ銘柄  ");
    EXPECT_EQ(s.At(16, 2, 4), "    ");
}

// A key script and the record the cursor must end on, starting from record 1 of 121.
struct Move {
    const char* name;
    const char* keys;
    int RC;
    friend void PrintTo(const Move& m, std::ostream* os) { *os << m.keys << " -> " << m.RC; }
};

class ListCursor : public ::testing::TestWithParam<Move> {};

TEST_P(ListCursor, Moves) {
    ChartScreen s(GeneratedStocks(121));
    EXPECT_FALSE(s.Run(GetParam().keys));
    EXPECT_EQ(s.P().market.RC, GetParam().RC);
}

// Right adds 20 if there is an entry to land on: five presses give 1 + 5 * 20 = 101, and a sixth
// changes nothing. Up and Down wrap round the whole list. In the page cases the first 2 opens the
// prompt and the rest is the answer; 0 and 3 lie outside pages 1 to 2 and are asked again, and an
// empty answer leaves the cursor on 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListCursor,
    ::testing::Values(Move{"Down", "{Down}", 2}, Move{"DownPastTheEndToFirst", "{Up}{Down}", 1},
                      Move{"Right", "{Right}", 21}, Move{"LeftInFirstColumn", "{Left}", 1},
                      Move{"RightToSixthColumn", "{Right}{Right}{Right}{Right}{Right}", 101},
                      Move{"RightInSixthColumn", "{Right}{Right}{Right}{Right}{Right}{Right}", 101},
                      Move{"NextPage", "{SPC}", 121}, Move{"NextThenPreviousPage", "{SPC}{BS}", 1},
                      Move{"RightPastTheLastEntry", "{Up}{Right}", 121},
                      Move{"PageByNumber", "2" "2{Enter}", 121},
                      Move{"PagePromptRefusesNoPage", "2" "0{Enter}3{Enter}{Enter}", 1}),
    [](const ::testing::TestParamInfo<Move>& c) { return std::string(c.param.name); });

TEST(ListScreen, PageDrawnByNumber) {
    ChartScreen s(GeneratedStocks(121));
    EXPECT_FALSE(s.Run("22{Enter}"));
    EXPECT_EQ(s.At(64, 0, 10), "Page  2/ 2");
    EXPECT_EQ(s.At(4, 2, 4), "1421");
}

TEST(ListScreen, PagePromptRefusesWhatIsNoPage) {
    ChartScreen s(GeneratedStocks(121));
    // The 2 opens the prompt and 0 is its answer. The script stops there, so the prompt seen is
    // the one asking again.
    EXPECT_FALSE(s.Run("20{Enter}"));
    EXPECT_EQ(s.At(14, 23, 18), "希望ページを 1- 2 ");
}

TEST(ListScreen, NineGoesToTheMainMenu) {
    ChartScreen s(GeneratedStocks(3));
    EXPECT_FALSE(s.Run("9"));
    EXPECT_EQ(s.Row(0).find("Page"), std::string::npos);
}

// With no stock the list says so, and every prompt can be left.
TEST(ListScreen, EmptyMasterCanBeLeft) {
    ChartScreen s({});
    // Enter and Down have no entry to act on, while 1 and 2 each open a prompt that an empty
    // answer closes.
    EXPECT_FALSE(s.Run("{Enter}{Down}1{Enter}2{Enter}"));
    EXPECT_NE(s.Row(2).find("登録銘柄がありません"), std::string::npos);
    EXPECT_EQ(s.At(6, 23, 12), "メニュー=[9]");
    // This enters the list afresh in the same program, and 9 must still lead out of it.
    EXPECT_FALSE(s.Run("9"));
    EXPECT_EQ(s.Row(2).find("登録銘柄がありません"), std::string::npos);
}

TEST(StockPrompt, AsksForNumberOrCode) {
    ChartScreen s(GeneratedStocks(10));
    EXPECT_FALSE(s.Run("1"));
    EXPECT_EQ(s.At(8, 23, 44), "分析銘柄の登録番号(1000未満) or 銘柄コード, ");
    // The text is 44 cells wide from column 8, so column 52 is the first cell after it.
    EXPECT_EQ(s.rt.console.At(52, 23).fg, 6);
}

TEST(StockPrompt, NumberOutsideTheListIsAskedAgain) {
    ChartScreen s(GeneratedStocks(10));
    // The first 1 opens the prompt. 999 is below 1000 and so reads as a number, but there are only
    // 10 stocks; 11 is one past the end and 1.5 is not whole. The empty answer then returns to the
    // list.
    EXPECT_FALSE(s.Run("1" "999{Enter}11{Enter}1.5{Enter}{Enter}"));
    EXPECT_EQ(s.At(64, 0, 10), "Page  1/ 1");
    EXPECT_EQ(s.At(6, 23, 12), "メニュー=[9]");
}

}  // namespace
}  // namespace zen
