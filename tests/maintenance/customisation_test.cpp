/*
 * Types values into the settings screen and checks four things: the bytes of DRVSET.DAT, the
 * screen, the values in effect, and what leaving does to the master file. A value is checked,
 * rounded, written to the record at once and then used; a refused one is asked again. Screen plays
 * a whole session from the program's start, whereas MaintenanceHome runs one screen function on a
 * program that stays alive between runs, so its state can be changed in between. Leaving with [CR]
 * closes the settings and reopens the master only when the market or the drive calls for it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/error_recovery.h"
#include "app/fixture_home.h"
#include "maintenance/customisation_screen.h"
#include "maintenance_fixture.h"
#include "runtime/files.h"
#include "store/master_guards.h"
#include "store/settings.h"

namespace zen {
namespace {

using testing::FixtureHome;
using testing::Screen;
using test::FileBytes;
using test::Slice;
namespace fs = std::filesystem;

constexpr const char* ItemPrompt = "変更= 番号指定 (終了= CR)⇒ ";

// The path is relative to the working directory, so this reads the right file only while a fixture
// home is in place.
std::vector<std::uint8_t> SettingsBytes() { return FileBytes(fs::current_path() / "DRVSET.DAT"); }

std::vector<std::uint8_t> Text(std::string_view t) { return {t.begin(), t.end()}; }

struct Bytes {
    std::size_t at;
    std::vector<std::uint8_t> bytes;
};

// A column of -1 means that the case has nothing to check on the screen.
struct Shown {
    int col = -1, row = 0;
    const char* text = "";
};

struct ItemCase {
    const char* what;
    const char* keys;            // typed after [SPC] opened the screen
    std::vector<Bytes> expected;  // bytes of record 1 at their offsets; all others as before
    Shown shown{};
};

// Every item through the screen, each case on a new home whose DRVSET.DAT holds the defaults.
TEST(CustomisationItems, StoreTheirBytesAndNothingElse) {
    // Whole numbers are stored in two bytes, low byte first: 15 is 0F 00, and -90 is A6 FF. Item 5
    // takes four bytes at offset 66. Where a case types a refused value first, the good one after
    // it proves that the same item was asked again. Cases with an empty byte list expect the file
    // to stay exactly as it was.
    const std::vector<ItemCase> cases = {
        {"item 6 asks 20 again and takes 15", "6{Enter}20{Enter}15{Enter}", {{18, {0x0F, 0x00}}}, {25, 8, "15"}},
        {"item 9 asks 20 again and takes 15", "9{Enter}20{Enter}15{Enter}", {{22, {0x0F, 0x00}}}, {64, 8, "15"}},
        {"items 10 and 20 share bytes 24-25", "10{Enter}12{Enter}20{Enter}30{Enter}", {{24, {0x1E, 0x00}}},
         {64, 12, " 30"}},
        {"item 23 takes -90", "23{Enter}-90{Enter}", {{28, {0xA6, 0xFF}}}, {64, 15, "-90"}},
        {"item 23 takes -5", "23{Enter}-5{Enter}", {{28, {0xFB, 0xFF}}}, {64, 15, " -5"}},
        {"item 23 takes 0", "23{Enter}0{Enter}", {{28, {0x00, 0x00}}}, {64, 15, "  0"}},
        {"item 23 takes 1", "23{Enter}1{Enter}", {{28, {0x01, 0x00}}}, {64, 15, "  1"}},
        {"item 23 refuses 2 and -91", "23{Enter}2{Enter}-91{Enter}-5{Enter}", {{28, {0xFB, 0xFF}}}},
        {"item 26 takes 999", "26{Enter}999{Enter}", {{80, {0xE7, 0x03}}}, {64, 19, "999"}},
        {"item 26 refuses 9 and takes 10", "26{Enter}999{Enter}26{Enter}9{Enter}10{Enter}", {{80, {0x0A, 0x00}}},
         {64, 19, " 10"}},
        {"item 5 takes 1", "5{Enter}1{Enter}", {{66, {0x00, 0x00, 0x00, 0x81}}}, {65, 6, "1.00"}},
        {"item 5 takes 0.8", "5{Enter}1{Enter}5{Enter}0.8{Enter}", {{66, {0xCD, 0xCC, 0x4C, 0x80}}},
         {65, 6, "0.80"}},
        {"item 5 refuses 1.5", "5{Enter}1.5{Enter}0{Enter}", {{66, {0, 0, 0, 0}}}, {65, 6, "0.00"}},
        {"item 0 takes E as E:", "0{Enter}E{Enter}", {{0, Text("E:")}}, {17, 3, "CR=E:"}},
        {"item 0 takes E: as typed", "0{Enter}E:{Enter}", {{0, Text("E:")}}},
        {"item 0 takes E\\ as E:", "0{Enter}E\\{Enter}", {{0, Text("E:")}}},
        {"item 0 stores \\E as typed", "0{Enter}\\E{Enter}", {{0, Text("\\E")}}, {17, 3, "CR=\\E"}},
        {"a letter edits item 0", "A{Enter}E{Enter}", {{0, Text("E:")}}},
        {"item 1 asks 5 and 0 again", "1{Enter}5{Enter}0{Enter}{Enter}", {}},
        {"item 1 takes 2 after 5 and 0", "1{Enter}5{Enter}0{Enter}2{Enter}", {{2, {0x02, 0x00}}}},
        {"item 2 stores 0", "2{Enter}0{Enter}", {{46, {0x00, 0x00}}}},
        {"item 2 stores 2", "2{Enter}2{Enter}", {{46, {0x02, 0x00}}}, {21, 4, " 個別=[2]"}},
        {"item 3 puts a backslash in front", "3{Enter}DATA{Enter}", {{4, Text("\\DATA     ")}},
         {17, 5, "\\DATA     "}},
        {"item 3 refuses 11 bytes", "3{Enter}ABCDEFGHIJ{Enter}\\ABCDEFGHI{Enter}",
         {{4, Text("\\ABCDEFGHI")}}},
        {"item 4 stores 0", "4{Enter}0{Enter}", {{14, {0x00, 0x00}}}, {41, 5, "4.自動分析時画像(表示=1 無=0) ⇒ "}},
        {"item 23 stores -5.6 rounded", "23{Enter}-5.6{Enter}", {{28, {0xFA, 0xFF}}}, {64, 15, " -6"}},
        {"item 7 refuses 7.6 below its range", "7{Enter}7.6{Enter}9.{Enter}", {{20, {0x09, 0x00}}}, {25, 9, " 9"}},
        {"item 27 stores nothing", "27{Enter}30{Enter}", {}, {64, 20, " 30"}},
        {"item numbers 28 and -1 are asked again", "28{Enter}-1{Enter}6{Enter}15{Enter}", {{18, {0x0F, 0x00}}}},
        {"an entry holding a comma is asked again", "6{Enter}1,{Enter}5{Enter}", {{18, {0x05, 0x00}}}},
        {"an empty entry changes nothing", "6{Enter}{Enter}22{Enter}{Enter}", {}},
    };
    for (const ItemCase& c : cases) {
        FixtureHome home;
        // A session without keys makes the program write its default settings. The lambda ends
        // that session before the next one opens the same file.
        const std::vector<std::uint8_t> before = [] {
            Screen start("");
            return SettingsBytes();
        }();
        Screen s(std::string("{SPC}") + c.keys);
        std::vector<std::uint8_t> expected = before;
        // Only the listed bytes are replaced in the copy of the defaults, so the comparison below
        // also catches a write to a neighbouring setting.
        for (const Bytes& b : c.expected) std::copy(b.bytes.begin(), b.bytes.end(), expected.begin() + b.at);
        // The screen is still open here, so a value must reach the file when it is taken and not
        // only on leaving.
        EXPECT_EQ(SettingsBytes(), expected) << c.what;
        if (c.shown.col >= 0) {
            EXPECT_EQ(s.Showing(c.shown.col, c.shown.row, c.shown.text), c.shown.text) << c.what;
        }
    }
}

TEST(CustomisationScreen, DrawsItsTitleHeadingsAndItems) {
    FixtureHome home;
    Screen s("{SPC}");
    EXPECT_SHOWS(s, 3, 1, "★  カスタマイズ: 変更値はランダムファイル  DRVSET.DAT  に登録");
    EXPECT_EQ(s.CellAt(3, 1).fg, 7);
    EXPECT_EQ(s.CellAt(48, 1).fg, 15);
    EXPECT_SHOWS(s, 2, 3, "0.データdrive (CR=C:) ⇒   ");
    EXPECT_EQ(s.CellAt(17, 3).fg, 14);
    EXPECT_SHOWS(s, 37, 3, "1.Prime=[1] Standard=[2]");
    EXPECT_SHOWS(s, 51, 4, "Growth=[3] 予備=[4] ⇒   ");
    EXPECT_EQ(s.CellAt(39, 3).fg, 14);  // Prime, the market in effect
    EXPECT_EQ(s.CellAt(49, 3).fg, 7);
    EXPECT_SHOWS(s, 2, 4, "2.株価更新(3連=[1], 個別=[2]) ⇒  ");
    EXPECT_EQ(s.CellAt(13, 4).fg, 14);
    EXPECT_SHOWS(s, 2, 5, "3.受信data (CR=          ) ⇒ ");
    EXPECT_SHOWS(s, 41, 5, "4.自動分析時画像(表示=1 無=0) ⇒ ");
    EXPECT_EQ(s.CellAt(58, 5).fg, 14);
    EXPECT_SHOWS(s, 41, 6, "5.黄金分割の補正(例 0.8 0.80) ⇒  ");
    EXPECT_EQ(s.CellAt(65, 6).fg, 6);
    EXPECT_SHOWS(s, 2, 7, "【株価終値移動平均線:期間設定】");
    EXPECT_EQ(s.CellAt(2, 7).fg, 13);
    EXPECT_SHOWS(s, 2, 11, "【株価,出来高,信用残の動向】");
    EXPECT_SHOWS(s, 2, 15, "【その他指標】");
    EXPECT_SHOWS(s, 41, 11, "【RCI指数期間，選別条件設定】");
    EXPECT_SHOWS(s, 41, 16, "【RSI, ROE 選別条件設定】");
    EXPECT_SHOWS(s, 1, 8, " 6. 日足短期( 4-15 現在  4日)⇒ ");
    EXPECT_EQ(s.CellAt(25, 8).fg, 6);
    // Column 25 holds the value and column 27 the unit after it, so only the value has the colour
    // of an entry.
    EXPECT_EQ(s.CellAt(27, 8).fg, 7);
    EXPECT_SHOWS(s, 1, 13, "13. 出来高比率(2-5  現在  3 )⇒ ");
    EXPECT_SHOWS(s, 1, 16, "15. 逆ｳｫｯﾁ表示(10-40現在 40 )⇒ ");
    EXPECT_SHOWS(s, 1, 19, "18. 一目均衡基準(10-25 現25 )⇒ ");
    EXPECT_SHOWS(s, 40, 10, "11. 週足長期(15-75 現在 20週)⇒ ");
    EXPECT_SHOWS(s, 40, 15, "23. RCI下限 (-90,1 現在 -80 )⇒ ");
    EXPECT_SHOWS(s, 40, 19, "26. ROE設定 ( ≧10% 現在 10 )⇒ ");
    EXPECT_SHOWS(s, 40, 20, "27. 年号の変更 (24,23 現 25 )⇒ ");
    EXPECT_SHOWS(s, 24, 23, ItemPrompt);
    const auto cursor = s.session.Runtime().console.CursorShown();
    ASSERT_TRUE(cursor);
    // The prompt starts at column 24 and is 28 columns wide, with the Japanese characters counting
    // double, so the entry begins at 52.
    EXPECT_EQ(cursor->col, 52);
    EXPECT_EQ(cursor->row, 23);
}

TEST(CustomisationScreen, ARefusedValueIsAskedAgainAtTheItemsEntry) {
    FixtureHome home;
    Screen s("{SPC}23{Enter}2{Enter}");
    const auto cursor = s.session.Runtime().console.CursorShown();
    ASSERT_TRUE(cursor);
    // Column 72 on row 15 is the entry of item 23, so the program has not gone back to the item
    // prompt on row 23.
    EXPECT_EQ(cursor->col, 72);
    EXPECT_EQ(cursor->row, 15);
    EXPECT_SHOWS(s, 72, 15, "    ");  // the refused entry is blanked
}

TEST(CustomisationScreen, TheOptionChosenIsHighlighted) {
    FixtureHome home;
    // Each of the items 1, 2 and 4 moves away from its default, so the old option has to lose the
    // highlight as the new one gets it.
    Screen s("{SPC}1{Enter}3{Enter}2{Enter}2{Enter}4{Enter}0{Enter}");
    EXPECT_EQ(s.CellAt(39, 3).fg, 7);
    EXPECT_EQ(s.CellAt(51, 4).fg, 14);  // Growth
    EXPECT_EQ(s.CellAt(13, 4).fg, 7);
    EXPECT_EQ(s.CellAt(22, 4).fg, 14);  // 個別
    EXPECT_EQ(s.CellAt(65, 5).fg, 14);  // 無=0
    EXPECT_EQ(s.CellAt(58, 5).fg, 7);
}

TEST(CustomisationScreen, AFolderEntryLeavesItem4Whole) {
    FixtureHome home;
    // The entry starts at column 32, so ten characters reach column 41, where item 4 begins. Its
    // first character has to be drawn again and the rest of the entry blanked.
    Screen s("{SPC}3{Enter}\\ABCDEFGHI{Enter}");
    EXPECT_SHOWS(s, 17, 5, "\\ABCDEFGHI) ⇒          4.自動分析時画像");
    EXPECT_EQ(s.State().settings.ND, "\\ABCDEFGHI");
}

TEST(CustomisationScreen, ValuesTakeEffectRoundedAtOnce) {
    FixtureHome home;
    // The screen is not left, so the values below are those in effect right after typing: -5.6
    // becomes -6, .25 stays a fraction, and the folder gets its backslash.
    Screen s("{SPC}23{Enter}-5.6{Enter}5{Enter}.25{Enter}3{Enter}DATA{Enter}");
    EXPECT_EQ(s.State().settings.RCIL, -6);
    EXPECT_FLOAT_EQ(s.State().settings.GLD, 0.25f);
    EXPECT_EQ(s.State().settings.ND, "\\DATA");
}

TEST(CustomisationScreen, TheDriveSetsTheMarketDirectories) {
    FixtureHome home;
    Screen s("{SPC}0{Enter}E{Enter}");
    EXPECT_EQ(s.State().market.XD, "E:");
    EXPECT_EQ(s.State().market.KD, "E:\\D1\\");
    EXPECT_EQ(s.State().market.KD1, "E:\\D1");
    // Only the directory of the market in effect moves to the new drive; that of market 2 keeps
    // C:.
    EXPECT_EQ(s.State().market.KD2, "C:\\D2");
}

TEST(CustomisationScreen, AMarketOutsideItsRangeLeavesEverything) {
    FixtureHome home;
    // The markets run from 1 to 4, so 5 and 0 lie just outside on either side. The market, its
    // directory and the change mark must stay as they were, with the cursor still at item 1.
    Screen s("{SPC}1{Enter}5{Enter}0{Enter}");
    EXPECT_EQ(s.State().market.SIJO, 1);
    EXPECT_EQ(s.State().market.KD, "C:\\D1\\");
    EXPECT_EQ(s.State().maintenance.customisation.FDRV, 0);
    const auto cursor = s.session.Runtime().console.CursorShown();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->col, 74);
    EXPECT_EQ(cursor->row, 4);
}

TEST(CustomisationScreen, TheYearHoldsUntilTheEndAndTheNextVisitStartsAYearBack) {
    FixtureHome home;
    // The lone [CR] leaves the screen and [SPC] opens it a second time. The year typed stays in
    // effect, but the item shows 24, one less than the 25 of a first visit.
    Screen s("{SPC}27{Enter}30{Enter}{Enter}{SPC}");
    EXPECT_EQ(s.State().app.NEN2, 30);
    EXPECT_EQ(s.State().app.NENF, 1);
    EXPECT_SHOWS(s, 40, 20, "27. 年号の変更 (24,23 現 24 )⇒ ");
    EXPECT_EQ(s.State().app.YEAR, 24);
}

// The bytes the two settings share: the next start loads them into both, then repairs the
// weekly medium period and writes the repair back.
TEST(CustomisationScreen, SharedBytesAreRepairedAtTheNextStart) {
    // The home outlives the three sessions, and the braces end each session before the next one
    // reads the file.
    FixtureHome home;
    { Screen s("{SPC}10{Enter}12{Enter}20{Enter}30{Enter}"); }
    {
        Screen next("");
        // Item 20 was written last, so both settings load 30. That is out of range for the weekly
        // medium period, which goes back to 10.
        EXPECT_EQ(next.State().settings.RCI1, 30);
        EXPECT_EQ(next.State().settings.WML, 10);
        EXPECT_EQ(Slice(SettingsBytes(), 24, 2), (std::vector<std::uint8_t>{0x0A, 0x00}));
    }
    Screen after("");
    // The repair went into the shared bytes, so by this start the 30 typed for item 20 has become
    // 10 too.
    EXPECT_EQ(after.State().settings.RCI1, 10);
    EXPECT_EQ(after.State().settings.WML, 10);
}

TEST(CustomisationLeaving, ClosesTheSettingsAndKeepsTheMasterWithoutADirectoryChange) {
    test::MaintenanceHome h;
    h.WriteMaster(test::Stocks(3));
    // The first run opens the screen and loads the master and the settings. The second goes on
    // from there with the program's state intact.
    h.Run("", ShowCustomisationScreen);
    h.P().tables.index.CD(1, 1) = "MARK";  // a reload would replace it
    h.Run("6{Enter}15{Enter}{Enter}", ShowCustomisationScreen);
    EXPECT_SHOWS(h, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
    EXPECT_FALSE(h.P().flags.FCL);
    // The flag and the file have to agree: a flag left set would make the next visit rely on a
    // file that is closed.
    EXPECT_FALSE(h.rt.files.IsOpen(SettingsFile));
    EXPECT_TRUE(h.P().flags.FGF);
    EXPECT_EQ(h.P().tables.index.CD(1, 1), "MARK");
    EXPECT_EQ(h.P().settings.KMS, 15);
}

TEST(CustomisationLeaving, AMarketChangeOpensAndLoadsTheNewMaster) {
    test::MaintenanceHome h;
    h.WriteMaster(test::Stocks(3));
    // The second market gets two records against three in the first, so the record count tells
    // which master is loaded.
    h.WriteMaster({{"2001", "乙1"}, {"2002", "乙2"}}, 2);
    h.Run("1{Enter}2{Enter}{Enter}", ShowCustomisationScreen);
    EXPECT_SHOWS(h, 45, 16, "分析対象  = Standard (C:\\D2)");
    EXPECT_TRUE(h.P().flags.FGF);
    EXPECT_TRUE(h.P().flags.FLF);
    EXPECT_EQ(h.P().market.KD, "C:\\D2\\");
    // The count, the first code and the path of the open file are checked separately, because a
    // directory could change while the old master stays loaded.
    EXPECT_EQ(h.P().market.IX, 2);
    EXPECT_EQ(h.P().tables.index.CD(1, 1), "2001");
    EXPECT_NE(h.rt.files.OpenPath(MasterFile).find("D2"), std::string::npos);
}

// A data drive whose master cannot be opened: the directory message, then the main menu on the
// drive in use before, which keeps the pictures of the menus (and is stored again).
TEST(CustomisationLeaving, ADriveThatCannotBeOpenedShowsTheDirectoryMessage) {
    for (const char* drive : {"E", "1:"}) {
        const std::string keys = std::string("{SPC}0{Enter}") + drive + "{Enter}{Enter}";
        {
            // The first session stops at the message. The same keys then run in a new home with
            // one key more, so that the screen after it can be checked too.
            FixtureHome home;
            Screen s(keys);
            EXPECT_FALSE(s.ended) << drive;
            EXPECT_SHOWS(s, 10, 18, "以下の株価データ格納ディレクトリーが設定できていません");
        }
        FixtureHome home;
        Screen after(keys + "{SPC}");
        EXPECT_FALSE(after.ended) << drive;
        EXPECT_SHOWS(after, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
        EXPECT_SHOWS(after, 45, 15, "データ読込= C:ドライブ");
        EXPECT_EQ(after.State().market.KD, "C:\\D1\\");
        // The refused drive had been stored when it was typed, so going back has to write C: over
        // it. The session below shows that the next start then finds its master.
        EXPECT_EQ(Slice(SettingsBytes(), 0, 2), Text("C:"));
        Screen next("");
        EXPECT_TRUE(next.State().flags.FGF) << drive;
    }
}

TEST(CustomisationLeaving, AMarketWithoutItsDirectoryShowsTheDirectoryMessage) {
    FixtureHome home;
    // The directory has to go before the session starts; the settings still accept market 4, and
    // only leaving finds that its master cannot be opened.
    fs::remove_all(home.Path() / "C" / "D4");
    Screen s("{SPC}1{Enter}4{Enter}{Enter}{SPC}");
    EXPECT_FALSE(s.ended);
    EXPECT_SHOWS(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
    // Unlike a drive that cannot be opened, the market chosen stays in effect, with no master open
    // for it.
    EXPECT_SHOWS(s, 45, 16, "分析対象  = 予備管理4(C:\\D4)");
    EXPECT_FALSE(s.State().flags.FGF);
}

// A market changed elsewhere without being stored (as the chart's market change does): the
// screen loads the stored settings, so leaving reopens the master of the stored market rather
// than keeping the other market's master under the stored market's directory.
TEST(CustomisationLeaving, SettingsLoadedAgainReopenTheStoredMarketsMaster) {
    test::MaintenanceHome h;
    h.WriteMaster(test::Stocks(3));
    h.WriteMaster({{"2001", "乙1"}, {"2002", "乙2"}}, 2);
    h.Run("", ShowCustomisationScreen);
    Program& p = h.P();
    // Closing the file and clearing its flag makes the next run load the stored settings;
    // otherwise the screen would go on with the changed market.
    h.rt.files.Close(SettingsFile);
    p.flags.FCL = false;
    p.market.SIJO = 2;
    p.market.KD = "C:\\D2\\";
    ReopenMaster(h.rt.files, p.market, p.tables, p.flags);
    // Unless the other market's master is really loaded here, the checks below would hold without
    // any reopening.
    ASSERT_EQ(p.market.IX, 2);
    h.Run("{Enter}", ShowCustomisationScreen);
    EXPECT_EQ(p.market.KD, "C:\\D1\\");
    // Three records and code 1301 belong to the first market, so the master was read again to
    // match the directory.
    EXPECT_EQ(p.market.IX, 3);
    EXPECT_EQ(p.tables.index.CD(1, 1), "1301");
}

// The recovery's message about abnormal settings values opens the screen after a key; the
// settings file, closed by then, is read again.
Next AbnormalSettingsValues(Program& p) {
    // The file and its flag are closed together, so the screen opened from the message has to load
    // the settings by itself.
    p.rt.files.Close(SettingsFile);
    p.flags.FCL = false;
    return ShowRecoveryMessage(p, RecoveryMessage::CustomisationValues, RecoveryTarget::CustomisationScreen);
}

TEST(CustomisationScreen, OpensAfterTheAbnormalValuesMessage) {
    test::MaintenanceHome h;
    h.Run("x", AbnormalSettingsValues);
    EXPECT_SHOWS(h, 3, 1, "★  カスタマイズ");
    EXPECT_SHOWS(h, 24, 23, ItemPrompt);
    EXPECT_TRUE(h.P().flags.FCL);
    EXPECT_TRUE(h.rt.files.IsOpen(SettingsFile));
}

// The settings record as file 3 holds it cannot be written (the disk is full): the value typed
// is not taken, in memory or in the record, and the screen says so.
class CustomisationStoreFailure : public ::testing::Test {
protected:
    // Opens the screen normally first, so that valid settings are loaded, then puts a full device
    // behind file 3. Writes to /dev/full fail for lack of space, whatever their size.
    void SetUp() override {
        h.Run("", ShowCustomisationScreen);
        fs::create_symlink("/dev/full", h.home.Path() / "FULL.DAT");
        const std::span<const std::uint8_t> record = h.rt.files.Buffer(SettingsFile);
        // The span refers to the buffer of the open file, so the record is copied before the file
        // is closed.
        const std::vector<std::uint8_t> held(record.begin(), record.end());
        h.rt.files.Close(SettingsFile);
        h.rt.files.Open(SettingsFile, "FULL.DAT");
        // The newly opened file starts with a buffer of its own and needs the valid record back.
        // The flag of the settings stays set, so the next run uses this file instead of loading
        // DRVSET.DAT again.
        std::copy(held.begin(), held.end(), h.rt.files.Buffer(SettingsFile).begin());
        stored = SettingsBytes();
    }
    test::MaintenanceHome h;
    std::vector<std::uint8_t> stored;
};

TEST_F(CustomisationStoreFailure, SaysSoAndKeepsTheOldValue) {
    h.Run("6{Enter}15{Enter}", ShowCustomisationScreen);
    EXPECT_SHOWS(h, 24, 22, "DRVSET.DAT に登録できません 確認=[SPC]");
    EXPECT_EQ(h.CellAt(24, 22).fg, 6);
    // The old value is checked both in effect and on the screen, since a half-taken value could
    // leave the two apart.
    EXPECT_EQ(h.P().settings.KMS, 4);
    EXPECT_SHOWS(h, 25, 8, " 4");
}

TEST_F(CustomisationStoreFailure, AKeyGoesBackToTheItemPromptWithNothingChanged) {
    // Each x answers a failure message: the first after the drive, the second after the folder.
    // The 3 between them is taken as an item number only if the program is back at the item
    // prompt.
    h.Run("0{Enter}E{Enter}x3{Enter}DATA{Enter}x", ShowCustomisationScreen);
    EXPECT_SHOWS(h, 24, 22, "                                      ");
    EXPECT_SHOWS(h, 24, 23, ItemPrompt);
    EXPECT_EQ(h.P().market.XD, "C:");
    EXPECT_EQ(h.P().market.KD, "C:\\D1\\");
    EXPECT_EQ(h.P().maintenance.customisation.FDIR, 0);
    EXPECT_EQ(h.P().settings.ND, "");
    const RecordView record = SettingsBuffer(h.rt.files);
    // The record in memory has to get its old drive back as well, or the next successful write of
    // another item would store E: along with it.
    EXPECT_EQ(record.Get(sf::AFD), "C:");
    EXPECT_EQ(SettingsBytes(), stored);
}

}  // namespace
}  // namespace zen
