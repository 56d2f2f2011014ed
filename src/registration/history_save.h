#pragma once
// The end of a stock's first price history, typed or built from its daily bars: the older bars
// filled with flat placeholders, the change text of the newest bar, and the save of the master
// record with the whole ring of the price file.
#include <string>

#include "console/flow.h"

namespace zen {

struct PriceSeries;

// FillDummyOlderBars' bars: indices 1 to 150 - CNT dated FD (the oldest typed date), their four
// prices the mid of KMAX and KMIN, volume 1.
void FillDummyOlderBars(PriceSeries& s, int CNT, float KMAX, float KMIN, float FD);

// BuildNewStockChangeText: the change of bar 150's close against bar 149's, not rounded ("+12.5",
// "-7", " ±0"); " ---" when bar 150 has no volume.
std::string BuildNewStockChangeText(const PriceSeries& s);

// SaveEnteredPriceHistory: the series as the stock's daily ring (code typed with "D"/"d") or its
// weekly ring, the master record filled for it (the extremes KMAX and KMIN as its low and high
// once a weekly build ran in this work), the index marked for its sort; then the registration
// list.
Next SaveEnteredPriceHistory(Program& p, float KMAX, float KMIN);

}  // namespace zen
