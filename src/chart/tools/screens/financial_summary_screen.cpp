/*
 * Switches the lower right panel between the reverse watch and the financial summary. ECP carries
 * the state between the two handlers: 1 while the summary stands, 0 once the panels are put back.
 */
#include "chart/tools/screens/financial_summary_screen.h"

#include <string>

#include "chart/pipeline/chart_cursor.h"
#include "chart/pipeline/program_inputs.h"
#include "chart/tools/financial_summary.h"
#include "chart/tools/price_axis_labels.h"
#include "chart/tools/reverse_watch.h"
#include "chart/tools/side_panel_restore.h"
#include "chart/tools/three_line_break.h"
#include "program/program.h"
#include "store/stock_master.h"

namespace zen {

Next ShowFinancialSummary(Program& p) {
    ChartState& c = p.chart;
    ChartSink& s = *c.sink;
    const int RC = p.market.RC;
    s.ClearPane(590, 250, 799, 480);
    c.ECP = 1;
    p.rt.console.SetTextWindow(23, 1);
    EraseChartCursor(p);
    // The average volume, the shares per unit and the reverse watch's scale.
    s.Print(60, 21, 7, std::string(20, ' '));
    s.Print(72, 13, 7, std::string(8, ' '));
    // These are the five lower scale labels, rows 12, 14, 16, 18 and 20; the upper set printed
    // next does not touch them.
    for (int row = 12; row <= 20; row += 2) s.Print(55, row, 7, std::string(5, ' '));
    PrintUpperAxisLabels(c, TakeChartInputs(p));
    MasterRecordFields w = LoadMasterRecordFields(p.rt.files, p.tables, RC, p.app.modes.FDW);
    p.tables.attr.F0(RC) = w.F0;
    const FinancialSummary f = ComputeFinancialSummary(w, p.tables.attr.KBNS(RC));
    PrintFinancialSummary(s, w, f, p.tables.attr.MED(RC));
    c.FSUB = 1;
    return p.screens[Screen::ChartMenu];
}

Next RestoreChartSidePanelsAtMenu(Program& p) {
    ChartState& c = p.chart;
    const ChartInputs in = TakeChartInputs(p);
    c.ECP = 0;
    // The summary must go before the redraw, since the reverse watch occupies the same area.
    ClearFinancialSummary(*c.sink);
    EraseChartCursor(p);
    // Unlike ComputeReverseWatch, this leaves RW() and the signals alone, so going back and forth
    // cannot count a buy signal twice.
    RedrawReverseWatch(c, in);
    StartThreeLineBreak(c, in);
    PrintAverageVolume(c);
    return p.screens[Screen::ChartMenu];
}

}  // namespace zen
