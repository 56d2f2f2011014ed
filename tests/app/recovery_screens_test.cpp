#include <gtest/gtest.h>

#include <filesystem>

#include "app/error_recovery.h"
#include "app/menus.h"
#include "app/screen_loop.h"
#include "console/image_objects.h"
#include "fixture_home.h"
#include "store/price_file.h"
#include "store/stock_master.h"

namespace zen {
namespace {

using testing::FixtureHome;
using testing::Screen;
namespace fs = std::filesystem;

constexpr const char* MainPrompt = "番号で指定して下さい (CR 不要) ⇒ ";

TEST(RecoveryScreens, MissingMarketDirectoryShowsTheDirectoryMessage) {
    FixtureHome home;
    fs::remove_all(home.Path() / "C" / "D1");
    Screen s("");
    EXPECT_SHOWS(s, 10, 18, "以下の株価データ格納ディレクトリーが設定できていません");
    EXPECT_SHOWS(s, 18, 20, "Prime:\\D1, Standard \\D2 ,Growth:\\D3 ");
    EXPECT_SHOWS(s, 18, 22, "[SPC]：起動メニューで終了後, 設定");
}

TEST(RecoveryScreens, AfterTheDirectoryMessageTheMenuSkipsItsGuardsOnce) {
    FixtureHome home;
    fs::remove_all(home.Path() / "C" / "D1");
    {
        Screen s("x{SPC}");  // only [SPC] leaves the message
        EXPECT_SHOWS(s, 23, 20, MainPrompt);
        EXPECT_EQ(s.State().app.RESET, 0);
        EXPECT_FALSE(s.State().flags.FGF);
    }
    Screen again("{SPC}{SPC}{Enter}");  // the next entry, from the customisation screen, tries the open again
    EXPECT_SHOWS(again, 10, 18, "以下の株価データ格納ディレクトリーが設定できていません");
}

TEST(RecoveryScreens, DataDriveThatDoesNotAnswerShowsTheDirectoryMessage) {
    FixtureHome home;
    fs::rename(home.Path() / "C", home.Path() / "Q");  // settings name drive C:, now missing
    fs::create_directories(home.Path() / "C" / "00ゼノバ2");
    fs::rename(home.Path() / "Q" / "00ゼノバ2" / "BMP", home.Path() / "C" / "00ゼノバ2" / "BMP");
    Screen s("");
    EXPECT_SHOWS(s, 10, 18, "以下の株価データ格納ディレクトリーが設定できていません");
}

TEST(RecoveryScreens, MissingLogoEndsTheProgramAfterItsMessage) {
    FixtureHome home;
    fs::remove(home.ImageFolder() / "ゼノバ2.bmp");
    Screen s("x");
    EXPECT_TRUE(s.ended);
    EXPECT_SHOWS(s, 14, 16, "ゼノバ2.bmp ファイルを \\00ゼノバ2\\bmp に格納できていません");
    EXPECT_SHOWS(s, 14, 18, "終了し、bmpファイルを格納後、再起動してください C:\\");
}

TEST(RecoveryScreens, MissingVersionPictureEndsInTheDiagnostic) {
    FixtureHome home;
    fs::remove(home.ImageFolder() / "Version2.bmp");
    Screen s("x");
    EXPECT_TRUE(s.ended);
    EXPECT_SHOWS(s, 2, 10, "ERR=  63");
}

// Screens built for the tests: each fails the way a later screen's operation would.
Next OpenTransferPairOnMissingDrive(Program& p) {
    p.market.TEN = 1;
    p.market.E1 = "C:\\D1\\";
    p.market.E2 = "G:\\D1\\";
    p.rt.files.CloseAll();
    OpenStockMaster(p.rt.files, p.market, p.flags);
    return ShowMainMenu;
}

// The update menu entered with the main menu's title images still loaded, as by a screen that
// forgot to delete them.
Next UpdateMenuWithLogoStillLoaded(Program& p) {
    EXPECT_TRUE(p.rt.images.Holds(1));
    return ShowUpdateMenu;
}

// The price file of a stock whose folder K7 of the market directory is missing.
Next OpenPriceFileInMissingFolder(Program& p) {
    OpenPriceFile(p.rt.files, p.flags, BuildPriceFilePath("7203", p.market.KD), true);
    return ShowMainMenu;
}

// Operations of the later update screens, failing as those screens' reads and opens would. They
// are reached from a menu, which deleted its title images before it left.
Next FailMarginImportRead(Program& p) {
    DeleteTitleBitmaps(p.rt, p.console);
    AtSite(Site::MarginImportMasterRead, [] { rt::Fail(rt::err::ReadPastEnd, rt::Op::FileGet); });
    return ShowMainMenu;
}

Next FailOpenReceivedMarginFile(Program& p) {
    DeleteTitleBitmaps(p.rt, p.console);
    p.app.DX_s = "\\RECV\\mrg0605.txt";
    AtSite(Site::OpenReceivedMarginFile, [] { rt::Fail(63, rt::Op::FileOpen); });
    return ShowMainMenu;
}

// The main menu's first entry meeting a logo still loaded (by the automatic run's screen, say).
Next MainMenuFirstEntryWithLogoLoaded(Program& p) {
    p.console.FBMP0 = 0;
    EXPECT_TRUE(p.rt.images.Holds(1));
    return ShowMainMenu;
}

Next FailNobodyRecovers(Program&) { rt::Fail(rt::err::ReadPastEnd, rt::Op::FileGet); }

Next FailProgramLimits(Program&) { rt::Fail(32, rt::Op::None); }

struct ScreenRun {
    explicit ScreenRun(ScreenFn screen, std::string_view keys) : s("") {
        auto& backend = dynamic_cast<rt::HeadlessBackend&>(*s.session.Runtime().backend);
        for (int k : ParseKeyScript(keys)) backend.Type(k);
        try {
            RunScreens(s.State(), screen);
            ended = true;
        } catch (const rt::ScriptExhausted&) {
        }
    }
    Screen s;
    bool ended = false;
};

TEST(RecoveryScreens, DriveNotUsableListsTheDrivesThatAnswered) {
    FixtureHome home;
    fs::create_directories(home.Path() / "E");
    ScreenRun r(OpenTransferPairOnMissingDrive, "");
    EXPECT_SHOWS(r.s, 20, 21, "利用できないドライブ名を指定しています");
    EXPECT_SHOWS(r.s, 20, 22, "利用可能ドライブは C:    E:    です");
    EXPECT_SHOWS(r.s, 35, 23, "[SPC]で再入力");
}

TEST(RecoveryScreens, PriceFileInAMissingFolderShowsTheDirectoryMessage) {
    FixtureHome home;
    fs::remove_all(home.Path() / "C" / "D1" / "K7");
    {
        ScreenRun r(OpenPriceFileInMissingFolder, "x");  // only [SPC] leaves the message
        EXPECT_SHOWS(r.s, 10, 18, "以下の株価データ格納ディレクトリーが設定できていません");
        EXPECT_FALSE(r.s.State().flags.KF);
        EXPECT_EQ(r.s.State().app.RESET, 0);
    }
    ScreenRun r(OpenPriceFileInMissingFolder, "{SPC}");
    EXPECT_SHOWS(r.s, 23, 20, MainPrompt);
    EXPECT_EQ(r.s.State().app.RESET, 0);  // the menu skipped its guards once and cleared it
}

TEST(RecoveryScreens, ReadingPastTheMasterInTheMarginImportShowsTheUpdateMenu) {
    FixtureHome home;
    ScreenRun r(FailMarginImportRead, "");
    EXPECT_SHOWS(r.s, 58, 3, "更新");
}

TEST(RecoveryScreens, MissingReceivedFileGoesBackToItsOwnEntry) {
    FixtureHome home;
    {
        ScreenRun r(FailOpenReceivedMarginFile, "x");  // only [SPC] leaves the message
        EXPECT_SHOWS(r.s, 13, 22, "\\RECV\\mrg0605.txt");
    }
    // the margin import's date prompt again, whose [Esc] leads to the update menu
    ScreenRun r(FailOpenReceivedMarginFile, "{SPC}");
    EXPECT_SHOWS(r.s, 20, 15, "更新月日(例: 407 or 1006) ⇒ ");
    ScreenRun back(FailOpenReceivedMarginFile, "{SPC}407{Enter}{Esc}");
    EXPECT_SHOWS(back.s, 58, 3, "更新");
}

// The recovery releases the title images, so the selection A menu's own load of them succeeds.
TEST(RecoveryScreens, OccupiedLogoObjectOnTheMainMenuLeadsToTheSelectionMenu) {
    FixtureHome home;
    ScreenRun r(MainMenuFirstEntryWithLogoLoaded, "");
    EXPECT_SHOWS(r.s, 58, 3, " 選別A ");
    EXPECT_TRUE(r.s.session.Runtime().images.Holds(1));
    EXPECT_EQ(r.s.State().console.FBMP1, 1);
}

TEST(RecoveryScreens, OccupiedLogoObjectOnTheUpdateMenuLeadsToTheSelectionMenu) {
    FixtureHome home;
    ScreenRun r(UpdateMenuWithLogoStillLoaded, "");
    EXPECT_SHOWS(r.s, 58, 3, " 選別A ");
    EXPECT_TRUE(r.s.session.Runtime().images.Holds(5));
    EXPECT_EQ(r.s.State().console.FBMP1, 1);
}

TEST(RecoveryScreens, DiagnosticShowsTheErrorAndEndsAfterAKey) {
    FixtureHome home;
    ScreenRun r(FailNobodyRecovers, "x");
    EXPECT_TRUE(r.ended);
    EXPECT_SHOWS(r.s, 2, 10, "ERR=  54 ERL=  103   0");
    EXPECT_SHOWS(r.s, 2, 12, "XD$=");
    EXPECT_EQ(r.s.CellAt(2, 10).fg, 6);
}

TEST(RecoveryScreens, ProgramLimitsEndTheProgramInsteadOfRetrying) {
    FixtureHome home;
    ScreenRun r(FailProgramLimits, "x");
    EXPECT_TRUE(r.ended);
    EXPECT_SHOWS(r.s, 24, 16, "プログラム制御の限界を超えました");
    EXPECT_SHOWS(r.s, 23, 19, "「ゼノバⅡ」を再起動して下さい");
}

TEST(RecoveryScreens, FileNotFoundShowsThePathAndWaitsForSpace) {
    FixtureHome home;
    Screen s("");
    s.State().app.DX_s = "\\RECV\\day20250605g.txt";
    try {
        ShowRecoveryMessage(s.State(), RecoveryMessage::FileNotFound, RecoveryTarget::UpdateMenu);
    } catch (const rt::ScriptExhausted&) {
    }
    EXPECT_SHOWS(s, 4, 22, "ファイル ");
    EXPECT_SHOWS(s, 13, 22, "\\RECV\\day20250605g.txt");
}

TEST(RecoveryScreens, CustomisationValuesMessage) {
    FixtureHome home;
    Screen s("");
    try {
        ShowRecoveryMessage(s.State(), RecoveryMessage::CustomisationValues,
                            RecoveryTarget::CustomisationScreen);
    } catch (const rt::ScriptExhausted&) {
    }
    EXPECT_SHOWS(s, 14, 18, "カスタマイズ設定数値が、異常な値に置き換わっています");
    EXPECT_SHOWS(s, 14, 20, "範囲指定内の数値に正して下さい  ");
}

TEST(RecoveryScreens, DestinationMissingAndNothingToOverwrite) {
    FixtureHome home;
    Screen s("");
    s.State().app.E3_s = "G:";
    try {
        ShowRecoveryMessage(s.State(), RecoveryMessage::DestinationMissing,
                            RecoveryTarget::TransferDestination);
    } catch (const rt::ScriptExhausted&) {
    }
    EXPECT_SHOWS(s, 25, 22, "G:    が存在しません  確認=");
    try {
        ShowRecoveryMessage(s.State(), RecoveryMessage::NothingToOverwrite,
                            RecoveryTarget::EditMenu);
    } catch (const rt::ScriptExhausted&) {
    }
    EXPECT_SHOWS(s, 20, 22, "転送先に重ね書き対象銘柄なし　");
}

}  // namespace
}  // namespace zen
