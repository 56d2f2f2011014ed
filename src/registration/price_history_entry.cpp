/*
 * Draws the head and returns the next step to run: typing the bars, or building weeks from the
 * daily ones. KNEW, set when Enter answers the history question, and the stock's DWW are tested
 * first, then FW.
 */
#include "registration/price_history_entry.h"

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "registration/manual_entry.h"
#include "registration/week_grid.h"

namespace zen {
namespace {

// The build chosen: the choice line gives way to the choice alone.
void ShowBuildChosen(rt::Console& con) {
    con.Color(7);
    BlankAt(con, 10, 2, 70);
    PrintAt(con, 10, 2, "[1] ");
    con.Print(" 日足から週足を自動作成 ");
}

}  // namespace

Next EnterInitialPriceHistory(Program& p) {
    RegistrationState& g = p.registration;
    rt::Console& con = p.rt.console;
    const int RC = p.market.RC;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    con.SetTextWindow(5, 19);
    PrintAt(con, 10, 0, {{5, "登録データ入力    "}, {7, "No."}});
    con.Color(4);
    PrintUsing(con, "&  &", {g.CC_s});
    con.PrintSjis(g.W_s + " ");
    con.Color(7);
    con.PrintSjis(p.tables.index.NA(1, RC));
    if (p.tables.attr.DWW(RC) == 0 || g.KNEW != 0) return EnterManualPriceHistory;

    if (g.FW != 0) {
        ShowBuildChosen(con);
        return EnterBuildWeeks;
    }
    PrintAt(con, 10, 2, 7, "[1]  日足から週足を自動作成　　[2]  新規に手入力");
    for (;;) {
        // Drops keys typed ahead, so that the choice answers the line just shown.
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == '2') return EnterManualPriceHistory;
        if (key == '1') break;
    }
    ShowBuildChosen(con);
    // Kept for the rest of the work, so a later build skips the question; the registration list
    // also starts at its first entry while FW is set.
    g.FW = 1;
    return EnterBuildWeeks;
}

}  // namespace zen
