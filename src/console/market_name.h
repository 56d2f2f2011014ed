#pragma once
// The current market's name on the selection menus, the received-data import and the chart header.
#include <string_view>

#include "runtime/runtime.h"

namespace zen {

struct ConsoleState;

// The name of market m; "予備管理" only for the current market (a stock's market 4 reads Prime).
std::string_view MarketName(float m, bool currentMarket);

// Prints, by the first case that holds: SELF set, the current market SIJO in palette 3 at (56,19);
// DUPSJ set, SIJO in palette 4 at (14,0); otherwise the stock's market (SHIJO() of RC) in palette 7
// at (61,10). The cursor stays behind the name.
void PrintMarketName(rt::Runtime& r, const ConsoleState& cs, float SIJO, float stockMarket);

}  // namespace zen
