/*
 * Draws lines, boxes, circles, fills and enlarged text through a Graphics and checks the outcome
 * by reading pixels back from the surface. Each test starts with a new fixture, and several rely
 * on an untouched surface reading 0. Many checks count the pixels of one colour in a rectangle and
 * compare with a worked-out number, so one stray or missing pixel is enough to fail. Tests that
 * change the viewport or the logical window reset it before they inspect the surface.
 */
#include <gtest/gtest.h>

#include "runtime/graphics.h"

namespace rt {
namespace {

class GraphicsTest : public ::testing::Test {
protected:
    // Both must stay declared before g, which is built from them: members are initialised in
    // declaration order.
    Glyphs glyphs;
    Surface surface;
    Graphics g{surface, glyphs};

    // Adds each comparison as 0 or 1. Both corners are included, so x from 0 to 99 is 100 pixels;
    // with corners in the wrong order the loops never run and the count is 0.
    int CountColour(int x1, int y1, int x2, int y2, int colour) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) n += surface.At(x, y) == colour;
        }
        return n;
    }
};

TEST_F(GraphicsTest, ASavedPixelBlockIsRestoredExactly) {
    // Neighbours differ by 7 along a row and by 3 down a column, modulo 16, so a block put back
    // one pixel off would show.
    for (int y = 20; y < 300; ++y) {
        for (int x = 100; x < 110; ++x) surface.Set(x, y, static_cast<std::uint8_t>((x * 7 + y * 3) % 16));
    }
    std::vector<std::uint8_t> before(surface.Data(), surface.Data() + ScreenWidth * ScreenHeight);
    const PixelBlock column = g.GetBlock(104, 30, 104, 283);
    EXPECT_EQ(column.width, 1);
    EXPECT_EQ(column.height, 254);
    g.Line(104, 30, 104, 283, 15);  // the bar cursor drawn over the chart
    EXPECT_EQ(surface.At(104, 100), 15);
    g.PutBlock(104, 30, column);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), surface.Data()));
}

TEST_F(GraphicsTest, LineStyleTwoIsVisiblyBroken) {
    g.Line(0, 10, 99, 10, 7);
    g.Line(0, 20, 99, 20, 7, LineStyle::Broken);
    EXPECT_EQ(CountColour(0, 10, 99, 10, 7), 100);
    const int drawn = CountColour(0, 20, 99, 20, 7);
    EXPECT_GE(drawn, 40);
    EXPECT_LE(drawn, 60);
    int gaps = 0;  // runs of undrawn pixels
    // Counts only the step from drawn to undrawn, so a line that begins undrawn gains no extra
    // gap. A pattern of four off, four on would give 12.
    for (int x = 1; x < 100; ++x) gaps += surface.At(x - 1, 20) == 7 && surface.At(x, 20) != 7;
    EXPECT_GE(gaps, 10);
}

TEST_F(GraphicsTest, LinesReachBothEndsInAnyDirection) {
    g.Line(300, 200, 250, 100, 5);
    EXPECT_EQ(surface.At(300, 200), 5);
    EXPECT_EQ(surface.At(250, 100), 5);
    EXPECT_EQ(CountColour(250, 100, 300, 200, 5), 101);  // one pixel a row on a steep line
}

TEST_F(GraphicsTest, BoxesAndFilledBoxesIncludeBothCorners) {
    g.Box(10, 10, 20, 15, 3);
    // Two full rows of 11, and the two sides without their corners, rows 11 to 14, 4 pixels each.
    EXPECT_EQ(CountColour(10, 10, 20, 15, 3), 2 * 11 + 2 * 4);
    EXPECT_EQ(surface.At(15, 12), 0);
    g.FillBox(40, 30, 30, 20, 6);  // corners in either order
    EXPECT_EQ(CountColour(30, 20, 40, 30, 6), 121);
    EXPECT_EQ(surface.At(41, 30), 0);
}

