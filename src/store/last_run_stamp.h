#pragma once
// The stamp of the last automatic run in the settings record: the dates of the last daily and
// weekly runs and the markets the last run covered.
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/settings.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// Reads DRVSET.DAT again in its short form (which makes the market it names current), writes
// ATD, ATW and FAT into its record and closes it. The master follows the market the settings
// name: when that is not the one open, its pair is opened and loaded, so that the open master,
// SIJO and KD always agree.
void SaveLastRunStamp(rt::FileTable& files, Settings& settings, MarketState& market,
                      StockTables& tables, OpenFlags& flags);

}  // namespace zen
