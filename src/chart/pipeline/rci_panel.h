#pragma once
// The RCI pane: the short- and long-period RCI lines in place of the stochastics and RSI pane.
#include "chart/pipeline/chart_pipeline.h"

namespace zen {

// Screen y of an RCI value in the pane, held within 355 .. `lowest`.
float RciPaneY(float value, float lowest);

void DrawRciPanel(ChartRun& run);

}  // namespace zen
