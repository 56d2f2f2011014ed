#pragma once
// The named screen entry points: the screens that the menus, the recovery and the subsystems
// continue at across folders. A subsystem reaches another one's screen only through this table,
// never by including that screen; app fills every entry at start-up (app/screen_wiring.cpp), an
// entry whose subsystem is not in this build with the one-line notice of a pending screen.
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "console/flow.h"
#include "runtime/error.h"

namespace zen {

enum class Screen {
    // Start-up and menus
    MainMenu,
    UpdateMenu,
    CorrectionMenu,
    // Chart analysis
    StockList,
    ChartMenu,
    // Chart tools
    ChartToolsMenu,
    // Stock registration and financial results
    EditMenu,
    ResultsScreen,
    // Data updates
    IndustryMenu,
    ReceivedPriceImport,
    ReceivedMarginImport,
    UpdateStockList,
    BatchUpdate,  // weekly bars built from daily bars, or margin balances
    // Screening and automatic analysis
    AutomaticRun,
    BeginAnalysisRun,  // the run's first stock, chosen at its start prompt
    ContinueRun,       // the head of the run's loop, at the next registration number
    SelectionAMenu,
    SelectionBMenu,
    SelectionAList,
    SelectionBList,
    ChartListWalk,  // the next stock of a result list walked on the chart
    // Holdings and trading records
    HoldingsMenu,
    TradeRecordMenu,
    // Price and margin data correction
    CorrectionStockList,
    StockSortMenu,
    BulkDeletion,
    // Stock list maintenance and settings
    CustomisationScreen,
    StockTransfer,
    TransferDestination,
    StockDeletion,
    LastUpdateDates,
    Count
};

inline constexpr std::size_t ScreenCount = static_cast<std::size_t>(Screen::Count);

// The entry's name, for the start-up check's report.
constexpr std::string_view ScreenName(Screen s) {
    constexpr std::string_view Names[] = {
        "MainMenu",        "UpdateMenu",       "CorrectionMenu",      "StockList",
        "ChartMenu",       "ChartToolsMenu",   "EditMenu",            "ResultsScreen",
        "IndustryMenu",    "ReceivedPriceImport", "ReceivedMarginImport", "UpdateStockList",
        "BatchUpdate",     "AutomaticRun",     "BeginAnalysisRun",    "ContinueRun",
        "SelectionAMenu",  "SelectionBMenu",   "SelectionAList",      "SelectionBList",
        "ChartListWalk",   "HoldingsMenu",     "TradeRecordMenu",     "CorrectionStockList",
        "StockSortMenu",   "BulkDeletion",     "CustomisationScreen", "StockTransfer",
        "TransferDestination", "StockDeletion", "LastUpdateDates",
    };
    static_assert(std::size(Names) == ScreenCount, "every entry has its name");
    return Names[static_cast<std::size_t>(s)];
}

class ScreenTable {
public:
    // The screen of an entry; an entry never wired gives a Next that is not wired either.
    Next operator[](Screen s) const { return entries_[static_cast<std::size_t>(s)]; }
    void Set(Screen s, Next screen) { entries_[static_cast<std::size_t>(s)] = screen; }

    // The first entry without a screen, if any.
    std::optional<Screen> FirstUnwired() const {
        for (std::size_t i = 0; i < ScreenCount; ++i)
            if (!entries_[i].Wired()) return static_cast<Screen>(i);
        return std::nullopt;
    }

private:
    std::array<Next, ScreenCount> entries_{};
};

// The failure the screen loop reports on reaching a Next that was never wired: no recovery row
// names it, so the diagnostic screen shows it (error 51, the runtime's internal error) and the
// program ends.
inline constexpr int UnwiredScreenError = rt::err::Internal;
inline constexpr rt::Op UnwiredScreenOp = static_cast<rt::Op>(1401);

}  // namespace zen
