#include <gtest/gtest.h>

#include "update_fixture.h"

namespace zen {
namespace {

using test::Bar;
using test::FlatBars;
using test::FixtureStock;
using test::Stocks;
using test::UpdateScreen;

constexpr const char* Skipped = "は更新済みのためスキップします";

// Stocks 28.. with daily bars up to their own last date, at 1000.
void WriteStocks(UpdateScreen& s, std::vector<FixtureStock> stocks) {
    s.WriteMaster(stocks);
    for (std::size_t J = 27; J < stocks.size(); ++J) {
        const FixtureStock& st = stocks[J];
        if (st.DW != 0) s.WritePriceFile(st.code, FlatBars(30, {st.DT, 1000, 1010, 990, 1000, 50}));
        if (st.DW == 0) s.WritePriceFile(st.code, {}, FlatBars(30, {st.WDT, 1000, 1010, 990, 1000, 50}));
    }
}

// The common-date walk from record 28 (daily bars, from the list).
std::string CommonDateWalk(const std::string& typed) { return "411128{Enter}1" + typed + "{Enter}{Enter}"; }

struct YearCase {
    rt::DateTime today;
    const char* typed;
    float stored;
    bool opens;
    const char* shown;  // the entry's date on the entry screen
};

class CommonDateYears : public ::testing::TestWithParam<YearCase> {};

TEST_P(CommonDateYears, TheTypedDateIsTheLatestNotAfterToday) {
    const YearCase& c = GetParam();
    UpdateScreen s(c.today);
    auto stocks = Stocks(28);
    stocks[27].DT = c.stored;
    WriteStocks(s, stocks);
    EXPECT_FALSE(s.Run(CommonDateWalk(c.typed)));
    if (c.opens) {
        EXPECT_SHOWS(s, 25, 1, "No.  28: 1328D ");
        EXPECT_SHOWS(s, 11, 10, std::string("更新月日=") + c.shown);
    } else {
        EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");  // passed over; the walk is over
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommonDateYears,
    ::testing::Values(
        // 1228 in January: last year's, after a bar of last December 20th.
        YearCase{{2026, 1, 10}, "1228", 251220, true, "251228"},
        // A December date typed in January never goes after a January bar.
        YearCase{{2026, 1, 10}, "1228", 260105, false, ""},
        YearCase{{2026, 2, 10}, "1228", 260115, false, ""},
        // From 5 January on, 0105 is this year's.
        YearCase{{2026, 1, 5}, "0105", 251228, true, "260105"},
        // A stock a year behind is not taken for updated.
        YearCase{{2026, 2, 10}, "0205", 250210, true, "260205"},
        YearCase{{2026, 2, 10}, "0205", 260205, false, ""}));

TEST(Walk, AStockUpToDateIsPassedOverWithItsNameAndF10Pauses) {
    UpdateScreen s;
    auto stocks = Stocks(29);
    stocks[27].DT = 260110;
    stocks[28].DT = 260105;
    WriteStocks(s, stocks);
    // F10 as the first stock is passed over: the pause, then CR goes on to the next one.
    EXPECT_FALSE(s.Run(CommonDateWalk("0109") + "{F10}"));
    EXPECT_SHOWS(s, 28, 20, "中止=[Esc]  再開= CR ");
    EXPECT_SHOWS(s, 20, 15, std::string("銘柄28   ") + Skipped);
    EXPECT_FALSE(s.Run(CommonDateWalk("0109") + "{F10}{Enter}"));
    EXPECT_SHOWS(s, 25, 1, "No.  29: 1329D ");
    // [Esc] in the pause ends the walk at the update menu.
    EXPECT_FALSE(s.Run(CommonDateWalk("0109") + "{F10}{Esc}"));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
    EXPECT_EQ(s.P().console.FK10, 0);
}

TEST(Walk, TheSkipLineStaysUntilTheNextStocks) {
    UpdateScreen s;
    auto stocks = Stocks(30);
    stocks[27].DT = 260110;
    stocks[28].DT = 260110;
    WriteStocks(s, stocks);
    EXPECT_FALSE(s.Run(CommonDateWalk("0109")));
    EXPECT_SHOWS(s, 25, 1, "No.  30: 7203D ");  // 28 and 29 passed over, 30 opened
}

TEST(Walk, WeeklyBarsAreTypedOnlyForStocksWithoutDailyBars) {
    UpdateScreen s;
    auto stocks = Stocks(31);
    for (int J : {27, 28, 29, 30}) {
        stocks[static_cast<std::size_t>(J)].DWW = 1;
        stocks[static_cast<std::size_t>(J)].WDT = 251226;
    }
    stocks[29].DW = 0;
    WriteStocks(s, stocks);
    // The weekly list's update choice, weekly bars, record 28; the weekly menu's hand entry.
    EXPECT_FALSE(s.Run("442{Enter}1228{Enter}21109{Enter}{Enter}"));
    EXPECT_SHOWS(s, 25, 1, "No.  30: 7203W ");
    EXPECT_SHOWS(s, 8, 3, "現在 (251226) 迄登録");
    // Nothing typed: passed over, and the walk ends at the last stock without opening 31.
    EXPECT_FALSE(s.Run("442{Enter}1228{Enter}21109{Enter}{Enter}{Enter}"));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
}

TEST(Walk, MarginBalancesOnlyForMarginManagedStocks) {
    UpdateScreen s;
    auto stocks = Stocks(31);
    stocks[29].SFLG = 1;
    WriteStocks(s, stocks);
    s.Started().app.modes.FDW = 3;
    EXPECT_FALSE(s.Run("28{Enter}", Screen::HandEntryStockPrompt));
    EXPECT_EQ(s.P().market.RC, 30);
    EXPECT_SHOWS(s, 20, 1, "No.  30: 7203  銘柄30");
}

// The several-entries mode: ten lines, then [+] saves them and starts ten more.
TEST(Walk, PlusAtTheEleventhLineSavesTheTenAndGoesOn) {
    UpdateScreen s;
    auto stocks = Stocks(28);
    stocks[27].DT = 251220;
    WriteStocks(s, stocks);
    std::string keys = "411128{Enter}2{Enter}";
    for (int day = 21; day <= 30; ++day) keys += "12" + std::to_string(day) + "{Enter}1000,1010,990,1000,5{Enter}{Enter}";
    EXPECT_FALSE(s.Run(keys));
    EXPECT_SHOWS(s, 16, 20, "(完了=CR, 10レコード以上の更新継続=[+] & CR)");
    EXPECT_EQ(s.Ring("1328", DailyRing).MD(IA), 251220);  // nothing saved yet
    EXPECT_FALSE(s.Run(keys + "+{Enter}"));
    const PriceSeries saved = s.Ring("1328", DailyRing);
    EXPECT_EQ(saved.MD(IA), 251230);
    EXPECT_EQ(saved.MD(IA - 9), 251221);
    EXPECT_EQ(saved.MD(IA - 10), 251220);
    EXPECT_EQ(s.Stored(28, mf::DT), 251230);
    EXPECT_SHOWS(s, 12, 10, " 1 月日= ");  // the same stock, from its first line
    EXPECT_EQ(s.P().market.RC, 28);
}

// [SPC] takes the line before back out of the series and asks it again.
TEST(Walk, BackCorrectionEntersTheLineBeforeAgain) {
    UpdateScreen s;
    auto stocks = Stocks(28);
    stocks[27].DT = 251220;
    WriteStocks(s, stocks);
    const std::string keys = "411128{Enter}2{Enter}1221{Enter}1000,1010,990,1000,5{Enter}{Enter}"
                             "1222{Enter}1000,1010,990,1000,5{Enter} "
                             "1221{Enter}1001,1010,990,1001,6{Enter}{Enter}0{Enter}";
    EXPECT_FALSE(s.Run(keys));
    const PriceSeries saved = s.Ring("1328", DailyRing);
    EXPECT_EQ(saved.MD(IA), 251221);
    EXPECT_EQ(saved.F(IA), 1001);
    EXPECT_EQ(saved.MD(IA - 1), 251220);
    // One bar in all: the stock's 30 bars moved down by one, nothing lost or doubled.
    EXPECT_EQ(saved.MD(IA - 30), 251191);
    EXPECT_EQ(saved.MD(IA - 31), 0);
}

// A several-entries date must come after the newest bar in memory.
TEST(Walk, ADateNotAfterTheNewestBarIsAskedAgain) {
    UpdateScreen s;
    auto stocks = Stocks(28);
    stocks[27].DT = 251220;
    WriteStocks(s, stocks);
    EXPECT_FALSE(s.Run("411128{Enter}2{Enter}1220{Enter}"));
    EXPECT_SHOWS(s, 30, 12, "最新の足より後の日付を入力して下さい.");
    EXPECT_EQ(s.Fg(30, 12), 6);
    EXPECT_FALSE(s.Run("411128{Enter}2{Enter}1220{Enter}{Enter}"));
    EXPECT_SHOWS(s, 30, 12, "     ");
    EXPECT_SHOWS(s, 12, 10, " 1 月日=     ");
}

}  // namespace
}  // namespace zen
