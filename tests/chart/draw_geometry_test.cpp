#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/calc/chart_geometry.h"
#include "chart/list_fixture.h"

namespace zen {
namespace {

using test::ChartScreen;
using test::GeneratedStocks;
using test::WaveBars;

int BarLeft(int I) { return (I - 51) * 5 + 53; }

int CountColour(const ChartScreen& s, int x1, int x2, int y, int colour) {
    int n = 0;
    for (int x = x1; x <= x2; ++x) n += s.Pixel(x, y) == colour;
    return n;
}

// The chart of stock 1 drawn from the given bars, looked at pixel by pixel. Lines of other
// elements may cross any one place, so each element is checked over all its bars and must show
// on nearly every one of them.
struct ChartPixels : ::testing::Test {
    void Draw(const std::vector<test::Bar>& b) {
        bars = b;
        s.WritePriceFile("1301", bars);
        ASSERT_FALSE(s.Run("{Enter}"));
        c = &s.P().chart;
    }
    int Y(float price) const { return static_cast<int>(chart::PriceY(price, c->GMINI, c->PX)); }
    const test::Bar& Bar(int I) const { return bars[static_cast<std::size_t>(I)]; }

    ChartScreen s{GeneratedStocks(10)};
    std::vector<test::Bar> bars;
    const ChartState* c = nullptr;
};

// Rising candles are outlined in colour 11 from the close to the open at x .. x + 2, falling
// candles filled in colour 15; the wick stands at x + 1 from the high to the low. The averages
// and bands are drawn after the candles and may cover a few of their pixels.
TEST_F(ChartPixels, CandlesStandAtTheirBarsInTheirColours) {
    Draw(WaveBars());
    for (int I = 51; I <= 150; ++I) {
        const test::Bar& b = Bar(I);
        const bool rising = b.f >= b.o;
        const int x = BarLeft(I);
        const int top = Y(std::max(b.o, b.f)), bottom = Y(std::min(b.o, b.f));
        // A breakout bar is drawn again in colour 5 over its candle.
        const bool breakout = c->IQ[I] == I && c->ML[I] > c->MS[I];
        const int colour = breakout ? 5 : rising ? 11 : 15;
        int edge = 0, inside = 0, wick = 0;
        for (int y = top; y <= bottom; ++y) {
            edge += s.Pixel(x, y) == colour;
            inside += s.Pixel(x + 1, y) == colour;
        }
        for (int y = Y(b.h); y <= Y(b.l); ++y) wick += s.Pixel(x + 1, y) == colour;
        const int height = bottom - top + 1;
        EXPECT_GE(edge, height - 2) << I;
        if (rising && height > 2) {
            EXPECT_LT(inside, height) << I;  // an outline only
        } else if (!rising) {
            EXPECT_GE(inside, height - 2) << I;
        }
        EXPECT_GE(wick, Y(b.l) - Y(b.h) - 8) << I;
        // Nothing of a candle in the gap before the next bar.
        for (int y = 30; y < 286; ++y) {  // 286 is the frame line
            EXPECT_NE(s.Pixel(x + 3, y), 11) << I << "," << y;
            EXPECT_NE(s.Pixel(x + 4, y), 11) << I << "," << y;
        }
    }
}

// A rise of 3 % on higher volume while the short average is above the medium one marks bar 150:
// its candle is drawn again in colour 5 and the mark is stored.
TEST_F(ChartPixels, BreakoutBarIsMarked) {
    std::vector<test::Bar> b = WaveBars();
    b[150].o = b[149].f;
    b[150].f = std::round(b[149].f * 1.03f);
    b[150].h = b[150].f + 2;
    b[150].d = b[149].d + 100;
    Draw(b);
    ASSERT_GT(c->ML[150], c->MS[150]);
    EXPECT_EQ(c->IQ[150], 150);
    const int x = BarLeft(150);
    EXPECT_EQ(s.Pixel(x, (Y(b[150].f) + Y(b[150].o)) / 2), 5);
    EXPECT_EQ(s.Pixel(x + 1, Y(b[150].h)), 5);
    EXPECT_EQ(ReadMasterRecord(s.rt.files, 1, 1).Get(mf::TAJI), 150);
}

TEST_F(ChartPixels, VolumeBarsRiseFromTheBaseByTheVolumeScale) {
    Draw(WaveBars());
    EXPECT_FLOAT_EQ(c->KFD, 52.5f / 1160);
    // The readouts of rows 14-16 stand in front of the older bars up to x 430, and the bar
    // cursor runs through the newest bar's middle.
    for (int I = 127; I <= 149; ++I) {
        const int x = BarLeft(I);
        const int top = 365 - static_cast<int>(Bar(I).d * c->KFD);
        int filled = 0;
        for (int y = top; y <= 365; ++y) filled += s.Pixel(x + 1, y) == 8;
        EXPECT_GE(filled, 365 - top - 3) << I;
        EXPECT_NE(s.Pixel(x + 1, top - 1), 8) << I;
        EXPECT_NE(s.Pixel(x + 3, 364), 8) << I;
    }
}

// Bar 150 is drawn white when its volume is more than three times that of bar 148.
TEST_F(ChartPixels, NewestVolumeBarStandsOutAfterASurge) {
    std::vector<test::Bar> b = WaveBars();
    b[148].d = 400;
    b[150].d = 1700;
    Draw(b);
    EXPECT_EQ(s.Pixel(BarLeft(150), 363), 15);
    EXPECT_EQ(s.Pixel(BarLeft(149), 363), 8);
}

// The 90 % line in colour 15 and the geometric-mean line in colour 9, both broken, from x 50 to
// 548; the price grid in colour 1 at y = 30 + 64k from x 50 to 550.
TEST_F(ChartPixels, GuideAndGridLines) {
    Draw(WaveBars());
    const int y90 = static_cast<int>(286 - (c->TQ - c->GMINI) * c->PX);
    ASSERT_GT(y90, 30);
    ASSERT_LT(y90, 286);
    const int ninety = CountColour(s, 50, 548, y90, 15);
    EXPECT_GT(ninety, 150);
    EXPECT_LT(ninety, 460);
    const int mean = CountColour(s, 50, 548, static_cast<int>(std::lround(c->MQ)), 9);
    EXPECT_GT(mean, 150);
    EXPECT_LT(mean, 460);
    EXPECT_EQ(CountColour(s, 0, 49, y90, 15), 0);
    for (int y : {30, 94, 158, 222}) {
        EXPECT_GT(CountColour(s, 50, 550, y, 1), 150) << y;
        EXPECT_EQ(CountColour(s, 551, 560, y, 1), 0) << y;
    }
}

// The lower pane's guides run from x 95: y 415 in colour 11, y 375 and 445 in colour 7 (the
// stochastics pane's; the grid's 455 is gone with the pane it cleared).
TEST_F(ChartPixels, LowerPaneGuides) {
    Draw(WaveBars());
    // Between the readouts of row 18 ("１株利益(円)" to x 130, "Volatility" from x 430) and left
    // of the margin-ratio field of row 20 (from x 290).
    EXPECT_GT(CountColour(s, 131, 429, 415, 11), 100);
    EXPECT_EQ(CountColour(s, 50, 94, 415, 11), 0);
    // Right of the cloud's period labels on row 17 (to x 229); on row 20 between the stochastics
    // labels (to x 269) and the margin-ratio field (from x 290), and right of that field.
    EXPECT_GT(CountColour(s, 230, 549, 375, 7), 100);
    EXPECT_EQ(CountColour(s, 50, 94, 375, 7), 0);
    EXPECT_GT(CountColour(s, 270, 289, 445, 7) + CountColour(s, 430, 550, 445, 7), 40);
    EXPECT_EQ(CountColour(s, 551, 600, 375, 7), 0);
}

// Averages and the outer bands end on bar 150 at x 548 at their own heights: short in colour
// 13, medium 7, long 9, the 2-sigma bands in colour 14.
TEST_F(ChartPixels, AveragesAndBandsEndAtTheirValues) {
    Draw(WaveBars());
    const int x = BarLeft(150);
    EXPECT_EQ(s.Pixel(x, static_cast<int>(c->MS[150])), 13);
    EXPECT_EQ(s.Pixel(x, static_cast<int>(c->ML[150])), 7);
    EXPECT_EQ(s.Pixel(x, static_cast<int>(c->L3[150])), 9);
    EXPECT_EQ(s.Pixel(x, static_cast<int>(c->BL22[150])), 14);
    EXPECT_EQ(s.Pixel(x, static_cast<int>(c->BL11[150])), 14);
    // Nothing of them is drawn left of the frame, where only the price labels stand.
    for (int y = 30; y <= 286; ++y) EXPECT_TRUE(s.Pixel(49, y) == 0 || s.Pixel(49, y) == 5) << y;
}

int CountInBox(const ChartScreen& s, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) n += CountColour(s, x1, x2, y, colour);
    return n;
}

// The scroll arrows: "→" from (72,450) and "←" from (529,450) in colour 13, nothing between.
TEST_F(ChartPixels, ScrollArrowsUnderTheLowerPane) {
    Draw(WaveBars());
    EXPECT_GT(CountInBox(s, 72, 450, 92, 472, 13), 5);
    EXPECT_GT(CountInBox(s, 529, 450, 549, 472, 13), 5);
    EXPECT_EQ(CountInBox(s, 100, 430, 520, 480, 13), 0);
    EXPECT_EQ(CountInBox(s, 50, 430, 71, 480, 13), 0);
}

}  // namespace
}  // namespace zen
