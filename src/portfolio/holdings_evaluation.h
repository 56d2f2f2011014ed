#pragma once
// The user's holdings valued at their current prices: per holding the invested amount and the
// market value, each with the brokerage commission, the gain, its rate and annual rate; and the
// totals of the holdings list. Amounts are in 万円.
#include <string>

#include "program/holdings_state.h"
#include "store/holdings_file.h"
#include "store/open_flags.h"

namespace rt {
class FileTable;
}

namespace zen {

struct HoldingValuation {
    float invested = 0;  // 0 for free shares
    float value = 0;
    float GAIN = 0;
    float ST = 0;        // rate in percent; 0 for free shares, 100 for a quantity of 0
};

// Holding n of the table: the amounts are the price x 10^SKSG x hundreds x 0.01, each with the
// commission of the stored price x hundreds added (to the value too); the gain is 0.983 of the
// difference, reversed for a short sale; free shares (buy price 0) gain 0.9 of their value.
HoldingValuation ValueHolding(const HoldingsTable& h, int n);

// NR(n) = ST(n) x 12 / months from the purchase year-month to today's (YY x 100 + MM).
void ComputeHoldingAnnualRate(HoldingsTable& h, int n, float today);

// Reads holdings 1 to SIMX back from file 4 into the table, sets GAIN, ST and NR of each (NR 0
// unless the rate is above 0) and the totals. Holdings found closed are opened again and the read
// repeated; a file shorter than SIMX is loaded again once and evaluated as it then reads, never
// in a loop. Empty when no holding is left to show.
HoldingsLoad EvaluateHoldings(rt::FileTable& files, const std::string& XD, HoldingsTable& h,
                              OpenFlags& flags, float today, HoldingsTotals& totals);

// TR, the total return with the spare funds: (TL + NYS - TC) x 100 / TC; 0 without cash holdings.
float ComputeTotalReturn(const HoldingsTotals& totals, float NYS);

}  // namespace zen
