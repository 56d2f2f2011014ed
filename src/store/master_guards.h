#pragma once
// The guards every data screen runs before it reads the master: the master pair of the current
// market opened and its stock tables loaded where an earlier screen closed or cleared them; and
// the reopening that follows a change of market, drive or directory.
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/stock_master.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// OpenStockMaster when the pair is not open (FGF clear).
void OpenMasterIfClosed(rt::FileTable& files, MarketState& market, OpenFlags& flags);

// LoadStockMaster when the tables are not loaded (FLF clear); Loaded when they already are.
MasterLoad LoadMasterIfCleared(rt::FileTable& files, MarketState& market, StockTables& tables,
                               OpenFlags& flags);

// Both guards in their order.
MasterLoad RunMasterGuards(rt::FileTable& files, MarketState& market, StockTables& tables,
                           OpenFlags& flags);

// Files 1 and 2 closed and FGF and FLF cleared, then the master of the directories the market
// state names opened and loaded afresh.
MasterLoad ReopenMaster(rt::FileTable& files, MarketState& market, StockTables& tables,
                        OpenFlags& flags);

}  // namespace zen
