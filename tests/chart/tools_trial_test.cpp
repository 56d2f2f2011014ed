#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "chart/list_fixture.h"
#include "chart/tools/screens/tools_menu.h"
#include "chart/tools/screens/trial_screen.h"
#include "chart/tools/trade_trial.h"

namespace zen {
namespace {

struct ResultCase {
    const char* entry;
    float RI, RITU;
    const char* line;
    friend void PrintTo(const ResultCase& k, std::ostream* os) { *os << k.entry; }
};

class TradeTrialResult : public ::testing::TestWithParam<ResultCase> {};

// Each side's commission is 0.105 万円 at these amounts (price times units up to 5,000,000).
TEST_P(TradeTrialResult, ProfitAfterBothCommissions) {
    const ResultCase& k = GetParam();
    const TrialEntry entry = ReadTrialEntry(k.entry);
    ASSERT_TRUE(std::holds_alternative<TradeTrial>(entry));
    const TradeTrial& t = std::get<TradeTrial>(entry);
    const TrialResult r = ComputeTradeTrial(t);
    EXPECT_NEAR(r.RI, k.RI, 0.005);
    EXPECT_NEAR(r.RITU, k.RITU, 0.005);
    EXPECT_EQ(TrialResultLine(t, r), k.line);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TradeTrialResult,
    ::testing::Values(
        ResultCase{"1200,20,1400", 39.79f, 16.572f,
                   "買:  1200円(  2000株) 売:  1400円 ⇒ 利益:  39.8万( 16.57%)  確認=CR "},
        ResultCase{"1200,0.5,1400", 0.79f, 12.940f,
                   "買:  1200円(    50株) 売:  1400円 ⇒ 利益:   0.8万( 12.94%)  確認=CR "},
        // A loss of more than the whole purchase cost has no rate.
        ResultCase{"1000,1,0", -10.21f, -101.039f,
                   "買:  1000円(   100株) 売:     0円 ⇒ 利益: -10.2万( --- )  確認=CR "},
        // The items are the pieces before the commas; the sell price is after the last one.
        ResultCase{"1200,20,9,1400", 39.79f, 16.572f,
                   "買:  1200円(  2000株) 売:  1400円 ⇒ 利益:  39.8万( 16.57%)  確認=CR "}));

struct EntryCase {
    const char* entry;
    int kind;  // the variant's index: 0 leave, 1 refused, 2 a trial
};

TEST(TradeTrial, EntriesThatAreNoTrial) {
    const EntryCase cases[] = {
        {"", 0}, {"1200", 0},                       // back to the chart menu
        {"1200,20", 1},                             // 20 is the sell price: no quantity
        {"-1200,20,1400", 1}, {"1200,20,1400=", 1}, {"1200*2,20,1400", 1}, {"+1200,20,1400", 1},
        {"1,2,3,4,5", 1},                           // more items than the table holds
        {"1200,x,1400", 1},                         // a quantity that is no number reads as 0
        {"x,20,1400", 2},                           // a buy price that is none reads as 0
    };
    for (const EntryCase& k : cases) EXPECT_EQ(ReadTrialEntry(k.entry).index(), static_cast<std::size_t>(k.kind)) << k.entry;
}

// The drawn chart of the first stock, its tools menu open.
struct TrialScreen {
    TrialScreen() : s(test::GeneratedStocks(3)) {
        s.WritePriceFile("1301", test::WaveBars());
        EXPECT_FALSE(s.Run("1{Enter}", ShowMainMenu));
    }
    std::string Row23() const { return s.Row(23); }
    test::ChartScreen s;
};

const std::string Prompt = "    買値,百株単位株数,売値(例:1200,20,1400 終了= CR)⇒ ";

TEST(TradeTrialScreen, ResultLineThenTheNextEntry) {
    TrialScreen t;
    EXPECT_FALSE(t.s.Run("21200,20,1400{Enter}", ShowChartToolsMenu));
    const std::string line = "    買:  1200円(  2000株) 売:  1400円 ⇒ 利益:  39.8万( 16.57%)  確認=CR ";
    EXPECT_EQ(t.Row23().substr(0, line.size()), line);
    TrialScreen next;  // a key after the result: the prompt again, empty
    EXPECT_FALSE(next.s.Run("21200,20,1400{Enter}x", ShowChartToolsMenu));
    EXPECT_EQ(next.Row23().substr(0, Prompt.size()), Prompt);
    EXPECT_EQ(next.s.At(55, 23, 20), std::string(20, ' '));
}

// A refused entry stays as typed, without a message, until a key; then the prompt is empty again.
TEST(TradeTrialScreen, RefusedEntriesWaitForAKey) {
    for (const char* entry : {"1200,20", "-1200,20,1400", "1200,20,1400="}) {
        TrialScreen t;
        EXPECT_FALSE(t.s.Run(std::string("2") + entry + "{Enter}", ShowChartToolsMenu));
        EXPECT_EQ(t.Row23().substr(0, Prompt.size() + std::string(entry).size()), Prompt + entry) << entry;
        TrialScreen next;
        EXPECT_FALSE(next.s.Run(std::string("2") + entry + "{Enter}x", ShowChartToolsMenu));
        EXPECT_EQ(next.Row23().substr(0, Prompt.size()), Prompt) << entry;
        EXPECT_EQ(next.s.At(55, 23, 20), std::string(20, ' ')) << entry;
    }
}

TEST(TradeTrialScreen, NoCommaOrNothingGoesBackToTheChartMenu) {
    for (const char* entry : {"1200", ""}) {
        TrialScreen t;
        EXPECT_FALSE(t.s.Run(std::string("2") + entry + "{Enter}", ShowChartToolsMenu));
        EXPECT_EQ(t.s.At(7, 23, 7), "2)銘ﾘｽﾄ") << entry;
        EXPECT_EQ(t.s.P().chart.KB, 150) << entry;
    }
}

}  // namespace
}  // namespace zen
