/*
 * Fills in the registration form by key script and checks the stored record byte by byte or field
 * by field. Form builds the keys of a complete entry, and each test replaces only the item it is
 * about. A holding is written at its confirmation, while the sort waits until an empty code ends
 * the registration. The last tests cover the room a record needs and the screen for a full disk.
 */
#include "portfolio/disk_room.h"
#include "portfolio/holding_registration.h"

#include <gtest/gtest.h>

#include "console/image_objects.h"
#include "holdings_fixture.h"

namespace zen::test {
namespace {

// The keys of one form: code, name, year-month, Enter (cash) or "1" (margin), price and
// quantity with the answer to the reduction question when one is asked, current price; then
// Enter at the confirmation.
struct Form {
    std::string code = "6758", name = "SONY", month = "2601", kind = "{Enter}";
    // A price of 1000 brings up the reduction question, which the second Enter declines. A price
    // such as 800 does not, so a test using one must drop that Enter or it would answer item 6.
    std::string item5 = "1000,10{Enter}{Enter}";
    std::string now = "1100";
    std::string Items() const {
        // No Enter is added after kind, which is answered by a single key, nor after item5, which
        // brings its own. The keys stop at the confirmation, so a test can go on with an item
        // number instead of registering.
        return code + "{Enter}" + name + "{Enter}" + month + "{Enter}" + kind + item5 + now + "{Enter}";
    }
    std::string Keys() const { return Items() + "{Enter}"; }
};

Bytes Bytes4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) { return {a, b, c, d}; }
Bytes At(const Bytes& record, int offset, int width) {
    return Bytes(record.begin() + offset, record.begin() + offset + width);
}

class Registration : public ::testing::Test {
protected:
    void SetUp() override { s.WriteHoldings({}); }
    HoldingsScreens s;
};

TEST_F(Registration, AHoldingIsWrittenAtOnceWithEveryFieldOfTheForm) {
    s.Run("72" + Form{}.Keys());
    EXPECT_SHOWN(s, 16, 2, "登録件数 =   1 ");
    EXPECT_EQ(s.HoldingCount(), 1);
    Bytes r = s.HoldingRecord(1);
    // Integers are stored low byte first: 0x1A66 is 6758, and 0x0A29 below is 2601. The prices are
    // Microsoft Binary Format singles with the exponent in the last byte: 0x8A less 0x81 is 9, and
    // 1.953125 times 512 gives 1000.
    EXPECT_EQ(At(r, 0, 2), (Bytes{0x66, 0x1A}));
    const std::string name = "SONY                ";
    EXPECT_EQ(At(r, 2, 20), Bytes(name.begin(), name.end()));
    EXPECT_EQ(At(r, 22, 2), (Bytes{0x29, 0x0A}));
    EXPECT_EQ(At(r, 24, 4), Bytes4(0x00, 0x00, 0x7A, 0x8A));
    EXPECT_EQ(At(r, 28, 4), Bytes4(0x00, 0x00, 0x20, 0x84));
    EXPECT_EQ(At(r, 32, 4), Bytes4(0x00, 0x80, 0x09, 0x8B));
    // nothing else: no spare funds, extra shares, reduction, short or margin flag
    EXPECT_EQ(At(r, 36, 92), Bytes(92, 0));
}

TEST_F(Registration, TheDigitReductionIsAskedForAPriceOfFiveCharacters) {
    s.Run("726758{Enter}SONY{Enter}2601{Enter}1-3500,10{Enter}");
    EXPECT_SHOWN(s, 10, 15, "株価桁下=[SPC]     桁下なし= CR");
    s.Run("726758{Enter}SONY{Enter}2601{Enter}1-3500,10{Enter}{SPC}");
    EXPECT_SHOWN(s, 10, 15, "何桁の桁下げですか? (1-3) ⇒ ");
    // The 4 is outside 1-3 and is asked again; the 2 is stored at offset 46. The price is written
    // as a positive 3500, with the short sale and the margin trade kept in the flags at 48 and 54.
    s.Run("72" + Form{.kind = "1", .item5 = "-3500,10{Enter}{SPC}4{Enter}2{Enter}"}.Keys());
    Bytes r = s.HoldingRecord(1);
    EXPECT_EQ(At(r, 24, 4), Bytes4(0x00, 0xC0, 0x5A, 0x8C));
    EXPECT_EQ(At(r, 46, 2), (Bytes{0x02, 0x00}));
    EXPECT_EQ(At(r, 48, 2), (Bytes{0x01, 0x00}));
    EXPECT_EQ(At(r, 54, 2), (Bytes{0x01, 0x00}));
}

TEST_F(Registration, PricesOfFourCharactersAskNoReduction) {
    s.Run("72" + Form{.item5 = "800,5{Enter}", .now = "820"}.Keys());
    Bytes r = s.HoldingRecord(1);
    EXPECT_EQ(RecordView(r).Get(hf::KAINE), 800);
    EXPECT_EQ(RecordView(r).Get(hf::SU), 5);
    EXPECT_EQ(RecordView(r).Get(hf::SKSG), 0);
}

TEST_F(Registration, EntriesOfItemFiveThatAreAskedAgain) {
    // no comma, a sign inside a long price, then a product of 0 with its message
    s.Run("726758{Enter}SONY{Enter}2601{Enter}{Enter}3500{Enter}35-0,1{Enter}0,5{Enter}");
    EXPECT_SHOWN(s, 22, 23, "ゼロ値の入力は受け付けません");
    EXPECT_EQ(s.CellAt(22, 23).fg, 6);
    EXPECT_EQ(s.HoldingCount(), 0);
    // The key after the message only clears it, and item 5 is asked again with the earlier items
    // kept.
    s.Run("726758{Enter}SONY{Enter}2601{Enter}{Enter}0,5{Enter}x");
    EXPECT_EQ(s.Row(23), std::string(80, ' '));
    EXPECT_SHOWN(s, 10, 12, "買値，株数（株数は 百株単位 で入力）⇒ ");
}

TEST_F(Registration, EnterAtItemFiveIsFreeShares) {
    // An empty entry stands for a price and quantity of 0, although a typed 0,5 is refused.
    s.Run("72" + Form{.item5 = "{Enter}", .now = "500"}.Keys());
    Bytes r = s.HoldingRecord(1);
    EXPECT_EQ(RecordView(r).Get(hf::KAINE), 0);
    EXPECT_EQ(RecordView(r).Get(hf::SU), 0);
    EXPECT_EQ(RecordView(r).Get(hf::JIKA), 500);
}

TEST_F(Registration, TheCodeIsStoredByItsLeadingDigitsAndTheMonthIsNotValidated) {
    // Month 0 is asked again, whereas 2613 is taken as typed.
    s.Run("72" + Form{.code = "130A", .month = "0{Enter}2613"}.Keys());
    Bytes r = s.HoldingRecord(1);
    EXPECT_EQ(At(r, 0, 2), (Bytes{0x82, 0x00}));
    EXPECT_EQ(RecordView(r).Get(hf::KAIT), 2613);
}

TEST_F(Registration, AnyItemCanBeEnteredAgainFromTheConfirmation) {
    // item 3 again, item 5 again with a quantity of 0, which asks item 6 again; "7" registers
    s.Run("72" + Form{}.Items() + "3{Enter}2512{Enter}5{Enter}3500,0{Enter}1200{Enter}7{Enter}");
    Bytes r = s.HoldingRecord(1);
    EXPECT_EQ(RecordView(r).Get(hf::KAIT), 2512);
    EXPECT_EQ(RecordView(r).Get(hf::KAINE), 3500);
    EXPECT_EQ(RecordView(r).Get(hf::SU), 0);
    EXPECT_EQ(RecordView(r).Get(hf::JIKA), 1200);
    EXPECT_EQ(RecordView(r).Get(hf::SKSG), 0);  // no reduction asked on re-entry
}

TEST_F(Registration, AnEmptyCodeAtReEntryDropsTheHoldingBeingTyped) {
    // The first form is already in the file when the second reaches its confirmation. Item 1
    // answered with nothing discards only the second.
    s.Run("72" + Form{}.Keys() + Form{.code = "7203"}.Items() + "1{Enter}{Enter}");
    EXPECT_EQ(s.HoldingCount(), 1);
    EXPECT_EQ(s.StoredCode(1), 6758);
}

TEST_F(Registration, AnEmptyCodeFirstLeavesForTheMenu) {
    s.Run("72{Enter}");
    EXPECT_SHOWN(s, 24, 5, "1　持株時価総額 ･･････ 評価");
    EXPECT_EQ(s.HoldingCount(), 0);
}

TEST_F(Registration, OneHoldingEndsInTheListSeveralSortedInTheMenu) {
    s.Run("72" + Form{}.Keys() + "{Enter}");
    EXPECT_SHOWN(s, 26, 12, "出動可能資金は ");

    // A second set of screens, because the first already has a holding in its file. The codes are
    // typed in descending order, so the ascending result can only come from the sort.
    HoldingsScreens t;
    t.WriteHoldings({});
    t.Run("72" + Form{.code = "9984"}.Keys() + Form{.code = "7203"}.Keys() +
          Form{.code = "6758"}.Keys() + "{Enter}");
    EXPECT_SHOWN(t, 24, 5, "1　持株時価総額 ･･････ 評価");
    EXPECT_EQ(t.HoldingCount(), 3);
    EXPECT_EQ(t.StoredCode(1), 6758);
    EXPECT_EQ(t.StoredCode(2), 7203);
    EXPECT_EQ(t.StoredCode(3), 9984);
}

TEST_F(Registration, TheFormShowsItsItemsAtTheirPlaces) {
    s.Run("72");
    EXPECT_SHOWN(s, 8, 4, "1.Code No. (例 6758), 終了は CR ⇒ ");
    EXPECT_EQ(s.CellAt(23, 4).fg, 4);
    s.Run("726758{Enter}SONY{Enter}2601{Enter}1");
    EXPECT_SHOWN(s, 30, 6, "SONY");
    EXPECT_EQ(s.CellAt(30, 6).fg, 6);
    EXPECT_SHOWN(s, 36, 8, "2601");
    EXPECT_SHOWN(s, 24, 10, " 信用取引=[1] ");
    EXPECT_EQ(s.CellAt(25, 10).fg, 15);
    EXPECT_SHOWN(s, 14, 18, "例:JR東日本　買値 35万 １株 → 3500,.01 と入力し");
    EXPECT_SHOWN(s, 8, 12, "5.買値，株数（株数は 百株単位 で入力）⇒ ");
    // The 1 before 800 answers the margin question, so item 5 receives 800,5 and goes straight on
    // to item 6.
    s.Run("726758{Enter}SONY{Enter}2601{Enter}1800,5{Enter}");
    EXPECT_SHOWN(s, 8, 19, "6.最終の引値（時価額評価の基準値です）⇒ ");
    EXPECT_EQ(s.Row(21), std::string(80, ' '));  // the help is gone
    s.Run("726758{Enter}SONY{Enter}2601{Enter}1800,5{Enter}820{Enter}");
    EXPECT_SHOWN(s, 18, 22, "訂正= 項目No.(1 - 6)    登録OK= CR ⇒ ");
}

TEST(RegistrationRoom, SixBytesMakeOneStockOfRoomLessOne) {
    // The room is the bytes divided by 6, less one, and has to be at least 1: 11 gives 1 - 1 = 0,
    // 12 gives 2 - 1 = 1. With 0 bytes the result must not wrap round to a large number.
    EXPECT_FALSE(RoomForRecord(0));
    EXPECT_FALSE(RoomForRecord(11));
    EXPECT_TRUE(RoomForRecord(12));
    EXPECT_TRUE(RoomForRecord(std::uint64_t{1} << 40));
}

TEST(RegistrationRoom, AFullDiskSaysSoAndWaitsForEnter) {
    HoldingsScreens s;
    s.WriteHoldings({{}});
    // Reached from the registration, which the main menu's title images have left by then.
    s.Run("");
    DeleteTitleBitmaps(s.rt, s.P().console);
    s.Run("x", ShowHoldingsDiskFull);
    EXPECT_SHOWN(s, 28, 8, "データディスクが満杯です");
    EXPECT_SHOWN(s, 22, 14, "初期化済みのディスクを準備して下さい");
    EXPECT_SHOWN(s, 28, 20, "CR でメニューにもどります");
    s.Run("x{Enter}", ShowHoldingsDiskFull);
    EXPECT_SHOWN(s, 24, 5, "1　持株時価総額 ･･････ 評価");
}

}  // namespace
}  // namespace zen::test
