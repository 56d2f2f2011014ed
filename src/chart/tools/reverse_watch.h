#pragma once
// The reverse watch, the lower panel at the right of the chart: the short moving average of the
// closes (up the panel) against the short moving average of the volumes (across it), one point a
// bar over the newest bars, so that price and volume can be read together. Its last three points
// decide whether the stock shows the buy shape, RW() of the stock and one of the chart's buy
// signals. Every chart computation decides it, drawn or not: a run that shows no charts draws
// nothing and decides on the very points the screen would show.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// The averages from the daily short and medium periods (weekly bars too) and the first bar
// STG = 150 - WR; then the frame and the curve, by the AT/JDISP rules. Sets RW(RC) and counts
// its buy signal once per computation.
void ComputeReverseWatch(ChartState& c, const ChartInputs& in);

// The frame, then the curve from bar STG on the averages the last computation left: a picture
// only, RW() and the counts stay as the computation set them (the display count draws this way).
void DrawReverseWatchFrame(ChartState& c, const ChartInputs& in);

// The averages and STG afresh, then DrawReverseWatchFrame: the panel put back after the financial
// summary, deciding nothing.
void RedrawReverseWatch(ChartState& c, const ChartInputs& in);

// The scale and the points of bars STG..150, drawn by the AT/JDISP rules with the "s" at the
// first point and, on the interactive chart, the circle around the newest point when the curve
// shows the buy shape, which it returns.
bool DrawReverseWatchCurve(ChartState& c, const ChartInputs& in);

// Both averages rise into bar 150, and into bar 149 the volume average changed without rising
// together with the price average. A higher price average is a smaller y.
bool ReverseWatchBuyShape(const ReverseWatchState& rw);

}  // namespace zen
