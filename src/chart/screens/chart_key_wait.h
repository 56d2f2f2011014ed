#pragma once
// The keys of the drawn chart: "2" goes back to the stock list, "9" to the main menu.
#include "console/flow.h"

namespace zen {

Next AwaitChartKey(Program& p);

}  // namespace zen
