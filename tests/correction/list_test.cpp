/*
 * Checks the stock list in the forms opened from the correction menu: how many stocks fit a page,
 * what an entry shows, and which keys turn pages or leave. Each test builds a home with a chosen
 * number of stocks, patches master records where it needs special values, sends its keys and then
 * looks at text, colours or pixels. The margin form also writes to the master, so its test reads
 * the records back.
 */
#include <gtest/gtest.h>

#include <string>

#include "registration/results_fixture.h"
#include "runtime/encoding.h"
#include "store/master_record.h"

namespace zen::test {
namespace {

// The correction menu's item opens the list: "5" on the main menu, then the item.
std::string Item(const char* key) { return std::string("5") + key; }

struct PagesCase {
    const char* item;
    int records;
    const char* firstPage;
    const char* afterEnter;  // the page counter after Enter, or the end text's start
};

TEST(CorrectionList, PagesOfFortyOrEightyByForm) {
    // 41 stocks overflow a page of 40 but fit one of 80, and 81 overflow that too, so the counters
    // tell the page sizes apart: items 0 and 1 need a second page for 41, item 2 does not.
    const PagesCase cases[] = {
        {"0", 41, "p  1/ 2", "p  2/ 2"},
        {"1", 41, "p  1/ 2", "p  2/ 2"},
        {"2", 41, "p  1/ 1", "登録銘柄の確認"},
        {"4", 81, "p  1/ 2", "p  2/ 2"},
        {"7", 20, "p  1/ 1", "登録銘柄の確認"},
    };
    for (const PagesCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.records));
        CorrectionRoad first(Stocks(c.records));
        EXPECT_FALSE(first.Keys(Item(c.item)));
        EXPECT_SHOWS(first, 72, 0, c.firstPage);
        CorrectionRoad next(Stocks(c.records));
        EXPECT_FALSE(next.Keys(Item(c.item) + "{Enter}"));
        // Text starting with p is the counter of another page, at the top right. Otherwise the
        // list has ended and the closing text stands on row 23.
        if (std::string(c.afterEnter).starts_with("p"))
            EXPECT_SHOWS(next, 72, 0, c.afterEnter);
        else
            EXPECT_SHOWS(next, 20, 23, c.afterEnter);
    }
}

TEST(CorrectionList, TwoColumnEntryShowsNumberCodeDateNameCloseChangeAndVolume) {
    CorrectionRoad s(Stocks(3));
    s.Patch(2, [](StockMasterRecord& r) {
        // The entry leaves out the year: 250604 appears as 604.
        r.Set(mf::DT, 250604);
        r.Set(mf::F0, 1234);
        r.SetRight(mf::DSA, "+12");
        r.Set(mf::D0, 5678);
        r.Set(mf::DWW, 1);
        r.Set(mf::KETAJK, 1);
    });
    EXPECT_FALSE(s.Keys(Item("0")));
    // Entries begin on row 2, so stock 2 is on row 3.
    EXPECT_EQ(s.Text(3), "   2 1302D 604銘柄2   1234   +12   5678");
    EXPECT_EQ(s.Fg(3, 3), 6);    // weekly managed: yellow number
    EXPECT_EQ(s.Fg(3, 2), 5);
    EXPECT_EQ(s.Fg(23, 3), 3);   // a digit shift shows the close in colour 3, with the note
    EXPECT_SHOWS(s, 22, 1, "桁下");
    EXPECT_SHOWS(s, 2, 0, "銘柄リスト(黄番号週足管理)   登録件数=    3");
    EXPECT_SHOWS(s, 20, 23, "メニュー=[9]     日足=[1]     終了= CR");
}

TEST(CorrectionList, MarginFormListsMarginStocksAndRewritesTheirRatio) {
    CorrectionRoad s(Stocks(4));
    struct Balances {
        int SFLG;
        float sell, buy;
    };
    // The ratio is buy divided by sell: 500 / 200 = 2.5. With a sell balance of 0 the buy balance
    // itself is stored, so stock 3 gets 7 although its row shows dashes, and stock 4 gets 0.5.
    const Balances b[] = {{1, 200, 500}, {0, 10, 10}, {1, 0, 7}, {1, 0, 0.5f}};
    s.PatchAll([&](int RC, StockMasterRecord& r) {
        r.Set(mf::SFLG, b[RC - 1].SFLG);
        r.Set(mf::SU24, b[RC - 1].sell);
        r.Set(mf::SK24, b[RC - 1].buy);
        // No balance above yields 99, so a rewritten ratio can be told from one left alone.
        r.Set(mf::RT24, 99);
    });
    EXPECT_FALSE(s.Keys(Item("3")));
    EXPECT_EQ(s.Text(2), "   1 1301W 銘柄1     200     500    2.5");
    // The skipped stock 2 leaves no gap: stock 3 takes the next row but keeps its own number.
    EXPECT_EQ(s.Text(3), "   3 1303W 銘柄3       0       7   ----");
    EXPECT_EQ(s.Text(4), "   4 1304W 銘柄4       0       1   0.50");
    EXPECT_EQ(s.Fg(36, 4), 4);
    EXPECT_SHOWS(s, 4, 1, "コード 銘柄名   売残");
    const float expected[] = {2.5f, 99, 7, 0.5f};  // record 2 is not listed and keeps its ratio
    for (int RC = 1; RC <= 4; ++RC) {
        zen::MasterRecordBytes r = s.Record(RC);
        EXPECT_EQ(StockMasterRecord(r).Get(mf::RT24), expected[RC - 1]) << RC;
    }
}

