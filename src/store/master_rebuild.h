#pragma once
// Rewriting a market's ECONO.DAT in the order of the code index: record I of the new master is the
// record that position I names, so every stock's registration number becomes its position.
//
// The user is never left without a master: the scratch file ECONO.SRT is emptied first, written
// completely, flushed, and then takes the name ECONO.DAT in one step. Until that step the old
// ECONO.DAT is whole; after it the new one is. Every byte of each record is carried over.
#include <functional>
#include <string>

#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// What a rebuild reports after each record, for its progress screen.
using RebuildProgress =
    std::function<void(int I, const std::string& code, const std::string& name)>;

// Rebuilds KD + "ECONO.DAT" in the order of IXA(1..IX), stamping every record's market with SIJO
// (in the record and in SHIJO()). Refreshes IXA (= the position), CD, NA, DT, MED, D0 and DW from
// the copies. Records of the file beyond the index (IX) follow unchanged; a cut-short last
// record, which no load counts as a stock, is left out. Opens the pair when it
// is not open (the index is then reloaded in file order). An index that does not name each of the
// records 1..IX once is error 5 (op RebuildMaster) before anything is written. Ends with every
// file closed and every open flag clear.
void RebuildMasterInSortedOrder(rt::FileTable& files, MarketState& market, StockTables& tables,
                                OpenFlags& flags, const RebuildProgress& progress = {});

// The same rebuild in the deletion directory DE for the IX positions left in the deletion list,
// without the market stamp; the records the list no longer names are left out. Records past IDX,
// which the list never held, follow the listed ones unchanged. A record named twice, or one the
// list cannot hold, is error 5 (op RebuildMaster) before anything is written.
void RebuildMasterAfterDeletion(rt::FileTable& files, MarketState& market, StockTables& tables,
                                OpenFlags& flags, const RebuildProgress& progress = {});

// Elapsed seconds between two time texts "hh:mm:ss" of a run's start and now. The hour counts,
// and a run that passes midnight is taken to be less than a day long.
float ComputeElapsedSeconds(const std::string& startTime, const std::string& nowTime);

}  // namespace zen
