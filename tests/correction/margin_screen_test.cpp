/*
 * Checks the screen that shows a stock's 24 margin weeks, twelve at a time, and lets them be
 * inserted, deleted and modified. Margin fills the stocks with values computed from their index,
 * and At walks through the list to one stock before it sends the keys under test. The file keeps
 * the oldest week as entry 1 while the screen counts from the newest, so screen No. n is entry 25
 * - n. The edit tests read the price file back, because an edit may reach it only after the
 * confirmation.
 */
#include <gtest/gtest.h>

#include <string>

#include "correction/margin_screen.h"
#include "correction/margin_fixture.h"

namespace zen::test {
namespace {

// Margin-managed stocks with both rings and 24 weeks each.
class Margin : public CorrectionHome {
public:
    explicit Margin(const std::vector<Stock>& stocks = Stocks(3)) : CorrectionHome(stocks) {
        for (int J = 1; J <= static_cast<int>(stocks.size()); ++J)
            WriteFullPriceFile(Code(J), CountedBars(1000.0f * J), CountedBars(500.0f * J), CountedWeeks(J));
        // The list and the stock prompt take margin stocks only, so At depends on this flag to
        // reach its stock.
        PatchAll([](int, StockMasterRecord& r) { r.Set(mf::SFLG, 1); });
    }
    // The margin list (correction menu "3"), its key [1], stock RC at the prompt, then the keys.
    bool At(int RC, const std::string& keys) { return Keys("531" + std::to_string(RC) + "{Enter}" + keys); }
    // Bytes of the price file with both ends included. The weeks lie at its start, 10 bytes each,
    // so entry j begins at (j - 1) * 10 and the newest fills 230 to 239.
    std::vector<std::uint8_t> Block(const std::string& code, int from, int to) const {
        const auto b = PriceBytes(code);
        return {b.begin() + from, b.begin() + to + 1};
    }
};

constexpr const char* FirstLine = "9)menu 1)挿入 2)削除 3)修正 画面2=[SPC] 4)変更 5)日足 6)List 前=[BS] 次=CR";

TEST(MarginScreen, ShowsTheHeaderTitlesAndTheNewestTwelveWeeks) {
    Margin s;
    EXPECT_FALSE(s.At(1, ""));
    EXPECT_SHOWS(s, 28, 1, "No.   1: 1301 銘柄1");
    EXPECT_EQ(s.Fg(37, 1), 4);
    EXPECT_EQ(s.Fg(42, 1), 6);
    EXPECT_SHOWS(s, 55, 1, " Prime      ");
    EXPECT_EQ(s.Fg(56, 1), 13);
    EXPECT_SHOWS(s, 31, 4, "信用取組データの修正");
    EXPECT_EQ(s.Fg(31, 4), 5);
    EXPECT_SHOWS(s, 21, 6, "売残                買残              買/売比率   株価");
    // No. 1 is entry 24: month 1 + 24 % 12 = 1, sell 2400, buy 3600 + 1, ratio 3601 / 2400. The
    // changes are against entry 23, and the price is the newest weekly close, 500 + 150.
    EXPECT_EQ(s.Text(8), "        1   1/24    2400.0     100.0    3601.0     150.0      1.500     650");
    // No. n is paired with weekly bar 151 - n, so No. 12 shows the close of bar 139, which is 639.
    EXPECT_EQ(s.Text(19), "       12   2/13    1300.0     100.0    1951.0     150.0      1.501     639");
    const std::pair<int, int> colours[] = {{8, 5}, {12, 7}, {28, 3}, {40, 7}, {50, 6}, {62, 7}, {72, 4}};
    for (const auto& [col, fg] : colours) EXPECT_EQ(s.Fg(col, 8), fg) << col;
    EXPECT_SHOWS(s, 2, 22, FirstLine);
    // The line starts at column 2, so its CP932 length is the column of its last byte but one, the
    // C of "CR". The UTF-8 length would point too far right.
    EXPECT_EQ(s.Fg(static_cast<int>(rt::Utf8ToCp932(FirstLine).size()), 22), 4);  // "CR"
    EXPECT_EQ(s.P().series.margin.FGS, 0);
}

TEST(MarginScreen, SpaceTogglesTheOlderTwelveWhoseOldestHasNoChanges) {
    Margin s;
    EXPECT_FALSE(s.At(1, "{SPC}"));
    EXPECT_EQ(s.Text(8), "       13   1/12    1200.0     100.0    1801.0     150.0      1.501     638");
    // No. 24 is entry 1; there is no older week to compare it with, so both change columns stay
    // blank.
    EXPECT_EQ(s.Text(19), "       24   2/ 1     100.0               151.0                1.510     627");
    EXPECT_SHOWS(s, 2, 22, "9)menu 1)挿入 2)削除 3)修正 画面1=[SPC]");
    Margin back;
    EXPECT_FALSE(back.At(1, "{SPC}{SPC}"));
    EXPECT_SHOWS(back, 2, 22, FirstLine);
    EXPECT_EQ(back.Text(8).substr(0, 12), "        1   ");
}

TEST(MarginScreen, DailyViewPairsDailyClosesAndIgnoresTheEdits) {
    Margin s;
    // The 5 switches to the daily view, and the 1, 2 and 3 after it would start the three edits in
    // the weekly view.
    EXPECT_FALSE(s.At(1, "5123"));
    EXPECT_EQ(s.Text(8).substr(70), " 1150");
    // Columns 9 to 28 hold the insertion, deletion and modification entries of the key line, and
    // column 49 the entry for key 5. Both are blanked because those keys do nothing in this view.
    EXPECT_EQ(s.Showing(9, 22, "                    "), "                    ");
    EXPECT_EQ(s.Showing(49, 22, "      "), "      ");
    EXPECT_EQ(s.Text(23), "");  // no edit prompt
    EXPECT_EQ(s.P().app.modes.SFT, 1);
    Margin again;  // "5" again keeps the view
    EXPECT_FALSE(again.At(1, "55"));
    EXPECT_EQ(again.Showing(49, 22, "      "), "      ");
}

TEST(MarginScreen, EnterAndBackspaceStepAndLeaveForTheListAtTheEnds) {
    Margin s;
    EXPECT_FALSE(s.At(2, "{Enter}"));
    EXPECT_SHOWS(s, 28, 1, "No.   3: 1303");
    Margin back;
    EXPECT_FALSE(back.At(2, "{BS}"));
    EXPECT_SHOWS(back, 28, 1, "No.   1: 1301");
    // From stock 2 of 3, the second Enter steps past the last stock and the second Backspace past
    // the first; key 6 goes to the list from anywhere between.
    for (const char* keys : {"{Enter}{Enter}", "{BS}{BS}{BS}", "{Enter}6"}) {
        SCOPED_TRACE(keys);
        Margin list;
        EXPECT_FALSE(list.At(2, keys));
        EXPECT_SHOWS(list, 4, 1, "コード 銘柄名   売残    買残   比率");
    }
}

TEST(MarginScreen, OtherStockPromptTakesMarginStocksOnly) {
    Margin s(Stocks(5));
    s.Patch(4, [](StockMasterRecord& r) { r.Set(mf::SFLG, 0); });
    EXPECT_FALSE(s.At(1, "4"));
    EXPECT_SHOWS(s, 15, 23, "修正登録番号(3-999) or 銘柄コード, 中止=[9] ⇒ ");
    struct Case {
        const char* keys;
        int RC;
    };
    // Stock 4 is refused for its cleared flag, 6 because only five stocks exist, and stock 2 both
    // by number and by code, as the prompt starts at 3. Refused input and the cancelling 9 leave
    // stock 1 on screen.
    const Case cases[] = {{"5{Enter}", 5}, {"1303{Enter}", 3}, {"4{Enter}", 1}, {"2{Enter}", 1},
                          {"6{Enter}", 1}, {"1302{Enter}", 1}, {"9{Enter}", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Margin m(Stocks(5));
        m.Patch(4, [](StockMasterRecord& r) { r.Set(mf::SFLG, 0); });
        EXPECT_FALSE(m.At(1, std::string("4") + c.keys));
        EXPECT_SHOWS(m, 28, 1, "No.   " + std::to_string(c.RC));
    }
    // No stock has code 1399. After a further key the prompt is back, now with its other wording.
    Margin unknown(Stocks(5));
    EXPECT_FALSE(unknown.At(1, "41399{Enter}x"));
    EXPECT_SHOWS(unknown, 15, 23, "修正登録番号(1000未満) or 銘柄コード, 中止=[9] ⇒ ");
}

TEST(MarginScreen, FromTheUpdatesKeyFourAsksWithTheUpdatesPrompt) {
    Margin s;
    EXPECT_FALSE(s.At(1, ""));
    // FAMS is changed only after At has set up the stock; then the command line alone is run, so
    // key 4 meets the new value.
    s.P().app.menus.FAMS = 0;
    EXPECT_FALSE(s.Run("4", RunMarginCommandLine));
    EXPECT_SHOWS(s, 15, 23, "修正登録番号(1000未満) or 銘柄コード, 中止=[9] ⇒ ");
    EXPECT_EQ(s.P().update.choice.SHEN, 1);
}

TEST(MarginEdits, InsertionAtTheTopStoresTheNewWeek) {
    Margin s;
    // The first 1 starts the insertion, 0 is the position above No. 1, and the last Enter
    // confirms.
    EXPECT_FALSE(s.At(1, "10{Enter}11,25,6789,12345{Enter}{Enter}"));
    // Entry 24 as stored: month and day in one byte each, then 6789 and 12345 as four-byte MBF
    // singles.
    EXPECT_EQ(s.Block("1301", 230, 239),
              (std::vector<std::uint8_t>{0x0B, 0x19, 0x00, 0x28, 0x54, 0x8D, 0x00, 0xE4, 0x40, 0x8E}));
    EXPECT_SHOWS(s, 56, 8, "      1.818 ");
    EXPECT_EQ(s.StoredWeek("1301", 23).day, 24);  // the former No. 1 is No. 2
    EXPECT_EQ(s.StoredWeek("1301", 1).day, 2);    // the former oldest is gone

    Margin zero;
    EXPECT_FALSE(zero.At(1, "10{Enter}11,25,0,500{Enter}{Enter}"));
    // A sell balance typed as 0 is stored as 1, which keeps the ratio computable: 500 / 1 = 500.
    EXPECT_EQ(zero.Block("1301", 232, 235), (std::vector<std::uint8_t>{0, 0, 0, 0x81}));
    EXPECT_SHOWS(zero, 56, 8, "    500.000 ");

    Margin last;  // position 23: the new week is No. 24
    EXPECT_FALSE(last.At(1, "123{Enter}5,6,7,8{Enter}{Enter}"));
    EXPECT_EQ(last.StoredWeek("1301", 1).day, 6);
    // Inserting below No. 23 replaces only the oldest week, so entry 2 keeps its day 2.
    EXPECT_EQ(last.StoredWeek("1301", 2).day, 2);
}

TEST(MarginEdits, InsertionRefusesWhatCannotBeStored) {
    struct Case {
        const char* keys;
        const char* asking;
        int row;
        int col;
    };
    // Refused in turn: a position beyond 23, too few values, too many values, month 13 and day 32.
    // The prompt named in each case must still be asking.
    const Case cases[] = {
        {"24{Enter}", "挿入位置の小さい方の番号指定", 22, 15},
        {"0{Enter}11,25,6789{Enter}{Enter}", "挿入する信用データを入力して下さい", 22, 8},
        {"0{Enter}11,25,6789,12345,1{Enter}{Enter}", "挿入する信用データを入力して下さい", 22, 8},
        {"0{Enter}13,25,1,2{Enter}{Enter}", "挿入する信用データを入力して下さい", 22, 8},
        {"0{Enter}11,32,1,2{Enter}{Enter}", "挿入する信用データを入力して下さい", 22, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Margin s;
        const auto before = s.PriceBytes("1301");
        EXPECT_FALSE(s.At(1, std::string("1") + c.keys));
        EXPECT_SHOWS(s, c.col, c.row, c.asking);
        // No confirmation line may appear, since one more Enter there would store the week.
        EXPECT_EQ(s.Text(23).find("訂正="), std::string::npos);
        EXPECT_EQ(s.PriceBytes("1301"), before);
    }
}

TEST(MarginEdits, DeletionShiftsOlderWeeksAndFillsTheOldestByCode) {
    Margin s;
    EXPECT_FALSE(s.At(1, "21{Enter}{Enter}"));
    // With No. 1 gone, entry 24 takes entry 23 and so on down; entry 1 keeps its week, which
    // therefore stands twice.
    EXPECT_EQ(s.StoredWeek("1301", 24).day, 23);
    EXPECT_EQ(s.StoredWeek("1301", 1).day, 1);
    EXPECT_EQ(s.StoredWeek("1301", 2).day, 1);

    Margin oldest;
    // Deleting No. 24 itself leaves nothing older to move in, so entry 1 is filled with a copy of
    // entry 2.
    EXPECT_FALSE(oldest.At(1, "224{Enter}{Enter}"));
    EXPECT_EQ(oldest.StoredWeek("1301", 1).day, 2);

    // For code 1001 the freed entry is zeroed instead of copied from its neighbour.
    Margin low({{"1001", "指数"}, {"1302", "b"}});
    EXPECT_FALSE(low.At(1, "224{Enter}{Enter}"));
    const MarginWeek cleared = low.StoredWeek("1001", 1);
    EXPECT_EQ(cleared.month + cleared.day, 0);
    EXPECT_EQ(cleared.sell, 0);
    EXPECT_EQ(cleared.buy, 0);
}

TEST(MarginEdits, ModificationTakesOnlyTheNumbersShown) {
    Margin s;
    // 13 belongs to the second screen, so the first one asks again; below, 12 is refused on the
    // second screen in the same way.
    EXPECT_FALSE(s.At(1, "313{Enter}"));
    EXPECT_SHOWS(s, 4, 22, "修正するデータの番号指定 (終了= CR) ⇒   ");
    EXPECT_EQ(s.Text(8).substr(0, 16), "        1   1/24");
    Margin second;
    EXPECT_FALSE(second.At(1, "{SPC}312{Enter}"));
    EXPECT_SHOWS(second, 4, 22, "修正するデータの番号指定 (終了= CR) ⇒   ");

    Margin edit;
    // No. 2 is entry 23. An empty Enter keeps a field, so month 12 and buy 150 * 23 + 1 = 3451
    // stay; the last Enter confirms.
    EXPECT_FALSE(edit.At(1, "32{Enter}{Enter}9{Enter}0{Enter}{Enter}{Enter}"));
    const MarginWeek w = edit.StoredWeek("1301", 23);
    EXPECT_EQ(w.month, 12);
    EXPECT_EQ(w.day, 9);
    EXPECT_EQ(w.sell, 1);  // 0 is stored as 1
    EXPECT_EQ(w.buy, 3451);
}

TEST(MarginEdits, AnEmptyNumberOnTheSecondScreenAsksAgainOnTheFirst) {
    Margin s;
    // An empty number ends the modification only on the first screen. On the second it switches
    // back to the first and asks again, so leaving takes two Enters.
    EXPECT_FALSE(s.At(1, "{SPC}3{Enter}"));
    EXPECT_EQ(s.Text(8).substr(0, 16), "        1   1/24");
    EXPECT_SHOWS(s, 4, 22, "修正するデータの番号指定 (終了= CR) ⇒ ");
    EXPECT_FALSE(s.Keys(""));
    Margin ended;
    EXPECT_FALSE(ended.At(1, "{SPC}3{Enter}{Enter}"));
    EXPECT_SHOWS(ended, 2, 22, FirstLine);
}

TEST(MarginEdits, EscapeAtEachConfirmationWritesNothingAndShowsTheStoredWeeks) {
    // Each run stops at the final confirmation of an insertion, a deletion or a modification, when
    // the changed weeks are entered but not yet stored.
    const char* cases[] = {"10{Enter}1,2,3,4{Enter}{Esc}", "21{Enter}{Esc}", "31{Enter}5{Enter}6{Enter}7{Enter}8{Enter}{Esc}"};
    for (const char* keys : cases) {
        SCOPED_TRACE(keys);
        Margin s;
        const auto before = s.PriceBytes("1301");
        EXPECT_FALSE(s.At(1, keys));
        EXPECT_EQ(s.PriceBytes("1301"), before);
        EXPECT_EQ(s.Text(8), "        1   1/24    2400.0     100.0    3601.0     150.0      1.500     650");
        EXPECT_SHOWS(s, 2, 22, FirstLine);
    }
}

TEST(MarginEdits, EscapeForgetsWhatWasNotConfirmed) {
    Margin s;
    const auto before = s.PriceBytes("1301");
    EXPECT_FALSE(s.At(1, "10{Enter}1,2,3,4{Enter}{Esc}"));
    EXPECT_EQ(s.Text(8).substr(0, 16), "        1   1/24");  // the stored block again
    EXPECT_FALSE(s.Keys(""));
    Margin m;
    // Cancels an insertion, then changes only the day of No. 1 and confirms. If the cancelled week
    // were still held in memory, this save would write it out with the shifted block.
    EXPECT_FALSE(m.At(1, "10{Enter}1,2,3,4{Enter}{Esc}31{Enter}{Enter}5{Enter}{Enter}{Enter}{Enter}"));
    std::vector<std::uint8_t> expected = before;
    // Entry 24 starts at byte 230 with the month, so its day is byte 231.
    expected[231] = 5;  // only No. 1's day
    EXPECT_EQ(m.PriceBytes("1301"), expected);
}

}  // namespace
}  // namespace zen::test
