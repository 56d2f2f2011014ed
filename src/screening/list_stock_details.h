#pragma once
// The detail view of a stock of the selection A list (kinds 1, 2, 5, 7 and 8): its 19 newest
// daily bars with the bottom index of each and its buy and sell marks, its company figures with
// growth, EPS, PER, PBR, RCI, RSI and ROE. The view stores the stock's bottom flag.
#include "console/flow.h"

namespace zen {

// Asks the entry number, then shows the entry's bars and figures; its keys leave for the
// selection A menu, the list again or the stock's chart.
Next ShowListStockDetails(Program& p);

}  // namespace zen
