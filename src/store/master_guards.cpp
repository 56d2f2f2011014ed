/*
 * Brings the master pair to an opened and loaded state, skipping a step whose flag, FGF or FLF, is
 * already set. Opening comes before loading, and a reopen forces both by resetting the flags.
 */
#include "store/master_guards.h"

#include "runtime/files.h"
#include "store/file_numbers.h"

namespace zen {

void OpenMasterIfClosed(rt::FileTable& files, MarketState& market, OpenFlags& flags) {
    if (!flags.FGF) OpenStockMaster(files, market, flags);
}

MasterLoad LoadMasterIfCleared(rt::FileTable& files, MarketState& market, StockTables& tables,
                               OpenFlags& flags) {
    if (flags.FLF) return MasterLoad::Loaded;
    return LoadStockMaster(files, market, tables, flags);
}

MasterLoad RunMasterGuards(rt::FileTable& files, MarketState& market, StockTables& tables,
                           OpenFlags& flags) {
    OpenMasterIfClosed(files, market, flags);
    return LoadMasterIfCleared(files, market, tables, flags);
}

MasterLoad ReopenMaster(rt::FileTable& files, MarketState& market, StockTables& tables,
                        OpenFlags& flags) {
    files.Close(MasterFile);
    files.Close(MasterPairFile);
    // Were either flag left set, its guard would skip its step and keep the previous market's
    // files or tables.
    flags.FGF = false;
    flags.FLF = false;
    return RunMasterGuards(files, market, tables, flags);
}

}  // namespace zen
