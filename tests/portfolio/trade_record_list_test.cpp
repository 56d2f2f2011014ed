/*
 * Checks the trading-record list from single rows up to whole pages. The first tests pass an entry
 * straight to the row formatters and compare the text. The page tests write a book file, feed a
 * key string that starts at the main menu, where 8 opens the record menu and 1 the list, and read
 * back cells, pixels and stored bytes. The book lasts from one run to the next within a test.
 */
#include <gtest/gtest.h>

#include "portfolio/trade_book.h"
#include "portfolio/trade_record_row.h"
#include "runtime/encoding.h"
#include "trade_screens.h"

namespace zen::test {
namespace {

std::string Row(const TradeRowText& t) { return rt::Cp932ToUtf8(t.number + t.code + t.body); }

// The stored results fit the prices: 3 is shown as 300 shares, which gain 300 yen each, 90000 yen
// or 9.000 in units of 10000; 300 on 1500 is 20%, and half a year makes that 40% a year.
TradeEntry FanucEntry() {
    TradeEntry e;
    e.KREC = 1;
    e.RCD = 6954;
    e.RNA = "FANUC         ";
    e.RD1 = 2601;
    e.KKNE = 1500;
    e.KSU = 3;
    e.RD2 = 2607;
    e.KURI = 1800;
    e.KGAIN = 9;
    e.JUNRI = 20;
    e.RNENRI = 40;
    return e;
}

TEST(TradeRecordRow, TheTradeAndDividendForms) {
    EXPECT_EQ(Row(FormatTradeRow(FanucEntry())),
              "  1 6954 FANUC      2601   1500     300 2607    1800     9.000(  20.0%  40.0%)");
    // The prices still describe a gain, so the minus signs come from the stored gain and rate: the
    // formatter does not work them out again. A negative yearly rate gives way to dashes.
    TradeEntry loss = FanucEntry();
    loss.KGAIN = -3;
    loss.JUNRI = -6.7f;
    loss.RNENRI = -13.3f;
    EXPECT_EQ(Row(FormatTradeRow(loss)).substr(53), "   -3.000(  -6.7%  ---- )");
    // prices in yen: a reduced stock's price times 10 to its reduction, a short sale negative
    TradeEntry reduced = FanucEntry();
    // 35 with a reduction of 2 is 35 x 100 = 3500, and KSURI puts the minus on the purchase price
    // alone; the sale price 41 becomes a plain 4100.
    reduced.KKNE = 35;
    reduced.KURI = 41;
    reduced.KKSG = 2;
    reduced.KSURI = 1;
    reduced.KSNY = 1;
    const TradeRowText t = FormatTradeRow(reduced);
    EXPECT_TRUE(t.margin);
    EXPECT_EQ(Row(t).substr(20, 37), "2601  -3500     300 2607    4100     ");
    TradeEntry dividend = FanucEntry();
    // The dividend form replaces both prices and both rates, although the entry still holds 1500,
    // 1800, 20 and 40; the shares stay visible, 10 as 1000.
    dividend.FHT = 1;
    dividend.RCD = DividendCode;
    dividend.KGAIN = 1.5f;
    dividend.KSU = 10;
    dividend.RD2 = 2603;
    EXPECT_EQ(Row(FormatTradeRow(dividend)),
              "  1 9999 FANUC      2601   配当    1000 2603    ----     1.500(  ----   ---- )");
    EXPECT_FALSE(FormatTradeRow(dividend).margin);
}

// After a modification the row shows the prices as typed, reduced, in colour 6.
TEST(TradeRecordRow, TheModifiedRowShowsThePricesAsStored) {
    TradeEntry reduced = FanucEntry();
    reduced.KKNE = 35;
    reduced.KURI = 41;
    reduced.KKSG = 2;
    reduced.KSURI = 1;
    reduced.RNENRI = -1;
    EXPECT_EQ(Row(FormatModifiedTradeRow(reduced, false)),
              "  1 6954 FANUC      2601    -35     300 2607      41     9.000(  20.0%   --- )");
    // The second argument alone picks the dividend form here: the list formatter shows this same
    // entry as a trade.
    EXPECT_EQ(Row(FormatModifiedTradeRow(FanucEntry(), true)),
              "  1 6954 FANUC      2601   配当     300 2607    ----     9.000(  ----   ---- )");
}

class TradeList : public ::testing::Test {
protected:
    TradeScreens s;
};

TEST_F(TradeList, TheNewestPageWithTheFooterAndItsRules) {
    TradeFields fanuc;
    fanuc.code = 6954;
    fanuc.name = "FANUC";
    TradeFields dividend;
    dividend.code = DividendCode;
    dividend.name = "MUFG";
    dividend.gain = 1.5f;
    dividend.margin = 1;  // a dividend's code is never shown as a margin trade's
    // The list shows the highest record first, so the dividend, record 2, takes row 1 and the
    // trade row 2.
    s.WriteBook({TradeBytes(fanuc, 1), TradeBytes(dividend, 2)});
    s.Run("81");
    EXPECT_SHOWN(s, 3, 0, "No.Code  銘柄名    買付   買値    株数 売却    売値     利益   利益率 年利率");
    EXPECT_SHOWN(s, 2, 1, "  2 9999 MUFG       2601   配当     300 2607    ----     1.500(  ----   ---- )");
    EXPECT_SHOWN(s, 2, 2, "  1 6954 FANUC      2601   1500     300 2607    1800     9.000(  20.0%  40.0%)");
    EXPECT_EQ(s.CellAt(2, 2).fg, 6);
    EXPECT_EQ(s.CellAt(6, 2).fg, 5);
    EXPECT_EQ(s.CellAt(12, 2).fg, 5);
    EXPECT_EQ(s.Row(3), std::string(80, ' '));
    EXPECT_SHOWN(s, 8, 21, "持株売買記録(2026/05/15)");
    EXPECT_EQ(s.CellAt(8, 21).fg, 4);
    // Dividends count too: 9.000 + 1.500.
    EXPECT_SHOWN(s, 44, 21, "純益総額      10.500 万円");
    EXPECT_EQ(s.CellAt(44, 21).fg, 6);
    EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]     修正=[1]    削除=[2]    次頁=CR");
    for (const int y : {22, 461, 485}) {
        EXPECT_EQ(s.Pixel(10, y), 7) << y;
        EXPECT_EQ(s.Pixel(795, y), 7) << y;
    }
    // the first showing aggregated the book: the dividend's flag is stored
    EXPECT_EQ(s.Get(2, tf::HAIT), 1);
    EXPECT_EQ(s.P().tradeScreens.total.FCAL, 1);
}

TEST_F(TradeList, AMarginTradesCodeIsInColourThree) {
    TradeFields margin;
    margin.margin = 1;
    s.WriteBook({TradeBytes(margin)});
    s.Run("81");
    // Column 6 is the first digit of the code, which has colour 5 for an ordinary trade.
    EXPECT_EQ(s.CellAt(6, 1).fg, 3);
}

// A page holds 20 rows: 45 to 26, then 25 to 6. Five records remain, so the last page is filled up
// to 20 rows, 20 to 1, and repeats records 20 to 6.
TEST_F(TradeList, FortyFiveRecordsPageDownToTheLastPageWhichOverlapsThePageBefore) {
    s.WriteBook(NumberedTrades(45));
    s.Run("81");
    EXPECT_SHOWN(s, 2, 1, " 45 1045");
    EXPECT_SHOWN(s, 2, 20, " 26 1026");
    s.Run("81{Enter}");
    EXPECT_SHOWN(s, 2, 1, " 25 1025");
    EXPECT_SHOWN(s, 2, 20, "  6 1006");
    EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]  修正=[1]  削除=[2]  第1頁=[BS]  次頁=CR");
    s.Run("81{Enter}{Enter}");
    EXPECT_SHOWN(s, 2, 1, " 20 1020");
    EXPECT_SHOWN(s, 2, 20, "  1 1001");
    EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]    修正=[1]    削除=[2]    第1頁=[BS]");
    EXPECT_EQ(s.Row(23).find("CR"), std::string::npos);
    s.Run("81{Enter}{Enter}{Enter}");
    EXPECT_SHOWN(s, 2, 1, " 20 1020");
    // From the third page [BS] goes straight to the first, not back to the second.
    s.Run("81{Enter}{Enter}{BS}");
    EXPECT_SHOWN(s, 2, 1, " 45 1045");
    EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]     修正=[1]    削除=[2]    次頁=CR");
}

