#include <gtest/gtest.h>

#include "trade_screens.h"

namespace zen::test {
namespace {

// The keys of one entry from its code: name, purchase year-month, the kind key, then the items
// of that kind; the confirmation's Enter is the caller's.
struct Entry {
    std::string code = "6954", name = "FANUC", bought = "2601", kind = "{Enter}";
    std::string item5 = "1500,3{Enter}{Enter}";  // with the answer to the reduction question
    std::string sold = "2607", sale = "1800", gain = "9";
    std::string Items() const {
        return code + "{Enter}" + name + "{Enter}" + bought + "{Enter}" + kind + item5 + sold +
               "{Enter}" + sale + "{Enter}" + gain + "{Enter}";
    }
};

// A dividend's keys from its code: seven items.
std::string DividendItems() { return "8306{Enter}MUFG{Enter}2504{Enter}2" "10{Enter}2603{Enter}1.5{Enter}"; }

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

class TradeEntry : public ::testing::Test {
protected:
    TradeScreens s;
};

TEST_F(TradeEntry, ATradeIsWrittenWithItsRatesAtOnceAndTheNextEntryCountsIt) {
    s.Run("82");
    EXPECT_EQ(s.Pauses(), 1);  // the empty book's message, read before the form
    EXPECT_SHOWN(s, 16, 1, "登録件数 =    0 ");
    s.Run("82" + Entry{}.Items());
    EXPECT_SHOWN(s, 18, 22, "訂正= 項目No.(1 - 8)    登録OK= CR ⇒ ");
    EXPECT_EQ(s.RecordCount(), 0);
    s.Run("82" + Entry{}.Items() + "{Enter}");
    EXPECT_SHOWN(s, 16, 1, "登録件数 =    1 ");
    ASSERT_EQ(s.RecordCount(), 1);
    const Bytes expected = [] {
        Bytes r = {0x29, 0x0A, 0x2A, 0x1B};
        for (std::uint8_t b : Text("FANUC         ")) r.push_back(b);
        for (Bytes part : {Bytes{0x00, 0x80, 0x3B, 0x8B}, Bytes{0x00, 0x00, 0x40, 0x82}, Bytes{0x2F, 0x0A},
                           Bytes{0x00, 0x00, 0x61, 0x8B}, Bytes{0x00, 0x00, 0x10, 0x84},
                           Bytes{0x00, 0x00, 0x20, 0x85}, Bytes{0x00, 0x00}, Bytes{0x00, 0x00, 0x20, 0x86}})
            r.insert(r.end(), part.begin(), part.end());
        r.resize(rt::DefaultRecordLength, 0);
        return r;
    }();
    EXPECT_EQ(s.Record(1), expected);
}

TEST_F(TradeEntry, ADividendHasSevenItemsAndNoPrices) {
    s.Run("82" + DividendItems());
    EXPECT_SHOWN(s, 18, 22, "訂正= 項目No.(1 - 7)    登録OK= CR ⇒ ");
    EXPECT_SHOWN(s, 8, 15, "5.配当対象持株数を百株単位で入力  ⇒ 10");
    EXPECT_SHOWN(s, 8, 16, "6.配当取得年月 (例 2605)  ⇒ 2603");
    EXPECT_SHOWN(s, 8, 18, "7.配当受取万円 (例：20.5) ⇒ 1.5");
    EXPECT_EQ(s.Row(12), std::string(80, ' '));  // no notes of the trade items
    s.Run("82" + DividendItems() + "8{Enter}");
    EXPECT_SHOWN(s, 18, 22, "訂正= 項目No.(1 - 7)    登録OK= CR ⇒ ");
    EXPECT_EQ(s.RecordCount(), 0);
    s.Run("82" + DividendItems() + "8{Enter}{Enter}");
    ASSERT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(s.At(1, 18, 4), Bytes(4, 0));
    EXPECT_EQ(s.At(1, 22, 4), (Bytes{0x00, 0x00, 0x20, 0x84}));
    EXPECT_EQ(s.At(1, 28, 4), Bytes(4, 0));
    EXPECT_EQ(s.At(1, 32, 4), (Bytes{0x00, 0x00, 0x40, 0x81}));
    EXPECT_EQ(s.At(1, 36, 10), Bytes(10, 0));  // no rates, no reduction
    EXPECT_EQ(s.At(1, 56, 4), (Bytes{0x00, 0x00, 0x01, 0x00}));
}

TEST_F(TradeEntry, AShortCodeIsAskedAgainAndTheRecordFollowsTheLastOfTheBook) {
    s.WriteBook(NumberedTrades(2));
    s.Run("82" "695{Enter}");
    EXPECT_SHOWN(s, 8, 3, "1.Code No.(例 6954 終了=0)) ⇒     ");
    EXPECT_SHOWN(s, 16, 1, "登録件数 =    2 ");
    s.Run("82" "695{Enter}" + Entry{}.Items() + "{Enter}");
    ASSERT_EQ(s.RecordCount(), 3);
    EXPECT_EQ(s.Get(3, tf::RCD), 6954);
    EXPECT_EQ(s.Get(2, tf::RCD), 1002);
}

// Item 5: a "-" first, the comma, the characters refused, the reduction question.
TEST_F(TradeEntry, TheBuyPriceAndSharesItem) {
    s.Run("82" + Entry{.item5 = "-3500,1{Enter}{Enter}"}.Items() + "{Enter}");
    EXPECT_EQ(s.Get(1, tf::KAI), 3500);
    EXPECT_EQ(s.Get(1, tf::KSU), 1);
    EXPECT_EQ(s.Get(1, tf::KSURI), 1);
    EXPECT_EQ(s.Get(1, tf::KSNY), 1);

    const std::string head = "82" "6954{Enter}FANUC{Enter}2601{Enter}{Enter}";
    s.Run(head + "999,1{Enter}");
    EXPECT_SHOWN(s, 8, 16, "6.株式売却年月 (例 2605)  ⇒ ");
    EXPECT_EQ(s.Row(14), std::string(80, ' '));
    s.Run(head + "12.5,1{Enter}");
    EXPECT_SHOWN(s, 10, 14, "株価桁下=[SPC]    桁下なし= CR");
    s.Run(head + "3500{Enter}");
    EXPECT_SHOWN(s, 8, 11, "5.買値,株数（株数は 百株単位 で入力）⇒ ");
    EXPECT_SHOWN(s, 10, 14, "NTTなどの高株価銘柄は，株価を4桁に桁下げ調整入力したあと");
    s.Run(head + "35+0,1{Enter}3500,1{Enter}");
    EXPECT_SHOWN(s, 10, 14, "株価桁下=[SPC]    桁下なし= CR");
    s.Run(head + "3500,1{Enter}{SPC}4{Enter}");
    EXPECT_SHOWN(s, 10, 14, "何桁の桁下げですか? (1-3) ⇒   ");
    s.Run(head + "3500,1{Enter}{SPC}4{Enter}0{Enter}");
    EXPECT_SHOWN(s, 8, 16, "6.株式売却年月 (例 2605)  ⇒ ");
}

// A price typed reduced counts at its full value in the amount invested: 3500 reduced by 2
// digits for one share is 35 万円, and a gain of 12 is 34.29 % of it.
TEST_F(TradeEntry, TheRateCountsTheDigitReduction) {
    s.Run("82" + Entry{.item5 = "3500,.01{Enter}{SPC}2{Enter}", .gain = "12"}.Items() + "{Enter}");
    EXPECT_EQ(s.Get(1, tf::KKSG), 2);
    EXPECT_EQ(s.Get(1, tf::KAI), 3500);
    EXPECT_NEAR(s.Get(1, tf::JUNRI), 34.2857f, 1e-3);
}

TEST_F(TradeEntry, FreeSharesBookRatesOfZero) {
    s.Run("82" + Entry{.item5 = "{Enter}"}.Items() + "{Enter}");
    EXPECT_SHOWN(s, 16, 1, "登録件数 =    1 ");
    EXPECT_EQ(s.Get(1, tf::KAI), 0);
    EXPECT_EQ(s.Get(1, tf::KSU), 0);
    EXPECT_EQ(s.Get(1, tf::JUNRI), 0);
    EXPECT_EQ(s.Get(1, tf::RNENRI), 0);
}

TEST_F(TradeEntry, AYearMonthOfZeroIsAskedAgainAndAnyOtherTaken) {
    s.Run("82" + Entry{.bought = "0{Enter}2613", .sold = "0{Enter}+1{Enter}2701"}.Items() + "{Enter}");
    EXPECT_EQ(s.Get(1, tf::RD1), 2613);
    EXPECT_EQ(s.Get(1, tf::RD2), 2701);
    // a sale month before the purchase month still counts one month
    EXPECT_FLOAT_EQ(s.Get(1, tf::RNENRI), 240);
}

TEST_F(TradeEntry, TheCodeZeroEndsTheRunWithEveryFileClosedAndShowsTheList) {
    s.WriteBook(NumberedTrades(1));
    s.Run("82" "0{Enter}");
    EXPECT_SHOWN(s, 3, 0, "No.Code");
    EXPECT_SHOWN(s, 2, 1, "  1 1001 T1");
    EXPECT_EQ(s.P().tradeScreens.RDINP, 0);
    // the entry under way is lost: 0 at the re-entry of the code writes nothing
    s.Run("82" + Entry{}.Items() + "1{Enter}0{Enter}");
    EXPECT_EQ(s.RecordCount(), 1);
    EXPECT_SHOWN(s, 2, 1, "  1 1001 T1");
    EXPECT_FALSE(s.P().flags.FSTF);
    EXPECT_FALSE(s.P().flags.FGF);
}

// Items entered again from the confirmation; the rates follow what is registered.
TEST_F(TradeEntry, ReenteredItemsReplaceTheirFieldsAndTheRatesFollow) {
    s.Run("82" + Entry{}.Items() + "5{Enter}3000,3{Enter}" "2{Enter}ファナック{Enter}" "3{Enter}2604{Enter}");
    EXPECT_SHOWN(s, 8, 7, "3.株式買付年月 (例 2611)  ⇒ 2604");
    EXPECT_SHOWN(s, 10, 8, "             2026年11月");
    EXPECT_SHOWN(s, 18, 22, "訂正= 項目No.(1 - 8)    登録OK= CR ⇒ ");
    s.Run("82" + Entry{}.Items() + "5{Enter}3000,3{Enter}" "2{Enter}ファナック{Enter}" "3{Enter}2604{Enter}" "{Enter}");
    EXPECT_EQ(s.Get(1, tf::KAI), 3000);
    EXPECT_EQ(s.Get(1, tf::RD1), 2604);
    EXPECT_EQ(s.Get(1, tf::RMEI), rt::Utf8ToCp932("ファナック    "));
    EXPECT_FLOAT_EQ(s.Get(1, tf::JUNRI), 10);       // 9 of 90
    EXPECT_FLOAT_EQ(s.Get(1, tf::RNENRI), 40);      // over three months
    EXPECT_EQ(s.Get(1, tf::KKSG), 0);               // kept: no reduction asked again
}

TEST_F(TradeEntry, ReenteringTheKindAsADividendAsksItsItemsAndDropsThePrices) {
    s.Run("82" + Entry{.kind = "1"}.Items() + "4{Enter}2" "10{Enter}2603{Enter}1.5{Enter}");
    EXPECT_SHOWN(s, 18, 22, "訂正= 項目No.(1 - 7)    登録OK= CR ⇒ ");
    EXPECT_SHOWN(s, 8, 15, "5.配当対象持株数を百株単位で入力  ⇒ 10");
    EXPECT_EQ(s.Row(11), std::string(80, ' '));  // the trade's items are gone
    s.Run("82" + Entry{.kind = "1"}.Items() + "4{Enter}2" "10{Enter}2603{Enter}1.5{Enter}{Enter}");
    EXPECT_EQ(s.Get(1, tf::HAIT), 1);
    EXPECT_EQ(s.Get(1, tf::KAI), 0);
    EXPECT_EQ(s.Get(1, tf::KURI), 0);
    EXPECT_EQ(s.Get(1, tf::KSNY), 0);
    EXPECT_EQ(s.Get(1, tf::JUNRI), 0);
    EXPECT_FLOAT_EQ(s.Get(1, tf::KGAIN), 1.5f);
    // and back: a trade again asks the trade's items
    s.Run("82" + DividendItems() + "4{Enter}1" + Entry{}.item5 + "2607{Enter}1800{Enter}9{Enter}");
    EXPECT_SHOWN(s, 18, 22, "訂正= 項目No.(1 - 8)    登録OK= CR ⇒ ");
    s.Run("82" + DividendItems() + "4{Enter}1" + Entry{}.item5 + "2607{Enter}1800{Enter}9{Enter}{Enter}");
    EXPECT_EQ(s.Get(2, tf::HAIT), 0);
    EXPECT_EQ(s.Get(2, tf::KSNY), 1);
    EXPECT_FLOAT_EQ(s.Get(2, tf::JUNRI), 20);
}

TEST_F(TradeEntry, ANewEntryAfterADividendStartsCleared) {
    s.Run("82" + DividendItems() + "{Enter}" + Entry{.item5 = "999,3{Enter}"}.Items() + "{Enter}");
    ASSERT_EQ(s.RecordCount(), 2);
    EXPECT_EQ(s.Get(2, tf::HAIT), 0);
    EXPECT_EQ(s.Get(2, tf::KKSG), 0);
    EXPECT_EQ(s.At(2, 46, 14), Bytes(14, 0));
}

// Six bytes of the data drive are one record of room, less one: 11 bytes are none, 12 are one.
TEST_F(TradeEntry, AFullDataDriveShowsTheDiskFullMessageAndTheMenu) {
    s.WriteBook(NumberedTrades(1));
    s.rt.home.LimitFreeSpace(11);
    s.Run("82");
    EXPECT_SHOWN(s, 28, 8, "データディスクが満杯です");
    EXPECT_SHOWN(s, 24, 12, "不要銘柄を削除モードで削除するか、");
    EXPECT_SHOWN(s, 28, 20, "CR でメニューにもどります");
    s.Run("82" "x{Esc}{Enter}");
    EXPECT_SHOWN(s, 58, 2, "実績");
    EXPECT_EQ(s.P().tradeScreens.RDINP, 0);
    EXPECT_EQ(s.RecordCount(), 1);
    s.rt.home.LimitFreeSpace(12);
    s.Run("82");
    EXPECT_SHOWN(s, 16, 1, "登録件数 =    1 ");
}

TEST_F(TradeEntry, AFullBookShowsTheDiskFullMessageAndTheMenu) {
    s.WriteBook(std::vector<Bytes>(IDX, TradeBytes({})));
    s.Run("82");
    EXPECT_SHOWN(s, 28, 8, "データディスクが満杯です");
    s.Run("82" "x{Enter}");
    EXPECT_SHOWN(s, 58, 2, "実績");
    EXPECT_EQ(s.P().tradeScreens.RDINP, 0);
    EXPECT_EQ(s.RecordCount(), IDX);
}

}  // namespace
}  // namespace zen::test
