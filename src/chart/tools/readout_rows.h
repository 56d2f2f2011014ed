#pragma once
// The blanking of the lower pane's labels and values at the left of rows 17-20, before another
// content of the pane prints its own.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

void ClearReadoutRows(ChartState& c, const ChartInputs& in);

}  // namespace zen
