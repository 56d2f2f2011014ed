#pragma once
// The price-history entry of the registration work: its head, and the way to the typed bars or,
// for a stock managed daily that gains weekly management, to the weekly history built from its
// daily bars.
#include "console/flow.h"

namespace zen {

// EnterInitialPriceHistory: the head (row 0 with the code and name, the text area rows 5-23);
// a new stock, or a weekly addition to a stock not managed daily, types its history; otherwise
// the choice between the build ([1], taken at once after a first build in this work) and typing
// ([2]).
Next EnterInitialPriceHistory(Program& p);

}  // namespace zen