TEST_F(TradeList, FortyRecordsShowTheirSecondPageAgainAsTheLast) {
    s.WriteBook(NumberedTrades(40));
    s.Run("81{Enter}");
    EXPECT_SHOWN(s, 2, 1, " 20 1020");
    // Record 1 is already on this page, yet the footer still offers a next page; the last-page
    // footer comes with the next Enter, over the same 20 records.
    EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]  修正=[1]  削除=[2]  第1頁=[BS]  次頁=CR");
    s.Run("81{Enter}{Enter}");
    EXPECT_SHOWN(s, 2, 1, " 20 1020");
    EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]    修正=[1]    削除=[2]    第1頁=[BS]");
}

TEST_F(TradeList, EnterOnAShortBookShowsItsRecordsAgainAndNothingBeyond) {
    s.WriteBook(NumberedTrades(12));
    s.Run("81{Enter}");
    EXPECT_SHOWN(s, 2, 1, " 12 1012");
    EXPECT_SHOWN(s, 2, 12, "  1 1001");
    EXPECT_EQ(s.Row(13), std::string(80, ' '));
    EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]    修正=[1]    削除=[2]    第1頁=[BS]");
}

TEST_F(TradeList, AnEmptyBookSaysSoAndTheMenuFollows) {
    s.Run("81");
    EXPECT_SHOWN(s, 21, 23, "登録件数はゼロです [SPC]を押して下さい");
    s.Run("81x");
    EXPECT_SHOWN(s, 58, 2, "実績");
}

