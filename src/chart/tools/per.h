#pragma once
// The PER of the bar under the cursor, at the top right of the chart's status line.
#include <optional>
#include <string>
#include <string_view>

#include "program/chart_state.h"
#include "store/stock_tables.h"

namespace zen {

// The price factor of a stock's PER: 10 to its digit shift, but 0.117 for the Nikkei 225 record,
// whose code begins "1001".
float PerFactor(std::string_view code, float KTJK);

// The PER of a close, or none when the next-term EPS is 0 or below.
std::optional<float> PerOf(float close, float GPS2, float factor);

// The PER as printed: "#####.#" from four whole digits on, otherwise "###.# ".
std::string PerText(float PER);

// "PER=" at (55,0) and the PER of the cursor bar's close, or " ---- "; sets PR when there is one.
void ShowPer(ChartState& c, const StockTables& tables, int RC);

}  // namespace zen
