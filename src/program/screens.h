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

// Every entry, once: the enum and the names are made from this list, so they cannot drift apart.
// An entry's comment says what it continues at where its name does not.
#define ZEN_SCREEN_ENTRIES(X) \
    /* Start-up and menus */ \
    X(MainMenu) \
    X(UpdateMenu) \
    X(CorrectionMenu) \
    /* Chart analysis */ \
    X(StockList) \
    X(ChartMenu) \
    X(ChartNextStock)  /* Enter on the chart: the next registration number or list entry */ \
    X(ChartPreviousStock)  /* [BS] on the chart: the previous one */ \
    X(ChartAveragePeriods)  /* the average periods changed and the chart drawn again */ \
    X(MarketChange)  /* the offer of the other markets, from the chart's or the correction's stock prompt */ \
    X(ListStockPrompt)  /* the stock prompt of a walk asked of a selection A list with no entries */ \
    /* Chart tools */ \
    X(ChartToolsMenu) \
    X(KestrovaCloseLines)  /* [Tab] on the Kestrova chart: its candles with the close movement lines */ \
    X(FinancialSummary)  /* [Esc] on the chart: the financial summary over the side panels */ \
    X(ChartSidePanelsRestore)  /* [Esc] again: the side panels back in place of the summary */ \
    X(ChartPointAndFigure)  /* tools key "3": point and figure in the break panel's place */ \
    X(ChartReverseWatchCount)  /* tools key "4": the reverse watch drawn with another count */ \
    /* Stock registration and financial results */ \
    X(EditMenu) \
    X(ResultsScreen) \
    /* Data updates */ \
    X(IndustryMenu) \
    X(ReceivedPriceImport) \
    X(ReceivedMarginImport) \
    X(UpdateStockList) \
    X(BatchUpdate)  /* weekly bars built from daily bars, or margin balances */ \
    X(WeeklyUpdateMenu) \
    X(HandEntryStockPrompt)  /* the hand entry's stock prompt in its correction form: the walk starts at the stock */ \
    X(ManualMarginUpdate)  /* margin balances typed by hand, chosen at the update kind step */ \
    X(ManualMarginEntry)  /* the margin entry of one stock in the hand-entry walk */ \
    /* Screening and automatic analysis */ \
    X(AutomaticRun) \
    X(BeginAnalysisRun)  /* the run's first stock, chosen at its start prompt */ \
    X(ContinueRun)  /* the head of the run's loop, at the next registration number */ \
    X(SelectionAMenu) \
    X(SelectionBMenu) \
    X(SelectionAList) \
    X(SelectionBList) \
    X(ChartListWalk)  /* the next stock of a result list walked on the chart */ \
    /* Holdings and trading records */ \
    X(HoldingsMenu) \
    X(TradeRecordMenu) \
    /* Price and margin data correction */ \
    X(CorrectionStockList) \
    X(CorrectionStockPrompt)  /* the stock prompt of the correction screens, after a market change */ \
    X(CorrectionListPage)  /* the correction list at the page the user left it */ \
    X(PriceCorrection)  /* the bar table of the stock the stepping found */ \
    X(SeriesToScale)  /* the range digit scaling of the stock the digit-fix prompt chose */ \
    X(MarginCorrection) \
    X(StockSortMenu) \
    X(BulkDeletion) \
    /* Stock list maintenance and settings */ \
    X(CustomisationScreen) \
    X(StockTransfer) \
    X(TransferDestination) \
    X(StockDeletion) \
    X(LastUpdateDates)

enum class Screen {
#define ZEN_SCREEN_ENUM(name) name,
    ZEN_SCREEN_ENTRIES(ZEN_SCREEN_ENUM)
#undef ZEN_SCREEN_ENUM
    Count
};

inline constexpr std::size_t ScreenCount = static_cast<std::size_t>(Screen::Count);

// The entry's name, for the start-up check's report.
constexpr std::string_view ScreenName(Screen s) {
    constexpr std::string_view Names[] = {
#define ZEN_SCREEN_NAME(name) #name,
        ZEN_SCREEN_ENTRIES(ZEN_SCREEN_NAME)
#undef ZEN_SCREEN_NAME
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
