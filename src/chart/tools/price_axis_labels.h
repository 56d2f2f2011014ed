#pragma once
// The text labels around the chart's graphics: five price labels left of the price panel, the
// month labels under it, and five scale labels at the axis of one side panel on the right (the
// break panel above, the reverse watch below). Printed into the text grid, over the graphics.
#include <string_view>

#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// The left and month labels, then the scale labels GN + k x SSC (k = 4 .. 0, top to bottom):
// with C "Y" beside the reverse watch (rows 12-20, not while the financial summary is shown),
// otherwise beside the break panel (rows 1-9).
void PrintPriceAxisLabels(ChartState& c, const ChartInputs& in, std::string_view C, float GN, float SSC);

// The labels as the chart's key loop and the stochastics pane print them: the upper set with the
// break panel's base and its step rounded to tens, only while the summary is not shown, then the
// lower set with the reverse watch's own base and step.
void PrintChartAxisLabels(ChartState& c, const ChartInputs& in);

// The labels as the financial summary prints them: the upper set only.
void PrintUpperAxisLabels(ChartState& c, const ChartInputs& in);

// The month of a stored date YYMMDD (0 for a bar without one).
int MonthOf(float MD);

}  // namespace zen
