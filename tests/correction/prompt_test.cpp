/*
 * Walks from the main menu through the correction menu and its list to the stock prompt, then
 * checks which record or screen the entry leads to. The prompt turns a number or a code into a
 * record; the stepping then moves on from that record until one fits the mode: weekly bars, daily
 * or margin stocks for the results, or backwards for margin. When no stock fits, the correction
 * menu returns. A stock whose figures carry the date of the last results prompt raises a question
 * first, so cases that are not about it give the stocks another date.
 */
#include <gtest/gtest.h>

#include <string>

#include "registration/results_fixture.h"
#include "store/master_record.h"

namespace zen::test {
namespace {

constexpr const char* StockPrompt = "修正登録番号(1000未満) or 銘柄コード, 市場変更=[7] 中止=[9] ⇒ ";

// The correction menu's item, the list's key [1], then the keys at the stock prompt.
std::string AtPrompt(const char* item, const std::string& keys) { return std::string("5") + item + "1" + keys; }

std::vector<Stock> TenStocks() {
    std::vector<Stock> s = Stocks(10);
    // Records count from 1, so index 5 is record 6; its letter code lets a case try both upper and
    // lower case.
    s[5].code = "130A";
    return s;
}

// Stocks whose company figures carry a date: the stepping asks about a date equal to the one of
// the last results-mode prompt, 0 before any.
void DateTheFigures(CorrectionRoad& s) {
    // 250101 differs from 0 and from 250605, the two dates the stepping compares with in these
    // cases, so no question comes up.
    s.PatchAll([](int, StockMasterRecord& r) { r.Set(mf::MED, 250101); });
}

TEST(CorrectionPrompt, TakesANumberOrACode) {
    // A short number is a record number and a four-character code is looked up: 1305 is the fifth
    // stock's code. Letters match in either case.
    const std::pair<const char*, int> cases[] = {{"3", 3}, {"1305", 5}, {"130a", 6}, {"130A", 6}};
    for (const auto& [entry, RC] : cases) {
        SCOPED_TRACE(entry);
        CorrectionRoad s(TenStocks());
        DateTheFigures(s);
        EXPECT_FALSE(s.Keys(AtPrompt("0", std::string(entry) + "{Enter}")));
        EXPECT_SHOWS(s, 10, 14, "確認=[SPC]");  // the stock keeps no bars
        EXPECT_EQ(s.P().market.RC, RC);
        EXPECT_EQ(s.P().app.menus.ET, 1);
    }
}

TEST(CorrectionPrompt, ShowsItsLineInItsColours) {
    CorrectionRoad s(TenStocks());
    EXPECT_FALSE(s.Keys(AtPrompt("0", "")));
    EXPECT_SHOWS(s, 8, 22, StockPrompt);
    EXPECT_EQ(s.Fg(8, 22), 7);
    // Column 46 starts the market change and column 59 the way out, each in a colour of its own.
    EXPECT_EQ(s.Fg(46, 22), 5);
    EXPECT_EQ(s.Fg(59, 22), 6);
    EXPECT_EQ(s.P().app.menus.AMCT, 1);
}

TEST(CorrectionPrompt, AnUnregisteredCodeSaysSoAndAsksAgain) {
    CorrectionRoad s(TenStocks());
    EXPECT_FALSE(s.Keys(AtPrompt("0", "1399{Enter}")));
    EXPECT_SHOWS(s, 18, 23, "Code:1399 登録なし [CR] を押して適正値を再入力");
    EXPECT_EQ(s.Fg(18, 23), 5);
    EXPECT_EQ(s.Fg(28, 23), 7);
    CorrectionRoad again(TenStocks());
    // The second [CR] answers the message; its row has to be blank again before the prompt
    // returns.
    EXPECT_FALSE(again.Keys(AtPrompt("0", "1399{Enter}{Enter}")));
    EXPECT_EQ(again.Text(23), "");
    EXPECT_SHOWS(again, 8, 22, StockPrompt);
}

TEST(CorrectionPrompt, NumbersOutsideTheRecordsAndEmptyEntriesAreAskedAgain) {
    // With ten records, 0 and 11 lie just outside the range; the others are an empty entry, a
    // negative number and one with a stray character.
    for (const char* entry : {"0", "11", "999", "", "-3", "1*"}) {
        SCOPED_TRACE(entry);
        CorrectionRoad s(TenStocks());
        EXPECT_FALSE(s.Keys(AtPrompt("0", std::string(entry) + "{Enter}")));
        EXPECT_SHOWS(s, 8, 22, StockPrompt);
        // The correction menu puts its prompt on row 21, so an empty row shows that the entry did
        // not fall back to the menu.
        EXPECT_EQ(s.Text(21), "");
    }
}

TEST(CorrectionPrompt, SevenChangesTheMarketAndAsksAgainThere) {
    CorrectionRoad s(TenStocks());
    EXPECT_FALSE(s.Keys(AtPrompt("0", "7{Enter}")));
    EXPECT_SHOWS(s, 4, 23, "Standard=[2]  Growth=[3]");
    CorrectionRoad moved(TenStocks());
    // The market key works without [CR], unlike the entry before it.
    EXPECT_FALSE(moved.Keys(AtPrompt("0", "7{Enter}2")));
    EXPECT_SHOWS(moved, 34, 2, " Standard ");
    EXPECT_EQ(moved.Fg(35, 2), 15);
    EXPECT_EQ(moved.P().market.SIJO, 2);
    EXPECT_SHOWS(moved, 8, 22, StockPrompt);
}

TEST(CorrectionPrompt, NineGoesBackToTheMenu) {
    CorrectionRoad s(TenStocks());
    EXPECT_FALSE(s.Keys(AtPrompt("0", "9{Enter}")));
    EXPECT_SHOWS(s, 26, 21, "番号で指定 （ CR 不要）⇒ ");
}

TEST(CorrectionStepping, WeeklyModeSkipsStocksWithoutWeeklyBars) {
    std::vector<Stock> stocks = Stocks(5);
    // Records 2 and 4 keep weekly bars, so entry 3 steps forward to 4, and entry 5 finds nothing
    // up to the end.
    stocks[1].weekly = stocks[3].weekly = true;
    CorrectionRoad s(stocks);
    DateTheFigures(s);
    EXPECT_FALSE(s.Keys(AtPrompt("1", "3{Enter}")));
    EXPECT_EQ(s.P().market.RC, 4);
    EXPECT_EQ(s.P().correction.W_s, "W");
    EXPECT_EQ(s.P().app.modes.SFT, 16);
    CorrectionRoad past(stocks);
    EXPECT_FALSE(past.Keys(AtPrompt("1", "5{Enter}")));
    EXPECT_SHOWS(past, 26, 21, "番号で指定 （ CR 不要）⇒ ");
}

TEST(CorrectionStepping, ResultsModePassesOverStocksNeitherDailyNorMargin) {
    CorrectionRoad s(Stocks(5));
    // Stock 3 is neither daily nor margin and is passed over. Stock 4 is not daily either, but its
    // margin flag is enough for the results mode.
    s.Patch(3, [](StockMasterRecord& r) { r.Set(mf::DW, 0); });
    s.Patch(4, [](StockMasterRecord& r) {
        r.Set(mf::DW, 0);
        r.Set(mf::SFLG, 1);
    });
    EXPECT_FALSE(s.Keys(AtPrompt("2", "3{Enter}")));
    EXPECT_EQ(s.P().market.RC, 4);
    EXPECT_SHOWS(s, 40, 1, "No.   4: 1304D 銘柄4");
    EXPECT_EQ(s.P().app.menus.EDUP, 250605);
}

TEST(CorrectionStepping, AStockUpdatedTodayAsksFirst) {
    CorrectionRoad s(Stocks(4));
    // The results mode compares with 250605, so this date counts as updated today.
    s.Patch(3, [](StockMasterRecord& r) { r.Set(mf::MED, 250605); });
    EXPECT_FALSE(s.Keys(AtPrompt("2", "3{Enter}")));
    EXPECT_SHOWS(s, 20, 10, "その銘柄はすでにデータを更新済みです");
    EXPECT_SHOWS(s, 20, 15, "再度の部分修正= [BS]    　次銘柄= CR");
    EXPECT_EQ(s.Fg(36, 15), 3);

    CorrectionRoad reopen(Stocks(4));
    // All stocks carry the date here, and [BS] still opens stock 3 itself.
    reopen.PatchAll([](int, StockMasterRecord& r) { r.Set(mf::MED, 250605); });
    EXPECT_FALSE(reopen.Keys(AtPrompt("2", "3{Enter}{BS}")));
    EXPECT_SHOWS(reopen, 40, 1, "No.   3: 1303D");

    CorrectionRoad next(Stocks(4));
    // Only stock 3 is dated; if stock 4 were too, [CR] would lead to the same question again.
    next.Patch(3, [](StockMasterRecord& r) { r.Set(mf::MED, 250605); });
    EXPECT_FALSE(next.Keys(AtPrompt("2", "3{Enter}{Enter}")));
    EXPECT_SHOWS(next, 40, 1, "No.   4: 1304D");

    CorrectionRoad undated(Stocks(4));
    // No results prompt has run, so the date compared with is 0, and a stock without a date
    // matches it as well.
    EXPECT_FALSE(undated.Keys(AtPrompt("0", "2{Enter}")));
    EXPECT_SHOWS(undated, 20, 10, "その銘柄はすでにデータを更新済みです");

    CorrectionRoad last(Stocks(4));
    last.Patch(4, [](StockMasterRecord& r) { r.Set(mf::MED, 250605); });
    // [CR] asks for the stock after the last one, which ends in the correction menu.
    EXPECT_FALSE(last.Keys(AtPrompt("2", "4{Enter}{Enter}")));
    EXPECT_SHOWS(last, 26, 21, "番号で指定 （ CR 不要）⇒ ");
}

TEST(CorrectionStepping, MarginSearchGoesBackToTheNearestMarginStock) {
    CorrectionRoad s(Stocks(5));
    DateTheFigures(s);
    // The margin search runs towards lower numbers: from 4 it passes 3 and stops at 2.
    s.Patch(2, [](StockMasterRecord& r) { r.Set(mf::SFLG, 1); });
    EXPECT_FALSE(s.Keys(AtPrompt("3", "4{Enter}")));
    EXPECT_EQ(s.P().market.RC, 2);
    EXPECT_SHOWS(s, 28, 1, "No.   2: 1302");  // its margin screen
    EXPECT_EQ(s.P().series.DKR, "C:\\D1\\K1\\D1302");
    CorrectionRoad none(Stocks(5));
    DateTheFigures(none);
    // The only margin stock lies above entry 3, where the backward search never looks.
    none.Patch(4, [](StockMasterRecord& r) { r.Set(mf::SFLG, 1); });
    EXPECT_FALSE(none.Keys(AtPrompt("3", "3{Enter}")));
    EXPECT_SHOWS(none, 26, 21, "番号で指定 （ CR 不要）⇒ ");
}

TEST(CorrectionItemChoice, ChoosesTheSeriesThenAsksForTheStock) {
    CorrectionRoad s(Stocks(5));
    EXPECT_FALSE(s.Keys("541"));
    EXPECT_SHOWS(s, 8, 23, "修正項目選択：[0]日足　[1]週足　[2]業績　[3]信用  [4]もどる  ");
    CorrectionRoad results(Stocks(5));
    // The literal is split where the stock prompt begins: the first part picks the results, the
    // second names stock 2.
    EXPECT_FALSE(results.Keys("5412" "2{Enter}"));
    EXPECT_SHOWS(results, 40, 1, "No.   2: 1302D");
    EXPECT_EQ(results.P().app.menus.FML, 1);
    EXPECT_EQ(results.P().app.menus.SELA_s, "2");
    CorrectionRoad back(Stocks(5));
    EXPECT_FALSE(back.Keys("5414"));
    EXPECT_SHOWS(back, 20, 23, "メニュー=[9]     業績=[1]     終了= CR");
}

TEST(DigitFixPrompt, PrimeAsksFrom28AndOpensTheScaling) {
    CorrectionRoad s(Stocks(40));
    EXPECT_FALSE(s.Keys(AtPrompt("7", "")));
    EXPECT_SHOWS(s, 16, 23, "修正登録番号(28-999) or 銘柄コード ⇒ ");
    // With 40 stocks, the numbers 28 to 40 are taken. The lower limit holds for numbers only: code
    // 1305 is record 5 and still opens the scaling.
    const std::pair<const char*, bool> cases[] = {
        {"27", false}, {"41", false}, {"", false}, {"28", true}, {"1305", true}, {"40", true}};
    for (const auto& [entry, opens] : cases) {
        SCOPED_TRACE(entry);
        CorrectionRoad c(Stocks(40));
        EXPECT_FALSE(c.Keys(AtPrompt("7", std::string(entry) + "{Enter}")));
        if (opens)
            EXPECT_SHOWS(c, 2, 22, "修正:日足=[1] 週足=[2] 出来高=[3] ⇒ ");
        else
            EXPECT_SHOWS(c, 54, 23, "    ");
    }
    CorrectionRoad code(Stocks(40));
    EXPECT_FALSE(code.Keys(AtPrompt("7", "1305{Enter}")));
    EXPECT_EQ(code.P().app.menus.CODE, 5);
}

}  // namespace
}  // namespace zen::test
