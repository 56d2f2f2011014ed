#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/calc/holding_profit.h"
#include "chart/profit_fixture.h"
#include "runtime/encoding.h"

namespace zen {
namespace {

using test::Holding;
using test::ProfitHome;

struct ProfitTest : ::testing::Test {
    HoldingProfit Run(float F0, int AT = 0) {
        c.sink = &log;
        return ComputeHoldingProfit(h.files, ProfitHome::XD, h.holdings, h.flags, h.tables, c,
                                    ProfitHome::RC, F0, AT);
    }
    ProfitHome h;
    ChartState c;
    test::PrintLog log;
};

// 1,000 shares bought at 1,000 yen, valued at 1,200 yen: 100 万円 invested, 120 万円 worth.
TEST_F(ProfitTest, LongHoldingOfTheChartedStock) {
    h.WriteHoldings({{1001, 500, 1}, {7203, 1000, 10}});
    const HoldingProfit p = Run(1200);
    EXPECT_TRUE(p.held);
    EXPECT_FLOAT_EQ(p.SUMT, 100.105f);
    EXPECT_FLOAT_EQ(p.RI, (119.895f - 100.105f) * 0.983f);
    EXPECT_NEAR(p.RITU, 19.43f, 0.01f);
    EXPECT_EQ(h.StoredLink(), 1);
    EXPECT_EQ(h.tables.attr.FSTK(ProfitHome::RC), 1);
    EXPECT_EQ(c.STKF, 1);
    EXPECT_EQ(log.Line22(), "利益:    19.5万( 19.4%)");
    ASSERT_EQ(log.printed.size(), 3u);
    EXPECT_EQ(log.printed[0].col, 56);
    EXPECT_EQ(log.printed[0].colour, 7);
    EXPECT_EQ(log.printed[1].col, 61);
    EXPECT_EQ(log.printed[1].colour, 6);
    EXPECT_EQ(log.printed[2].col, 71);
}

// Amounts are yen: 50 shares at 1,000 yen are 5 万円, not 500.
TEST_F(ProfitTest, FewerThanOneHundredShares) {
    h.WriteHoldings({{7203, 1000, 0.5f}});
    const HoldingProfit p = Run(1000);
    EXPECT_FLOAT_EQ(p.SUMT, 5.105f);
}

// A buy price typed with one digit reduction (350 for 3,500 yen) against a stock whose prices
// are stored with one digit shift (400 for 4,000 yen).
TEST_F(ProfitTest, DigitReductionsAreYenAmounts) {
    h.tables.attr.KTJK(ProfitHome::RC) = 1;
    h.WriteHoldings({{7203, 350, 1, 0, 1}});
    const HoldingProfit p = Run(400);
    EXPECT_FLOAT_EQ(p.SUMT, 35.105f);
    EXPECT_FLOAT_EQ(p.RI, (40.0f - 0.105f - 35.105f) * 0.983f);
}

TEST_F(ProfitTest, ShortAndLongOfOneCodeAreSummed) {
    h.WriteHoldings({{7203, 1000, 10}, {7203, 1000, 10, 0, 0, 1}});
    const HoldingProfit p = Run(900);
    const float longGain = (90.0f - 0.105f - 100.105f) * 0.983f;
    const float shortGain = (100.105f - 0.21f - (90.0f - 0.105f)) * 0.983f;
    EXPECT_NEAR(p.RI, longGain + shortGain, 1e-4f);
    EXPECT_FLOAT_EQ(p.SUMT, 200.21f);
}

TEST_F(ProfitTest, ExtraSharesCountWithTheQuantity) {
    h.WriteHoldings({{7203, 1000, 10, 10}});
    const HoldingProfit p = Run(1000);
    EXPECT_FLOAT_EQ(p.RI, (200.0f - 0.105f - 100.105f) * 0.983f);
}

// A short position of no shares gains exactly 0: the stock is still held.
TEST_F(ProfitTest, ZeroGainIsStillHeld) {
    h.WriteHoldings({{7203, 1000, 0, 0, 0, 1}});
    const HoldingProfit p = Run(1000);
    EXPECT_EQ(p.RI, 0.0f);
    EXPECT_TRUE(p.held);
    EXPECT_EQ(h.StoredLink(), 1);
    EXPECT_EQ(log.Line22(), "利益:     0.0万(  0.0%)");
}

TEST_F(ProfitTest, FreeSharesHaveNoRate) {
    h.WriteHoldings({{7203, 0, 10}});
    const HoldingProfit p = Run(1000);
    EXPECT_EQ(p.SUMT, 0.0f);
    EXPECT_FALSE(p.rated);
    EXPECT_EQ(log.Line22(), "利益:    98.2万(  --- )");
}

TEST_F(ProfitTest, NoHoldingOfTheStockMarksItNotHeld) {
    h.WriteHoldings({{1001, 500, 1}});
    const HoldingProfit p = Run(1000);
    EXPECT_FALSE(p.held);
    EXPECT_EQ(h.StoredLink(), 0);
    EXPECT_EQ(c.STKF, 0);
    EXPECT_TRUE(log.printed.empty());
}

TEST_F(ProfitTest, WithoutHoldingRecordsTheMarkStays) {
    const HoldingProfit p = Run(1000);
    EXPECT_FALSE(p.held);
    EXPECT_EQ(h.StoredLink(), 7);
    EXPECT_TRUE(log.printed.empty());
}

TEST_F(ProfitTest, TypedCurrentBarValuesAtTheNewestCloseAndWritesNothing) {
    h.WriteHoldings({{7203, 1000, 10}});
    c.RTUP = 1;
    c.bars.F[150] = 1200;
    const HoldingProfit p = Run(5);
    EXPECT_FLOAT_EQ(p.RI, (119.895f - 100.105f) * 0.983f);
    EXPECT_EQ(h.StoredLink(), 7);
}

TEST_F(ProfitTest, AutomaticRunPrintsNothing) {
    h.WriteHoldings({{7203, 1000, 10}});
    const HoldingProfit p = Run(1200, 1);
    EXPECT_TRUE(p.held);
    EXPECT_TRUE(log.printed.empty());
}

// 1,000 shares bought at 10 yen and valued at 1,200 yen: a rate of over 10,000 %, too wide for
// its mask. The line keeps its closing "%)" inside the row.
TEST_F(ProfitTest, RateWiderThanItsMaskStaysInsideTheRow) {
    h.WriteHoldings({{7203, 10, 10}});
    const HoldingProfit p = Run(1200);
    EXPECT_NEAR(p.RITU, 10567, 1);
    EXPECT_EQ(log.Line22(), "利益:   116.8万(%" + std::to_string(std::lround(p.RITU)) + "%)");
    EXPECT_EQ(log.printed.back().col, 71);
}

struct ProfitLineCase {
    const char* name;
    float RI, RITU;
    const char* line;
};

// The fields keep their masks while their values fit; a value that does not shows the overflow
// form within the field's room: the rate up to column 79, the amount in its 8 columns.
class ProfitLine : public ::testing::TestWithParam<ProfitLineCase> {};

TEST_P(ProfitLine, EndsInsideTheRow) {
    const ProfitLineCase& k = GetParam();
    test::PrintLog log;
    PrintHoldingProfit(log, {k.RI, 100, k.RITU, true, true});
    EXPECT_EQ(log.Line22(), k.line);
    const test::Printed& last = log.printed.back();
    EXPECT_LE(last.col + static_cast<int>(rt::Utf8ToCp932(last.text).size()), 80);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfitLine, ::testing::Values(
    ProfitLineCase{"WidestRateOfTheMask", 999.9f, 999.9f, "利益:   999.9万(999.9%)"},
    ProfitLineCase{"TenThousandPercent", 10000, 10000, "利益: 10000.0万(%10000%)"},
    ProfitLineCase{"RoundsUpOutOfTheMask", 1, 999.96f, "利益:     1.0万(%1000%)"},
    ProfitLineCase{"NearlyMinusOneHundred", -1, -99.96f, "利益:    -1.0万(%-100%)"},
    ProfitLineCase{"SixDigitRate", 1, 123456, "利益:     1.0万(%1E+05%)"},
    ProfitLineCase{"AmountWiderThanItsMask", 1234567, 50, "利益:%1234567万( 50.0%)"},
    ProfitLineCase{"HugeAmountAndRate", 3e12f, 3e30f, "利益:%3E+12万(%3E+30%)"}),
    [](const ::testing::TestParamInfo<ProfitLineCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zen
