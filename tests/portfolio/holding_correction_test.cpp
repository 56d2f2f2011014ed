/*
 * Types correction keys from the main menu against a small holdings file, then compares the screen
 * and the stored records. A run ends where its keys run out and the next one starts at the main
 * menu again, so later scripts retype the path to the same place. Typed values are expected on the
 * screen first and in the file only after the confirmation.
 */
#include <gtest/gtest.h>

#include "holdings_fixture.h"

namespace zen::test {
namespace {

// The list's first page, the spare-funds question passed.
constexpr const char* ToList = "71{Enter}{Enter}";

// RecordView works on the bytes it is given, so the record stays in a local while it is read.
// Records count from 1, and n has to exist: HoldingRecord returns no bytes past the end of the
// file.
float StoredSingle(HoldingsScreens& s, int n, SingleField f) {
    Bytes r = s.HoldingRecord(n);
    return RecordView(r).Get(f);
}
int StoredInt(HoldingsScreens& s, int n, IntField f) {
    Bytes r = s.HoldingRecord(n);
    return RecordView(r).Get(f);
}

TEST(HoldingCorrection, TheHoldingOfThePageIsEditedOnItsOwnRow) {
    HoldingsScreens s;
    s.WriteHoldings(NumberedHoldings(25));
    // page 21-25: holding 3 is not on it and is asked again; 25 has row 5
    s.Run(std::string(ToList) + "{Enter}13{Enter}");
    EXPECT_SHOWN(s, 2, 23, "修正番号指定 (終了= CR)⇒     ");
    EXPECT_SHOWN(s, 36, 23, "無変更=CR 株数=100株単位");
    s.Run("71{Enter}13{Enter}25{Enter}7203{Enter}1{Enter}{Enter}-3500{Enter}{Enter}{Enter}");
    EXPECT_SHOWN(s, 6, 5, "7203");
    EXPECT_EQ(s.CellAt(6, 5).fg, 3);
    EXPECT_SHOWN(s, 27, 5, "  -3500");
    EXPECT_SHOWN(s, 2, 1, " 21 1021");  // the other rows stay
    EXPECT_SHOWN(s, 62, 23, "訂正=[BS] OK= CR");
    // nothing written before the confirmation
    EXPECT_EQ(StoredInt(s, 25, hf::STCD), 1025);

    // Enter turns to page 21-25, 1 chooses correction and 25 is the number. Code, name, month,
    // price, quantity and current price follow, where an empty Enter keeps the old value; the last
    // Enter confirms. The sign of -3500 goes into the flags, and the price is stored as 3500.
    s.Run("71{Enter}125{Enter}7203{Enter}1{Enter}{Enter}-3500{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(StoredInt(s, 25, hf::STCD), 7203);
    EXPECT_EQ(StoredSingle(s, 25, hf::KAINE), 3500);
    EXPECT_EQ(StoredInt(s, 25, hf::SURI), 1);
    EXPECT_EQ(StoredInt(s, 25, hf::SNY), 1);
    // the fields left alone keep their bytes
    EXPECT_EQ(StoredInt(s, 25, hf::KAIT), 2601);
    EXPECT_EQ(StoredSingle(s, 25, hf::SU), 10);
    EXPECT_EQ(StoredSingle(s, 25, hf::JIKA), 1100);
    // and the list is drawn again from its first page
    EXPECT_SHOWN(s, 2, 1, "  1 1001");
}

TEST(HoldingCorrection, EveryFieldAndBackspaceKeepsWhatWasTyped) {
    HoldingsScreens s;
    s.WriteHoldings({{}, {.code = 7203}});
    s.Run(std::string(ToList) + "12{Enter}" + "{Enter}トヨタ自動車{Enter}2412{Enter}800{Enter}3{Enter}850{Enter}");
    EXPECT_SHOWN(s, 11, 2, "トヨタ自  2412");
    EXPECT_SHOWN(s, 27, 2, "    800     300     850");
    // BS at the confirmation goes through the fields again with the typed values kept. Only the
    // quantity changes, from 3 to .5, and x then confirms as Enter does.
    s.Run("7112{Enter}{Enter}トヨタ自動車{Enter}2412{Enter}800{Enter}3{Enter}850{Enter}"
          "{BS}{Enter}{Enter}{Enter}{Enter}.5{Enter}{Enter}x");
    EXPECT_EQ(StoredInt(s, 2, hf::KAIT), 2412);
    EXPECT_EQ(StoredSingle(s, 2, hf::KAINE), 800);
    EXPECT_EQ(StoredSingle(s, 2, hf::SU), 0.5f);
    EXPECT_EQ(StoredSingle(s, 2, hf::JIKA), 850);
    EXPECT_EQ(StoredInt(s, 2, hf::SURI), 0);
    Bytes r = s.HoldingRecord(2);
    EXPECT_EQ(rt::Cp932ToUtf8(RecordView(r).Get(hf::STMEI)), "トヨタ自動車        ");
    // a long price keeps the margin flag as it was
    EXPECT_EQ(StoredInt(s, 2, hf::SNY), 0);
}

TEST(HoldingCorrection, NineThousandNineHundredNinetyNineEditsTheSpareFunds) {
    HoldingsScreens s;
    s.WriteHoldings({{}, {.code = 7203}}, 40);
    s.Run(std::string(ToList) + "19999{Enter}{Enter}");
    EXPECT_SHOWN(s, 9, 22, "余裕資金=    40.00 万円");
    s.Run("7119999{Enter}75.5{Enter}");
    EXPECT_SHOWN(s, 9, 22, "余裕資金=    75.50 万円");
    EXPECT_EQ(StoredSingle(s, 1, hf::YOSHI), 75.5f);
    EXPECT_EQ(StoredInt(s, 1, hf::STCD), 6758);
}

TEST(HoldingCorrection, EnterAloneShowsTheListAgain) {
    HoldingsScreens s;
    s.WriteHoldings({{}});
    const Bytes before = s.KkkBytes();
    s.Run(std::string(ToList) + "1{Enter}");
    EXPECT_SHOWN(s, 20, 23, "終了メニュー=[9]    修正=[1]　　削除=[2]");
    EXPECT_EQ(s.KkkBytes(), before);
}

}  // namespace
}  // namespace zen::test
