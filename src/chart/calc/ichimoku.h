#pragma once
// The Ichimoku lines (conversion, base, spans A and B, none shifted in time) and the cloud state
// of the newest bar: 0 none, 1 the close broke up through the upper span, 2 down through the lower.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// TENKAN(), KIJUN(), SENKOA(), SENKOB() and FKIN from the bars in c.bars; KINKO = 1.
void ComputeIchimokuLines(ChartState& c, const ChartInputs& in);

// The state of the newest bar from the closes and the two spans, all comparisons strict.
int IchimokuState(const ChartSeries& b, const BarTable& A, const BarTable& B);

// Spans and circle of the interactive chart: converts TENKAN() and KIJUN() of bars 51..150 to
// screen y, fills SENA(), SENB(), and draws everything when interactive.
void DrawIchimokuCloud(ChartState& c, const ChartInputs& in);

}  // namespace zen
