#include "screening/chart_list_entry.h"

#include <array>

#include "chart/calc/chart_bars.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/pipeline/chart_step.h"
#include "chart/pipeline/program_inputs.h"
#include "chart/pipeline/window_sink.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "store/file_numbers.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen {
namespace {

// What an entry sets before it charts: the weekly ones of kinds that are searched in one
// timeframe only chart weekly, whatever the chart was switched to; the cloud is asked for by the
// Ichimoku lists and left out by the EPS and long-shadow lists.
enum class Cloud { Unchanged, On, Off };
struct EntrySettings {
    SelectionResultList SelectionResults::*set;
    bool weekly;
    Cloud cloud;
};

using R = SelectionResults;
constexpr std::array<EntrySettings, 10> EntryTable{{
    {&R::FRUP, false, Cloud::Off},  // ChartListEntryEpsGrowth
    {&R::DFA9, false, Cloud::On},   // ChartListEntryIchimokuDaily
    {&R::WFA9, false, Cloud::On},   // ChartListEntryIchimokuWeekly: the timeframe is the chart's
    {&R::WA7, true, Cloud::Unchanged},   // ChartListEntryKestrovaBuyWeekly
    {&R::WA8, true, Cloud::Unchanged},   // ChartListEntryKestrovaSellWeekly
    {&R::DFB8, false, Cloud::Off},  // ChartListEntryLongShadowDaily
    {&R::WFB8, true, Cloud::Off},   // ChartListEntryLongShadowWeekly
    {&R::WFB1, true, Cloud::Unchanged},  // ChartListEntryReverseWatchWeekly
    {&R::WFB3, true, Cloud::Unchanged},  // ChartListEntryReverseWatchLowWeekly
    {&R::WFB0, true, Cloud::Unchanged},  // ChartListEntryHighLowZoneWeekly
}};

void ApplyEntrySettings(Program& p, const ListWalkRow& row) {
    for (const EntrySettings& e : EntryTable) {
        if (e.set != row.set) continue;
        if (e.weekly) p.app.modes.FDW = 2;
        if (e.cloud != Cloud::Unchanged) p.chart.FCLD = e.cloud == Cloud::On ? 1 : 0;
    }
}

Next ListScreen(Program& p, ResultListScreen list) {
    return p.screens[list == ResultListScreen::SelectionA ? Screen::SelectionAList : Screen::SelectionBList];
}

}  // namespace

Next ChartListEntry(Program& p) {
    ScreeningState& s = p.screening;
    const ListWalkRow* row = ListBeingWalked(s);
    // Nothing of the kind on show has entries: its list screen, never a stale list table.
    if (row == nullptr) return ListScreen(p, ListScreenOfKind(s.kind));
    ApplyEntrySettings(p, *row);
    p.market.RC = (s.results.*row->set).list(s.JDSP);
    return ChartListedStock;
}

Next ChartListedStock(Program& p) {
    rt::FileTable& files = p.rt.files;
    MarketState& m = p.market;
    ScreenModes& modes = p.app.modes;
    PriceSeries& series = p.series.bars;
    const int RC = m.RC;
    const StockMasterRecord record = ReadMasterRecord(files, MasterFile, RC);
    p.tables.index.NA(1, RC) = record.Get(mf::MEI);
    m.KCD = p.tables.index.CD(1, RC).substr(0, 4);
    const std::string DKR = BuildPriceFilePath(m.KCD, m.KD);
    modes.SFT = modes.FDW == 1 ? DailyRing : WeeklyRing;
    ReadPriceSeries(files, p.flags, DKR, modes.SFT, series);
    p.tables.attr.F0(RC) = series.F0;
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Cls();

    ChartState& c = p.chart;
    c.typedBar = false;
    c.sink = &WindowSink(p);
    CopyBars(series, c.bars);
    ReadMasterRecord(files, MasterFile, RC);
    ChartRun run{c, TakeChartInputs(p), files, [&series](ChartSeries& bars) { CopyBars(series, bars); },
                 &p.tables.attr, p.rt.clock.get()};
    ComputeAndDrawChart(run);
    return FinishChartAndStep(p);
}

Next EndSelectionAList(Program& p) {
    ClearPromptRow(p.rt.console);
    return p.screens[Screen::ListStockPrompt];
}

Next EndSelectionBList(Program& p) {
    ClearPromptRow(p.rt.console);
    return p.screens[Screen::SelectionBList];
}

Next StartListWalk(Program& p, ResultListScreen list) {
    if (ListBeingWalked(p.screening) == nullptr)
        return list == ResultListScreen::SelectionA ? EndSelectionAList : EndSelectionBList;
    return ChartListEntry;
}

}  // namespace zen
