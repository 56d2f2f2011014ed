/*
 * Flips the timeframe fields together, or walks the records to one whose weekly flag is set.
 */
#include "chart/pipeline/timeframe.h"

#include "program/program.h"
#include "store/price_file.h"

namespace zen {

bool ToggleDailyWeekly(Program& p) {
    MarketState& m = p.market;
    if (p.tables.attr.DWW(m.RC) == 0) return false;
    ScreenModes& modes = p.app.modes;
    ChartState& c = p.chart;
    c.MAL = 0;
    if (modes.SFT == DailyRing) {
        modes.FDW = 2;
        modes.SFT = WeeklyRing;
        c.MSL = p.settings.WMS;
        c.LL = p.settings.WML;
        modes.WD_s = "週足";
    } else {
        modes.FDW = 1;
        modes.SFT = DailyRing;
        c.MSL = p.settings.KMS;
        c.LL = p.settings.KML;
        modes.WD_s = "日足";
    }
    c.DWC = 1;
    return true;
}

bool FindStockWithWeeklyData(Program& p) {
    MarketState& m = p.market;
    const int step = p.chart.JB5 == 1 ? -1 : 1;
    // RC itself is tested first, so a stock that keeps weekly bars stays chosen. With JB5 at 1 and
    // RC at 3 the walk tries 3, 2 and 1, then ends at the lower bound.
    for (int J = m.RC; J >= 1 && J <= m.IX; J += step) {
        if (p.tables.attr.DWW(J) != 0) {
            m.RC = J;
            return true;
        }
    }
    return false;
}

}  // namespace zen
