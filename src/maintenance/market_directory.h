#pragma once
// The directories that follow from the data drive and the market.
#include "store/market_state.h"

namespace zen {

// The current market's directory KD, and the same text (without its final "\") as the directory
// of that market the main menu shows.
void SetMarketDirectory(MarketState& m);

}  // namespace zen
