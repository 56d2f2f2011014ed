#pragma once
// Reaching the stock master: open the pair as files 1 and 2, load the stock tables from it, load
// one record into the work values of the screens that show company figures.
#include <string>

#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// Opens file 1 and file 2 with 512-byte records by the mode: transfer (TEN: E1 + "ECONO.DAT",
// E2 + "ECONO.DAT"), deletion (FDL: DE + "ECONO.DAT", DE + "ECONO.SRT"), else KD + "ECONO.DAT",
// KD + "ECONO.SRT". Sets IX, TMAX (transfer), QMAX (deletion) and FGF; the counts take whole
// records only (a cut-short last record is no stock) and stop at IDX + 1. A failing open of file 1
// in the current market directory is reported as operation op::OpenCurrentMaster, of the transfer
// pair as op::OpenTransferMaster (the recovery table tells them apart); a path whose drive text
// names no drive fails as a drive that cannot be used (72).
void OpenStockMaster(rt::FileTable& files, MarketState& market, OpenFlags& flags);

enum class MasterLoad {
    Loaded,        // every record loaded; FLF set
    Empty,         // no record in file 1; nothing loaded, FLF stays clear
    OverCapacity,  // more than IDX records: the first IDX loaded, IX lowered to IDX, FLF set
};

// The message a screen shows after an OverCapacity load.
inline constexpr const char* MasterOverCapacityMessage =
    "登録銘柄が6000を超えています. 先頭の6000銘柄だけを読み込みました";

// Fills row 1 of the code index and the attribute tables from file 1 in record order (and, in
// transfer mode, row 2 of the index from file 2's TMAX records). A record whose shares per unit
// are 0 gets 1000 in the table, and in its record too except in transfer mode, which never
// writes its source.
MasterLoad LoadStockMaster(rt::FileTable& files, MarketState& market, StockTables& tables,
                           OpenFlags& flags);

// The work values LoadMasterRecordFields leaves for the figure screens.
struct MasterRecordFields {
    float DT = 0, WDT = 0;
    float UAG1 = 0, UAG2 = 0, KJO1 = 0, KJO2 = 0, JRI1 = 0, JRI2 = 0;
    float GPS1 = 0, GPS2 = 0, GPS3 = 0;  // GPS3: next-term EPS as a divisor (0 read as 0.1)
    float F0 = 0, WF0 = 0, D0 = 0, WD0 = 0;
    float JSAN = 0;  // total assets (0 read as 1)
};

// Reads record MRC of file 1, refreshes its entries of the tables (code, name, market, figures
// date, net assets, group, digit settings, margin mode, stored ROE, change text of FDW: 1 daily,
// else weekly) and returns the work values with their divisor guards.
MasterRecordFields LoadMasterRecordFields(rt::FileTable& files, StockTables& tables, int MRC,
                                          int FDW);

}  // namespace zen
