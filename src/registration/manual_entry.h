#pragma once
// The typed price history: one bar a row, newest first, from index 150 down, each row checked as
// it is read; an early end fills the older bars with flat placeholders. A new stock's rows go to
// its daily ring, a weekly addition's to its weekly ring.
#include "console/flow.h"

namespace zen {

// NextManualBarRow and the steps after it, from the first row (bar 150) to the save, or to the
// edit menu when [Esc] abandons the entry.
Next EnterManualPriceHistory(Program& p);

}  // namespace zen
