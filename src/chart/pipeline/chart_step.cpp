#include "chart/pipeline/chart_step.h"

#include "chart/calc/holding_profit.h"
#include "console/image_objects.h"
#include "program/program.h"
#include "store/file_numbers.h"
#include "store/holding_link.h"
#include "store/master_guards.h"
#include "store/master_record.h"

namespace zen {

Next FinishChartAndStep(Program& p) {
    ChartState& c = p.chart;
    rt::FileTable& files = p.rt.files;
    MarketState& m = p.market;
    const int RC = m.RC;
    const StockMasterRecord record = MasterBuffer(files, MasterFile);
    p.tables.attr.FSTK(RC) = record.Get(mf::FSTK);
    const float F0 = record.Get(mf::F0);
    p.series.bars.F0 = F0;
    // The computation has written the record as it is in the buffer, so the holding routines
    // read it from the file as it stands, and nothing is left to write afterwards: the record
    // is written once per chart.
    if (c.STKF == 0 && p.tables.attr.FSTK(RC) != 0) {
        // A typed current bar is no price of the market: the holdings keep the stored one.
        if (!c.typedBar) StoreHoldingPrice(files, m.XD, p.tables, p.holdings, p.flags, RC, F0);
        ComputeHoldingProfit(files, m.XD, p.holdings, p.flags, p.tables, c, RC, F0, p.app.modes.AT);
        ReadMasterRecord(files, MasterFile, RC);
    }
    const ScreenTable& screens = p.screens;
    if (p.app.modes.AT == 0) return screens[RC > m.IX ? Screen::MainMenu : Screen::ChartMenu];
    m.RC = RC + 1;
    c.STKF = 0;
    if (m.RC <= c.ENO) return screens[Screen::ContinueRun];
    return FinishRunRange(p);
}

Next FinishRunRange(Program& p) {
    DeleteLogoBitmap(p.rt, p.console);
    DeleteFigure(p.rt, 1);
    if (p.settings.SEQU == 1) return AdvanceToNextMarket(p);
    return p.screens[Screen::SelectionAMenu];
}

NextMarket MarketAfter(float SIJO) {
    if (SIJO == 2) return {3, 2};
    if (SIJO == 3) return {1, 3};
    return {2, 1};
}

Next AdvanceToNextMarket(Program& p) {
    MarketState& m = p.market;
    p.console.FBMP = 0;
    const NextMarket next = MarketAfter(m.SIJO);
    m.SIJO = static_cast<float>(next.SIJO);
    p.settings.FAT = static_cast<float>(next.FAT);
    m.KD = MarketDirectory(m.XD, m.SIJO);
    // The market's own directory is kept without its final backslash, as start-up builds it.
    std::string& own = next.SIJO == 1 ? m.KD1 : next.SIJO == 2 ? m.KD2 : m.KD3;
    own = m.KD.substr(0, m.KD.size() - 1);
    ReopenMaster(p.rt.files, m, p.tables, p.flags);
    if (next.SIJO == 1) return p.screens[Screen::SelectionAMenu];
    // Every further market is analysed whole, whatever range the run began with.
    m.RC = 1;
    p.chartEntry.list.CODE = 1;
    p.chart.ENO = m.IX;
    return p.screens[Screen::ContinueRun];
}

}  // namespace zen
