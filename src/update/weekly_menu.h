#pragma once
// The weekly update menu and the prompts of the weekly build: [1] weekly bars built from the
// stored daily bars (one week, or up to 30 weeks at once), [2] weekly bars typed by hand.
#include "console/flow.h"

namespace zen {

// Entered from the update kind step, after a one-week received file and after the group update
// while the weekend mark is set (which takes [1] at once).
Next ShowWeeklyUpdateMenu(Program& p);

// The number of weeks and, for several weeks, each week's trading days and date, newest first.
Next AskWeeklyBuildPlan(Program& p);

// One week: its date (record 1's daily date unless another is typed) and its trading days.
Next AskOneWeekDate(Program& p);

// The registration number or code the build starts at.
Next AskWeeklyBuildStart(Program& p);

}  // namespace zen
