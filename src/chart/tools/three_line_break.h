#pragma once
// The break panel at the top right of the chart: the three-line break of the closes of the shown
// bars as a row of thin boxes, one a line, and the kagi line to their right. A last line turning
// up after a falling one is the chart's three-line-break buy signal (R3).
//
// The panel is built afresh from the closes on every full chart computation, interactive or in
// a run, and drawn by the AT/JDISP rules; the kagi percent prompt redraws it with another
// percent and another reference, which changes only the picture.
#include <string>

#include "chart/calc/chart_inputs.h"
#include "chart/tools/kagi.h"
#include "program/chart_state.h"

namespace zen {

// The entry of the chart computation: the reversal back to 3 %, the frame and title on the
// interactive chart, the lines and the kagi from the close of bar 51. Sets R3 and counts the
// panel's signals once (ThreeLineBreakBuy, KagiBuy, KagiSell).
void StartThreeLineBreak(ChartState& c, const ChartInputs& in);

// The frame lines and the dotted grid.
void DrawBreakPanelFrame(ChartSink& s);

struct BreakPanelSignals {
    bool turnedUp = false;  // the last line rises after a falling one
    KagiTurn kagi = KagiTurn::None;
};

// The lines from `reference` over bars 51..150, the kagi points, the scale, the boxes with their
// direction marks and the kagi line; returns the signals without counting them.
BreakPanelSignals DrawThreeLineBreak(ChartState& c, const ChartInputs& in, float reference);

// GMAX, GN, SC, SBF from the chart's unrounded extremes, and the screen levels F3() of the
// reference and of the lines, a line at the level of the one before it dropped.
void ScaleThreeLineBreak(BreakPanelState& b, float KMAX, float KMIN);

// The kagi percent prompt's redraw on the interactive chart: the panel's area cleared, its title
// and frame, then `percent` as the reversal, the lines and the kagi from the close of bar 1.
// Nothing the chart stores or counts changes.
void RedrawBreakPanel(ChartState& c, float percent);

// "新値3本足 ##% 鍵足" with the reversal percent.
std::string BreakPanelTitle(float S3);

}  // namespace zen
