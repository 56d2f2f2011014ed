/*
 * Checks which text SignalString returns for two signal values and two flags, one table row per
 * case.
 */
#include <gtest/gtest.h>

#include "chart/tools/signal_summary.h"

namespace zen {
namespace {

struct SignalCase {
    float USIGN, BSIGN;
    int YW, FBT;
    const char* text;
};

class Signals : public ::testing::TestWithParam<SignalCase> {};

TEST_P(Signals, FirstRuleThatHolds) {
    const auto& p = GetParam();
    EXPECT_EQ(SignalString(p.USIGN, p.BSIGN, p.YW, p.FBT), p.text);
}

// The rows also fix which rule wins: 3 against 5 gives BBBB, but SSSS once YW is 1, while 2
// against 2 stays SS even with both flags set.
INSTANTIATE_TEST_SUITE_P(Table, Signals,
                         ::testing::Values(SignalCase{2, 2, 0, 0, "SS"}, SignalCase{3, 3, 0, 0, "SSS"},
                                           SignalCase{3, 5, 0, 0, "BBBB"}, SignalCase{3, 5, 1, 0, "SSSS"},
                                           SignalCase{2, 3, 0, 0, "BBB"}, SignalCase{1, 0, 0, 1, "BBB"},
                                           SignalCase{1, 0, 0, 0, ""}, SignalCase{0, 2, 0, 0, ""},
                                           SignalCase{4, 0, 1, 0, "SSSS"}, SignalCase{0, 4, 0, 1, "BBBB"},
                                           SignalCase{2, 2, 1, 1, "SS"}));

}  // namespace
}  // namespace zen
