#include <gtest/gtest.h>

#include <string>

#include "store/master_guards.h"
#include "update_fixture.h"

namespace zen {
namespace {

using test::Bar;
using test::FlatBars;
using test::FixtureStock;
using test::Stocks;
using test::UpdateScreen;

constexpr const char* PlanPrompt = "自動作成する週足の数 （1-30  CR=1 ）⇒ ";

// The weekly update menu's build: update-menu item "2", then [1].
constexpr const char* WeeklyBuild = "421";

// Only the current market is updated.
void SingleMarket(UpdateScreen& s) { s.Started().settings.SEQU = 2; }

// Stock 28 keeps weekly bars up to `weeklyDate` and daily bars ending with the three days of the
// week of 24 October 2025; record 1 holds that day as the market's date.
void WriteWeekOfThreeDays(UpdateScreen& s, float weeklyDate, int market = 1) {
    auto stocks = Stocks(28);
    stocks[0].DT = 251024;
    stocks[27].DWW = 1;
    stocks[27].WDT = weeklyDate;
    stocks[27].WMAX = 119;
    stocks[27].WMIN = 97;
    s.WriteMaster(stocks, market);
    std::vector<Bar> daily = FlatBars(20, {251021, 100, 100, 100, 100, 10});
    daily.push_back({251022, 100, 110, 95, 105, 1000});
    daily.push_back({251023, 105, 120, 100, 115, 2000});
    daily.push_back({251024, 115, 118, 108, 112, 1500});
    s.WritePriceFile("1328", daily, FlatBars(10, {weeklyDate, 100, 100, 100, 100, 10}), market);
}

TEST(WeeklyBuild, TheWeekCountIsOneToThirty) {
    UpdateScreen s;
    WriteWeekOfThreeDays(s, 251017);
    SingleMarket(s);
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "31{Enter}0{Enter}"));
    EXPECT_SHOWS(s, 6, 6, PlanPrompt);
    EXPECT_SHOWS(s, 45, 6, "   ");
    EXPECT_SHOWS(s, 6, 7, "          ");  // no week date asked
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "31{Enter}0{Enter}{Enter}"));
    EXPECT_SHOWS(s, 6, 7, "更新月日 = 251024（ CR= 無変更で可）⇒ ");
    EXPECT_SHOWS(s, 6, 10, "本モードは 3番目の数値入力後に中止できます");
    EXPECT_EQ(s.Fg(6, 10), 1);
}

TEST(WeeklyBuild, OneWeekOfThreeDays) {
    UpdateScreen s;
    WriteWeekOfThreeDays(s, 251017);
    SingleMarket(s);
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "{Enter}{Enter}3{Enter}{Enter}{Enter}{Enter}"));
    EXPECT_SHOWS(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");  // the main menu
    const PriceSeries weekly = s.Ring("1328", WeeklyRing);
    EXPECT_EQ(weekly.MD(IA), 251024);
    EXPECT_EQ(weekly.O(IA), 100);
    EXPECT_EQ(weekly.H(IA), 120);
    EXPECT_EQ(weekly.L(IA), 95);
    EXPECT_EQ(weekly.F(IA), 112);
    EXPECT_EQ(weekly.D(IA), 4500);
    EXPECT_EQ(weekly.MD(IA - 1), 251017);
    EXPECT_EQ(s.Stored(28, mf::WDT), 251024);
    EXPECT_EQ(s.Stored(28, mf::WF0), 112);
    EXPECT_EQ(s.Stored(28, mf::WD0), 4500);
    EXPECT_EQ(s.Stored(28, mf::WMAX), 120);
    EXPECT_EQ(s.Stored(28, mf::WMIN), 95);
    EXPECT_EQ(s.Stored(28, mf::WSA), "   +12");
    EXPECT_EQ(s.Stored(28, mf::DWW), 1);
    EXPECT_EQ(s.P().settings.TW, 1);
    // The daily bars are untouched.
    EXPECT_EQ(s.Ring("1328", DailyRing).MD(IA), 251024);
}

TEST(WeeklyBuild, ATypedWeekDateBecomesTheMarketsDateOnceConfirmed) {
    UpdateScreen s;
    WriteWeekOfThreeDays(s, 251017);
    SingleMarket(s);
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "{Enter}1024{Enter}3{Enter}{Esc}"));
    EXPECT_EQ(s.Stored(1, mf::DT), 251024);
    EXPECT_EQ(s.Ring("1328", WeeklyRing).MD(IA), 251017);
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "{Enter}1025{Enter}3{Enter}{Enter}{Enter}{Enter}"));
    EXPECT_EQ(s.Stored(1, mf::DT), 251025);
    EXPECT_EQ(s.Ring("1328", WeeklyRing).MD(IA), 251025);
}

