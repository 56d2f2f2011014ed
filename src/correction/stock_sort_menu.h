#pragma once
// The stock sort menu (correction menu item "5"): the registered stocks of the current market by
// code, or the marked stocks moved to the front, and the master rewritten in that order.
#include "console/flow.h"

namespace zen {

// Ends in the correction menu, which opens the rewritten master again.
Next RunStockSortMenu(Program& p);

}  // namespace zen
