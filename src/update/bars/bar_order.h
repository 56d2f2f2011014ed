#pragma once
// The order of the four prices of a bar entered by hand, as every entry of bars checks it.
#include <array>

namespace zen {

// Open above high, low above high, close above high, low above open, or low above close: the
// bar cannot have traded so, and the line is asked again.
inline bool BreaksPriceOrder(const std::array<float, 4>& K) {
    const auto [O, H, L, F] = K;
    return O > H || L > H || F > H || L > O || L > F;
}

}  // namespace zen
