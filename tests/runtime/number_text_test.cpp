/*
 * Pins the text forms of numbers in both directions: numbers written plainly or through a mask,
 * and text read back as numbers. Tables of cases feed the parameterised tests, while the single
 * tests cover numbers too wide for the mask, single precision, masks with several fields and
 * failing calls. In a mask, # places take numbers and a pair of & takes text; a value of the wrong
 * kind is an error, not converted. Failures are compared as rt::err codes through ErrorOf.
 */
#include "runtime/number_text.h"

#include <gtest/gtest.h>

#include "runtime/error.h"
#include "runtime/failure_of.h"

namespace {

using rt::ErrorOf;

struct TextCase {
    double value;
    const char* text;
};

class NumberTextForms : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextForms, SignPositionThenShortestSevenDigitForm) {
    EXPECT_EQ(rt::NumberText(GetParam().value), GetParam().text);
}

// Zero and positive numbers begin with a blank where the minus would stand. Up to seven digits
// print plainly: 10000000 has eight and becomes 1E+07, and 9999999.6 rounds up into the same form.
// On the small side 0.01 stays plain while 0.001 becomes 1E-03.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextForms,
    testing::Values(TextCase{0, " 0"}, TextCase{12, " 12"}, TextCase{-7, "-7"}, TextCase{150, " 150"},
                    TextCase{0.5, " .5"}, TextCase{-0.25, "-.25"}, TextCase{100.5, " 100.5"},
                    TextCase{0.1f, " .1"}, TextCase{250707, " 250707"}, TextCase{1234567, " 1234567"},
                    TextCase{1.0 / 3.0, " .3333333"}, TextCase{0.01, " .01"}, TextCase{2.0f / 3.0f, " .6666667"},
                    TextCase{10000000, " 1E+07"}, TextCase{12345678, " 1.234568E+07"},
                    TextCase{0.001, " 1E-03"}, TextCase{-0.0015, "-1.5E-03"}, TextCase{9999999.6, " 1E+07"}));

TEST(PrintedNumber, AddsOneTrailingBlank) {
    EXPECT_EQ(rt::PrintedNumber(5), " 5 ");
    EXPECT_EQ(rt::PrintedNumber(-12.5), "-12.5 ");
}

struct MaskCase {
    const char* mask;
    double value;
    const char* out;
};

class NumberMasks : public testing::TestWithParam<MaskCase> {};

TEST_P(NumberMasks, RightAlignedWithPointAndSign) {
    const MaskCase c = GetParam();
    EXPECT_EQ(rt::FormatUsing(c.mask, {c.value}), c.out) << c.mask << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberMasks,
    testing::Values(MaskCase{"######", 1234, "  1234"}, MaskCase{"####", -123, "-123"},
                    MaskCase{"##", 7, " 7"}, MaskCase{"####.#", 12.25, "  12.3"},
                    MaskCase{"####.#", 12.24, "  12.2"}, MaskCase{"#####.#", -0.05, "   -0.1"},
                    MaskCase{"#.##", 0.5, "0.50"}, MaskCase{"#.##", -0.5, "-.50"}, MaskCase{"#", 2.5, "3"},
                    MaskCase{"#", -0.4, "0"}, MaskCase{"######.##", 2.345, "     2.35"},
                    MaskCase{"####.", 12.6, "  13."}, MaskCase{"######,.###", 12345.25, " 12,345.250"},
                    MaskCase{"##,######", 1234567, "1,234,567"}, MaskCase{"+####", 12, "  +12"},
                    MaskCase{"+####", -12, "  -12"}, MaskCase{"###-", -5, "  5-"}, MaskCase{"###-", 5, "  5 "},
                    MaskCase{" ###### ", 250707, " 250707 "}));

TEST(NumberMasks, TooWideNumberIsMarkedWithPercentAndShownWhole) {
    EXPECT_EQ(rt::FormatUsing("##", {123}), "%123");
    EXPECT_EQ(rt::FormatUsing("####", {-1234}), "%-1234");
    // The width is judged after rounding: 999.96 becomes 1000.0, six characters for a mask of
    // four, so it gets the %. Below, 99.6 becomes 100, which still fits three places.
    EXPECT_EQ(rt::FormatUsing("##.#", {999.96}), "%1000.0");
    EXPECT_EQ(rt::FormatUsing("###", {99.6}), "100");
}

