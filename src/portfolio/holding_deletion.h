#pragma once
// The deletion of holdings from the list page on show: two confirmations, the stock's holdings
// link cleared, the holding dropped and the file rewritten in code order.
#include "console/flow.h"
#include "store/holdings_file.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// List key "2".
Next StartHoldingDeletion(Program& p);

// Holding n is going: when no other holding has its code, the first stock of the current
// market's master whose code has that value gets its link FSTK cleared, in the record and in the
// table (each record read on the way refreshes its code in the code index). A stock not in this
// market's master is left alone. A master found closed is opened again and the read repeated.
void ClearHoldingLink(rt::FileTable& files, MarketState& market, StockTables& tables,
                      OpenFlags& flags, const HoldingsTable& holdings, int n);

}  // namespace zen
