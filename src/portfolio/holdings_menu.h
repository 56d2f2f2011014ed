#pragma once
// The holdings menu: the list with its correction and deletion, the registration of new
// holdings, the sort by code, the trading-record menu ([SPC]) and the main menu.
#include "console/flow.h"

namespace zen {

// Main-menu key "7", the trading-record menu's [SPC] and the end of the holdings screens.
Next ShowHoldingsMenu(Program& p);

}  // namespace zen
