/*
 * Turns a market number into its name and prints it where the screen flags say; SELF wins when
 * both flags are set.
 */
#include "console/market_name.h"

#include "console/console_state.h"
#include "console/screen_text.h"

namespace zen {

std::string_view MarketName(float m, bool currentMarket) {
    if (m == 2) return "Standard";
    if (m == 3) return "Growth";
    if (m == 4 && currentMarket) return "予備管理";
    // Market 1 and unlisted numbers end here too, so the name is never empty.
    return "Prime";
}

void PrintMarketName(rt::Runtime& r, const ConsoleState& cs, float SIJO, float stockMarket) {
    if (cs.SELF != 0)
        PrintAt(r.console, 56, 19, 3, MarketName(SIJO, true));
    else if (cs.DUPSJ != 0)
        PrintAt(r.console, 14, 0, 4, MarketName(SIJO, true));
    else
        PrintAt(r.console, 61, 10, 7, MarketName(stockMarket, false));
}

}  // namespace zen
