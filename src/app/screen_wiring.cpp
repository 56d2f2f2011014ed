/*
 * Connects the names in the screen table with the functions that show those screens. Menus return
 * table entries instead of calling the other screens directly, so this is where the parts of the
 * system meet, and replacing a screen means changing its line here. WireScreens fills the table
 * and WireAllScreens checks it; MakeProgram runs both before the first screen is shown. Recovery
 * targets lead to entries of the same table, so a changed entry also changes where a failure
 * continues.
 */
#include "app/screen_wiring.h"

#include <stdexcept>
#include <string>

#include "app/menus.h"
#include "app/pending_screen.h"
#include "chart/pipeline/reverse_watch_count.h"
#include "chart/screens/average_periods.h"
#include "chart/screens/chart_menu.h"
#include "chart/screens/go_to_stock.h"
#include "chart/screens/stock_list.h"
#include "chart/screens/stock_prompt.h"
#include "chart/tools/screens/close_lines.h"
#include "chart/tools/screens/financial_summary_screen.h"
#include "chart/tools/screens/point_and_figure_screen.h"
#include "chart/tools/screens/tools_menu.h"
#include "correction/correction_list.h"
#include "correction/margin_screen.h"
#include "correction/price_table.h"
#include "correction/stepping.h"
#include "correction/stock_prompts.h"
#include "correction/stock_sort_menu.h"
#include "maintenance/customisation_screen.h"
#include "maintenance/last_update_dates.h"
#include "maintenance/stock_deletion.h"
#include "maintenance/transfer_directories.h"
#include "portfolio/holdings_menu.h"
#include "portfolio/trade_record_menu.h"
#include "program/program.h"
#include "registration/edit_menu.h"
#include "registration/results_screen.h"
#include "screening/analysis_run.h"
#include "screening/chart_list_entry.h"
#include "screening/selection_a_list.h"
#include "screening/selection_b_list.h"
#include "screening/selection_menus.h"
#include "update/industry_menu.h"
#include "update/manual_margin.h"
#include "update/manual_walk.h"
#include "update/margin_import.h"
#include "update/price_import.h"
#include "update/stock_choice.h"
#include "update/update_kind.h"
#include "update/update_list.h"
#include "update/weekly_menu.h"

