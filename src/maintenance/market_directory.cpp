/*
 * Works out the current market's directory and refreshes the copy kept for that market.
 */
#include "maintenance/market_directory.h"

namespace zen {

void SetMarketDirectory(MarketState& m) {
    m.KD = MarketDirectory(m.XD, m.SIJO);
    // Any market number other than 2, 3 or 4 uses KD1.
    std::string& shown = m.SIJO == 2 ? m.KD2 : m.SIJO == 3 ? m.KD3 : m.SIJO == 4 ? m.KD4 : m.KD1;
    shown = m.KD.substr(0, m.KD.size() - 1);
}

}  // namespace zen
