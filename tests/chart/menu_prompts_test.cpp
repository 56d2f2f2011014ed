// The chart's value prompts: a typed current bar (in memory only), the golden-section factor and
// the reverse watch's display count.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chart/menu_fixture.h"
#include "chart/pipeline/reverse_watch_count.h"
#include "chart/screens/chart_menu.h"
#include "chart/screens/value_prompts.h"
#include "runtime/encoding.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

using test::MenuHome;

// One row of the table: the text as typed and the bar it must give. An empty bar means the entry
// has to be refused.
struct BarCase {
    const char* name;
    const char* entry;
    std::optional<TypedBar> bar;
};

class CurrentBarEntry : public ::testing::TestWithParam<BarCase> {};

// Whether a bar came back is asserted before its fields are compared, so a refused row returns
// early and neither optional is read while empty.
TEST_P(CurrentBarEntry, FiveItemsAndAVolumeThatHoldTogether) {
    const BarCase& k = GetParam();
    const std::optional<TypedBar> got = ParseCurrentBar(k.entry);
    ASSERT_EQ(got.has_value(), k.bar.has_value());
    if (!got) return;
    EXPECT_EQ(got->MD, k.bar->MD);
    EXPECT_EQ(got->O, k.bar->O);
    EXPECT_EQ(got->H, k.bar->H);
    EXPECT_EQ(got->L, k.bar->L);
    EXPECT_EQ(got->F, k.bar->F);
    EXPECT_EQ(got->D, k.bar->D);
}

// An entry needs five commas, and the volume is read from what follows the fifth: "12,34" gives 12
// and nothing gives 0. The high may not lie below the open or close, nor the low above either.
// Equal prices pass, but a high of 505 with a close of 510 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrentBarEntry,
    ::testing::Values(BarCase{"Whole", "1221,500,520,490,510,12000", TypedBar{1221, 500, 520, 490, 510, 12000}},
                      BarCase{"FourCommas", "1221,500,520,490,510", std::nullopt},
                      BarCase{"EmptyVolume", "1221,500,520,490,510,", TypedBar{1221, 500, 520, 490, 510, 0}},
                      BarCase{"VolumeTakesTheRest", "1221,500,520,490,510,12,34", TypedBar{1221, 500, 520, 490, 510, 12}},
                      BarCase{"HighBelowClose", "1221,500,505,490,510,1", std::nullopt},
                      BarCase{"OpenAboveHigh", "1221,530,520,490,510,1", std::nullopt},
                      BarCase{"LowAboveOpen", "1221,500,520,501,510,1", std::nullopt},
                      BarCase{"LowAboveClose", "1221,515,520,512,510,1", std::nullopt},
                      BarCase{"AllEqual", "1221,500,500,500,500,1", TypedBar{1221, 500, 500, 500, 500, 1}},
                      BarCase{"EmptyItemsAreZero", ",,,,,", TypedBar{}}),
    [](const ::testing::TestParamInfo<BarCase>& i) { return std::string(i.param.name); });

struct Prompts : ::testing::Test {
    // The holding of 1301 is written before the keys run, so the chart is already opened with a
    // held stock and the tests can see whether its record changes.
    void SetUp() override {
        s.WriteHoldings({{1301, 900, 10}});
        ASSERT_FALSE(s.Run(MenuHome::ChartKeys(test::MarginRecord)));
    }
    // The whole file is compared byte by byte, so a write to any field would show.
    std::vector<std::uint8_t> Holdings() { return test::FixtureBytes(s.Market() / "STOCK.KKK"); }
    std::vector<std::uint8_t> PriceFile() { return test::FixtureBytes(s.PricePath("1301")); }
    // The test framework builds a new fixture for each test, so a bar or factor typed in one
    // cannot reach the next.
    MenuHome s;
};

// The leading 3 is the menu key that opens the prompt; the entry itself starts at 1221.
TEST_F(Prompts, TypedCurrentBarIsTheNewestInMemoryOnly) {
    const std::vector<std::uint8_t> holdings = Holdings(), prices = PriceFile();
    EXPECT_FALSE(s.Run("31221,500,520,490,510,12000{Enter}", ReadChartKey));
    const PriceSeries& series = s.P().series.bars;
    const std::vector<test::Bar> bars = test::WaveBars();
    EXPECT_EQ(series.MD(150), 1221);
    EXPECT_EQ(series.O(150), 500);
    EXPECT_EQ(series.H(150), 520);
    EXPECT_EQ(series.L(150), 490);
    EXPECT_EQ(series.F(150), 510);
    EXPECT_EQ(series.D(150), 12000);
    // The older bars move down one place to make room: position 149 now holds the fixture's
    // element 150, and position 150 holds the typed bar.
    for (int i = 1; i <= 149; ++i) {
        EXPECT_EQ(series.F(i), bars[static_cast<std::size_t>(i + 1)].f) << i;
        EXPECT_EQ(series.MD(i), bars[static_cast<std::size_t>(i + 1)].date) << i;
    }
    EXPECT_EQ(s.C().bars.F[150], 510);  // charted
    EXPECT_EQ(s.At(12, 21, 7), "  1221 ");
    EXPECT_EQ(PriceFile(), prices);
    EXPECT_EQ(Holdings(), holdings);
    // A pane change finishes the chart again: the holdings still keep their stored price.
    EXPECT_FALSE(s.Run("4", ReadChartKey));
    EXPECT_EQ(Holdings(), holdings);
}

