#pragma once
// Chart coordinates are computed as reals in device units; the sink takes whole units.
#include <cmath>

namespace zen::chart {

inline int Dev(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace zen::chart