TEST_F(GraphicsTest, TheViewportClipsDrawingAndIsWhatItsClearClears) {
    surface.Fill(0, 0, 799, 527, 8);
    g.SetViewport({50, 364, 560, 466});
    g.ClearViewport(0);
    g.Line(0, 400, 799, 400, 7);
    g.ResetViewport();
    // 50 to 560 is 511 columns and 364 to 466 is 103 rows. The sum proves that no pixel in the
    // viewport kept the 8.
    EXPECT_EQ(CountColour(50, 364, 560, 466, 0) + CountColour(50, 364, 560, 466, 7), 511 * 103);
    EXPECT_EQ(CountColour(50, 400, 560, 400, 7), 511);
    EXPECT_EQ(surface.At(49, 400), 8);
    EXPECT_EQ(surface.At(561, 400), 8);
    EXPECT_EQ(surface.At(300, 363), 8);
    EXPECT_EQ(g.Viewport(), Graphics::FullScreen);
}

TEST_F(GraphicsTest, TheLogicalWindowSpansTheWholeSurface) {
    EXPECT_EQ(g.Window(), Graphics::FullScreen);
    g.SetWindow({0, 0, 399, 263});  // half the extent: every unit is two device units
    g.FillBox(10, 10, 20, 15, 9);  // corners are points: (20,20) and (40,30)
    g.ResetWindow();
    // 21 by 11 because the far corner is the point (40,30); scaling whole units would reach
    // (41,31) and give 22 by 12.
    EXPECT_EQ(CountColour(0, 0, 799, 527, 9), 21 * 11);
    EXPECT_EQ(CountColour(20, 20, 40, 30, 9), 21 * 11);
}

TEST_F(GraphicsTest, CircleIsDrawnAroundItsCentre) {
    g.Circle(200, 200, 9, 13);
    for (auto [x, y] : {std::pair{209, 200}, {191, 200}, {200, 209}, {200, 191}}) {
        EXPECT_EQ(surface.At(x, y), 13) << x << "," << y;
    }
    EXPECT_EQ(surface.At(200, 200), 0);
    // Equal counts mean no pixel of the circle lies more than 10 from the centre in either
    // direction.
    EXPECT_EQ(CountColour(0, 0, 799, 527, 13), CountColour(190, 190, 210, 210, 13));
}

TEST_F(GraphicsTest, PaintFillsUpToTheBorderColour) {
    g.FillBox(4, 28, 795, 488, 15);
    g.Box(5, 29, 788, 487, 0);
    surface.Set(300, 300, 0);  // a speck of the fill colour inside must not stop the fill
    g.Paint(100, 50, 0, 0);
    // The outline runs from (5,29) to (788,487), so its inside is columns 6 to 787 and rows 30 to
    // 486.
    EXPECT_EQ(CountColour(6, 30, 787, 486, 0), 782 * 457);
    EXPECT_EQ(surface.At(790, 300), 15);  // outside the outline
    EXPECT_EQ(surface.At(300, 489), 0);   // never drawn
}

TEST_F(GraphicsTest, PaintStaysInsideAClosedShapeOfAnotherColour) {
    g.Circle(400, 260, 30, 4);
    g.Paint(400, 260, 6, 4);
    EXPECT_EQ(surface.At(400, 260), 6);
    EXPECT_EQ(surface.At(400, 200), 0);
    // The topmost point of the circle, 260 - 30: the border keeps its own colour.
    EXPECT_EQ(surface.At(400, 230), 4);
}

TEST_F(GraphicsTest, GraphicTextIsTheGlyphInkEnlarged) {
    g.Symbol(72, 450, "→", 1, 13);
    const int once = CountColour(72, 450, 91, 471, 13);
    EXPECT_GT(once, 10);
    EXPECT_EQ(CountColour(0, 0, 799, 527, 13), once);
    g.Symbol(300, 100, "→", 2, 13);
    // At factor 2 each ink pixel becomes a 2 by 2 block and the 20 by 22 cell becomes 40 by 44.
    EXPECT_EQ(CountColour(300, 100, 339, 143, 13), 4 * once);
}

}  // namespace
}  // namespace rt
