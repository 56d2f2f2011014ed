#pragma once
// The list after a date change: the registered stocks with their dates, 60 a page in three
// columns, and its page and end prompts; it ends in the edit menu.
#include "console/flow.h"

namespace zen {

Next ShowRegisteredStockList(Program& p);

}  // namespace zen
