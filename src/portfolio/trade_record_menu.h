#pragma once
// The trading-record menu: the list with its modification and deletion, the entry of new
// records, the two sorts of the book, the holdings menu ([SPC]) and the main menu.
#include "console/flow.h"

namespace zen {

// Main-menu key "8", the holdings menu's [SPC], and where the trading-record screens end.
Next ShowTradeRecordMenu(Program& p);

}  // namespace zen
