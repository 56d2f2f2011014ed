// The shown colours keep the screens' text readable; picture files keep their colour numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/bmp.h"
#include "runtime/surface.h"

namespace rt {
namespace {

double Luminance(Rgb c) {
    const auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(int fg, int bg) {
    const double a = Luminance(Palette()[static_cast<std::size_t>(fg)]);
    const double b = Luminance(Palette()[static_cast<std::size_t>(bg)]);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct TextPair {
    int fg, bg;
    double least;
};

class PaletteTest : public ::testing::TestWithParam<TextPair> {};

TEST_P(PaletteTest, TheTextPairsOfTheScreensRead) {
    const TextPair& p = GetParam();
    EXPECT_GE(Contrast(p.fg, p.bg), p.least) << p.fg << " on " << p.bg;
}

// Every colour drawn as text on black; white on blue (the title, text being composed); on the
// grey of the main menu and the stock list the light colours, and black and magenta as far as
// one grey serves both.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PaletteTest,
    ::testing::Values(TextPair{1, 0, 4.5}, TextPair{2, 0, 4.5}, TextPair{3, 0, 4.5},
                      TextPair{4, 0, 4.5}, TextPair{5, 0, 4.5}, TextPair{6, 0, 4.5},
                      TextPair{7, 0, 4.5}, TextPair{14, 0, 4.5}, TextPair{15, 0, 4.5},
                      TextPair{15, 1, 4.5}, TextPair{5, 8, 4.5}, TextPair{6, 8, 4.5},
                      TextPair{7, 8, 4.5}, TextPair{0, 8, 3.0}, TextPair{3, 8, 3.0}));

TEST(PaletteTest, BrightFormsAreLighterAndSevenIsNotFifteen) {
    for (int c = 1; c <= 7; ++c) {
        EXPECT_GT(Luminance(Palette()[c + 8]), Luminance(Palette()[c])) << c;
    }
    EXPECT_LT(Luminance(Palette()[7]), 0.8 * Luminance(Palette()[15]));
}

TEST(PaletteTest, PictureColoursTakeTheirOwnNumbers) {
    for (int c = 0; c < PaletteSize; ++c) {
        const Rgb p = PictureColours()[static_cast<std::size_t>(c)];
        EXPECT_EQ(NearestPaletteIndex(p.r, p.g, p.b), c);
    }
}

}  // namespace
}  // namespace rt
