#pragma once
// Chart coordinates are computed as reals in device units; the sink takes whole units.
#include <algorithm>
#include <cmath>

namespace zen::chart {

// A price far off the band (a close of 1e9 among closes of 1,000) lands millions of units away:
// it is held at a bound well inside int, where the line towards it still leaves the surface in
// its own direction, and a value that is no number at all is drawn at 0.
inline int Dev(float v) {
    constexpr float Limit = 1073741824.0f;  // 2^30
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -Limit, Limit)));
}

}  // namespace zen::chart
