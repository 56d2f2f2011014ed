#pragma once
// The screen a rewrite of the stock master in index order shows while it runs: the number of
// stocks, the stock being written, the time of day at the start and now, and the seconds taken.
// The registration work, the stock sort and the deletion run all end with one of the rewrites.
#include "runtime/runtime.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/stock_tables.h"

namespace zen {

// RebuildMasterInSortedOrder (the current market's master, every market stamped SIJO) on its
// screen; returns with every file closed, as the rebuild leaves them.
void ShowRebuildInSortedOrder(rt::Runtime& r, MarketState& market, StockTables& tables,
                              OpenFlags& flags);

// RebuildMasterAfterDeletion (the deletion directory's master) on its screen.
void ShowRebuildAfterDeletion(rt::Runtime& r, MarketState& market, StockTables& tables,
                              OpenFlags& flags);

}  // namespace zen
