/*
 * Deletes holdings through the screens and checks three things together: the records left in the
 * holdings file, the link flags in the stock master, and where the program goes next. A deletion
 * also sorts the file by code, so a holding's number can change between two runs of a test. The
 * spare funds live in record 1 and have to survive both the deletion and the sort. The last two
 * tests reach the sort directly from the holdings menu.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "holdings_fixture.h"

namespace zen::test {
namespace {

// The inode tells a replaced file from an untouched one even when both hold the same bytes, which
// a comparison of contents could not.
ino_t FileNode(const fs::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_ino;
}

// For the first run on a HoldingsScreens only: the spare-funds question does not come again, so
// later runs reach the list with 71 alone.
constexpr const char* ToList = "71{Enter}{Enter}";
constexpr const char* MenuPrompt = "( ) ←  番号で指定 （ CR は不要）";

// Master records 1-5 are 6758, 7203, 9984, 0130 and 130A, each linked to a holding.
std::vector<Holding> FiveHoldings() {
    // Out of code order on purpose, so that a missing sort shows. 1111 has no master record, and
    // 130 is stored as a number although the master writes 0130.
    return {{.code = 9984}, {.code = 7203}, {.code = 6758, .name = "ソニー"}, {.code = 1111},
            {.code = 130}};
}

TEST(HoldingDeletion, TwoConfirmationsThenTheHoldingGoesAndTheFileIsSorted) {
    HoldingsScreens s;
    s.WriteHoldings(FiveHoldings(), 30);
    s.Run(std::string(ToList) + "2");
    EXPECT_SHOWN(s, 9, 23, "削除番号の指定 (終了= CR) ⇒ ");
    s.Run("7123{Enter}");
    EXPECT_SHOWN(s, 2, 3, "  3 6758 ソニー  ");
    EXPECT_EQ(s.CellAt(2, 3).fg, 6);
    EXPECT_SHOWN(s, 4, 23, "登録No=  3 ソニー       のデータを削除します");
    EXPECT_SHOWN(s, 50, 23, "削除確認= CR  中止=[Esc]");
    EXPECT_EQ(s.CellAt(50, 23).fg, 3);
    s.Run("7123{Enter}x");
    EXPECT_SHOWN(s, 50, 23, "削除 OK = CR  中止=[Esc]");
    EXPECT_EQ(s.CellAt(50, 23).fg, 6);
    EXPECT_EQ(s.HoldingCount(), 5);

    // x passes each of the two confirmations, and the Esc after them does not bring the holding
    // back.
    s.Run("7123{Enter}xx{Esc}");
    EXPECT_EQ(s.HoldingCount(), 4);
    EXPECT_EQ(s.StoredCode(1), 130);
    EXPECT_EQ(s.StoredCode(2), 1111);
    EXPECT_EQ(s.StoredCode(3), 7203);
    EXPECT_EQ(s.StoredCode(4), 9984);
    Bytes r1 = s.HoldingRecord(1);
    // The 30 was written with 9984, the first record before the sort. That holding is now record
    // 4, so the amount must have moved to the new first record, 130.
    EXPECT_EQ(RecordView(r1).Get(hf::YOSHI), 30);
    // the stock's link is cleared, the others' stay
    EXPECT_EQ(s.MasterFSTK(1), 0);
    EXPECT_EQ(s.MasterFSTK(2), 1);
    EXPECT_EQ(s.MasterFSTK(3), 1);
    // the list again, of four holdings
    EXPECT_SHOWN(s, 2, 1, "  1  130");
    EXPECT_SHOWN(s, 2, 4, "  4 9984");
    EXPECT_EQ(s.Row(5), std::string(80, ' '));
    EXPECT_SHOWN(s, 20, 23, "終了メニュー=[9]    修正=[1]　　削除=[2]");
}

TEST(HoldingDeletion, EscAtEitherConfirmationChangesNothing) {
    for (const char* keys : {"7123{Enter}{Esc}", "7123{Enter}x{Esc}"}) {
        HoldingsScreens s;
        s.WriteHoldings(FiveHoldings());
        const Bytes before = s.KkkBytes();
        // Uses up the spare-funds question, so that the 71 in the next script lands on the list
        // and its 2 is read as the deletion key.
        s.Run(std::string(ToList) + "x");  // the spare funds are asked once
        s.Run(keys);
        EXPECT_EQ(s.KkkBytes(), before) << keys;
        EXPECT_EQ(s.MasterFSTK(1), 1) << keys;
        EXPECT_SHOWN(s, 2, 3, "  3 6758 ソニー    2601") << keys;
        EXPECT_EQ(s.CellAt(6, 3).fg, 5) << keys;
        EXPECT_SHOWN(s, 9, 22, "余裕資金=     0.00 万円") << keys;
        EXPECT_SHOWN(s, 20, 23, "終了メニュー=[9]    修正=[1]　　削除=[2]") << keys;
    }
}

TEST(HoldingDeletion, NumbersOffThePageAreAskedAgain) {
    HoldingsScreens s;
    s.WriteHoldings(NumberedHoldings(25));
    // Enter turns to page 21-25 and the first 2 chooses deletion. The entries 0 and 26 are then
    // both off the page; 0 is not taken as the empty entry that would end the question.
    s.Run(std::string(ToList) + "{Enter}20{Enter}0{Enter}26{Enter}");
    EXPECT_SHOWN(s, 9, 23, "削除番号の指定 (終了= CR) ⇒ ");
    EXPECT_EQ(s.HoldingCount(), 25);
    s.Run("71{Enter}222{Enter}");
    EXPECT_SHOWN(s, 4, 23, "登録No= 22 H22");
    EXPECT_SHOWN(s, 2, 2, " 22 1022 H22");
}

TEST(HoldingDeletion, TheOnlyHoldingTakesTheFileAndTheMenuLeadsToTheMainMenuOnce) {
    HoldingsScreens s;
    s.WriteHoldings({{}});
    s.Run(std::string(ToList) + "21{Enter}xx{Esc}");
    EXPECT_SHOWN(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
    // HostFileBytes gives no bytes for a missing file as well as for an empty one, so this holds
    // in either case.
    EXPECT_EQ(s.KkkBytes().size(), 0u);
    EXPECT_EQ(s.MasterFSTK(1), 0);
    // the main menu takes keys again: the holdings menu now opens on no holdings
    s.Run("71");
    EXPECT_SHOWN(s, 21, 22, "現在登録銘柄はゼロ [SPC]を押して下さい");
}

TEST(HoldingDeletion, ACodeHeldTwiceKeepsItsLink) {
    HoldingsScreens s;
    s.WriteHoldings({{}, {.code = 7203}, {.hundreds = 5}});
    s.Run(std::string(ToList) + "21{Enter}xx{Esc}");
    EXPECT_EQ(s.HoldingCount(), 2);
    EXPECT_EQ(s.MasterFSTK(1), 1);
    // The first deletion left 7203 and the second 6758, and the sort put 6758 first. Number 1 is
    // therefore the same code again, now its last holding, and this time the link goes.
    s.Run("7121{Enter}xx{Esc}");
    EXPECT_EQ(s.HoldingCount(), 1);
    EXPECT_EQ(s.StoredCode(1), 7203);
    EXPECT_EQ(s.MasterFSTK(1), 0);
    EXPECT_EQ(s.MasterFSTK(2), 1);
}

TEST(HoldingDeletion, AStockOutsideThisMarketsMasterLeavesTheMasterAlone) {
    HoldingsScreens s;
    s.WriteHoldings({{.code = 1111}, {.code = 2222, .buy = 0}});
    const Bytes master = HostFileBytes(s.Market() / "ECONO.DAT");
    // free shares too reach the drop and the rewrite
    s.Run(std::string(ToList) + "22{Enter}xx{Esc}");
    EXPECT_EQ(s.HoldingCount(), 1);
    EXPECT_EQ(s.StoredCode(1), 1111);
    EXPECT_EQ(HostFileBytes(s.Market() / "ECONO.DAT"), master);
}

TEST(HoldingDeletion, EnterAloneSortsAndShowsTheMenuOrAfterADeletionTheList) {
    HoldingsScreens s;
    s.WriteHoldings(FiveHoldings());
    s.Run(std::string(ToList) + "2{Enter}");
    EXPECT_SHOWN(s, 23, 21, MenuPrompt);
    // The empty number deletes nothing, yet the file is sorted on the way out: 130, 1111, 6758,
    // 7203, 9984.
    EXPECT_EQ(s.StoredCode(1), 130);
    EXPECT_EQ(s.StoredCode(5), 9984);
}

TEST(HoldingSort, MenuKeyThreeSortsByCodeAndKeepsTheSpareFunds) {
    HoldingsScreens s;
    s.WriteHoldings({{.code = 9984}, {.code = 7203, .name = "A"}, {.code = 6758}, {.code = 7203, .name = "B"}},
                    25);
    s.Run("73");
    EXPECT_SHOWN(s, 23, 21, MenuPrompt);
    EXPECT_EQ(s.StoredCode(1), 6758);
    EXPECT_EQ(s.StoredCode(2), 7203);
    EXPECT_EQ(s.StoredCode(3), 7203);
    EXPECT_EQ(s.StoredCode(4), 9984);
    Bytes r1 = s.HoldingRecord(1);
    EXPECT_EQ(RecordView(r1).Get(hf::YOSHI), 25);
}

TEST(HoldingSort, OneHoldingIsLeftAsItIs) {
    HoldingsScreens s;
    s.WriteHoldings({{}}, 25);
    const ino_t before = FileNode(s.Kkk());
    s.Run("73");
    EXPECT_SHOWN(s, 23, 21, MenuPrompt);
    EXPECT_EQ(FileNode(s.Kkk()), before);  // a rewrite would have put a new file in its place
}

}  // namespace
}  // namespace zen::test
