/*
 * Brings the trade book up to date in a single walk in which each record is read, marked, summed
 * and written back in place. The opens and the load come first, as the walk runs to the RMAX they
 * leave.
 */
#include "portfolio/trade_aggregation.h"

#include "runtime/files.h"
#include "store/stock_master.h"

namespace zen {

TradeRecordsLoad AggregateTradeRecords(rt::FileTable& files, MarketState& market,
                                       TradeRecordTable& book, OpenFlags& flags,
                                       TradeBookTotal& total) {
    total.TGAIN = 0;
    if (!flags.FGF) OpenStockMaster(files, market, flags);
    if (!flags.KFGF) OpenTradeRecordFiles(files, market.XD, book, flags);
    // This stands only if the book was loaded already; a load below replaces it.
    TradeRecordsLoad load = book.RMAX == 0 ? TradeRecordsLoad::Empty : TradeRecordsLoad::Loaded;
    if (!flags.KRFG) load = LoadTradeRecords(files, book, flags);
    for (int KRC = 1; KRC <= book.RMAX; ++KRC) {
        files.Get(TradeBookFile, KRC);
        DecodeTradeRecord(files, book, KRC);
        TradeEntry& e = book(KRC);
        e.KREC = KRC;
        // The mark is only set here: a record with another code keeps the FHT it was read with.
        if (e.RCD == DividendCode) e.FHT = 1;
        total.TGAIN += e.KGAIN;
        ComputeTradeAnnualRate(book, KRC);
        WriteTradeRecord(files, book, KRC);
    }
    total.FCAL = 1;
    return load;
}

}  // namespace zen
