#pragma once
// The buy and sell trial on row 23 (tools key "2"): asked again after each result or refused
// entry, left by an entry without a comma.
#include "console/flow.h"

namespace zen {

Next RunTradeTrial(Program& p);

}  // namespace zen
