/*
 * Goes from the main menu into the update and correction menus by key scripts and checks their
 * texts, where their keys lead and which modes they set. The first key of a script is for the main
 * menu, 4 for updating and 5 for correcting; each later key goes to whichever screen is waiting by
 * then. Ignored keys change nothing, so a script can mix them with valid ones.
 */
#include <gtest/gtest.h>

#include "fixture_home.h"

namespace zen {
namespace {

using testing::FixtureHome;
using testing::Screen;

// Seen at column 23 of row 20, this prompt is the sign that a script has come back to the main
// menu.
constexpr const char* MainPrompt = "番号で指定して下さい (CR 不要) ⇒ ";

TEST(UpdateMenu, ShowsItsItems) {
    FixtureHome home;
    Screen s("4");
    EXPECT_SHOWS(s, 58, 3, "更新");
    EXPECT_SHOWS(s, 24, 6, "0　Vexmora2受信データ→ 日足更新");
    EXPECT_SHOWS(s, 24, 18, "9  終  了　    （起動メニュー）");
    EXPECT_SHOWS(s, 22, 21, "（ ）←  番号で指定 （ CR は不要）");
    EXPECT_EQ(s.CellAt(24, 6).fg, 5);
    EXPECT_EQ(s.CellAt(24, 18).fg, 6);
}

TEST(UpdateMenu, IgnoresKeysOutsideItsSetAndNineReturns) {
    FixtureHome home;
    // The keys 6, 7, 8, a and Enter must all be passed over for the final 9 to act as the update
    // menu's return.
    Screen s("4678a{Enter}9");
    EXPECT_SHOWS(s, 23, 20, MainPrompt);
}

TEST(UpdateMenu, ItemFiveReachesTheCorrectionMenuWhoseNineGoesToTheMainMenu) {
    FixtureHome home;
    {
        Screen s("45");
        EXPECT_SHOWS(s, 58, 3, "修正");
    }
    // The 9 goes to the main menu even though the correction menu was entered from the update
    // menu.
    Screen s("459");
    EXPECT_SHOWS(s, 23, 20, MainPrompt);
}

TEST(UpdateMenu, ListChoiceHasNoHeadingAndEscGoesToTheMainMenu) {
    FixtureHome home;
    {
        Screen s("44");
        EXPECT_SHOWS(s, 6, 22, "[1] 日足 　[2] 週足");
        EXPECT_EQ(s.Row(20), "");
    }
    Screen s("44{Esc}");
    EXPECT_SHOWS(s, 23, 20, MainPrompt);
}

TEST(UpdateMenu, ListChoiceSetsTheTimeframe) {
    FixtureHome home;
    // The keys are the update menu, its list choice, 2 for weekly, then Enter.
    Screen s("442{Enter}");
    EXPECT_EQ(s.State().app.modes.FDW, 2);
}

TEST(CorrectionMenu, ShowsBothPanels) {
    FixtureHome home;
    Screen s("5");
    EXPECT_SHOWS(s, 17, 6, "データ閲覧,修正");
    EXPECT_SHOWS(s, 12, 16, "4　銘柄リスト→選択修正");
    EXPECT_SHOWS(s, 49, 6, "データ整列,削除");
    EXPECT_SHOWS(s, 46, 11, "(株価等の桁調整初期化)");
    EXPECT_EQ(s.CellAt(46, 11).fg, 1);
    EXPECT_SHOWS(s, 26, 21, "番号で指定 （ CR 不要）⇒ ");
}

// The expected modes after a script. The zeros matter as much as the other values, since they show
// that nothing is left over from another item.
struct ModeCase {
    const char* keys;
    int FDW, SFT, EM, SFG, SLAM, ABNM;
};

class CorrectionModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CorrectionModes, ItemSetsItsModes) {
    FixtureHome home;
    const ModeCase& c = GetParam();
    Screen s(c.keys);
    const Program& p = s.State();
    EXPECT_EQ(p.app.modes.FDW, c.FDW);
    EXPECT_EQ(p.app.modes.SFT, c.SFT);
    EXPECT_EQ(p.app.menus.EM, c.EM);
    EXPECT_EQ(p.app.menus.SFG, c.SFG);
    EXPECT_EQ(p.app.menus.SLAM, c.SLAM);
    EXPECT_EQ(p.app.menus.ABNM, c.ABNM);
    EXPECT_EQ(p.app.menus.FAMS, 1);
}

// In "51{SPC}7" item 1 first sets FDW to 2 and SFT to 16, space returns to the menu, and item 7
// must then leave only ABNM set. SFT holds the ring: 1 is daily and 16 weekly.
INSTANTIATE_TEST_SUITE_P(Items, CorrectionModes,
                         ::testing::Values(ModeCase{"50", 1, 1, 0, 0, 0, 0},
                                           ModeCase{"51", 2, 16, 0, 0, 0, 0},
                                           ModeCase{"52", 0, 0, 1, 0, 0, 0},
                                           ModeCase{"53", 3, 0, 0, 1, 0, 0},
                                           ModeCase{"54", 0, 0, 1, 0, 1, 0},
                                           ModeCase{"55", 0, 0, 0, 0, 0, 0},
                                           ModeCase{"57", 0, 0, 0, 0, 0, 1},
                                           // every entry clears the modes of the item used before,
                                           // the daily ring of the main menu's entry included
                                           ModeCase{"51{SPC}7", 0, 0, 0, 0, 0, 1},
                                           ModeCase{"53{SPC}7", 0, 0, 0, 0, 0, 1}));

TEST(CorrectionMenu, EightAndLettersDoNothing) {
    FixtureHome home;
    Screen s("58x");
    EXPECT_SHOWS(s, 58, 3, "修正");
}

}  // namespace
}  // namespace zen
