#pragma once
// The user's own holdings of the charted stock valued at one price: the summed gain after
// commissions and its rate on the invested amount, the stock's held mark, and the profit line
// of the chart screen.
#include <string>

#include "program/chart_state.h"
#include "store/holding_value.h"
#include "store/holdings_file.h"
#include "store/open_flags.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

struct HoldingProfit {
    float RI = 0;       // summed gain in 万円
    float SUMT = 0;     // summed invested amount in 万円
    float RITU = 0;     // RI x 100 / SUMT in %; meaningful only when rated
    bool held = false;  // at least one holding of the stock was found
    bool rated = false; // SUMT is not 0, so RITU is defined
};

// Walks every record of the holdings file (file 4) for the code of registration number RC and
// values them at F0 (at the chart's newest close while a typed current bar is on show, RTUP).
// Marks FSTK(RC) and, unless RTUP, the master field FSTK$ of record RC: 1 when the stock is held.
// A held stock sets STKF, keeps the profit and its rate in RI and RITU for the chart header and,
// on the interactive chart (AT = 0), prints the profit line at (56,22) through the chart's sink. Without holding records nothing is marked or printed.
HoldingProfit ComputeHoldingProfit(rt::FileTable& files, const std::string& XD,
                                   HoldingsTable& holdings, OpenFlags& flags,
                                   StockTables& tables, ChartState& c, int RC, float F0, int AT);

// The profit line itself on row 22 from column `col` (the chart's 56, the automatic run's 52):
// "利益:" and the gain, with the rate or "(  --- )".
void PrintHoldingProfit(ChartSink& sink, const HoldingProfit& p, int col = 56);

}  // namespace zen
