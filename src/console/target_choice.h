#pragma once
// The choice between daily and weekly bars before the automatic run and before the update menu's
// stock list.
#include "console/flow.h"
#include "runtime/runtime.h"

namespace zen {

struct ConsoleState;

// Returns FDW: 1 daily, 2 weekly. forRun shows the heading of the automatic run. [Esc] before a
// choice continues at `escape` (the main menu).
int ChooseDailyWeeklyTarget(rt::Runtime& r, bool forRun, Next escape);

}  // namespace zen
