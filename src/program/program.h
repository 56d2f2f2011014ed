#pragma once
// The program-wide state: everything the screens share, grouped by the part of the system that
// owns it, and the table of the screens they continue at. The store and the console keep their
// state structs in their own folders; the subsystems keep theirs here, one data-only header each,
// so that every subsystem can reach the whole program without including another subsystem.
#include "console/console_state.h"
#include "program/app_state.h"
#include "program/chart_entry_state.h"
#include "program/chart_state.h"
#include "program/correction_state.h"
#include "program/holdings_state.h"
#include "program/maintenance_state.h"
#include "program/registration_state.h"
#include "program/screening_state.h"
#include "program/screens.h"
#include "program/trade_records_state.h"
#include "program/update_state.h"
#include "runtime/runtime.h"
#include "store/holdings_file.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/series_state.h"
#include "store/series_summary.h"
#include "store/settings.h"
#include "store/stock_tables.h"
#include "store/trade_records.h"

namespace zen {

struct Program {
    explicit Program(rt::Runtime& runtime) : rt(runtime) {}
    rt::Runtime& rt;

    // Data store: the current market and its directories, the settings, the open files and the
    // tables loaded from the master, the holdings and the trading records.
    MarketState market;
    Settings settings;
    OpenFlags flags;
    StockTables tables;
    HoldingsTable holdings;
    TradeRecordTable trades;
    SeriesState series;  // bars and margin balances of the current stock
    SeriesSummary summary;  // change of the last saved series

    ConsoleState console;
    AppState app;
    ChartState chart;
    ChartEntryState chartEntry;
    MaintenanceState maintenance;
    UpdateState update;
    HoldingsState holdingScreens;
    ScreeningState screening;
    RegistrationState registration;
    TradeRecordsState tradeScreens;
    CorrectionState correction;

    ScreenTable screens;  // filled by app at start-up
};

}  // namespace zen
