#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "chart/calc/chart_geometry.h"

namespace zen {
namespace {

class ChartInt : public ::testing::TestWithParam<float> {};

// The chart's INT is the floor to the last bit: a stored value that passes through it must not
// change by a sign of zero or a rounding at the edge of the whole numbers.
TEST_P(ChartInt, SameBitsAsTheFloor) {
    const float v = GetParam();
    const float got = chart::Int(v);
    if (std::isnan(v)) {
        EXPECT_TRUE(std::isnan(got));
        return;
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(std::floor(v))) << v;
}

INSTANTIATE_TEST_SUITE_P(Table, ChartInt,
                         ::testing::Values(0.0f, -0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -1.5f, 0.999999f,
                                           -0.999999f, 1e-30f, -1e-30f, 286.0f, 285.99998f, -3.25f,
                                           8388607.5f, -8388607.5f, 8388608.0f, -8388608.0f, 16777217.0f,
                                           3e9f, -3e9f, std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::quiet_NaN()));

}  // namespace
}  // namespace zen
