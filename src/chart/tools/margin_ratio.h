#pragma once
// The caption and value of the newest margin buy/sell ratio, under the margin balance bars.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// "信用取組" at (29,19) and PAT as "Ratio=#####.##" at (29,20).
void ShowMarginRatio(ChartState& c, const ChartInputs& in);

}  // namespace zen
