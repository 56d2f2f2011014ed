#pragma once
// The weekly build: every weekly-managed stock from the start number to the last record gets the
// weeks of the plan built from its newest daily bars, appended to its weekly ring; with every
// market in turn (SEQU 1) the next markets follow, then Prime is current again.
#include "console/flow.h"

namespace zen {

Next BuildWeeklyBarsFromDaily(Program& p);

// The next market in the order Prime, Standard, Growth, spare, Prime, opened and loaded; the build
// starts again at its first record, or, back at Prime, the main menu.
Next SwitchWeeklyBuildMarket(Program& p);

}  // namespace zen
