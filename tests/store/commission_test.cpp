/*
 * Checks ComputeCommission with one parameterised test per Case, comparing each fee exactly, and
 * with two plain tests. The Case amounts sit on bracket edges or close to them, so an inclusive
 * bound turned exclusive shows up. The plain tests take one amount from each of six brackets to
 * float tolerance, then check that the fee above the table does not depend on the call before it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "store/commission.h"

namespace zen {
namespace {

struct Case {
    float TOS;
    float TES;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.TOS << " -> " << c.TES; }
};

// The amount as a test name: "Amount5000001", "AmountMinus100".
std::string AmountName(const testing::TestParamInfo<Case>& info) {
    // The cast loses nothing here, because each amount is a whole number. Above 16777216 a float
    // steps by 2, which is why the case just past 30000000 is 30000002.
    const long long amount = static_cast<long long>(info.param.TOS);
    // A test name may hold only letters, digits and underscores, so the minus sign is spelled out.
    return amount < 0 ? "AmountMinus" + std::to_string(-amount) : "Amount" + std::to_string(amount);
}

class CommissionBrackets : public testing::TestWithParam<Case> {};

TEST_P(CommissionBrackets, FeeOfTheAmount) {
    EXPECT_EQ(ComputeCommission(GetParam().TOS), GetParam().TES);
}

// Fees are single-precision products of the base fee and 1.05, as the stored amounts expect.
INSTANTIATE_TEST_SUITE_P(
    Table, CommissionBrackets,
    testing::Values(Case{-100.0f, 0.1f * 1.05f}, Case{0.0f, 0.1f * 1.05f},
                    Case{24000.0f, 0.1f * 1.05f}, Case{5e6f, 0.1f * 1.05f},
                    Case{5000001.0f, 0.15f * 1.05f}, Case{1e7f, 0.15f * 1.05f},
                    Case{1.2e7f, 0.2f * 1.05f}, Case{1.5e7f, 0.2f * 1.05f},
                    Case{2e7f, 0.25f * 1.05f}, Case{2.5e7f, 0.3f * 1.05f},
                    Case{3e7f, 0.35f * 1.05f}, Case{30000002.0f, 0.4f * 1.05f},
                    Case{3.5e7f, 0.4f * 1.05f}, Case{3.6e7f, 0.45f * 1.05f}),
    AmountName);

TEST(Commission, TableResultsAreTheTaxedFees) {
    EXPECT_FLOAT_EQ(ComputeCommission(1.0f), 0.105f);
    EXPECT_FLOAT_EQ(ComputeCommission(6e6f), 0.1575f);
    EXPECT_FLOAT_EQ(ComputeCommission(1.1e7f), 0.21f);
    EXPECT_FLOAT_EQ(ComputeCommission(1.6e7f), 0.2625f);
    EXPECT_FLOAT_EQ(ComputeCommission(2.1e7f), 0.315f);
    EXPECT_FLOAT_EQ(ComputeCommission(2.6e7f), 0.3675f);
}

// Above the table the fee follows from the amount alone, whatever an earlier call returned.
TEST(Commission, AboveTheTableDependsOnTheAmountAlone) {
    const float alone = ComputeCommission(4e7f);
    ComputeCommission(1.0f);
    EXPECT_EQ(ComputeCommission(4e7f), alone);
    ComputeCommission(2.6e7f);
    EXPECT_EQ(ComputeCommission(4e7f), alone);
    EXPECT_GT(alone, ComputeCommission(3e7f));
}

}  // namespace
}  // namespace zen
