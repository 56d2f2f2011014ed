#include <gtest/gtest.h>

#include "chart/pipeline/chart_step.h"

namespace zen {
namespace {

struct MarketCase {
    float from;
    int to, FAT;
};

class RunOverMarkets : public ::testing::TestWithParam<MarketCase> {};

TEST_P(RunOverMarkets, OneTwoThreeThenBackToOne) {
    const NextMarket next = MarketAfter(GetParam().from);
    EXPECT_EQ(next.SIJO, GetParam().to);
    EXPECT_EQ(next.FAT, GetParam().FAT);
}

// The spare market 4 (or any other number) goes on with market 2.
INSTANTIATE_TEST_SUITE_P(Table, RunOverMarkets,
                         ::testing::Values(MarketCase{1, 2, 1}, MarketCase{2, 3, 2}, MarketCase{3, 1, 3},
                                           MarketCase{4, 2, 1}, MarketCase{0, 2, 1}));

}  // namespace
}  // namespace zen
