#pragma once
// The deletion of a record of the page on show: two confirmations, then the book rewritten
// without it, aggregated again and listed from its newest page.
#include "console/flow.h"

namespace zen {

// List key "2".
Next DeleteTradeRecord(Program& p);

}  // namespace zen
