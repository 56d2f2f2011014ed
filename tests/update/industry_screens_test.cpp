/*
 * Drives the industry-group screens with key scripts and compares what they show and store: the
 * menu, the questions before an update, its progress grid and the group list. Groups sets up two
 * groups one day behind their members, so that a one-day update has a known result. Run and
 * Industry return false when the script runs out while the program waits for a key, which is how a
 * test stops on the screen it inspects. In the day scripts the first 1 picks the menu item, so
 * "13" means item 1 and then 3 days.
 */
#include <gtest/gtest.h>

#include <string>

#include "industry_fixture.h"
#include "update/group_update.h"

namespace zen {
namespace {

using test::Bar;
using test::Bytes;
using test::GroupDay;
using test::IndustryHome;
using test::NewDay;

constexpr const char* MenuPrompt = "( ) ←  番号で指定 （ CR は不要）";
constexpr const char* MainPrompt = "番号で指定して下さい (CR 不要) ⇒ ";

// Group 9 a day behind its two members; group 12 a day behind its one.
struct Groups : IndustryHome {
    // The members become records 28 and 29 in group 9 and record 30 in group 12. They must be
    // added before the start, which writes the master once.
    Groups() {
        WriteGroup(9, GroupDay, 200, 999, 1);
        WriteGroup(12, GroupDay, 500, 999, 1);
        AddMember(9, {NewDay, 100, 110, 90, 105, 1000});
        AddMember(9, {NewDay, 200, 220, 190, 210, 3000});
        AddMember(12, {NewDay, 510, 520, 500, 515, 100});
    }
    // Both menus put their prompt at the same cell, so its text tells which one is waiting.
    bool OnIndustryMenu() const { return Showing(23, 20, MenuPrompt) == MenuPrompt; }
    bool OnMainMenu() const { return Showing(23, 20, MainPrompt) == MainPrompt; }
};

TEST(IndustryMenu, ItemsFrameAndPrompt) {
    Groups h;
    EXPECT_FALSE(h.Industry("x5{Enter}"));  // keys outside the menu are ignored
    EXPECT_SHOWS(h, 58, 3, "業種");
    EXPECT_EQ(h.Cell(58, 3).fg, 15);
    EXPECT_SHOWS(h, 24, 6, "1　業種別株価日足　　自動作成更新");
    EXPECT_SHOWS(h, 24, 8, "2　日経平均225銘柄　 経済指標更新");
    EXPECT_SHOWS(h, 24, 10, "3　TOPIX  構成銘柄　 経済指標更新");
    EXPECT_SHOWS(h, 24, 13, "4  業種管理リスト　　更新日の確認");
    EXPECT_SHOWS(h, 24, 17, "9　作業終了  (起動メニューに移行)");
    EXPECT_EQ(h.Cell(24, 13).fg, 7);
    EXPECT_EQ(h.Cell(24, 17).fg, 6);
    EXPECT_TRUE(h.OnIndustryMenu());
    // The frame in colour 1 from (214,120) to (600,408).
    for (const auto& [x, y] : {std::pair{214, 300}, {600, 300}, {400, 120}, {400, 408}})
        EXPECT_EQ(h.rt.surface.At(x, y), 1) << x << "," << y;
    EXPECT_EQ(h.rt.surface.At(213, 300), 0);
    EXPECT_EQ(h.P().app.modes.SFT, 1);
    EXPECT_EQ(h.P().app.modes.FDW, 1);
    EXPECT_TRUE(h.rt.images.Holds(1));  // the title images stand until a key is taken
}

TEST(IndustryMenu, NineGoesToTheMainMenu) {
    Groups h;
    EXPECT_FALSE(h.Industry("9"));
    EXPECT_TRUE(h.OnMainMenu());
    EXPECT_EQ(h.P().update.NN, 9);
}

TEST(IndustryMenu, EscOnThePrimeMainMenuOpensIt) {
    Groups h;
    EXPECT_FALSE(h.Run("{Esc}"));
    EXPECT_TRUE(h.OnIndustryMenu());
}

TEST(IndustryDays, ShowsTheNewestGroupDateAndAsks) {
    Groups h;
    // Groups 9 and 12 stand at 251023, yet the line is expected to show the 251020 given to group
    // 3, so it is not the latest date of all the groups.
    h.WriteGroup(3, 251020, 100, 999, 1);
    EXPECT_FALSE(h.Industry("1"));
    EXPECT_SHOWS(h, 16, 9, "最新： 251020 まで更新済み");
    EXPECT_EQ(h.Cell(22, 9).fg, 5);
    EXPECT_SHOWS(h, 14, 12, "更新データは何日分ですか (max 99 CR=1) ⇒ ");
    EXPECT_EQ(h.Cell(47, 12).fg, 4);
}

TEST(IndustryDays, EmptyEntriesRunOneDayFromGroupThree) {
    Groups h;
    // The three Enters answer the day count, the start group and the confirmation.
    EXPECT_FALSE(h.Industry("1{Enter}{Enter}{Enter}"));
    EXPECT_EQ(h.P().update.DMAX, 1);
    EXPECT_EQ(h.P().update.DSE, 0);
    // Each value is the plain mean of the two members: open (100 + 200) / 2 = 150, close (105 +
    // 210) / 2 = 157.5, volume (1000 + 3000) / 2 = 2000.
    EXPECT_EQ(h.StoredBar(9, 150), (Bar{NewDay, 150, 165, 140, 157.5f, 2000}));
    EXPECT_EQ(h.StoredBar(12, 150).date, NewDay);
    EXPECT_TRUE(h.OnMainMenu());
}

// A day count outside 1-99 or that is no whole number, and a start group outside 3-27, are
// asked again.
TEST(IndustryDays, RefusedEntriesAreAskedAgain) {
    for (const char* days : {"100", "0", "-1", "1.5", "x", "2*"}) {
        Groups h;
        EXPECT_FALSE(h.Industry(std::string("1") + days + "{Enter}"));
        EXPECT_SHOWS(h, 14, 12, "更新データは何日分ですか (max 99 CR=1) ⇒ ") << days;
        EXPECT_SHOWS(h, 56, 12, "   ") << days;
        // The start-group question must not have appeared yet, which shows that the entry was
        // refused and not just erased.
        EXPECT_EQ(h.Row(15).find("更新を開始する番号"), std::string::npos) << days;
    }
    for (const char* group : {"2", "28", "0", "x"}) {
        Groups h;
        EXPECT_FALSE(h.Industry(std::string("1{Enter}") + group + "{Enter}"));
        EXPECT_SHOWS(h, 16, 15, "更新を開始する番号 (CR=3; 3-27) ⇒ ") << group;
        EXPECT_SHOWS(h, 51, 15, "   ") << group;
        EXPECT_EQ(h.Row(18).find("中止"), std::string::npos) << group;
    }
}

TEST(IndustryDays, ConfirmationLine) {
    Groups h;
    EXPECT_FALSE(h.Industry("1{Enter}{Enter}"));
    EXPECT_SHOWS(h, 30, 18, "中止=[Esc]   訂正=[BS]   OK= CR");
    EXPECT_EQ(h.Cell(30, 18).fg, 7);
    EXPECT_EQ(h.Cell(59, 18).fg, 4);
}

TEST(IndustryDays, DaysAndStartGroupAsTyped) {
    Groups h;
    // Item 1, 99 days, start group 10; the x at the confirmation is ignored and Enter accepts.
    EXPECT_FALSE(h.Industry("199{Enter}10{Enter}x{Enter}"));
    EXPECT_EQ(h.P().update.DMAX, 99);
    EXPECT_EQ(h.StoredBar(9, 150).date, GroupDay);  // before the start group
    EXPECT_EQ(h.StoredBar(12, 150).date, NewDay);
    // The ring moves by the day count, whatever the dates: the old newest bar goes from 150 to 150
    // - 99 = 51, and the new bars begin at 52 with the member's bar of 251024 - 98.
    EXPECT_EQ(h.StoredBar(12, 51).date, GroupDay);  // the old newest, 99 bars back
    EXPECT_EQ(h.StoredBar(12, 52).date, NewDay - 98);
}

TEST(IndustryDays, EscLeavesEverythingAsItWas) {
    Groups h;
    // Started first so that the master is on disk before its bytes are taken for comparison.
    h.Start();
    const Bytes master = test::FileBytes(h.Market() / "ECONO.DAT");
    const Bytes group = test::FileBytes(h.PriceFile(9));
    EXPECT_FALSE(h.Industry("1{Enter}{Enter}{Esc}"));
    EXPECT_TRUE(h.OnIndustryMenu());
    EXPECT_EQ(test::FileBytes(h.Market() / "ECONO.DAT"), master);
    EXPECT_EQ(test::FileBytes(h.PriceFile(9)), group);
}

TEST(IndustryDays, BackspaceAsksFromTheDayCountAgain) {
    {
        Groups h;
        EXPECT_FALSE(h.Industry("13{Enter}{Enter}{BS}"));
        EXPECT_EQ(h.Row(18).find("中止"), std::string::npos);
        EXPECT_EQ(h.Row(15).find("更新を開始する番号"), std::string::npos);
        EXPECT_SHOWS(h, 56, 12, "   ");
    }
    Groups h;
    // After the backspace an empty entry means one day again; the 3 typed before is not kept as
    // the default.
    EXPECT_FALSE(h.Industry("13{Enter}{Enter}{BS}{Enter}{Enter}{Enter}"));
    EXPECT_EQ(h.P().update.DMAX, 1);
}

TEST(GroupProgress, RowsOfTheUpdate) {
    Groups h;
    // Becomes record 31. Its date is behind NewDay, so its row shows dashes in place of a price.
    h.AddStock(9, GroupDay);  // up to date already
    Program& p = h.Start();
    // Set by hand because the update is called directly; it appears left of the arrow in the
    // heading.
    p.update.TM_s = "09:12:00";
    UpdateIndustryGroupBars(p, 3);
    EXPECT_SHOWS(h, 2, 0, "★ 業種別,日足データ更新");
    EXPECT_SHOWS(h, 52, 0, "09:12:00 →");
    EXPECT_SHOWS(h, 64, 0, "09:30:00");
    EXPECT_EQ(h.Cell(64, 0).fg, 5);
    // Record order: group 9's members, then group 12's.
    EXPECT_SHOWS(h, 1, 2, "銘柄28     105");
    EXPECT_EQ(h.Cell(1, 2).fg, 5);
    EXPECT_EQ(h.Cell(9, 2).fg, 6);
    EXPECT_SHOWS(h, 1, 3, "銘柄29     210");
    EXPECT_SHOWS(h, 1, 4, "銘柄31   ---- ");
    EXPECT_EQ(h.Cell(1, 4).fg, 7);
    EXPECT_EQ(h.Cell(9, 4).fg, 8);
    EXPECT_SHOWS(h, 1, 5, "銘柄30     515");
    EXPECT_EQ(h.Row(23), std::string(80, ' '));  // cleared at the end
}

// The grid's 101st entry starts the next page over the first cell, in the other colours.
TEST(GroupProgress, HundredAndFirstEntryOnTheNextPage) {
    // A plain home without the members of Groups, so that the stocks are records 28 to 128 and the
    // 100th is 127.
    IndustryHome h;
    h.WriteGroup(5, GroupDay, 100, 999, 1);
    for (int n = 0; n < 101; ++n) h.AddMember(5, {NewDay, 100, 100, 100, 100, 10});
    Program& p = h.Start();
    UpdateIndustryGroupBars(p, 3);
    // Entries run down rows 2 to 21, 20 to a column, so 100 of them fill five columns and end at
    // column 65, row 21.
    EXPECT_SHOWS(h, 65, 21, "銘柄127 ");  // the 100th
    EXPECT_EQ(h.Cell(65, 21).fg, 5);
    EXPECT_EQ(h.Cell(73, 21).fg, 6);
    EXPECT_SHOWS(h, 1, 2, "銘柄128 ");  // the 101st
    EXPECT_EQ(h.Cell(1, 2).fg, 6);
    EXPECT_EQ(h.Cell(9, 2).fg, 7);
    EXPECT_EQ(p.update.PAGE, 2);
    EXPECT_EQ(p.update.GUP, 1);
}

TEST(IndustryList, GroupsInTwoHalves) {
    Groups h;
    h.Start();
    // Run first so that group 9 has a fresh bar and a change to list.
    UpdateIndustryGroupBars(h.P(), 3);
    EXPECT_FALSE(h.Industry("4"));
    EXPECT_SHOWS(h, 4, 0, "業種別管理リスト");
    EXPECT_EQ(h.Cell(4, 0).fg, 5);
    EXPECT_SHOWS(h, 0, 2, "   3 1003D   0水農産     0            0");
    // The close 157.5 is shown as 158, and the change from the old close, 157.5 - 200 = -42.5, as
    // -43. Groups 3 to 22 stand on row g - 1 at the left, and 23 to 27 start again from row 2 at
    // the right.
    EXPECT_SHOWS(h, 0, 8, "   9 1009D1024化学     158   -43   2000");
    EXPECT_SHOWS(h, 0, 21, "  22 1022D   0金融証     0            0");
    EXPECT_SHOWS(h, 40, 2, "  23 1023D   0不動産     0            0");
    EXPECT_SHOWS(h, 40, 6, "  27 1027D   0電力ガ     0            0");
    EXPECT_EQ(h.At(40, 7, 39), std::string(39, ' '));
    for (const auto& [col, fg] : {std::pair{0, 6}, {5, 7}, {9, 5}, {10, 4}, {14, 7}, {21, 5}})
        EXPECT_EQ(h.Cell(col, 8).fg, fg) << col;
    EXPECT_SHOWS(h, 20, 23, "管理銘柄の確認が終われば CR を押して下さい");
    EXPECT_EQ(h.Cell(45, 23).fg, 4);
    for (int y : {40, 42, 488}) {
        EXPECT_EQ(h.rt.surface.At(10, y), 1) << y;
        EXPECT_EQ(h.rt.surface.At(795, y), 1) << y;
    }
    // The gap between the lines at 40 and 42 keeps them a double rule.
    EXPECT_EQ(h.rt.surface.At(400, 41), 0);
}

TEST(IndustryList, AnyKeyReturnsToTheMenu) {
    Groups h;
    EXPECT_FALSE(h.Industry("4x"));
    EXPECT_TRUE(h.OnIndustryMenu());
}

// A master without the group records (a new data home) shows no lines and asks as usual.
TEST(IndustryList, EmptyMasterShowsNoGroups) {
    testing::FixtureHome home;
    testing::Screen s("{Esc}4");
    EXPECT_SHOWS(s, 4, 0, "業種別管理リスト");
    EXPECT_EQ(s.Row(2), "");
    testing::Screen days("{Esc}1");
    // With no group records there is no date to show, so it reads 0 and the screen still opens.
    EXPECT_SHOWS(days, 16, 9, "最新：      0 まで更新済み");
}

}  // namespace
}  // namespace zen
