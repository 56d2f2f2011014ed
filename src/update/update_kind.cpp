/*
 * Sets the modes for the chosen kind of update and returns the step that carries it out. The
 * choice travels in ANS_s, because ResetUpdateState clears FDW and ChooseUpdateKind then sets it
 * anew from that text. Margin balances take one more prompt, for their source, before leaving for
 * a screen.
 */
#include "update/update_kind.h"

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "store/price_file.h"
#include "update/manual_walk.h"
#include "update/weekly_menu.h"

namespace zen {
namespace {

// Margin balances: from the received margin file ("0", "1") or typed by hand ("2").
Next ChooseMarginSource(Program& p) {
    // The outer loop asks for the source and the inner one for its confirmation; keys other than
    // Esc, Backspace and Enter just wait again.
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Color(7);
        PrintAt(con, 7, 23, "Vexmora=[1] 手入力=[2]");
        FlushKeyboard(p.rt);
        int source;
        do source = p.rt.keyboard.WaitKey();
        while (source < '0' || source > '2');
        con.Color(15);
        // "0" is accepted above without being offered, and counts as "1" here and after Enter.
        if (source == '2')
            PrintAt(con, 19, 23, "手入力=[2]");
        else
            PrintAt(con, 7, 23, "Vexmora=[1]");
        PrintAt(con, 50, 23, 7, "訂正=[BS] OK=");
        con.Color(4);
        con.Print("CR ");
        con.Color(7);
        con.Print("[Esc]=中止");
        for (;;) {
            FlushKeyboard(p.rt);
            const int key = p.rt.keyboard.WaitKey();
            if (key == rt::key::Esc) return p.screens[Screen::UpdateMenu];
            if (key == rt::key::Backspace) {
                ClearRows(con, 23, 1);
                PrintAt(con, 2, 23, 6, "信用:");
                // Leaves only the inner loop, so the source is asked again; the label was wiped
                // with the row and has just been reprinted.
                break;
            }
            if (key != rt::key::Enter) continue;
            ClearRows(con, 23, 1);
            if (source == '2') return p.screens[Screen::ManualMarginUpdate];
            // Set only for the received file; typed entry leaves with FGC still 0 from the reset.
            p.update.entry.FGC = 1;
            p.market.RC = 1;
            return p.screens[Screen::ReceivedMarginImport];
        }
    }
}

}  // namespace

Next StartUpdateKindFromMenu(Program& p) {
    // Has to precede ResetUpdateState, which zeroes the FDW read here.
    p.update.choice.ANS_s = p.app.modes.FDW == 3 ? "3" : "2";
    return ResetUpdateState;
}

Next ResetUpdateState(Program& p) {
    ClearRows(p.rt.console, 23, 1);
    p.summary.FKR = false;
    p.update.entry.FGC = 0;
    p.app.modes.FDW = 0;
    p.update.DMAX = 0;
    p.update.entry.DT = p.tables.attr.DT(1);
    return ChooseUpdateKind;
}

Next ChooseUpdateKind(Program& p) {
    rt::Console& con = p.rt.console;
    ScreenModes& s = p.app.modes;
    const std::string& ANS = p.update.choice.ANS_s;
    con.Color(6);
    if (ANS == "2") {
        PrintAt(con, 2, 23, "週足更新:");
        s.FDW = 2;
        s.SFT = WeeklyRing;
        return ShowWeeklyUpdateMenu;
    }
    if (ANS == "3") {
        PrintAt(con, 2, 23, "信用:");
        // SFT keeps its former value for margins; the two bar kinds set it.
        s.FDW = 3;
        return ChooseMarginSource;
    }
    // Every other answer lands here, including the "0" and "1" that the list's update choice can
    // leave.
    PrintAt(con, 2, 23, "日足更新:");
    s.FDW = 1;
    s.SFT = DailyRing;
    return AskManualEntryMode;
}

}  // namespace zen