TEST(NumberMasks, SinglePrecisionRoundsFromItsSevenDigits) {
    // The single is first brought to seven digits, 1.005000, and that half then rounds up to 1.01.
    EXPECT_EQ(rt::FormatUsing("#.##", {1.005f}), "1.01");   // a single holds 1.005 as 1.00499999...
    EXPECT_EQ(rt::FormatUsing("#.##", {1.00499999}), "1.00");  // a double keeps its digits
}

struct TextMaskCase {
    const char* mask;
    const char* text;
    const char* out;
};

class TextMasks : public testing::TestWithParam<TextMaskCase> {};

TEST_P(TextMasks, CutOrPaddedToTheMaskWidth) {
    const TextMaskCase c = GetParam();
    EXPECT_EQ(rt::FormatUsing(c.mask, {c.text}), c.out);
}

// A field runs from one & to the next, both included, so "&  &" is four wide. The width counts
// bytes: in "&&" the double-byte character after a would need bytes two and three, so a blank
// fills the second place instead.
INSTANTIATE_TEST_SUITE_P(Values, TextMasks,
                         testing::Values(TextMaskCase{"&&", "7203", "72"}, TextMaskCase{"& &", "7", "7  "},
                                         TextMaskCase{"&  &", "130A", "130A"},
                                         TextMaskCase{"&  &", "1301XYZ", "1301"},
                                         TextMaskCase{"&   &", "ab", "ab   "},
                                         TextMaskCase{"&        &", "0123456789AB", "0123456789"},
                                         TextMaskCase{"&  &W  ", "7203", "7203W  "},
                                         // a double-byte character is never cut in half
                                         TextMaskCase{"& &", "a\x83\x5B\x83\x6D", "a\x83\x5B"},
                                         TextMaskCase{"&&", "a\x83\x5B", "a "}));

TEST(Masks, SeveralFieldsAndLiteralText) {
    // Fields may touch. Five # give " 1250", the six-wide text field passes "   -12" through with
    // its blanks, and seven # give "  34000".
    EXPECT_EQ(rt::FormatUsing("#####&    &#######", {1250.0f, "   -12", 34000}), " 1250   -12  34000");
    EXPECT_EQ(rt::FormatUsing("######  No=###", {250707, 25}), "250707  No= 25");
    EXPECT_EQ(rt::FormatUsing("&&####", {"ab", 12}), "ab  12");
    EXPECT_EQ(rt::FormatUsing("(&  &)", {"7203"}), "(7203)");
}

TEST(Masks, MaskStartsAgainForLeftOverValues) {
    // The mask runs once for each value, and its closing blank is written each time.
    EXPECT_EQ(rt::FormatUsing("## ", {1, 2, 3}), " 1  2  3 ");
}

TEST(Masks, WrongKindOfValueOrNoFieldFails) {
    EXPECT_EQ(ErrorOf([] { rt::FormatUsing("####", {"x"}); }), rt::err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { rt::FormatUsing("&  &", {1}); }), rt::err::TypeMismatch);
    // A mask without a field has no place for the value, so it is refused rather than repeated.
    EXPECT_EQ(ErrorOf([] { rt::FormatUsing("abc", {1}); }), rt::err::BadArgument);
}

// The leading part that reads as a number counts and the rest is ignored: "1.2.3" gives 1.2 and
// "12 3" gives 12. A blank after the sign ends the reading, so "- 5" is 0.
TEST(TextToNumber, ReadsLikeTheRuntime) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"130a", 130}, {"abc", 0}, {"", 0}, {"  42", 42}, {"-7", -7}, {"+3.5x", 3.5},
                 {"1.2.3", 1.2}, {".5", 0.5}, {"7203", 7203}, {"130A", 130}, {"- 5", 0}, {"12 3", 12}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(rt::TextToNumber(c.text), c.value) << c.text;
}

// Whole means that the entire text has to be a number, not that it is an integer: -3.5 passes.
// Where TextToNumber would read "12a" as 12, here it is an error; only blanks around the number
// are let through.
TEST(ItemNumber, AcceptsOnlyWholeNumbers) {
    EXPECT_DOUBLE_EQ(rt::ItemNumber(" 1250 "), 1250);
    EXPECT_DOUBLE_EQ(rt::ItemNumber("-3.5"), -3.5);
    EXPECT_DOUBLE_EQ(rt::ItemNumber("1.5E+03"), 1500);
    EXPECT_DOUBLE_EQ(rt::ItemNumber(""), 0);
    for (const char* bad : {"12a", "abc", "1.5E", "-", "."})
        EXPECT_EQ(ErrorOf([&] { rt::ItemNumber(bad); }), rt::err::BadLine) << bad;
}

}  // namespace
