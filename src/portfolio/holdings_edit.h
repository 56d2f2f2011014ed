#pragma once
// The end of every change of the holdings' order: the holdings sorted by code and the file
// rewritten in that order, then the list or the holdings menu.
#include "console/flow.h"
#include "store/holdings_file.h"

namespace zen {

// Orders list positions 1..SIMX by code, moving IDA, SCD and STNA together: an iterative
// quicksort with the middle position's code as pivot, whose partition exchanges equal codes too,
// so holdings of one code end up side by side in no defined order.
void SortHoldingPositions(HoldingsTable& h);

// Holdings menu key "3", and the end of a registration or a deletion run with two holdings or
// more: sorted and rewritten; the list follows when a holding was deleted since the menu, else
// the menu. With one holding or none nothing is written and the menu follows.
Next SortHoldingsByCode(Program& p);

// After a registration run, a deletion and the deletion prompt's Enter: the file rewritten,
// sorted when it holds two holdings or more.
Next FinishHoldingsEdit(Program& p);

}  // namespace zen
