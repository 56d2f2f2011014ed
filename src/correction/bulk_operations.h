#pragma once
// The operations over every stock of the current market (correction menu item "6"): one daily or
// weekly bar number deleted from every series, the newest margin balances dropped, or the price
// and volume digit settings reset. Each is chosen, confirmed, and then runs to its end with a
// progress line; the correction menu follows.
#include "console/flow.h"

namespace zen {

// The warnings and the choice of the operation, on the screen the run's entry cleared.
Next ChooseBulkOperation(Program& p);

}  // namespace zen
