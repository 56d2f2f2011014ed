#pragma once
// The Kestrova chart: the price panel drawn as candles of moving averages instead of the bars.
// A short-average candle per bar runs from the previous bar's short average to this bar's; the
// medium-average candles stand over them, with the long average and its one-deviation bands, the
// guide lines and the volume bars. The direction of the three newest short-average candles gives
// the buy or sell turn mark, stored with the bottom flag and the deviation of the close from the
// medium average.
//
// The chart computation runs it in place of its own candles while MAVORT is set, and in every
// automatic run for the stored results alone. It keeps its averages of the closes in DS() and
// DL(): the chart takes its volume averages after it returns.
#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace rt {
class FileTable;
}

namespace zen {

// Averages, deviations, bands and the price scale (GMINI, PX), the bottom index, RKF and KAIRI;
// places KAIRIL$ (WKAIRIL$ on the weekly chart) into file 1's buffer, then the candles. Draws
// on the interactive chart; in a run with JDISP = 1 the frame, grid and price labels only.
void ComputeKestrovaChart(ChartState& c, const ChartInputs& in, rt::FileTable& files);

// The short-average candles with their turn marks, the bottom flag, the master's marks (DBOT$,
// MSBUYD$, MSELLD$ daily; MSBUYW$, MSELLW$ weekly), then on the interactive chart the bands,
// guide lines, volume bars and the medium-average candles.
//
// With HIGE = 1, the chart's Tab key: the close movement lines instead, from each candle's close
// to the bar's own close, once per drawing (HIGP); nothing is computed or stored. The caller
// shows the chart menu afterwards.
void DrawKestrovaCandles(ChartState& c, const ChartInputs& in, rt::FileTable& files);

// The candles of the medium average over the short ones; MSDS = 1.
void DrawKestrovaMediumCandles(ChartState& c);

}  // namespace zen
