#pragma once
// The chart tools the chart computation calls at fixed points of its pipeline. They are not built
// yet: each does nothing, so the chart computes and stores everything of its own and leaves the
// fields these tools write (Kestrova marks, three-line-break turn) as they are. Each tool
// replaces its entry here when it is built. ComputeKestrovaChart may keep its own averages in
// DS() and DL(): the chart takes its volume averages after it returns.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

void ComputeKestrovaChart(ChartState& c, const ChartInputs& in);
void StartThreeLineBreak(ChartState& c, const ChartInputs& in);

}  // namespace zen