// The first entry fails on its high of 505 below the close of 510, the second on its missing fifth
// comma. The prompt stays up after both. Enter alone leaves it, and the menu line returns with the
// newest close unchanged.
TEST_F(Prompts, RefusedBarsAreAskedAgainAndChangeNothing) {
    const float newest = s.P().series.bars.F(150);
    EXPECT_FALSE(s.Run("31221,500,505,490,510,1{Enter}", ReadChartKey));
    EXPECT_EQ(s.At(2, 23, 14), "年月,株価4本値");
    EXPECT_FALSE(s.Run("1221,500,520,490,510{Enter}", EnterCurrentBar));
    EXPECT_EQ(s.At(2, 23, 14), "年月,株価4本値");
    EXPECT_EQ(s.P().series.bars.F(150), newest);
    EXPECT_FALSE(s.Run("{Enter}", EnterCurrentBar));
    EXPECT_EQ(s.At(0, 23, 6), "1)SKIV");
    EXPECT_EQ(s.P().series.bars.F(150), newest);
}

// Both ends of the range are accepted. A factor of 0 is a value and not a refusal, which is why it
// is compared with 0.0f.
TEST(GoldenFactorEntry, FromZeroToOne) {
    EXPECT_EQ(GoldenFactor("0.8"), 0.8f);
    EXPECT_EQ(GoldenFactor("0"), 0.0f);
    EXPECT_EQ(GoldenFactor("1"), 1.0f);
    EXPECT_FALSE(GoldenFactor("1.2"));
    EXPECT_FALSE(GoldenFactor("-0.1"));
}

// Key 6 opens the prompt, so the first entry is 1.2. It and -0.1 are refused and asked again,
// while 0 is taken and printed as 0.00.
TEST_F(Prompts, GoldenFactorShownOnceAndTheSettingKept) {
    const float GLD = s.P().settings.GLD;
    EXPECT_FALSE(s.Run("61.2{Enter}", ReadChartKey));
    EXPECT_EQ(s.At(40, 23, 12), "黄金分割補正");
    EXPECT_FALSE(s.Run("-0.1{Enter}", PromptGoldenSectionFactor));
    EXPECT_EQ(s.At(40, 23, 12), "黄金分割補正");
    EXPECT_FALSE(s.Run("0{Enter}", PromptGoldenSectionFactor));
    EXPECT_EQ(s.At(61, 9, 16), "黄金×0.00=    0");  // kept by the header that follows
    EXPECT_EQ(s.At(0, 23, 6), "1)SKIV");
    EXPECT_EQ(s.P().settings.GLD, GLD);
    EXPECT_FALSE(s.Run("{Left}", ReadChartKey));  // the next header prints the setting's value
    // The expected text is built from the setting, so it holds for whatever value is stored.
    // Full-width characters take two cells: 4 + 2 for the label, 4 for the number and 1 for the
    // sign make 11.
    EXPECT_EQ(s.At(61, 9, 11), "黄金×" + rt::Cp932ToUtf8(rt::FormatUsing("#.##", {GLD})) + "=");
}

// The start is 150 less the count, so 10 gives 140 and 40 gives 110. Text that is not a number is
// refused like a count out of range.
TEST(ReverseWatchCount, TenToForty) {
    EXPECT_EQ(ReverseWatchStart("10"), 140.0f);
    EXPECT_EQ(ReverseWatchStart("40"), 110.0f);
    EXPECT_FALSE(ReverseWatchStart("9"));
    EXPECT_FALSE(ReverseWatchStart("41"));
    EXPECT_FALSE(ReverseWatchStart("x"));
}

// Both 9 and 41 are typed in one run, and the prompt is still there afterwards. Enter alone closes
// it without a count.
TEST_F(Prompts, DisplayCountSetsTheCurveStart) {
    EXPECT_FALSE(s.Run("9{Enter}41{Enter}", PromptReverseWatchCount));
    EXPECT_EQ(s.At(45, 23, 10), "表示ﾃﾞｰﾀ数");
    EXPECT_FALSE(s.Run("10{Enter}", PromptReverseWatchCount));
    EXPECT_EQ(s.C().reverseWatch.STG, 140);
    EXPECT_EQ(s.At(0, 23, 6), "1)SKIV");
    EXPECT_FALSE(s.Run("40{Enter}", PromptReverseWatchCount));
    EXPECT_EQ(s.C().reverseWatch.STG, 110);
    EXPECT_FALSE(s.Run("{Enter}", PromptReverseWatchCount));
    EXPECT_EQ(s.At(0, 23, 6), "1)SKIV");
}

}  // namespace
}  // namespace zen
