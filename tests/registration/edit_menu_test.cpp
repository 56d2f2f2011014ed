#include <gtest/gtest.h>

#include <string>

#include "app/error_recovery.h"
#include "registration/edit_menu.h"
#include "registration_fixture.h"
#include "store/file_numbers.h"

namespace zen::test {
namespace {

TEST(EditMenu, ShowsItsItemsAtTheirPlaces) {
    Registration s(Stocks(3));
    EXPECT_FALSE(s.Keys("6"));
    EXPECT_SHOWS(s, 58, 3, "編集");
    EXPECT_EQ(s.Fg(58, 3), 15);
    EXPECT_SHOWS(s, 25, 6, "1  「ゼノバⅡ」への新規銘柄登録");
    EXPECT_SHOWS(s, 25, 7, "    日  足 → 週足自動作成登録");
    EXPECT_SHOWS(s, 25, 9, "2   登録銘柄データ････････転送");
    EXPECT_SHOWS(s, 25, 11, "3   登録銘柄データ････････削除");
    EXPECT_SHOWS(s, 25, 13, "4   日週足信用の最新登録日変更");
    EXPECT_SHOWS(s, 25, 17, "9   終  了　  （起動メニュー）");
    EXPECT_SHOWS(s, 23, 21, "（ ）←  番号で指定 （ CR は不要）");
    EXPECT_EQ(s.Fg(25, 6), 7);
    EXPECT_EQ(s.Fg(29, 7), 5);
    EXPECT_EQ(s.Fg(25, 17), 6);
    EXPECT_EQ(s.Fg(23, 21), 7);
    const std::optional<rt::CellPos> cursor = s.rt.console.CursorShown();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->col, 25);
    EXPECT_EQ(cursor->row, 21);
    // The box outline in palette 1 on the black area.
    EXPECT_EQ(s.Pixel(220, 300), 1);
    EXPECT_EQ(s.Pixel(580, 300), 1);
    EXPECT_EQ(s.Pixel(400, 115), 1);
    EXPECT_EQ(s.Pixel(400, 420), 1);
    EXPECT_EQ(s.Pixel(230, 300), 0);
    // Work flags of the registration start cleared.
    EXPECT_EQ(s.P().registration.FGT, 0);
}

// Main-menu key "6" (above) and the recovery that continues at the edit menu both reach it.
TEST(EditMenu, IsTheRecoveryTargetOfItsName) {
    Registration s;
    EXPECT_FALSE(s.Keys(""));
    EXPECT_EQ(RecoveryScreen(s.P(), RecoveryTarget::EditMenu).fn, &ShowEditMenu);
    EXPECT_EQ(s.P().screens[Screen::EditMenu].fn, &ShowEditMenu);
}

TEST(EditMenu, IgnoresOtherKeysAndNineGoesToTheMainMenu) {
    Registration s(Stocks(3));
    EXPECT_FALSE(s.Keys("6058a{Enter}9"));
    EXPECT_SHOWS(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
}

// Keys "2" and "3" open the transfer and the deletion; [Esc] at their first prompt, and "9" at
// the deletion's kind, come back here.
TEST(EditMenu, TransferAndDeletionOpenAndReturn) {
    Registration s(Stocks(3));
    EXPECT_FALSE(s.Keys("62"));
    EXPECT_SHOWS(s, 15, 2, "【 編集対象ドライブの指定 】");
    EXPECT_FALSE(s.Keys("62{Esc}"));
    EXPECT_SHOWS(s, 58, 3, "編集");
    EXPECT_FALSE(s.Keys("63"));
    EXPECT_SHOWS(s, 18, 7, "★ 指定ディレクトリーのデータを削除します");
    EXPECT_FALSE(s.Keys("63{Enter}{Enter}{Enter}9"));
    EXPECT_SHOWS(s, 58, 3, "編集");
}

// Key "4" opens the date change, whose [Esc] comes back here.
TEST(EditMenu, FourOpensTheDateChangeAndItsEscapeReturns) {
    Registration s(Stocks(3));
    EXPECT_FALSE(s.Keys("64"));
    EXPECT_SHOWS(s, 17, 2, "★ データディスクの最終登録日を統一更新します");
    EXPECT_FALSE(s.Keys("64{Esc}"));
    EXPECT_SHOWS(s, 58, 3, "編集");
}

// A transfer leaves files 1 and 2 open on its own directories; the edit menu closes them and
// opens the current market's master again.
TEST(EditMenu, ClosesATransferPairAndReopensTheCurrentMaster) {
    Registration s(Stocks(3));
    EXPECT_FALSE(s.Keys("61"));  // past the menus, so that no title picture is on show
    Program& p = s.P();
    p.rt.files.CloseAll();
    p.rt.files.Open(MasterFile, "C:\\D2\\ECONO.DAT", MasterRecordLength);
    p.rt.files.Open(MasterPairFile, "C:\\D3\\ECONO.DAT", MasterRecordLength);
    p.market.TEN = 1;
    p.market.IX = 0;
    EXPECT_FALSE(s.Run("1", ShowEditMenu));
    EXPECT_EQ(p.market.TEN, 0);
    EXPECT_NE(p.rt.files.OpenPath(MasterFile).find("D1"), std::string::npos);
    EXPECT_EQ(p.market.IX, 3);
    EXPECT_TRUE(p.flags.FLF);

    p.market.FDL = 1;
    p.market.DE = "C:\\D2\\";
    EXPECT_FALSE(s.Run("1", ShowEditMenu));
    EXPECT_EQ(p.market.FDL, 0);
    EXPECT_NE(p.rt.files.OpenPath(MasterFile).find("D1"), std::string::npos);
}

}  // namespace
}  // namespace zen::test
