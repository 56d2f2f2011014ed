#pragma once
// The chart walk over a result list: one entry per result set charts the stock at list position
// JDSP, the chart's Enter and [BS] move JDSP and come back here, and at either end of the list the
// chart shows the list screen again. The two end routines bring the user back to a list screen
// when there is nothing to walk.
#include "chart/pipeline/list_walk.h"
#include "console/flow.h"

namespace zen {

// The entry of the list being walked (the kind on show, its first set with entries) at JDSP.
Next ChartListEntry(Program& p);

// Stock RC read afresh, its bars of timeframe FDW, and its chart computed and drawn.
Next ChartListedStock(Program& p);

// A walk asked of a selection A list with no entries: a stock asked for at the stock prompt, or
// the list again. For a selection B list: the list again.
Next EndSelectionAList(Program& p);
Next EndSelectionBList(Program& p);

// The walk from a list screen: the entry of the list being walked, or the list's end routine.
Next StartListWalk(Program& p, ResultListScreen list);

}  // namespace zen
