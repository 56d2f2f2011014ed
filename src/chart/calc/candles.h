#pragma once
// The candle stage: price scale, candles with the long-shadow flag, the bottom flag, the guide
// lines and volume bars of the interactive chart, and the chart grid.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// GMINI and PX from the price band; the close of bar 0 follows bar 1.
void SetPriceScale(ChartState& c);

// UHIGE from bar 150, X and X2 of bar 150, Y5 of bar 149; draws when `draw` is set. Only bars
// 149 and 150 are worked out when no candle is drawn and only the stored values count.
void DrawCandles(ChartState& c, bool draw, BarsFilled bars = BarsFilled::Every);

// FBT from BT(149), BT(150) on the daily timeframe (0 on the weekly one, which does not
// evaluate it); circles around the marked low on the interactive daily chart.
void EvaluateBottomFlag(ChartState& c, const ChartInputs& in);

// The 90 % and geometric-mean guide lines (MQ keeps the latter's y), the volume bars and the grid.
void DrawGuidesAndVolumeBars(ChartState& c, const ChartInputs& in);

void DrawChartGrid(ChartState& c);

}  // namespace zen
