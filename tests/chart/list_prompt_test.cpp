/*
 * Runs two prompts as screens of a started program and checks which answers they take and what
 * their caller gets back. A screen function can return only the next screen, so the wrappers leave
 * each prompt's result in a file-level variable, which the tests reading it reset before the run.
 * Run gives true once a wrapper reaches EndProgram, and false while a prompt still waits after the
 * script's last key, which is when its text can be read. The weekly tests go through the stock
 * list instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "chart/list_fixture.h"
#include "chart/screens/stock_prompt.h"

namespace zen {
namespace {

using test::ChartScreen;
using test::GeneratedStocks;

// What the prompts gave back to a screening list that asked.
std::optional<int> entryNumber;
bool stockPromptReturned = false;

Next AskEntryNumber(Program& p) {
    entryNumber = PromptListEntryNumber(p, 5);
    return EndProgram;
}

Next AskStockFromScreening(Program& p) {
    p.chartEntry.list.MLST = 0;
    const std::optional<Next> next = PromptStockNumberOrCode(p);
    // No value means the asking list carries on itself; a value is a screen to go to, handed on so
    // the loop runs it.
    stockPromptReturned = !next.has_value();
    return next ? *next : EndProgram;
}

struct EntryCase {
    const char* name;
    const char* keys;
    std::optional<int> JTMP;
    friend void PrintTo(const EntryCase& c, std::ostream* os) {
        *os << c.keys << " -> " << (c.JTMP ? std::to_string(*c.JTMP) : "none");
    }
};

class ListEntryNumber : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ListEntryNumber, TakesOnlyAnEntryOfTheList) {
    ChartScreen s(GeneratedStocks(3));
    // No case expects -1, so a result left by an earlier case cannot pass for this one's.
    entryNumber = -1;
    EXPECT_TRUE(s.Run(GetParam().keys, AskEntryNumber));
    EXPECT_EQ(entryNumber, GetParam().JTMP);
}

// The list has 5 entries. In the third case 0, 6, -1 and 1.5 must all be refused: had one been
// taken, the prompt would have ended before reaching the 2.
INSTANTIATE_TEST_SUITE_P(Entries, ListEntryNumber,
                         ::testing::Values(EntryCase{"Inside", "3{Enter}", 3},
                                           EntryCase{"Last", "5{Enter}", 5},
                                           EntryCase{"OutsideOrMalformedAskedAgain",
                                                     "0{Enter}6{Enter}-1{Enter}1.5{Enter}2{Enter}", 2},
                                           EntryCase{"EmptyAskedAgain", "{Enter}4{Enter}", 4},
                                           EntryCase{"NineIsNoEntry", "9{Enter}1{Enter}", 1}),
                         [](const ::testing::TestParamInfo<EntryCase>& c) {
                             return std::string(c.param.name);
                         });

TEST(ListEntryNumber, PromptText) {
    ChartScreen s(GeneratedStocks(3));
    EXPECT_FALSE(s.Run("", AskEntryNumber));
    EXPECT_EQ(s.At(28, 23, 22), "分析を指定する番号 ⇒ ");
}

TEST(StockPromptOfAScreeningList, NineAndEmptyReturnToTheList) {
    for (const char* keys : {"9{Enter}", "{Enter}"}) {
        ChartScreen s(GeneratedStocks(3));
        stockPromptReturned = false;
        EXPECT_TRUE(s.Run(keys, AskStockFromScreening));
        EXPECT_TRUE(stockPromptReturned) << keys;
    }
}

TEST(StockPromptOfAScreeningList, AsksForACode) {
    ChartScreen s(GeneratedStocks(3));
    EXPECT_FALSE(s.Run("", AskStockFromScreening));
    EXPECT_EQ(s.At(21, 23, 22), "分析銘柄の銘柄コード, ");
}

// On the weekly timeframe the chart moves on to the next stock keeping weekly bars.
TEST(WeeklyChart, MovesToAStockWithWeeklyBars) {
    std::vector<test::Stock> stocks = GeneratedStocks(5);
    stocks[2].weekly = true;
    ChartScreen s(stocks);
    EXPECT_FALSE(s.Run(""));
    // The first run is what creates the program, so the modes can only be set after it.
    s.P().app.modes.FDW = 2;
    s.P().app.modes.SFT = 16;
    EXPECT_FALSE(s.Run("{Enter}"));
    // Records 1 and 2 keep no weekly bars and are passed over. Record 3 does, but no price file
    // was written for it, hence the message naming 1303.
    EXPECT_EQ(s.P().market.RC, 3);
    EXPECT_NE(s.Row(12).find("銘柄 1303 の週足データがありません"), std::string::npos);
}

TEST(WeeklyChart, NoStockWithWeeklyBarsShowsTheList) {
    ChartScreen s(GeneratedStocks(5));
    EXPECT_FALSE(s.Run(""));
    s.P().app.modes.FDW = 2;
    // The cursor is on record 2 when Enter is pressed; the failed search brings the list back with
    // record 1 current.
    EXPECT_FALSE(s.Run("{Down}{Enter}"));
    EXPECT_EQ(s.At(64, 0, 10), "Page  1/ 1");
    EXPECT_EQ(s.P().market.RC, 1);
}

}  // namespace
}  // namespace zen
