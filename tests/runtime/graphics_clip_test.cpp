// Lines are clipped to the viewport before they are walked: the pixels inside are exactly those
// of the whole walk, and a line reaching as far as int allows ends at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "runtime/graphics.h"

namespace rt {
namespace {

using Pixels = std::vector<std::uint8_t>;

// Every step of the walk from one end to the other, each pixel kept when it lies in the
// viewport: the line as it is drawn without clipping.
void WalkWholeLine(Pixels& out, Rect view, std::int64_t x, std::int64_t y, std::int64_t xe,
                   std::int64_t ye, std::uint8_t colour, LineStyle style) {
    const std::int64_t dx = std::abs(xe - x), dy = -std::abs(ye - y);
    const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    std::int64_t err = dx + dy;
    for (std::uint64_t step = 0;; ++step) {
        const bool drawn = style == LineStyle::Solid || (0xF0F0u >> (step % 16)) & 1u;
        if (drawn && x >= view.x1 && x <= view.x2 && y >= view.y1 && y <= view.y2)
            out[static_cast<std::size_t>(y * ScreenWidth + x)] = colour;
        if (x == xe && y == ye) break;
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

class LineClipping : public ::testing::Test {
protected:
    // Draws the line both ways on an empty surface; true when they agree pixel for pixel.
    bool SameAsWholeWalk(int x1, int y1, int x2, int y2, LineStyle style) {
        surface.Fill(0, 0, ScreenWidth - 1, ScreenHeight - 1, 0);
        g.Line(x1, y1, x2, y2, 5, style);
        std::fill(expected.begin(), expected.end(), std::uint8_t{0});
        WalkWholeLine(expected, g.Viewport(), x1, y1, x2, y2, 5, style);
        return std::equal(expected.begin(), expected.end(), surface.Data());
    }

    Pixels expected = Pixels(static_cast<std::size_t>(ScreenWidth) * ScreenHeight);

    Glyphs glyphs;
    Surface surface;
    Graphics g{surface, glyphs};
};

TEST_F(LineClipping, SamePixelsAsTheWholeWalk) {
    std::mt19937 rng(10);
    std::uniform_int_distribution<int> wide(-2500, 3300), near(-5, 805);
    const Rect views[] = {Graphics::FullScreen, {50, 364, 560, 466}, {300, 0, 300, 527}, {0, 200, 799, 200}};
    for (int n = 0; n < 6000; ++n) {
        g.SetViewport(views[n % 4]);
        const bool far = n % 3 != 0;
        const int x1 = far ? wide(rng) : near(rng), y1 = far ? wide(rng) : near(rng);
        const int x2 = n % 5 == 0 ? x1 : (far ? wide(rng) : near(rng));  // some vertical
        const int y2 = n % 7 == 0 ? y1 : (far ? wide(rng) : near(rng));  // some horizontal
        const LineStyle style = n % 2 ? LineStyle::Broken : LineStyle::Solid;
        ASSERT_TRUE(SameAsWholeWalk(x1, y1, x2, y2, style))
            << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") style " << static_cast<int>(style)
            << " view " << g.Viewport().x1 << "," << g.Viewport().y1;
    }
}

TEST_F(LineClipping, CornersEdgesAndPoints) {
    struct L {
        int x1, y1, x2, y2;
    };
    for (const L& l : {L{0, 0, 799, 527}, L{799, 0, 0, 527}, L{-1, -1, 800, 528}, L{-400, 264, 1200, 263},
                       L{400, -300, 401, 900}, L{0, 527, 0, 527}, L{-1, 0, -1, 527}, L{799, 528, 0, 528},
                       L{-264, 0, 0, 264}, L{100, 100, 100, 100}, L{-3, -2, 3, 2}, L{805, 530, 790, 520},
                       // half slopes entering the surface on a step where the walk's error term
                       // is exactly halfway
                       L{-3, 10, 5, 14}, L{-5, 100, 795, 500}, L{803, 300, -5, 296}, L{100, -3, 104, 5},
                       L{300, 531, 296, -5}}) {
        for (const LineStyle style : {LineStyle::Solid, LineStyle::Broken})
            EXPECT_TRUE(SameAsWholeWalk(l.x1, l.y1, l.x2, l.y2, style)) << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
    }
}

// Millions of units off the surface, as a close of 1e9 among closes of 1,000 puts its average.
TEST_F(LineClipping, FarReachingLinesAsTheWholeWalk) {
    struct L {
        int x1, y1, x2, y2;
    };
    for (const L& l : {L{60, -10'000'000, 65, 200}, L{-7'000'000, 100, 9'000'000, 400},
                       L{3'000'000, -4'000'000, -2'000'000, 5'000'000}, L{400, 12'000'000, 402, -300}}) {
        EXPECT_TRUE(SameAsWholeWalk(l.x1, l.y1, l.x2, l.y2, LineStyle::Broken)) << l.x1 << "," << l.y1;
        EXPECT_TRUE(SameAsWholeWalk(l.x1, l.y1, l.x2, l.y2, LineStyle::Solid)) << l.x1 << "," << l.y1;
    }
}

// As long as int allows: nothing overflows and only the part on the surface is walked.
TEST_F(LineClipping, LinesAsLongAsIntAllows) {
    g.Line(100, INT_MIN, 100, INT_MAX, 3);
    g.Line(INT_MAX, 200, INT_MIN, 200, 4);
    g.Line(-(1 << 30), -(1 << 30), 1 << 30, 1 << 30, 6);
    // The broken pattern counts from the line's start, 2^31 steps above the surface.
    g.Line(700, INT_MIN, 700, INT_MAX, 7, LineStyle::Broken);
    for (int y = 0; y < ScreenHeight; ++y) {
        EXPECT_EQ(surface.At(100, y), y == 100 ? 6 : y == 200 ? 4 : 3) << y;
        EXPECT_EQ(surface.At(700, y), y == 200 ? 4 : (y % 16 % 8 >= 4 ? 7 : 0)) << y;
        EXPECT_EQ(surface.At(y, y), 6) << y;
    }
    int drawn = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) drawn += surface.At(x, y) != 0;
    // Two columns of 528 (one of them broken, half drawn), a row of 800 and a diagonal of 528,
    // crossing at three pixels.
    EXPECT_EQ(drawn, 528 + 264 + 800 + 528 - 3);
}

TEST_F(LineClipping, BoxesAndCirclesFarOffTheSurface) {
    g.FillBox(10, INT_MIN, 12, INT_MAX, 2);
    g.Box(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 9);
    g.Circle(400, INT_MAX, 10, 8);
    g.Circle(INT_MIN, 100, 10, 8);
    for (int y = 0; y < ScreenHeight; ++y) EXPECT_EQ(surface.At(11, y), 2) << y;
    int other = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) other += surface.At(x, y) != 0 && (x < 10 || x > 12);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace rt
