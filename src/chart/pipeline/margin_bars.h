#pragma once
// The 24 weekly margin sell and buy balances as small bars in the lower part of the chart.
#include <span>

#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// UN, KN: the balances as read (entries 1..24, 24 the newest); UX the largest, RT24 the newest
// buy/sell ratio. The balances are only read: the bar tops are the chart's own values.
void DrawMarginBalanceBars(ChartState& c, const ChartInputs& in, std::span<const float> UN,
                           std::span<const float> KN, float RT24, float UX);

}  // namespace zen
