#pragma once
// The stochastics pane, the usual content of the chart's lower pane: a fast and a slow line in
// percent over the shown bars, with the RSI line, the guides and the labels. The chart draws it
// on every displayed chart, and the chart key "4" on the way back from the RCI lines.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// Fast values of bars 51..150 for period n (STCD daily, STCW weekly): the sum of the closes above
// the lowest low of three windows of n + 2 bars, ending at J - 2, J - 1 and J, over the sum of
// their ranges (1 when flat), in percent. A window beginning before the first stored bar (a
// period above 48, from a damaged settings file) is the runtime's index error; the recovery
// asks for the settings to be put right.
void ComputeFastStochastics(const ChartSeries& b, int n, PanelBars& fast);

// Slow values of bars 59..150: the mean of three fast values, taken with the factor 0.3333 on
// daily bars and divided by 3 on weekly ones.
void ComputeSlowStochastics(const PanelBars& fast, bool daily, PanelBars& slow);

// Screen level of a value in percent: 0 at 465, 100 at 365, held between them.
float StochasticsY(float v);

// Clears the pane, prints the labels and the header, draws the guides and the RSI line (with its
// signals, counted once per computation), then the fast and slow lines.
void DrawStochasticsPane(ChartState& c, const ChartInputs& in);

}  // namespace zen
