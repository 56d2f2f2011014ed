#pragma once
// The first stage of the chart: highest high and lowest low of bars 52..150 with the new-high
// and new-low flags, breakout candidates, the volume scale, the bottom index and the price band.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// Fills IQ(52..150) (for the stored values alone IQ(150)), MAX, MIN, FMX, FMN, DDX of the
// chart. Closes of 0 are replaced in the chart's working copy of the bars.
void ComputeExtremes(ChartState& c, BarsFilled bars = BarsFilled::Every);

// BT(120..150) = close / mean of the 5 closes ending at the bar; 1 where those closes are all 0.
void ComputeBottomIndex(ChartState& c);

// KFD from DDX; DIXA and the lower band edge MIN from MAX and MIN.
void ComputeScales(ChartState& c);

}  // namespace zen
