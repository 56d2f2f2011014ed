#pragma once
// The chart tools menu on row 23 (chart key "7"): print the screen, change the average periods,
// try a buy and sell, the point-and-figure chart, the reverse-watch count, the kagi percent, back
// to the chart menu or the main menu. The bar cursor keys and the chart's next and previous
// stock keys keep working in it.
#include "console/flow.h"

namespace zen {

// The menu line, with the cursor back on the newest bar; then its key loop.
Next ShowChartToolsMenu(Program& p);

// One key of the menu's table; any other key is passed over. The cursor keys stay in this loop
// without drawing the menu line again.
Next DispatchChartToolsKey(Program& p);

}  // namespace zen
