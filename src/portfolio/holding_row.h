#pragma once
// One row of the holdings list, as text: the holding's number, its code, its buy data with the
// current price and the gain, the rate and the annual rate. Prices are shown in yen (the stored
// price times 10 to its digit reduction, negative for a short sale), quantities in shares.
#include <string>

#include "store/holdings_file.h"

namespace zen {

// The gain as the list keeps and shows it: one whose number text is shorter than 6 characters
// (1.25, -9.83) is cut to one decimal, INT(gain x 10 + 0.1) x 0.1, so 1.25 shows 1.20 and -1.25
// shows -1.30; longer ones (45.0945) are left to the mask's rounding.
float ListedGain(float gain);

// The pieces of holding n's row, CP932, in the order and colours the row prints them.
struct HoldingRowText {
    std::string number;  // "### "
    std::string code;    // "#### ", in colour 3 for a margin trade, else 5
    std::string body;    // name, purchase year-month, price, shares, current price, gain
    std::string rate;    // "(#####.#% "
    std::string annual;  // "#####.#%)", or "    --- )" without an annual rate
    bool margin = false;
};
HoldingRowText FormatHoldingRow(const HoldingsTable& h, int n);

}  // namespace zen
