#pragma once
// The update stock list (update-menu items "1" and "4"): every record of the current market with
// its newest daily or weekly figures, 40 to a page in two columns, and from any page the choice of
// the kind of data to enter by hand and of the stock to start at.
#include <cstdint>

#include "console/flow.h"

namespace zen {

// Entered with FDW 1 (daily) or 2 (weekly, only the records that keep weekly bars are listed).
Next ShowUpdateStockList(Program& p);

// The stocks the current market can still take: INT(free bytes / 6) - 1, never below 0 and never
// more than IDX leaves beside the IX records there are.
int RemainingCapacity(std::uint64_t freeBytes, int IX);

}  // namespace zen
