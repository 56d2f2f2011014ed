#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc_fixture.h"
#include "chart/tools/point_and_figure.h"

namespace zen {
namespace {

struct BoxCase {
    float KMAX;
    bool weekly;
    float PSA;
};

class PointAndFigureBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PointAndFigureBoxes, FromThePriceLevel) {
    EXPECT_EQ(PointAndFigureBox(GetParam().KMAX, GetParam().weekly).PSA, GetParam().PSA);
}

INSTANTIATE_TEST_SUITE_P(Table, PointAndFigureBoxes,
                         ::testing::Values(BoxCase{980, false, 10}, BoxCase{980, true, 20}, BoxCase{1000, false, 20},
                                           BoxCase{4999, false, 20}, BoxCase{5000, false, 100},
                                           BoxCase{10000, false, 200}, BoxCase{10000, true, 400}));

TEST(PointAndFigureMoves, RoundedBeforeTheDivision) {
    EXPECT_EQ(BoxesIn(29, 10), 2);
    EXPECT_EQ(BoxesIn(29.6f, 10), 3);
    EXPECT_EQ(BoxesIn(-29.6f, 10), 3);
    EXPECT_EQ(BoxesIn(9.4f, 10), 0);
}

// Closes of 1,000 (bars 1 to 51, the reference too) that the case continues from bar 52, then
// flat: a falling column at 1,000 with box 10 on the scale 700 to 1,200.
class PointAndFigureColumns : public ::testing::Test {
protected:
    PointAndFigureColumns() { test::FlatBars(c, 1000); }
    void Closes(std::initializer_list<float> closes) {
        int I = 52;
        for (float f : closes) c.bars.F[I++] = f;
        for (; I <= 150; ++I) c.bars.F[I] = c.bars.F[I - 1];
    }
    PointAndFigure Chart() { return ComputePointAndFigure(c.bars, 1000, 980, 800, false); }
    ChartState c;
};

// 1,025 is 2 boxes: nothing. 1,030 is 3: the column turns, 3 red marks one column right, the
// first one step above the last white mark.
TEST_F(PointAndFigureColumns, TurnAfterThreeBoxes) {
    Closes({990, 1025, 1030});
    const PointAndFigure pf = Chart();
    EXPECT_EQ(pf.PSA, 10);
    ASSERT_EQ(pf.marks.size(), 4u);
    const FigureMark& white = pf.marks[0];
    EXPECT_FALSE(white.rising);
    EXPECT_EQ(white.x, 605);
    // Scale 190 x 0.7 / 180 a yen, a box of 7.4 units: marks 6 apart.
    EXPECT_EQ(white.y, static_cast<int>(std::lround(210 - (990 - 800) * 190 * 0.7f / 180)));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(pf.marks[static_cast<std::size_t>(k)].rising);
        EXPECT_EQ(pf.marks[static_cast<std::size_t>(k)].x, 615);
        EXPECT_EQ(pf.marks[static_cast<std::size_t>(k)].y, white.y - 6 * k) << k;
    }
}

// 985 adds one white mark and becomes the low; 980 is half a box below it, nothing; 974 is 11
// below, one more.
TEST_F(PointAndFigureColumns, FallingColumnGrowsByWholeBoxes) {
    Closes({985, 980, 974});
    const PointAndFigure pf = Chart();
    ASSERT_EQ(pf.marks.size(), 2u);
    EXPECT_EQ(pf.marks[0].x, 605);
    EXPECT_EQ(pf.marks[1].x, 605);
    EXPECT_EQ(pf.marks[1].y, pf.marks[0].y + 6);
}

// A turn before any mark stays in the first column; bar 1 above the reference starts rising.
TEST_F(PointAndFigureColumns, FirstColumnAndStartingDirection) {
    Closes({1040});
    PointAndFigure pf = Chart();
    ASSERT_EQ(pf.marks.size(), 4u);
    for (const FigureMark& m : pf.marks) {
        EXPECT_TRUE(m.rising);
        EXPECT_EQ(m.x, 605);
    }
    c.bars.F[1] = 1001;
    Closes({1010});
    pf = Chart();
    ASSERT_EQ(pf.marks.size(), 1u);
    EXPECT_TRUE(pf.marks[0].rising);
}

// Up and down by 50 (5 boxes) on every bar: each bar turns, one column a bar, and the 19th
// column does not fit.
TEST_F(PointAndFigureColumns, EighteenColumnsAtMost) {
    for (int I = 52; I <= 150; ++I) c.bars.F[I] = I % 2 == 0 ? 950 : 1000;
    const PointAndFigure pf = ComputePointAndFigure(c.bars, 1000, 1000 - 1, 900, false);
    int last = 0, columns = 0;
    for (const FigureMark& m : pf.marks) {
        if (m.x != last) ++columns;
        last = m.x;
    }
    EXPECT_EQ(columns, 18);
    EXPECT_EQ(last, 775);
}

// Marks off the panel (outside y 10..210) count for the column but are not drawn.
TEST_F(PointAndFigureColumns, MarksOffThePanelAreNotDrawn) {
    Closes({700});  // 30 boxes down from 1,000, 6 units apart from the level of 700
    const PointAndFigure pf = ComputePointAndFigure(c.bars, 1000, 990, 800, false);
    EXPECT_TRUE(pf.marks.empty());
}

}  // namespace
}  // namespace zen
