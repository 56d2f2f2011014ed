#pragma once
// The grid of weeks a weekly history is built from: newest first, for each week the trading days
// (one key) and the month and day of its Friday, or of the registration day for the current
// week; ten weeks a page side by side. Enter at a days key ends the grid early, or at the first
// week of a later build in the same work repeats the weeks of the build before.
#include "console/flow.h"

namespace rt {
class Console;
}

namespace zen {

// The grid from week 1, then the final confirmation (none once a build was repeated in this
// work), then the build; [Esc] at a days key or a confirmation abandons the entry.
Next EnterBuildWeeks(Program& p);

// ShowRedoOkPrompt: the final confirmation line on row 23.
void ShowRedoOkPrompt(rt::Console& con);

}  // namespace zen
