#pragma once
// The F10 pause of the two long runs (the automatic analysis and the manual update loop) and the
// clearing of the run's progress picture.
#include "console/flow.h"
#include "runtime/runtime.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/settings.h"
#include "store/stock_tables.h"

namespace zen {

struct ConsoleState;

// What the pause works on when it abandons a run.
struct RunPauseContext {
    MarketState& market;
    Settings& settings;
    OpenFlags& flags;
    StockTables& tables;
    int& AT;  // automatic run in progress: its stamp is saved when it is abandoned
    Next mainMenu;    // where an abandoned automatic run continues
    Next updateMenu;  // where an abandoned update loop continues
};

// Arms the F10 pause for a run: mode 1 the automatic run, 2 the manual update loop. An F10 typed
// before the run began is dropped, so a run arms once as it begins: the chart finish's re-arm
// between two stocks of a run leaves the trap as it is, or an F10 typed during that stock's
// computation would be lost.
void ArmRunPause(rt::Runtime& r, ConsoleState& cs, int mode);
// The run has ended: F10 pauses nothing any more until the next run arms it.
void DisarmRunPause(ConsoleState& cs);

// Called by a run between two complete per-stock steps: when F10 was pressed since the last
// step, the pause prompt (PauseRunOnF10). Returns when the run goes on; abandoning it continues
// at the main menu (mode 1) or the update menu (mode 2).
void CheckRunPause(rt::Runtime& r, ConsoleState& cs, RunPauseContext ctx);

// The pause itself: "中止=[Esc]  再開= CR " at (28,20); Enter resumes (row 20 cleared), [Esc]
// abandons, other keys wait again.
void PauseRunOnF10(rt::Runtime& r, ConsoleState& cs, RunPauseContext ctx);

// Deletes the progress figure FBMP marks as shown (odd values); FBMP itself is kept.
void DeleteRunPicture(rt::Runtime& r, const ConsoleState& cs);

}  // namespace zen
