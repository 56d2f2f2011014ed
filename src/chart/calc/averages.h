#pragma once
// Moving averages of volume and price (running sums), the deviation rate from the long average,
// the 25-bar mean and its population deviation (Bollinger bands), and their drawing.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// Whole bars a period covers, within the 150 bars of a series; a period below one bar is taken
// as one, so a broken setting cannot divide by zero or leave the tables.
int PeriodBars(float period);

// MSL, LL, LFL from the daily or weekly settings.
void TakeAveragePeriods(ChartState& c, const ChartInputs& in);

// DS(), DL(): screen y of the short and medium volume averages.
void ComputeVolumeAverages(ChartState& c);

// MS(), ML(), L3() as screen y, KAIRI() in percent. For the stored values alone: MS(150),
// ML(150), KAIRI(149) and KAIRI(150).
void ComputePriceAverages(ChartState& c, BarsFilled bars = BarsFilled::Every);

// AVL(), BSD(), BB1(), BB2(); KAIRI150 and the deviation cross-up flag RKF. For the stored
// values alone: KAIRI150 and RKF.
void ComputeBollinger(ChartState& c, BarsFilled bars = BarsFilled::Every);

// The three averages and the four band lines (BL1, BL2, BL11, BL22 are filled here).
void DrawAveragesAndBands(ChartState& c);

}  // namespace zen
