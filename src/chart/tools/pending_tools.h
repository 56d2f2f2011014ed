#pragma once
// The chart tools the chart computation, the chart menu and its readouts call at fixed points.
// They are not built yet: each does nothing, so the chart computes and stores everything of its
// own and leaves the fields these tools write (Kestrova marks, reverse-watch shape,
// three-line-break turn) and the panels and labels they print as they are. Each tool replaces its
// entry here when it is built. ComputeKestrovaChart may keep its own averages in DS() and DL():
// the chart takes its volume averages after it returns.
#include <string_view>

#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

void ComputeKestrovaChart(ChartState& c, const ChartInputs& in);
void DrawVolatilityLine(ChartState& c, const ChartInputs& in);
void DrawStochasticsPane(ChartState& c, const ChartInputs& in);
void ComputeReverseWatch(ChartState& c, const ChartInputs& in);
void RestoreChartSidePanels(ChartState& c, const ChartInputs& in);
void StartThreeLineBreak(ChartState& c, const ChartInputs& in);
void ShowMarginRatio(ChartState& c, const ChartInputs& in);
// The price, month and side-scale labels around the chart: C "Y" the lower side panel's scale,
// anything else the upper one's, in steps of SSC.
void PrintPriceAxisLabels(ChartState& c, const ChartInputs& in, std::string_view C, float SSC);
// "PER=" of the cursor bar at (55,0); sets PR when the stock has a next-term EPS.
void ShowPer(ChartState& c, const ChartInputs& in);
// Blanks the lower-pane labels of rows 17-20.
void ClearReadoutRows(ChartState& c, const ChartInputs& in);
// The reverse-watch frame and its curve from bar STG.
void DrawReverseWatchFrame(ChartState& c, const ChartInputs& in);

}  // namespace zen
