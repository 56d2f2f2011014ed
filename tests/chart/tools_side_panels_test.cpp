/*
 * Checks what the chart's side panels compute and print: the PER, the margin ratio, the blanked
 * readout rows, the financial summary and the reverse watch put back in its place. Figures and
 * their text masks are tested as plain functions with hand-worked numbers. The drawing functions
 * write to a PanelLog, installed as the chart state's sink before the call or passed directly, and
 * the tests look each text up by its starting column and row. ComputeFinancialSummary comes before
 * PrintFinancialSummary, which takes both its result and the same record.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc_fixture.h"
#include "chart/panels_fixture.h"
#include "chart/tools/financial_summary.h"
#include "chart/tools/margin_ratio.h"
#include "chart/tools/per.h"
#include "chart/tools/readout_rows.h"
#include "chart/tools/side_panel_restore.h"

namespace zen {
namespace {

using test::PanelLog;

// The shift is a power of ten, so 2 gives 100. Code 1001 has a fixed factor of 0.117 whatever the
// shift.
TEST(Per, FactorOfTheDigitShift) {
    EXPECT_FLOAT_EQ(PerFactor("7203", 0), 1);
    EXPECT_FLOAT_EQ(PerFactor("7203", 2), 100);
    EXPECT_FLOAT_EQ(PerFactor("1001", 0), 0.117f);
    EXPECT_FLOAT_EQ(PerFactor("1001", 3), 0.117f);
}

// Four whole digits take a seven-character mask; three take six characters with a trailing blank.
// Earnings of zero or less give no PER at all, so callers must test the result before using it.
TEST(Per, MaskByItsWholeDigits) {
    EXPECT_EQ(PerText(1234.5f), " 1234.5");
    EXPECT_EQ(PerText(123.4f), "123.4 ");
    EXPECT_EQ(PerText(999.94f), "999.9 ");
    EXPECT_FALSE(PerOf(1000, 0, 1));
    EXPECT_FALSE(PerOf(1000, -3, 1));
    EXPECT_FLOAT_EQ(*PerOf(1000, 50, 1), 20);
}

class ShowPerOnChart : public ::testing::Test {
protected:
    ShowPerOnChart() {
        c.sink = &log;
        test::FlatBars(c, 1000);
        // Only the cursor bar differs from 1,000, so a PER taken from another bar would read 500.0
        // instead of 1234.5.
        c.bars.F[120] = 2469;
        c.KB = 120;
        tables.index.CD(1, RC) = "7203";
    }
    static constexpr int RC = 30;
    ChartState c;
    PanelLog log;
    StockTables tables;
};

TEST_F(ShowPerOnChart, NoNextTermEarnings) {
    // A marker value: without earnings only the dashes are printed, and PR keeps what it held.
    c.PR = 7;
    ShowPer(c, tables, RC);
    EXPECT_EQ(log.TextAt(55, 0), "PER=");
    EXPECT_EQ(log.TextAt(59, 0), " ---- ");
    EXPECT_EQ(log.At(59, 0)->colour, 5);
    EXPECT_EQ(c.PR, 7);
}

TEST_F(ShowPerOnChart, CursorBarsCloseOverTheEarnings) {
    tables.attr.GPS2(RC) = 2;
    ShowPer(c, tables, RC);
    EXPECT_EQ(log.TextAt(59, 0), " 1234.5");
    EXPECT_EQ(log.At(59, 0)->colour, 7);
    EXPECT_FLOAT_EQ(c.PR, 1234.5f);
    tables.index.CD(1, RC) = "1001";
    // A shift of 2 that code 1001 must ignore; applied, it would make the result a hundred times
    // larger.
    tables.attr.KTJK(RC) = 2;
    ShowPer(c, tables, RC);
    EXPECT_EQ(log.TextAt(59, 0), "144.4 ");  // 2469 x 0.117 / 2
}

TEST(MarginRatio, CaptionAndValue) {
    ChartState c;
    PanelLog log;
    c.sink = &log;
    c.PAT = 3.456f;
    ShowMarginRatio(c, test::DailyInputs());
    EXPECT_EQ(log.TextAt(29, 19), "信用取組");
    EXPECT_EQ(log.At(29, 19)->colour, 7);
    EXPECT_EQ(log.TextAt(29, 20), "Ratio=    3.46");
    EXPECT_EQ(log.At(29, 20)->colour, 6);
}

TEST(ReadoutRows, BlanksOfTheLowerPaneLabels) {
    ChartState c;
    PanelLog log;
    c.sink = &log;
    ClearReadoutRows(c, test::DailyInputs());
    EXPECT_EQ(log.TextAt(2, 17), "   ");
    EXPECT_EQ(log.TextAt(2, 20), "   ");
    for (int row = 17; row <= 19; ++row) EXPECT_EQ(log.TextAt(1, row), "        ") << row;
    EXPECT_EQ(log.TextAt(11, 20), std::string(12, ' '));
}

struct GrowthCase {
    const char* name;
    float growth;
    const char* profit;
    const char* sales;
};

class GrowthText : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(GrowthText, AsPrinted) {
    EXPECT_EQ(ProfitGrowthText(GetParam().growth), GetParam().profit);
    EXPECT_EQ(SalesGrowthText(GetParam().growth), GetParam().sales);
}

// Profit drops the decimals of whole rises and rounds falls to whole percents, -12.5 to 13. Sales
// keeps one decimal and has no lower cap, so -200.0 overflows its five-character field and gets a
// leading %.
INSTANTIATE_TEST_SUITE_P(
    Table, GrowthText,
    ::testing::Values(GrowthCase{"TwoHundred", 200, "≧200%", "≧200%"}, GrowthCase{"Above", 350.5f, "≧200%", "≧200%"},
                      GrowthCase{"WholeRise", 60, "  60%", " 60.0%"}, GrowthCase{"PartRise", 12.5f, " 12.5%", " 12.5%"},
                      GrowthCase{"Zero", 0, "   0%", "  0.0%"}, GrowthCase{"Fall", -60, " - 60%", "-60.0%"},
                      GrowthCase{"PartFall", -12.5f, " - 13%", "-12.5%"},
                      GrowthCase{"MinusTwoHundred", -200, "≦-200%", "%-200.0%"}),
    [](const ::testing::TestParamInfo<GrowthCase>& row) { return std::string(row.param.name); });

// Growth is (next - this) x 100 / |this|: from -50 to -20 is 30 x 100 / 50 = 60, a rise although
// both are losses. A zero divisor is replaced by 1 in the record itself, so sales give (3 - 1) x
// 100 / 1 = 200 and the capital ratio 25 x 100 / 1 = 2500.
TEST(FinancialSummaryFigures, GrowthAgainstThisTermWithItsDivisorsGuarded) {
    MasterRecordFields w;
    w.UAG1 = 0;
    w.UAG2 = 3;
    w.KJO1 = -50;
    w.KJO2 = -20;
    w.JRI1 = 100;
    w.JRI2 = -100;
    w.JSAN = 0;
    const FinancialSummary f = ComputeFinancialSummary(w, 25);
    EXPECT_FLOAT_EQ(f.URN, 200);
    EXPECT_EQ(SalesGrowthText(f.URN), "≧200%");
    EXPECT_FLOAT_EQ(f.KRN, 60);
    EXPECT_EQ(ProfitGrowthText(f.KRN), "  60%");
    EXPECT_FLOAT_EQ(f.JRN, -200);
    EXPECT_EQ(ProfitGrowthText(f.JRN), "≦-200%");
    EXPECT_FLOAT_EQ(f.UKRT, -20.0f * 100 / 3);
    EXPECT_FLOAT_EQ(f.SHRT, 2500);
    EXPECT_EQ(w.UAG1, 1);
    EXPECT_EQ(w.JSAN, 1);
}

// The margin divides next term's figures, 40 x 100 / 1,500 = 2.67, printed as 2.7; this term's
// would give 8.3.
TEST(FinancialSummaryFigures, RowsFromColumn57) {
    PanelLog log;
    MasterRecordFields w;
    w.UAG1 = 1200;
    w.UAG2 = 1500;
    w.KJO1 = 100;
    w.KJO2 = 40;
    w.JRI1 = 12.5f;
    w.JRI2 = 20;
    w.JSAN = 4000;
    const FinancialSummary f = ComputeFinancialSummary(w, 1000);
    PrintFinancialSummary(log, w, f, 250331);
    EXPECT_EQ(log.TextAt(57, 13), "自己(株主)資本率");
    EXPECT_EQ(log.TextAt(73, 13), " 25.0%");
    EXPECT_EQ(log.TextAt(57, 14), "売上高経常利益率");
    EXPECT_EQ(log.TextAt(73, 14), "  2.7%");
    EXPECT_EQ(log.At(73, 14)->colour, 7);
    EXPECT_EQ(log.TextAt(57, 15), "売上来期   1,500");
    EXPECT_EQ(log.TextAt(73, 15), " 25.0%");
    EXPECT_EQ(log.TextAt(57, 16), "    今期   1,200 億");
    EXPECT_EQ(log.TextAt(57, 17), "経常来期      40");
    EXPECT_EQ(log.TextAt(73, 17), " - 60%");
    EXPECT_EQ(log.TextAt(57, 18), "    今期     100 億");
    EXPECT_EQ(log.TextAt(57, 19), "純利来期      20");
    EXPECT_EQ(log.TextAt(73, 19), "  60%");
    EXPECT_EQ(log.TextAt(61, 20), "今期   12.50 億");
    EXPECT_EQ(log.TextAt(61, 22), "更新日:250331");
    EXPECT_EQ(log.At(61, 22)->colour, 4);
}

// A chart computed while the summary is shown puts the reverse watch back, decided and counted
// as the computation's own, with its average volume.
TEST(SidePanelRestore, DuringAComputation) {
    ChartState c;
    PanelLog log;
    c.sink = &log;
    test::FlatBars(c, 100, 1000);
    c.bars.F[149] = 90;
    c.bars.D[149] = 2000;
    c.bars.F[150] = 120;
    c.bars.D[150] = 3000;
    c.ECP = 1;
    ChartInputs in = test::DailyInputs();
    // Over five bars the volume average ends at (3 x 1000 + 2000 + 3000) / 5 = 1600, and the price
    // average goes 100, 98, 102, which is the buy shape.
    in.KMS = 5;
    RestoreChartSidePanels(c, in);
    EXPECT_EQ(c.ECP, 0);
    EXPECT_EQ(c.RW[in.RC], 1);
    EXPECT_EQ(c.BSIGN, 1);
    EXPECT_EQ(log.TextAt(60, 21), "0 平均出来高   1600");
    EXPECT_EQ(log.TextAt(61, 13), std::string(14, ' '));
    // These blanks cover columns 57 to 78 and so overlap the scale labels at 55 to 59; the labels
    // have to be printed after them.
    for (int row = 14; row <= 20; ++row) EXPECT_EQ(log.TextAt(57, row), std::string(22, ' ')) << row;
    EXPECT_EQ(log.TextAt(61, 22), std::string(16, ' '));
}

}  // namespace
}  // namespace zen
