/*
 * Drives shared console routines on a headless runtime: the timeframe choice, the market name, the
 * graph frame and the pause of a run. Keys come from a script or are queued just before the call,
 * and results are read from return values, rows, colours and the console state. Leaving by [Esc]
 * throws a Jump, whose target is compared with an empty marker menu. A script that runs out throws
 * as well, which leaves a prompt standing so that it can be read.
 */
#include <gtest/gtest.h>

#include "console/flow.h"
#include "console/graph_frame.h"
#include "console/market_name.h"
#include "console/run_pause.h"
#include "console/screen_text.h"
#include "console/target_choice.h"
#include "console_fixture.h"

namespace zen {
namespace {

using testing::Console;

// The tests look only at the addresses of these two, to tell which menu a Jump leads to.
Next MainMenuMark(Program&) { return {}; }
Next UpdateMenuMark(Program&) { return {}; }

struct Choice {
    const char* keys;
    int FDW;
};

class TargetChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(TargetChoice, KeysGiveTheTimeframe) {
    Console c(GetParam().keys);
    EXPECT_EQ(ChooseDailyWeeklyTarget(c.r, true, MainMenuMark), GetParam().FDW);
    // The prompt's rows must be blank again once a choice is made.
    for (int row = 20; row <= 22; ++row) EXPECT_EQ(c.Row(row), "");
}

// Keys that are no choice are passed over, and so is {Enter} before one is made: "3a{Enter}" has
// no effect. [BS] takes a choice back, so "2{BS}1" gives 1. After a choice, other keys change
// nothing until {Enter}.
INSTANTIATE_TEST_SUITE_P(Keys, TargetChoice,
                         ::testing::Values(Choice{"3a{Enter}1{Enter}", 1},
                                           Choice{"2{BS}1{Enter}", 1}, Choice{"2x{Enter}", 2},
                                           Choice{"1{SPC}{BS}2{Enter}", 2}));

TEST(TargetChoice, ShowsHeadingOnlyForTheRun) {
    // The script ends after the choice and before {Enter}, so the screen stays as it is with [1]
    // chosen.
    Console run("1");
    EXPECT_THROW(ChooseDailyWeeklyTarget(run.r, true, MainMenuMark), rt::ScriptExhausted);
    EXPECT_EQ(run.Showing(6, 20, "自動分析対象選別"), "自動分析対象選別");
    EXPECT_EQ(run.Row(20), "      自動分析対象選別");  // the [Esc] hint goes with the choice
    EXPECT_EQ(run.Showing(5, 22, " [1] 日足 "), " [1] 日足 ");
    EXPECT_EQ(run.r.console.At(5, 22).fg, 15);
    EXPECT_EQ(run.Showing(54, 22, "訂正=[BS]  OK= CR "), "訂正=[BS]  OK= CR ");

    Console list("");
    EXPECT_THROW(ChooseDailyWeeklyTarget(list.r, false, MainMenuMark), rt::ScriptExhausted);
    EXPECT_EQ(list.Row(20), "");
    EXPECT_EQ(list.Showing(6, 22, "[1] 日足 　[2] 週足"), "[1] 日足 　[2] 週足");
}

TEST(TargetChoice, EscapeContinuesAtTheMainMenu) {
    Console c("{Esc}");
    try {
        ChooseDailyWeeklyTarget(c.r, true, MainMenuMark);
        // Reached only if the call returns instead of throwing.
        FAIL() << "the choice returned";
    } catch (const Jump& j) {
        EXPECT_EQ(j.next.fn, &MainMenuMark);
    }
}

struct Place {
    int SELF, DUPSJ;
    float SIJO, stock;
    int col, row, fg;
    const char* name;
};

class MarketNames : public ::testing::TestWithParam<Place> {};

TEST_P(MarketNames, PrintsAtItsPlace) {
    const Place& p = GetParam();
    Console c("");
    c.cs.SELF = p.SELF;
    c.cs.DUPSJ = p.DUPSJ;
    PrintMarketName(c.r, c.cs, p.SIJO, p.stock);
    EXPECT_EQ(c.Showing(p.col, p.row, p.name), p.name);
    EXPECT_EQ(c.r.console.At(p.col, p.row).fg, p.fg);
}

// SELF 1 prints at column 56, row 19, also when DUPSJ is 1; DUPSJ alone prints at 14, 0, and with
// both 0 the place is 61, 10. In that last case the name follows the stock's value: SIJO 2 with
// stock 0 gives "Prime", while SIJO 2 under SELF 1 gives "Standard".
INSTANTIATE_TEST_SUITE_P(Cases, MarketNames,
                         ::testing::Values(Place{1, 0, 4, 1, 56, 19, 3, "予備管理"},
                                           Place{1, 1, 2, 1, 56, 19, 3, "Standard"},
                                           Place{0, 1, 3, 1, 14, 0, 4, "Growth"},
                                           Place{0, 0, 2, 0, 61, 10, 7, "Prime"},
                                           Place{0, 0, 1, 4, 61, 10, 7, "Prime"},
                                           Place{0, 0, 1, 3, 61, 10, 7, "Growth"},
                                           Place{1, 0, 9, 1, 56, 19, 3, "Prime"}));

TEST(GraphFrame, EmptiesTheChartAreaAndTwoFieldsOnly) {
    Console c("");
    c.r.console.Color(7, 0);
    PrintAt(c.r.console, 29, 19, "ABCDEFGHIJ");
    PrintAt(c.r.console, 29, 20, "ABCDEFGHIJKLMNOP");
    PrintAt(c.r.console, 0, 1, "header");
    c.r.graphics.FillBox(100, 100, 300, 300, 4);
    c.r.graphics.FillBox(0, 510, 50, 520, 4);
    DrawGraphFrame(c.r, c.cs);
    EXPECT_EQ(c.r.surface.At(200, 200), 0);
    EXPECT_EQ(c.r.surface.At(10, 515), 4);  // below row 502 of the logical screen
    // The text began at column 29, so 8 cells are blanked in row 19 and 14 in row 20; what lies to
    // the right stays.
    EXPECT_EQ(c.Row(19), std::string(37, ' ') + "IJ");
    EXPECT_EQ(c.Row(20), std::string(43, ' ') + "OP");
    EXPECT_EQ(c.Row(1), "header");
}

TEST(RunPause, EnterResumesAndClearsRow20) {
    Console c("");
    MarketState m;
    Settings s;
    OpenFlags f;
    StockTables t;
    int AT = 1;
    ArmRunPause(c.r, c.cs, 1);
    // {F10} asks for the pause and {Enter} ends it. Both are queued after arming and before the
    // check, which must use up both.
    c.Type("{F10}{Enter}");
    CheckRunPause(c.r, c.cs, {m, s, f, t, AT, MainMenuMark, UpdateMenuMark});
    EXPECT_EQ(c.Row(20), "");
    EXPECT_EQ(c.Backend().KeysLeft(), 0u);
    // Resuming leaves FK10 at 1, while leaving by [Esc] sets it to 0.
    EXPECT_EQ(c.cs.FK10, 1);
}

TEST(RunPause, F10OutsideARunPausesNothing) {
    Console c("");
    MarketState m;
    Settings s;
    OpenFlags f;
    StockTables t;
    int AT = 0;
    ArmRunPause(c.r, c.cs, 2);
    // Disarmed before {F10} is typed, so the check has no pause to act on.
    DisarmRunPause(c.cs);
    c.Type("{F10}");
    CheckRunPause(c.r, c.cs, {m, s, f, t, AT, MainMenuMark, UpdateMenuMark});  // no prompt, no wait
    EXPECT_EQ(c.Row(20), "");
}

TEST(RunPause, EscapeInTheUpdateLoopContinuesAtTheUpdateMenu) {
    Console c("");
    MarketState m;
    Settings s;
    OpenFlags f;
    // Set beforehand so that the test can see the [Esc] way out clear it.
    f.KF = true;
    StockTables t;
    int AT = 0;
    ArmRunPause(c.r, c.cs, 2);
    // The x is neither of the two answers and is passed over.
    c.Type("{F10}x{Esc}");
    try {
        CheckRunPause(c.r, c.cs, {m, s, f, t, AT, MainMenuMark, UpdateMenuMark});
        FAIL() << "the pause returned";
    } catch (const Jump& j) {
        EXPECT_EQ(j.next.fn, &UpdateMenuMark);
    }
    EXPECT_FALSE(f.KF);
    EXPECT_EQ(c.cs.FK10, 0);
    // The Jump leaves the prompt in row 20, which resuming would have cleared.
    EXPECT_EQ(c.Showing(28, 20, "中止=[Esc]  再開= CR "), "中止=[Esc]  再開= CR ");
    EXPECT_EQ(c.r.console.At(28, 20).fg, 15);
}

}  // namespace
}  // namespace zen