TEST(WeeklyBuild, AStockAtTheReferenceDateIsPassedOver) {
    UpdateScreen s;
    WriteWeekOfThreeDays(s, 251024);
    SingleMarket(s);
    const auto file = test::FileBytes(s.HostPath("1328"));
    const auto record = s.MasterRecordBytes(28);
    s.StopAtMainMenu();
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "{Enter}{Enter}3{Enter}{Enter}{Enter}{Enter}"));
    EXPECT_SHOWS(s, 6, 16, "日足データを使って週足データを自動計算・更新しています");
    EXPECT_SHOWS(s, 18, 20, "銘柄28        データ更新済み 変換をスキップ ");
    EXPECT_SHOWS(s, 18, 22, "変換更新進行度: Prime        1/  28");
    EXPECT_SHOWS(s, 8, 2, " Prime   ");
    EXPECT_EQ(s.Fg(9, 2), 5);
    EXPECT_SHOWS(s, 41, 18, "09:30:00");
    EXPECT_EQ(test::FileBytes(s.HostPath("1328")), file);
    EXPECT_EQ(s.MasterRecordBytes(28), record);
    EXPECT_EQ(s.P().settings.TW, 1);  // counted all the same
}

// With every market in turn a one-week build starts at once after its confirmation.
TEST(WeeklyBuild, EveryMarketInTurnStartsAtOnce) {
    UpdateScreen s;
    WriteWeekOfThreeDays(s, 251017);
    s.Started().settings.SEQU = 1;
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "{Enter}{Enter}3{Enter}{Enter}"));
    EXPECT_SHOWS(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
    EXPECT_EQ(s.Ring("1328", WeeklyRing).MD(IA), 251024);
}

TEST(WeeklyBuild, TwoWeeksOfTwoAndFiveDays) {
    UpdateScreen s;
    auto stocks = Stocks(28);
    stocks[27].DWW = 1;
    stocks[27].WDT = 251010;
    s.WriteMaster(stocks);
    std::vector<Bar> daily;
    for (int i = 0; i < 7; ++i) {
        const float price = 100 + 10 * static_cast<float>(i);
        daily.push_back({251014 + static_cast<float>(i), price, price + 5, price - 5, price + 1, 100});
    }
    s.WritePriceFile("1328", daily, FlatBars(5, {251010, 90, 90, 90, 90, 10}));
    SingleMarket(s);
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "2{Enter}21024{Enter}{Enter}51017{Enter}{Enter}{Enter}{Enter}{Enter}"));
    const PriceSeries weekly = s.Ring("1328", WeeklyRing);
    EXPECT_EQ(weekly.MD(IA), 251024);
    EXPECT_EQ(weekly.O(IA), 150);
    EXPECT_EQ(weekly.F(IA), 161);
    EXPECT_EQ(weekly.D(IA), 200);
    EXPECT_EQ(weekly.MD(IA - 1), 251017);
    EXPECT_EQ(weekly.O(IA - 1), 100);
    EXPECT_EQ(weekly.H(IA - 1), 145);
    EXPECT_EQ(weekly.L(IA - 1), 95);
    EXPECT_EQ(weekly.D(IA - 1), 500);
    EXPECT_EQ(weekly.MD(IA - 2), 251010);
}

// Plan dates typed newest first: 105 then 1229 puts the second week in the year before.
TEST(WeeklyBuild, APlanCrossingTheYearEnd) {
    UpdateScreen s;
    WriteWeekOfThreeDays(s, 251017);
    SingleMarket(s);
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "2{Enter}5105{Enter}{Enter}51229{Enter}{Enter}"));
    EXPECT_EQ(s.P().update.weekly.DM[1], 260105);
    EXPECT_EQ(s.P().update.weekly.DM[2], 251229);
    EXPECT_EQ(s.P().update.weekly.WDX, 10);
    EXPECT_SHOWS(s, 30, 22, "訂正=[BS]    　OK= CR");
    // A year set on the customisation screen is the plan's, up to the crossing into December.
    Program& p = s.P();
    p.app.NENF = 1;
    p.app.NEN2 = 24;
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "2{Enter}5105{Enter}{Enter}51229{Enter}{Enter}"));
    EXPECT_EQ(s.P().update.weekly.DM[1], 240105);
    EXPECT_EQ(s.P().update.weekly.DM[2], 231229);
    p.app.NENF = 0;
    // An older week dated after a newer one is typed again.
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "2{Enter}51229{Enter}{Enter}5105{Enter}"));
    EXPECT_EQ(s.At(20, 15, 4), "    ");
}

