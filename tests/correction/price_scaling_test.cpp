/*
 * Types the keys of the digit scaling and checks the stored bars, the price file and the screen
 * afterwards. The keys choose a series, then a range of numbers, then a factor, and a last [CR]
 * confirms. Numbers count from the newest bar and ring positions from the oldest, so No. n of the
 * 150 bars is position 151 - n. A case that needs another outcome builds another PriceScreen, so
 * no scaling carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "correction/price_fixture.h"

namespace zen::test {
namespace {

constexpr int Daily = DailyRing;

std::string ScaleKeys(const std::string& series, const std::string& range, const std::string& factor) {
    return series + "{Enter}" + range + "{Enter}" + factor + "{Enter}";
}

// Nos. 12 to 18 are positions 139 down to 133. Factor [3] is x10, so 1400 becomes 14000 there,
// while the volumes stay at 10 x position because series [1] scales the prices only.
TEST(RangeDigitScaling, ScalesThePricesOfTheRangeAndSaves) {
    PriceScreen s;
    EXPECT_FALSE(s.Scaling(ScaleKeys("1", "12,18", "3")));
    for (int i = 1; i <= 150; ++i) {
        const float expected = i >= 133 && i <= 139 ? 14000 : 1400;
        EXPECT_EQ(s.Bar(Daily, i).O, expected) << i;
        EXPECT_EQ(s.Bar(Daily, i).F, expected) << i;
        EXPECT_EQ(s.Bar(Daily, i).D, 10.0f * i) << i;
    }
    EXPECT_EQ(s.CloseBytes(Daily, 133), (std::array<std::uint8_t, 4>{0x00, 0xC0, 0x5A, 0x8E}));
    EXPECT_SHOWS(s, 10, 23, "9)終 1)挿入 2)削除 3)修正 4)変更 5)補正 次銘柄=[SPC] 前頁=[BS]");
}

// Only No. 12, the second number typed, is scaled: 151 - 12 = 139.
TEST(RangeDigitScaling, ReversedRangeScalesTheOlderNumberOnly) {
    PriceScreen s;
    EXPECT_FALSE(s.Scaling(ScaleKeys("1", "18,12", "3")));
    for (int i = 130; i <= 150; ++i) EXPECT_EQ(s.Bar(Daily, i).F, i == 139 ? 14000 : 1400) << i;
}

TEST(RangeDigitScaling, RangesOutsideTheSeriesAreReadAgain) {
    for (const char* wrong : {"12,5", "1218", "0,12", "12,151"}) {
        SCOPED_TRACE(wrong);
        PriceScreen s;
        // The good range follows the refused one, so a scaled position 133 (No. 18) shows that the
        // prompt came back. Position 132 (No. 19) lies just outside the range.
        EXPECT_FALSE(s.Scaling("1{Enter}" + std::string(wrong) + "{Enter}" + "12,18{Enter}3{Enter}"));
        EXPECT_EQ(s.Bar(Daily, 133).F, 14000);
        EXPECT_EQ(s.Bar(Daily, 132).F, 1400);
    }
}

TEST(RangeDigitScaling, VolumesScaledBelowOneShowTwoDecimals) {
    PriceScreen s;
    // [3] picks the volumes and [1] the daily bars; x0.1 takes the newest volume from 1500 to 150.
    EXPECT_FALSE(s.Scaling(ScaleKeys("31", "1,150", "4")));
    EXPECT_FLOAT_EQ(s.Bar(Daily, 150).D, 150);
    EXPECT_EQ(s.Bar(Daily, 150).F, 1400);
    EXPECT_EQ(s.Text(2), "        1     150       1400      1400      1400      1400         150.00");
}

TEST(RangeDigitScaling, WeeklySeriesAndItsScreens) {
    PriceScreen s;
    EXPECT_FALSE(s.Scaling("2"));
    EXPECT_SHOWS(s, 2, 22, "修正:週足  次頁=[SPC]  桁調整=CR  終了=[9]");
    EXPECT_EQ(s.Fg(7, 22), 15);
    EXPECT_EQ(s.Fg(32, 22), 4);
    PriceScreen middle;
    EXPECT_FALSE(middle.Scaling("1{SPC}"));
    EXPECT_SHOWS(middle, 2, 22, "修正:日足  次頁=[SPC]  前頁=[BS]  桁調整=CR");
    EXPECT_EQ(middle.Text(2).substr(0, 16), "       21     13");
    PriceScreen last;
    // At twenty bars a screen, 150 bars fill eight screens. Seven keys reach the last one, which
    // starts at No. 141, and the eighth changes nothing.
    EXPECT_FALSE(last.Scaling("1{SPC}{SPC}{SPC}{SPC}{SPC}{SPC}{SPC}{SPC}"));
    EXPECT_SHOWS(last, 2, 22, "修正:日足  前頁=[BS]  桁調整=CR  終了=[9]");
    EXPECT_EQ(last.Text(2).substr(0, 17), "      141      10");
    PriceScreen again;
    EXPECT_FALSE(again.Scaling("1{SPC}{SPC}{SPC}{SPC}{SPC}{SPC}{SPC}{BS}{SPC}"));  // back one, on again
    EXPECT_EQ(again.Text(2).substr(0, 17), "      141      10");
    PriceScreen weekly;
    EXPECT_FALSE(weekly.Scaling(ScaleKeys("2", "1,1", "1")));
    EXPECT_EQ(weekly.Bar(WeeklyRing, 150).H, 1400000);
    EXPECT_EQ(weekly.Bar(Daily, 150).H, 1400);
}

TEST(RangeDigitScaling, ConfirmationTakesBackspaceAndEscape) {
    PriceScreen esc;
    const std::vector<std::uint8_t> before = esc.PriceBytes("1301");
    EXPECT_FALSE(esc.Scaling("1{Enter}12,18{Enter}3{Esc}"));
    EXPECT_EQ(esc.PriceBytes("1301"), before);
    EXPECT_SHOWS(esc, 26, 21, "番号で指定 （ CR 不要）⇒ ");
    PriceScreen bs;
    EXPECT_FALSE(bs.Scaling("1{Enter}12,18{Enter}3{BS}"));
    EXPECT_SHOWS(bs, 2, 22, "修正:日足=[1] 週足=[2] 出来高=[3] ⇒ ");
    PriceScreen again;
    // Factor [6] is x0.001, so 1400 becomes 1.4. Position 133 still at 1400 shows that the factor
    // dropped with [BS] was not applied.
    EXPECT_FALSE(again.Scaling("1{Enter}12,18{Enter}3{BS}" "1{Enter}1,1{Enter}6{Enter}"));
    EXPECT_FLOAT_EQ(again.Bar(Daily, 150).F, 1.4f);
    EXPECT_EQ(again.Bar(Daily, 133).F, 1400);
}

TEST(RangeDigitScaling, FactorKeyIsHighlighted) {
    PriceScreen s;
    EXPECT_FALSE(s.Scaling("1{Enter}12,18{Enter}5"));
    EXPECT_SHOWS(s, 2, 23, "修正: [1]x10^3 [2]x10^2 [3]x10 [4]x0.1 [5]x0.01 [6]x0.001 ⇒ ");
    // Column 41 holds [5], the key typed; column 33 holds [4].
    EXPECT_EQ(s.Fg(41, 23), 15);
    EXPECT_EQ(s.Fg(33, 23), 7);
    EXPECT_SHOWS(s, 46, 22, "中止=[Esc]  訂正=[BS]  OK=CR");
}

}  // namespace
}  // namespace zen::test
