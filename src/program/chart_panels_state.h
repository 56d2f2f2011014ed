#pragma once
// The state of the chart tools that draw the chart's side panels and its lower pane: the reverse
// watch at the lower right and the stochastics with the volatility line. The chart computation
// fills them for the stock charted; the panels drawn again later (the display count, the restore
// after the financial summary, the labels) read what it left.
#include "store/bounded_table.h"
#include "store/price_series.h"

namespace zen {

using PanelBars = FixedTable<float, IA + 1>;

struct ReverseWatchState {
    PanelBars MAS{}, AD{};    // short averages of the closes (whole yen) and of the volumes
    PanelBars RWK{}, RWD{};   // the curve's points: y and x
    int STG = 110;            // first bar of the curve
    float GN = 0;             // price at the panel's bottom axis
    float SC = 10;            // price step of 40 units, at least 10
    float SFF = 4;            // units per yen
    float DX = 10;            // largest volume average of the curve (10 when there is none)
    float WFD = 15;           // units per share of volume
};

struct StochasticsState {
    PanelBars STCD{}, STCW{};  // fast values of the daily and of the weekly bars, percent
    PanelBars STCS{};          // slow values, bars 59..150
    PanelBars VLT{};           // screen level of each bar's volatility
    float STERM = 0;           // period of the pane on show
};

}  // namespace zen
