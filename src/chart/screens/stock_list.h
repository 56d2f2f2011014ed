#pragma once
// The registered-stock list screen (main-menu keys "0" and "1", chart key "2"): pages of 120
// stocks, a cursor moved by the cursor keys, the page and stock prompts, Enter charts the stock
// under the cursor.
#include "console/flow.h"

namespace zen {

// Opens the list of the current market at its first entry.
Next ShowStockList(Program& p);

// Opens the list at the current stock RC (a stock that could not be charted).
Next ShowStockListAtStock(Program& p);

// Draws the page of the current stock RC and holds the list's key loop.
Next DrawStockListPage(Program& p);

}  // namespace zen
