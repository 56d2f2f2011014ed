#pragma once
// The program-wide state: everything the screens share, grouped by the part of the system that
// owns it. Each folder defines its own state struct in its own header; this composes them.
#include "program/app_state.h"
#include "program/chart_entry_state.h"
#include "program/chart_state.h"
#include "console/console_state.h"
#include "runtime/runtime.h"
#include "store/holdings_file.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/series_state.h"
#include "store/series_summary.h"
#include "store/settings.h"
#include "store/stock_tables.h"

namespace zen {

struct Program {
    explicit Program(rt::Runtime& runtime) : rt(runtime) {}
    rt::Runtime& rt;

    // Data store: the current market and its directories, the settings, the open files and the
    // tables loaded from the master and the holdings.
    MarketState market;
    Settings settings;
    OpenFlags flags;
    StockTables tables;
    HoldingsTable holdings;
    SeriesState series;  // bars and margin balances of the current stock
    SeriesSummary summary;  // change of the last saved series

    ConsoleState console;
    AppState app;
    ChartState chart;
    ChartEntryState chartEntry;
};

}  // namespace zen
