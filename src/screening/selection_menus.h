#pragma once
// The selection A and B menus: nine searches each over what the automatic run and the charts
// stored in the stock master, [SPC] to the other menu, "9" to the main menu. An item asks its
// further choice, records the kind on show, runs its search and opens its menu's result list.
// Entering the selection A menu while a run is in progress ends the run with its stamp.
#include "console/flow.h"

namespace zen {

Next ShowSelectionAMenu(Program& p);
Next ShowSelectionBMenu(Program& p);

}  // namespace zen
