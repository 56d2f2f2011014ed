#pragma once
// Downward crossings of the close through the short moving average on the newest bars.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// A sell signal and the crossing-pattern flag YW when, among the crossings of bars 143..150, the
// highest one (in screen units) has a runner-up. Circles the highest on the interactive chart.
void MarkCloseAverageCrossings(ChartState& c, const ChartInputs& in);

}  // namespace zen
