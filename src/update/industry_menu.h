#pragma once
// The industry menu of the Prime market, opened by [Esc] on the main menu: the group bars, the
// financial averages of the two index records and the list of the groups.
#include "console/flow.h"

namespace zen {

struct Program;

// Draws the menu and takes one of "1234" and "9" (others are ignored): "1" the group update,
// "2" the Nikkei 225 and "3" the TOPIX averages (the key kept in NN), "4" the group list, "9" the
// main menu. The timeframe is daily from here on.
Next ShowIndustryMenu(Program& p);

}  // namespace zen
