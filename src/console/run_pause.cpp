/*
 * Lets F10 interrupt a long run between steps, and either resumes it or abandons it through
 * ContinueAt. FK10 holds the armed mode and decides where an abandoned run goes. The context is
 * passed by value but holds references, so the changes made while abandoning reach the program's
 * own state.
 */
#include "console/run_pause.h"

#include "console/console_state.h"
#include "console/image_objects.h"
#include "console/screen_text.h"
#include "store/file_numbers.h"
#include "store/last_run_stamp.h"
#include "store/master_guards.h"

namespace zen {
namespace {

[[noreturn]] void AbandonAutomaticRun(rt::Runtime& r, ConsoleState& cs, RunPauseContext& ctx) {
    DeleteLogoBitmap(r, cs);
    DeleteRunPicture(r, cs);
    r.files.Close(PriceFileNumber);
    ctx.flags.KF = false;
    ctx.flags.FCL = false;
    ctx.market.SIJO = 1;
    ctx.market.KD = ctx.market.XD + "\\D1\\";
    ctx.market.KD1 = ctx.market.KD;
    // The market and its folders are set back to market 1 before this, since the reopening works
    // from them.
    ReopenMaster(r.files, ctx.market, ctx.tables, ctx.flags);
    // The stamp's short read makes the stored market current again, and its master the open one.
    if (ctx.AT != 0) SaveLastRunStamp(r.files, ctx.settings, ctx.market, ctx.tables, ctx.flags);
    // ContinueAt throws, so the disarming must come before it.
    DisarmRunPause(cs);
    ContinueAt(ctx.mainMenu);
}

}  // namespace

void ArmRunPause(rt::Runtime& r, ConsoleState& cs, int mode) {
    r.keyboard.ArmF10();
    // Taking the key here discards an F10 left from before the run.
    r.keyboard.TakeF10();
    cs.FK10 = mode;
}

void DisarmRunPause(ConsoleState& cs) { cs.FK10 = 0; }

void CheckRunPause(rt::Runtime& r, ConsoleState& cs, RunPauseContext ctx) {
    // While disarmed, the test stops at FK10 and leaves a pending F10 untaken.
    if (cs.FK10 != 0 && r.keyboard.TakeF10()) PauseRunOnF10(r, cs, ctx);
}

void PauseRunOnF10(rt::Runtime& r, ConsoleState& cs, RunPauseContext ctx) {
    rt::Console& con = r.console;
    con.Color(15, 0);
    PrintAt(con, 28, 20, "中止=[Esc]  再開= CR ");
    con.Color(7);
    for (;;) {
        int Q = r.keyboard.WaitKey();
        if (Q == rt::key::Enter) {
            con.SetTextWindow(20, 1);
            con.Cls();
            return;
        }
        if (Q != rt::key::Esc) continue;
        if (cs.FK10 == 2) {
            r.files.Close(PriceFileNumber);
            ctx.flags.KF = false;
            DisarmRunPause(cs);
            ContinueAt(ctx.updateMenu);
        }
        // Does not return, so the loop ends here for mode 1.
        AbandonAutomaticRun(r, cs, ctx);
    }
}

void DeleteRunPicture(rt::Runtime& r, const ConsoleState& cs) {
    // FBMP 5 gives figure 3, and 21 wraps round to figure 1.
    if (cs.FBMP % 2 == 1) DeleteFigure(r, ((cs.FBMP - 1) / 2) % 10 + 1);
}

}  // namespace zen
