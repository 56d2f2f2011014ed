#pragma once
// The rank correlation index of the closes: for each window of RCIT bars ending at bars
// 50 + RCIT .. 150, Spearman's correlation between the order of the closes and the order of
// the dates, times 100. The short-period series is cached per stock.
#include <string>

#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace zen {

// RCI(50 + RCIT .. 150) of the period in c.RCIT, from the cache when it still holds the short
// series of these very bars; also P1RC / P2RC. Returns the newest short value P1RC(150), which
// the stock's RCI$ / WRCI$ field stores. A run that stores only works out RCI(150), the value
// stored, and leaves the cache empty.
int ComputeRci(ChartState& c, const ChartInputs& in);

// RCI of one window of `n` closes, oldest first.
int RciOfWindow(const float* closes, int n);

// The 4-character field text: right-aligned, a blank before a number that is not negative.
std::string RciText(int value);

}  // namespace zen
