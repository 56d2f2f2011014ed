#pragma once
// The kagi reversal percent (tools key "5"): 2 to 10, and the break panel drawn again with it
// from the close of bar 1. Only the picture changes; the next chart computation starts from
// 3 % again.
#include "console/flow.h"

namespace zen {

Next PromptKagiReversalPercent(Program& p);

}  // namespace zen
