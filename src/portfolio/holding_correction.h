#pragma once
// The correction of a holding of the list page on show, field by field on its own row, and the
// edit of the spare funds (number 9999). Ends with the list drawn again.
#include "console/flow.h"

namespace zen {

// List key "1".
Next CorrectHolding(Program& p);

}  // namespace zen
