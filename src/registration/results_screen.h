#pragma once
// The attribute and financial-results screen of one stock, opened by the correction run in its
// results mode: a first pass through the items, the correction prompt where any item is typed
// again, the save, and the keys that go on to another stock.
#include "console/flow.h"

namespace zen {

// The screen of registration number RC.
Next ShowResultsScreen(Program& p);

}  // namespace zen
