/*
 * Starts the program with a scripted string of keys and checks the screen, or the program's state,
 * once the keys run out or the program ends. A FixtureHome comes first in every test, because the
 * program works on the files below it. Tests that need other settings change them on disk with
 * ChangeSettings before they make their Screen, since start-up takes them from there. EXPECT_SHOWS
 * is given column, row and text, and an empty script leaves the menu as first drawn.
 */
#include <gtest/gtest.h>

#include "fixture_home.h"
#include "runtime/files.h"
#include "store/settings.h"

namespace zen {
namespace {

using testing::FixtureHome;
using testing::Screen;

// Writes settings into the fixture's DRVSET.DAT (made with the defaults first).
template <class F>
void ChangeSettings(F&& change) {
    // The data home is the current directory, so the caller's FixtureHome must already exist.
    rt::DataHome home(std::filesystem::current_path());
    rt::FileTable files(home);
    Settings s;
    MarketState m;
    OpenFlags f;
    ReadSettings(files, s, m, f);
    // This is a view of the file's buffer, not a copy: change edits it in place, and PutSettings,
    // which is given only the table, writes that buffer.
    RecordView r = SettingsBuffer(files);
    change(r);
    PutSettings(files);
    files.CloseAll();
}

TEST(MainMenu, DrawsItsTextsAtTheirPlaces) {
    FixtureHome home;
    Screen s("");
    EXPECT_FALSE(s.ended);
    EXPECT_SHOWS(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
    EXPECT_SHOWS(s, 3, 18, " 最終分析:日足      0 D1  ");
    EXPECT_SHOWS(s, 3, 19, "          週足      0");
    EXPECT_SHOWS(s, 7, 5, "データ分析");
    EXPECT_SHOWS(s, 4, 7, "0  Kestrova分析");
    EXPECT_SHOWS(s, 60, 13, "9  全作業の終了 ");
    EXPECT_SHOWS(s, 45, 16, "分析対象  = Prime (C:\\D1)");
    EXPECT_EQ(s.CellAt(4, 7).fg, 3);
    EXPECT_EQ(s.CellAt(4, 9).fg, 5);
    EXPECT_EQ(s.CellAt(3, 15).fg, 15);
    EXPECT_EQ(s.CellAt(3, 15).bg, 0);
    EXPECT_EQ(s.CellAt(60, 13).fg, 6);
    // the texts before the notes stand on the menu's grey, the notes and all after them on black
    EXPECT_EQ(s.CellAt(4, 7).bg, 8);
    EXPECT_EQ(s.CellAt(4, 13).bg, 8);
    EXPECT_EQ(s.CellAt(3, 18).bg, 0);
    EXPECT_EQ(s.CellAt(3, 18).fg, 5);
    EXPECT_EQ(s.CellAt(26, 5).bg, 0);
    EXPECT_EQ(s.CellAt(45, 16).bg, 0);
    EXPECT_EQ(s.CellAt(60, 7).bg, 0);
    EXPECT_EQ(s.CellAt(23, 20).fg, 7);
    EXPECT_EQ(s.CellAt(23, 20).bg, 0);
    EXPECT_EQ(s.CellAt(0, 0).bg, 8);  // the cleared window outside the panels
}

TEST(MainMenu, StampLineShowsTheLastRun) {
    FixtureHome home;
    ChangeSettings([](RecordView r) {
        // Dates are stored as floats. Six digits stay exact, since 250604 is far below 2^24 =
        // 16777216.
        r.Set(sf::ATD, 250604.0f);
        r.Set(sf::ATW, 250530.0f);
        // With 3 the line ends in D123, where the untouched settings give D1.
        r.Set(sf::FAT, 3);
    });
    Screen s("");
    EXPECT_SHOWS(s, 3, 18, " 最終分析:日足 250604 D123");
    EXPECT_SHOWS(s, 3, 19, "          週足 250530");
}

TEST(MainMenu, IgnoresKeysOutsideItsSet) {
    FixtureHome home;
    Screen s("ab{Enter}{Up}");
    EXPECT_SHOWS(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
}

TEST(MainMenu, NineEndsTheProgram) {
    FixtureHome home;
    Screen s("9");
    EXPECT_TRUE(s.ended);
}

TEST(MainMenu, IndustryMenuOutsidePrimeNeedsSpace) {
    FixtureHome home;
    ChangeSettings([](RecordView r) { r.Set(sf::SHJO, 2); });
    {
        // Neither x nor Enter may leave the message. If one did, the menu's prompt would stand on
        // row 20 again.
        Screen s("{Esc}x{Enter}");
        EXPECT_SHOWS(s, 23, 20, "業種別管理はPrimeだけが対象です");
        EXPECT_SHOWS(s, 35, 21, "確認 = [SPC]");
        EXPECT_EQ(s.CellAt(23, 20).fg, 6);
    }
    Screen back("{Esc}{SPC}");
    EXPECT_SHOWS(back, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
    EXPECT_SHOWS(back, 45, 16, "分析対象  = Standard (C:\\D2)");
}

TEST(MainMenu, IndustryMenuInPrimeLeavesTheMenu) {
    FixtureHome home;
    Screen s("{Esc}");
    EXPECT_SHOWS(s, 58, 3, "業種");
    EXPECT_SHOWS(s, 23, 20, "( ) ←  番号で指定 （ CR は不要）");
    EXPECT_EQ(s.State().app.modes.KGUP, 0);
}

TEST(MainMenu, DigitKeyClosesTheSettingsFile) {
    FixtureHome home;
    Screen s("7");
    // Leaving by 7 closes file 3, the settings file, and the two flags must agree with that.
    EXPECT_FALSE(s.State().flags.FCL);
    EXPECT_FALSE(s.session.Runtime().files.IsOpen(3));
    EXPECT_TRUE(s.State().flags.FGF);
}

TEST(MainMenu, SpaceKeepsTheSettingsFileOpen) {
    FixtureHome home;
    // Space leaves the menu as well, for the customisation screen, but there file 3 stays open.
    Screen s("{SPC}");
    EXPECT_TRUE(s.session.Runtime().files.IsOpen(3));
}

TEST(MainMenu, TitleImagesAreLoadedAgainOnEveryEntry) {
    FixtureHome home;
    // Loading a picture into an image object that is still held fails, so each departure has to
    // release the title images. If one did not, a recovery screen would replace the prompt.
    Screen s("393939");  // the selection A menu and its key 9, three times
    EXPECT_SHOWS(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
    EXPECT_TRUE(s.session.Runtime().images.Holds(1));
    EXPECT_TRUE(s.session.Runtime().images.Holds(5));
}

TEST(MainMenu, MissingDriveDDoesNotStopStartUp) {
    FixtureHome home;
    Screen s("");
    EXPECT_EQ(s.State().app.FDRVD, 0);
    EXPECT_SHOWS(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
}

TEST(MainMenu, DriveThatAnswersIsMarkedUsable) {
    FixtureHome home;
    // A folder named E below the home stands in for drive E:. There is none for F:, so only the
    // first probe succeeds.
    std::filesystem::create_directories(home.Path() / "E");
    Screen s("");
    EXPECT_EQ(s.State().app.FDRVE, 1);
    EXPECT_EQ(s.State().app.FDRVF, 0);
}

}  // namespace
}  // namespace zen