TEST(WeeklyBuild, AnUnregisteredStartCodeIsSaidSoAndAskedAgain) {
    UpdateScreen s;
    WriteWeekOfThreeDays(s, 251017);
    SingleMarket(s);
    const std::string start = std::string(WeeklyBuild) + "{Enter}{Enter}3{Enter}{Enter}";
    EXPECT_FALSE(s.Run(start));
    EXPECT_SHOWS(s, 8, 12, "（現在登録済番号 = 1-   28  CR=1 ）");
    EXPECT_EQ(s.Fg(36, 12), 12);
    EXPECT_FALSE(s.Run(start + "7777{Enter}"));
    EXPECT_SHOWS(s, 18, 23, "Code:7777 登録なし [CR] を押して適正値を再入力");
    EXPECT_FALSE(s.Run(start + "7777{Enter}{Enter}"));
    EXPECT_SHOWS(s, 6, 10, "更新開始登録番号(28-999) or 銘柄コード ⇒     ");
    // A registered code starts the build at its record.
    EXPECT_FALSE(s.Run(start + "1328{Enter}"));
    EXPECT_EQ(s.P().update.weekly.CODE, 28);
    EXPECT_SHOWS(s, 30, 22, "訂正=[BS]    　OK= CR");
}

// Weeks the stock already has are not built again; a stock without daily bars is passed over.
TEST(WeeklyBuild, OnlyNewWeeksOfStocksWithDailyBars) {
    UpdateScreen s;
    auto stocks = Stocks(29);
    for (int J : {27, 28}) {
        stocks[static_cast<std::size_t>(J)].DWW = 1;
        stocks[static_cast<std::size_t>(J)].WDT = 251017;
    }
    stocks[28].DW = 0;
    s.WriteMaster(stocks);
    std::vector<Bar> daily;
    for (int i = 0; i < 10; ++i) daily.push_back({251013 + static_cast<float>(i), 100, 110, 90, 100, 10});
    s.WritePriceFile("1328", daily, FlatBars(5, {251017, 90, 90, 90, 90, 10}));
    s.WritePriceFile("1329", {}, FlatBars(5, {251017, 90, 90, 90, 90, 10}));
    const auto untouched = test::FileBytes(s.HostPath("1329"));
    SingleMarket(s);
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "2{Enter}51024{Enter}{Enter}51017{Enter}{Enter}{Enter}{Enter}{Enter}"));
    const PriceSeries weekly = s.Ring("1328", WeeklyRing);
    EXPECT_EQ(weekly.MD(IA), 251024);
    EXPECT_EQ(weekly.MD(IA - 1), 251017);
    EXPECT_EQ(weekly.F(IA - 1), 90);  // the stored week, not built again
    EXPECT_EQ(weekly.MD(IA - 2), 251016);
    EXPECT_EQ(test::FileBytes(s.HostPath("1329")), untouched);
    EXPECT_EQ(s.P().settings.TW, 2);
}

// A stock whose price file has no weekly ring yet gets one, with the new week as its newest bar.
TEST(WeeklyBuild, AStockWithoutAWeeklyRingGetsOne) {
    UpdateScreen s;
    auto stocks = Stocks(28);
    stocks[27].DWW = 1;
    s.WriteMaster(stocks);
    s.WritePriceFile("1328", FlatBars(10, {251024, 100, 110, 90, 105, 10}));
    SingleMarket(s);
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "{Enter}1024{Enter}5{Enter}{Enter}{Enter}{Enter}"));
    const PriceSeries weekly = s.Ring("1328", WeeklyRing);
    EXPECT_EQ(weekly.MD(IA), 251024);
    EXPECT_EQ(weekly.D(IA), 50);
    EXPECT_EQ(weekly.MD(IA - 1), 0);
    EXPECT_EQ(s.Stored(28, mf::WDT), 251024);
    EXPECT_EQ(s.Stored(28, mf::WF0), 105);
}

// Every market in turn: started in Growth, the build goes on to the spare market and ends with
// Prime current; Prime and Standard are not built.
TEST(WeeklyBuild, EveryMarketInTurnFromGrowth) {
    UpdateScreen s;
    for (int m = 1; m <= 4; ++m) WriteWeekOfThreeDays(s, 251017, m);
    Program& p = s.Started();
    p.settings.SEQU = 1;
    p.market.SIJO = 3;
    p.market.KD = "C:\\D3\\";
    ReopenMaster(p.rt.files, p.market, p.tables, p.flags);
    EXPECT_FALSE(s.Run(std::string(WeeklyBuild) + "{Enter}{Enter}3{Enter}{Enter}"));
    EXPECT_EQ(s.P().market.SIJO, 1);
    EXPECT_EQ(s.P().market.KD, "C:\\D1\\");
    for (int m = 1; m <= 4; ++m)
        EXPECT_EQ(s.Ring("1328", WeeklyRing, m).MD(IA), m >= 3 ? 251024 : 251017) << "market " << m;
}

}  // namespace
}  // namespace zen