namespace zen {
namespace {

// The notice of a screen not in this build: `name` in the message band, then the entry `back`.
template <NoticeName name, Screen back>
Next Pending(Program& p) {
    return NotYetAvailable(p, name.View(), p.screens[back]);
}

}  // namespace

// One line per entry: a subsystem that lands replaces its entries' lines with its screens.
void WireScreens(ScreenTable& t) {
    // StartProgram has no entry: RunProgram hands it to the loop directly, and it names this
    // screen as its successor.
    t.Set(Screen::MainMenu, ShowMainMenu);
    t.Set(Screen::UpdateMenu, ShowUpdateMenu);
    t.Set(Screen::CorrectionMenu, ShowDataCorrectionMenu);
    t.Set(Screen::StockList, ShowStockList);
    t.Set(Screen::ChartMenu, ShowChartMenu);
    t.Set(Screen::ChartNextStock, ShowNextStock);
    t.Set(Screen::ChartPreviousStock, ShowPreviousStock);
    t.Set(Screen::ChartAveragePeriods, ChangeAveragePeriods);
    t.Set(Screen::MarketChange, SwitchMarket);
    t.Set(Screen::ListStockPrompt, PromptStockFromResultList);
    t.Set(Screen::ChartToolsMenu, ShowChartToolsMenu);
    t.Set(Screen::KestrovaCloseLines, ShowKestrovaCloseLines);
    t.Set(Screen::FinancialSummary, ShowFinancialSummary);
    t.Set(Screen::ChartSidePanelsRestore, RestoreChartSidePanelsAtMenu);
    t.Set(Screen::ChartPointAndFigure, DrawPointAndFigure);
    t.Set(Screen::ChartReverseWatchCount, PromptReverseWatchCount);
    t.Set(Screen::EditMenu, ShowEditMenu);
    t.Set(Screen::ResultsScreen, ShowResultsScreen);
    t.Set(Screen::IndustryMenu, ShowIndustryMenu);
    // Besides item 0 of the update menu, error 63 on opening the received price file leads back
    // here, so that the file name can be entered again.
    t.Set(Screen::ReceivedPriceImport, ImportReceivedPrices);
    t.Set(Screen::ReceivedMarginImport, StartMarginImport);
    // Items 1 and 4 of the update menu both lead here; item 1 sets HIN to 1 first, while item 4
    // leaves it at 0.
    t.Set(Screen::UpdateStockList, ShowUpdateStockList);
    // One entry serves items 2 and 3 of the update menu, which set FDW to 2 or 3 before they
    // return it.
    t.Set(Screen::BatchUpdate, StartUpdateKindFromMenu);
    t.Set(Screen::WeeklyUpdateMenu, ShowWeeklyUpdateMenu);
    t.Set(Screen::HandEntryStockPrompt, AskCorrectionStockForUpdate);
    t.Set(Screen::ManualMarginUpdate, AskManualEntryMode);
    t.Set(Screen::ManualMarginEntry, BeginManualMarginEntry);
    t.Set(Screen::AutomaticRun, StartContinuousAnalysis);
    t.Set(Screen::BeginAnalysisRun, BeginAnalysisRun);
    t.Set(Screen::ContinueRun, ContinueAnalysisRun);
    // Rows 55 and 56 of the recovery table, a logo that fails to load with error 1001, continue
    // here without a message.
    t.Set(Screen::SelectionAMenu, ShowSelectionAMenu);
    t.Set(Screen::SelectionBMenu, ShowSelectionBMenu);
    t.Set(Screen::SelectionAList, ShowSelectionAList);
    t.Set(Screen::SelectionBList, ShowSelectionBList);
    t.Set(Screen::ChartListWalk, ChartListEntry);
    t.Set(Screen::HoldingsMenu, ShowHoldingsMenu);
    t.Set(Screen::TradeRecordMenu, ShowTradeRecordMenu);
    t.Set(Screen::CorrectionStockList, ShowCorrectionStockList);
    t.Set(Screen::CorrectionStockPrompt, PromptStockToCorrect);
    t.Set(Screen::CorrectionListPage, ShowCorrectionListPageWhereLeft);
    t.Set(Screen::MarginCorrection, ShowMarginCorrection);
    t.Set(Screen::StockSortMenu, RunStockSortMenu);
    t.Set(Screen::BulkDeletion, RunBulkDeletion);
    t.Set(Screen::PriceCorrection, StartPriceCorrection);
    t.Set(Screen::SeriesToScale, ChooseSeriesToScale);
    // Row 2 of the recovery table continues here after its message, which asks for the settings to
    // be put back within range.
    t.Set(Screen::CustomisationScreen, ShowCustomisationScreen);
    t.Set(Screen::StockTransfer, StartStockTransfer);
    t.Set(Screen::TransferDestination, ChooseTransferDirectories);
    t.Set(Screen::StockDeletion, StartStockDeletion);
    t.Set(Screen::LastUpdateDates, ChangeLastUpdateDates);
}

// A gap in the table would otherwise show only when someone chose that screen, as a runtime
// failure in the loop. The exception is raised before RunScreens starts, so the loop's handlers do
// not see it and it leaves through RunProgram.
void WireAllScreens(ScreenTable& t) {
    WireScreens(t);
    // Only the first gap is named; with several, the next one is reported once the first is
    // filled.
    if (const auto missing = t.FirstUnwired())
        throw std::logic_error("screen entry " + std::string(ScreenName(*missing)) + " is not wired");
}

}  // namespace zen