TEST_F(TradeList, NineGoesToTheMenu) {
    s.WriteBook(NumberedTrades(3));
    s.Run("81" "a9");
    EXPECT_SHOWN(s, 58, 2, "実績");
}

// The list aggregates once, and again after the book changed: a new entry reaches the total.
TEST_F(TradeList, ANewRecordReachesTheNetTotal) {
    s.WriteBook(NumberedTrades(2));
    s.Run("81");
    EXPECT_SHOWN(s, 44, 21, "純益総額      18.000 万円");
    // The gain is taken as typed: -2.5 stands although 999 to 1800 is a rise, and 18.000 - 2.5
    // gives 15.500. After the final 0 the list comes up with the new record on top.
    s.Run("82" "1301{Enter}KYOKUYO{Enter}2601{Enter}{Enter}999,3{Enter}2607{Enter}1800{Enter}-2.5{Enter}"
          "{Enter}0{Enter}");
    EXPECT_SHOWN(s, 2, 1, "  3 1301 KYOKUYO");
    EXPECT_SHOWN(s, 44, 21, "純益総額      15.500 万円");
}

// A dividend typed as a trade under the code 9999 is stored as a dividend by the list's
// aggregation; aggregating again (the deletion prompt's Enter) writes the same bytes.
TEST_F(TradeList, TheAggregationMarksCode9999AsADividendAndASecondRunChangesNothing) {
    s.Run("82" "9999{Enter}MUFG{Enter}2504{Enter}{Enter}{Enter}2603{Enter}1{Enter}1.5{Enter}{Enter}0{Enter}");
    // The dividend mark is a two-byte integer at offset 58, low byte first.
    EXPECT_EQ(s.At(1, 58, 2), (Bytes{0x01, 0x00}));
    EXPECT_SHOWN(s, 2, 1, "  1 9999 MUFG       2504   配当       0 2603    ----     1.500(  ----   ---- )");
    // Taken after the first aggregation, so the comparison covers every byte the second one may
    // rewrite.
    const Bytes first = s.Book();
    s.Run("81" "2{Enter}");
    EXPECT_EQ(s.Book(), first);
}

TEST(TradeBook, AnEmptyBookIsReportedForAMomentWhereNothingGoesOnFromIt) {
    TradeScreens s;
    s.Run("");
    EXPECT_EQ(OpenAndLoadTradeBook(s.P()), TradeRecordsLoad::Empty);
    EXPECT_SHOWN(s, 28, 22, "現在登録銘柄はゼロです");
    EXPECT_EQ(s.CellAt(28, 22).fg, 6);
    EXPECT_EQ(s.Pauses(), 1);
    // With these two settings the same empty book leaves row 22 blank instead of showing the
    // message.
    s.P().tradeScreens.RDINP = 1;
    s.P().flags.KRFG = false;
    OpenAndLoadTradeBook(s.P());
    EXPECT_EQ(s.Row(22), std::string(80, ' '));
}

}  // namespace
}  // namespace zen::test
