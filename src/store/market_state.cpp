/*
 * Builds a market's directory from the truncated market number: 2.9 gives D2, 5 gives D1.
 */
#include "store/market_state.h"

namespace zen {

std::string MarketDirectory(const std::string& XD, float SIJO) {
    const int m = static_cast<int>(SIJO);
    const char digit = (m >= 1 && m <= 4) ? static_cast<char>('0' + m) : '1';
    return XD + "\\D" + digit + "\\";
}

}  // namespace zen
