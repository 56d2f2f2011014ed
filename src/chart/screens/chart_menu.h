#pragma once
// The chart menu: after a chart is drawn, and after every action on it, the key help on row 23
// and the wait for one key. Its keys move the bar cursor, switch the timeframe and the margin
// bars, the RCI and stochastics panes, draw the Ichimoku cloud, ask for a typed current bar or a
// golden-section factor, go to another stock (the next, the previous, a typed one, the list) or
// back to the screen the chart came from.
#include "console/flow.h"

namespace zen {

// The refresh every chart routine ends at: the cursor on the newest bar, its header, the menu
// band and the key help, then the key wait.
Next ShowChartMenu(Program& p);

// The key help line alone, then the cursor and the key wait.
Next PrintChartMenuLine(Program& p);

// The key wait. Cursor moves and keys without an action wait again without redrawing the line.
Next ReadChartKey(Program& p);

// Enter and [BS] on the chart: the next and the previous registration number, or, on a chart
// opened from a screening result list, the next and the previous entry of that list.
Next ShowNextStock(Program& p);
Next ShowPreviousStock(Program& p);

}  // namespace zen
