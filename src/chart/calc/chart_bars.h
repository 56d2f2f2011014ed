#pragma once
// The chart's working bars taken from a stock's series: the screens and the automatic runs all
// start a computation this way (ChartSeries says why the chart works on a copy).
#include "program/chart_state.h"
#include "store/price_series.h"

namespace zen {

// Bars 1..150 of every column of `from` into `to`.
void CopyBars(const PriceSeries& from, ChartSeries& to);

}  // namespace zen