TEST(CorrectionList, CompactFormLeavesOutARepeatedNameOrCode) {
    std::vector<Stock> stocks = Stocks(4);
    // Only the name repeats here. The codes still differ, and the name alone is enough to drop
    // stock 2.
    stocks[1].name = stocks[0].name;
    CorrectionRoad s(stocks);
    EXPECT_FALSE(s.Keys(Item("2")));
    EXPECT_SHOWS(s, 0, 2, "    1 1301   0銘柄1");
    EXPECT_SHOWS(s, 0, 3, "    3 1303   0銘柄3");
}

TEST(CorrectionList, KeyLinesByPageAndTheirKeys) {
    // 100 stocks make pages of 40, 40 and 20, which gives a first, a middle and a last page with a
    // different key line for each.
    CorrectionRoad first(Stocks(100));
    EXPECT_FALSE(first.Keys(Item("0") + "{SPC}"));  // ignored on the first page
    EXPECT_SHOWS(first, 72, 0, "p  1/ 3");
    EXPECT_SHOWS(first, 14, 23, "メニュー=[9]    日足=[1]    頁指定=[2]    次頁= CR");

    CorrectionRoad middle(Stocks(100));
    EXPECT_FALSE(middle.Keys(Item("1") + "{Enter}"));
    EXPECT_SHOWS(middle, 10, 23, "メニュー=[9]   週足=[1]   頁指定=[2]   前頁=[SPC]   次頁= CR");

    CorrectionRoad last(Stocks(100));
    EXPECT_FALSE(last.Keys(Item("7") + "23{Enter}"));  // the page prompt: page 3
    EXPECT_SHOWS(last, 72, 0, "p  3/ 3");
    EXPECT_SHOWS(last, 10, 23, "メニュー=[9]    桁異常訂正=[1]    頁指定=[2]    前頁=[SPC]");
    // Column 26 is where the digit-fix entry starts: the line begins at 10, and the menu entry
    // with its four blanks takes 16 columns.
    EXPECT_EQ(last.Fg(26, 23), 14);

    CorrectionRoad back(Stocks(100));
    // Jumps to page 3 and steps back one, so page 2 must begin with stock 40 + 1.
    EXPECT_FALSE(back.Keys(Item("0") + "23{Enter}{SPC}"));
    EXPECT_SHOWS(back, 72, 0, "p  2/ 3");
    EXPECT_SHOWS(back, 0, 2, "  41 1341");
}

TEST(CorrectionList, PagePromptAsksAgainUntilAPageIsTyped) {
    CorrectionRoad s(Stocks(100));
    // The 2 opens the prompt. With 3 pages, 0, 4, -1 and an empty entry are all refused, so it
    // must still be asking after the four.
    EXPECT_FALSE(s.Keys(Item("0") + "2" + "0{Enter}4{Enter}-1{Enter}{Enter}"));
    EXPECT_SHOWS(s, 16, 23, "希望ページを 1 -  3 までの数値で指定　⇒ ");
    EXPECT_EQ(s.Fg(28, 23), 5);
}

TEST(CorrectionList, EndOfTheListAndNineGoBackToTheMenu) {
    CorrectionRoad end(Stocks(3));
    EXPECT_FALSE(end.Keys(Item("0") + "{Enter}"));
    EXPECT_SHOWS(end, 20, 23, "登録銘柄の確認が終われば CR を押して下さい");
    // Once the closing text is up, x leads back as well as Enter would; 9 leaves straight from the
    // list.
    for (const char* keys : {"{Enter}x", "9"}) {
        CorrectionRoad s(Stocks(3));
        EXPECT_FALSE(s.Keys(Item("0") + keys));
        EXPECT_SHOWS(s, 26, 21, "番号で指定 （ CR 不要）⇒ ");
    }
}

// The last stock in the right-hand column: the keys once for the full page, then once more.
TEST(CorrectionList, LastStockInTheRightColumnShowsTheKeyLineTwice) {
    // A column holds 20 stocks, so stock 25 is the fifth on the right: row 2 + 4 = 6, from column
    // 40.
    CorrectionRoad s(Stocks(25));
    // With three stocks this Enter already brings the closing text; here it only answers the first
    // of the two key lines.
    EXPECT_FALSE(s.Keys(Item("0") + "{Enter}"));
    EXPECT_SHOWS(s, 20, 23, "メニュー=[9]     日足=[1]     終了= CR");
    EXPECT_SHOWS(s, 40, 6, "  25 1325");
}

TEST(CorrectionList, RulesAtTheirHeights) {
    CorrectionRoad s(Stocks(3));
    EXPECT_FALSE(s.Keys(Item("0")));
    // Colour 7 at x = 400 and 0 at x = 5 show that each rule is drawn but stops short of the left
    // edge.
    for (int y : {40, 42, 485}) {
        EXPECT_EQ(s.Pixel(400, y), 7) << y;
        EXPECT_EQ(s.Pixel(5, y), 0) << y;
    }
}

}  // namespace
}  // namespace zen::test
