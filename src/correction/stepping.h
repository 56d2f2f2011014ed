#pragma once
// The correction run: from a chosen registration number to the first stock the correction mode
// can correct, and the screen of that mode for it; the margin stepping in either direction; the
// question for a stock whose company figures were already brought up to date today.
#include "console/flow.h"

namespace zen {

// The run's entry: a cleared screen, ET set, the master guards; then, for any correction menu key
// but "6", the stepping from CODE (key "6" is the bulk operations).
Next RunBulkDeletion(Program& p);

// The first stock from CODE up that the mode accepts, and its screen; none: the correction menu.
Next StepToNextCorrectionStock(Program& p);

// The first margin-managed stock from RC, forward when FBAK is 2 and backward otherwise, with its
// margin balances and weekly bars read, and its margin screen; none: the correction menu.
Next StepMarginStock(Program& p);

// Stock RC made current for its margin screen: its code and price-file path, its margin
// balances and its weekly bars.
void ReadMarginStock(Program& p);

// Ends the work on stock RC: the correction menu after the last record, else the run goes on
// (from the next number when NXT is set).
Next GoToNextResultsStock(Program& p);

}  // namespace zen
