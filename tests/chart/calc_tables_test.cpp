#include <gtest/gtest.h>

#include <climits>

#include "program/chart_state.h"
#include "runtime/failure_of.h"

namespace zen {
namespace {

using rt::ErrorOf;

// The chart's tables hold bars 0..151 and stocks 0..6000; any other index is error 9 and leaves
// every table as it was.
TEST(ChartTables, IndexOutsideItsBoundsIsError9) {
    ChartState c;
    c.RSI.fill(7);
    for (int I : {-1, -4, 152, INT_MIN, INT_MAX}) {
        EXPECT_EQ(ErrorOf([&] { c.RCI[I] = 1; }), rt::err::OutOfBounds) << I;
        EXPECT_EQ(ErrorOf([&] { c.bars.F[I] = 1; }), rt::err::OutOfBounds) << I;
    }
    for (int RC : {-1, 6001}) EXPECT_EQ(ErrorOf([&] { c.FRSI[RC] = 1; }), rt::err::OutOfBounds) << RC;
    for (float v : c.RSI) EXPECT_EQ(v, 7);
    for (std::int16_t v : c.RCI) EXPECT_EQ(v, 0);
}

TEST(ChartTables, BothEndsAreInside) {
    ChartState c;
    EXPECT_EQ(ErrorOf([&] { c.RCI[0] = 1, c.RCI[151] = 2, c.FRSI[0] = 3, c.FRSI[6000] = 4; }), 0);
    EXPECT_EQ(c.RCI[151], 2);
    EXPECT_EQ(c.FRSI[6000], 4);
}

}  // namespace
}  // namespace zen
