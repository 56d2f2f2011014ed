#pragma once
// The volatility line of the chart's lower pane: each shown bar's range as a percentage of its
// typical price, 6 units a percent above the level 440.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// Volatility in percent of one bar: the largest of high - low, high - close and close - low
// over (high + low + close) / 3, a typical price of 0 taken as 1.
float BarVolatility(float H, float L, float F);

// VLT() of bars 51..150 and the line from bar 51 to bar 150 in colour 9.
void DrawVolatilityLine(ChartState& c, const ChartInputs& in);

}  // namespace zen
