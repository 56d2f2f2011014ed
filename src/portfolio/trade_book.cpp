/*
 * Opens, loads, sums and closes the trade book for the screens that use it, keeping KFGF (files
 * open) and KRFG (book loaded) in step with the files.
 */
#include "portfolio/trade_book.h"

#include <chrono>

#include "console/screen_text.h"
#include "portfolio/holdings_console.h"
#include "portfolio/trade_aggregation.h"
#include "program/program.h"
#include "runtime/files.h"

namespace zen {
namespace {

constexpr auto EmptyBookPause = std::chrono::milliseconds(1200);

}  // namespace

TradeRecordsLoad OpenAndLoadTradeBook(Program& p) {
    if (!p.flags.KFGF) OpenTradeRecordFiles(p.rt.files, p.market.XD, p.trades, p.flags);
    // A book already loaded returns at once, so the empty-book message and its pause come only
    // right after a load.
    if (p.flags.KRFG) return p.trades.RMAX == 0 ? TradeRecordsLoad::Empty : TradeRecordsLoad::Loaded;
    const TradeRecordsLoad load = LoadTradeRecords(p.rt.files, p.trades, p.flags);
    if (load != TradeRecordsLoad::Empty) return load;
    rt::Console& con = p.rt.console;
    PrintAt(con, 28, 22, 6, "現在登録銘柄はゼロです");
    p.rt.keyboard.Pause(EmptyBookPause);
    if (p.app.FSELL != 0 || p.tradeScreens.RDINP != 0) ClearRows(con, 22, 1);
    return load;
}

void AggregateTradeBook(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    con.ShowCursor(false);
    PrintAt(con, 25, 23, 6, "株式売買実績データを集計中です");
    // The result is dropped here; the sum is left in tradeScreens.total.
    AggregateTradeRecords(p.rt.files, p.market, p.trades, p.flags, p.tradeScreens.total);
    ClearRows(con, 23, 1);
}

void CloseTradeBook(Program& p) {
    p.rt.files.Close(TradeBookFile);
    p.rt.files.Close(TradeScratchFile);
    // Both flags fall with the files, so the next OpenAndLoadTradeBook opens and loads anew. A
    // KFGF left set would skip the open and leave the files closed.
    p.flags.KFGF = false;
    p.flags.KRFG = false;
}

}  // namespace zen
