#pragma once
// The 25-bar volume ratio of up days to down days and the 14-bar RSI with its signals.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// VRTIO(76..150) (for the stored value alone VRTIO(150)) and VR0 = VRTIO(150).
void ComputeVolumeRatio(ChartState& c, BarsFilled bars = BarsFilled::Every);

// PL(), RSI() for bars 51..150 (in a run that stores only, PL(150)), FRSI(RC) = PL(150), the buy
// and sell signals; draws the RSI and the two volume-average lines on the interactive chart and
// in runs with pictures.
void ComputeRsi(ChartState& c, const ChartInputs& in);

}  // namespace zen
