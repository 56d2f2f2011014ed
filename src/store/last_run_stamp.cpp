/*
 * Rereads the settings, writes the run stamp, and reopens the master only when the reread changed
 * the market directory.
 */
#include "store/last_run_stamp.h"

#include "store/master_guards.h"

namespace zen {

void SaveLastRunStamp(rt::FileTable& files, Settings& settings, MarketState& market,
                      StockTables& tables, OpenFlags& flags) {
    // Kept first because ReadSettings can change KD.
    const std::string open = market.KD;
    settings.FAUTO = 1;
    ReadSettings(files, settings, market, flags);
    WriteLastRunStamp(files, settings, flags);
    if (market.KD != open) ReopenMaster(files, market, tables, flags);
}

}  // namespace zen
