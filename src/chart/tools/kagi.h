#pragma once
// The kagi line of the break panel: it follows the closes of the shown bars and turns only when a
// close moves against it by the reversal amount KG, a share KG0 of the mean close. Its newest
// point turning up is a buy signal, turning down a sell signal.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// KG = AV x KG0 and the points KI(): from `reference` (KI(0)), each bar from 52 on whose close
// makes a new extreme of the current direction, or turns it by at least KG, adds its close.
// A bar whose close equals the one before is passed over.
void ComputeKagiPoints(BreakPanelState& b, const ChartSeries& bars, float reference);

enum class KagiTurn { None, Up, Down };

// Draws the line from the points on the panel's scale, right of the last break box: on the
// interactive chart, and in a run with JDISP = 1 all but the falling extensions and the buy
// circle. Turns are judged on the screen levels, drawn or not, so a run counts what the chart
// shows. Returns the turn of the newest point.
KagiTurn DrawKagi(ChartSink& s, const ChartInputs& in, BreakPanelState& b);

}  // namespace zen
