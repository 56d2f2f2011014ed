#include <gtest/gtest.h>

#include <initializer_list>

#include "calc_fixture.h"
#include "chart/calc/crossings.h"

namespace zen {
namespace {

using test::FlatBars;

// One screen unit per yen from 0: the close c is drawn at y = 286 - c. The short average is
// placed by hand at y 186 (price 100) on every bar; a close above it on bar I - 1 and below it
// on bar I is a downward crossing at bar I.
struct Crossing {
    int bar;
    float before;  // close of bar - 1 (above 100)
};

void PlaceCrossings(ChartState& c, std::initializer_list<Crossing> crossings) {
    FlatBars(c, 90);
    c.GMINI = 0;
    c.PX = 1;
    c.MS.fill(186);
    for (const auto& x : crossings) {
        c.bars.F[x.bar - 1] = x.before;
        c.bars.F[x.bar] = 90;
    }
}

TEST(Crossings, OneCrossingGivesNoSignal) {
    ChartState c;
    PlaceCrossings(c, {{145, 120}});
    MarkCloseAverageCrossings(c, test::DailyInputs());
    EXPECT_EQ(c.USIGN, 0);
    EXPECT_EQ(c.YW, 0);
}

TEST(Crossings, LaterFromHigherCloseGivesSellAndFlag) {
    ChartState c;
    PlaceCrossings(c, {{144, 110}, {148, 130}});
    MarkCloseAverageCrossings(c, test::DailyInputs());
    EXPECT_EQ(c.USIGN, 1);
    EXPECT_EQ(c.YW, 1);
}

TEST(Crossings, LaterFromLowerCloseGivesNothing) {
    ChartState c;
    PlaceCrossings(c, {{144, 130}, {148, 110}});
    MarkCloseAverageCrossings(c, test::DailyInputs());
    EXPECT_EQ(c.USIGN, 0);
    EXPECT_EQ(c.YW, 0);
}

// Closes above the top of the price area are drawn at a negative y: a later crossing from a
// lower close is still no runner-up of the first.
TEST(Crossings, LaterFromLowerCloseAboveThePriceAreaGivesNothing) {
    ChartState c;
    PlaceCrossings(c, {{144, 400}, {148, 300}});
    MarkCloseAverageCrossings(c, test::DailyInputs());
    EXPECT_EQ(c.USIGN, 0);
    EXPECT_EQ(c.YW, 0);
}

TEST(Crossings, TouchingTheAverageIsNoCrossing) {
    ChartState c;
    PlaceCrossings(c, {{144, 110}, {148, 130}});
    c.bars.F[143] = 100;  // exactly on the average the bar before
    c.bars.F[147] = 100;
    MarkCloseAverageCrossings(c, test::DailyInputs());
    EXPECT_EQ(c.USIGN, 0);
}

TEST(Crossings, CountOnceWhenEvaluatedAgain) {
    ChartState c;
    PlaceCrossings(c, {{144, 110}, {148, 130}});
    MarkCloseAverageCrossings(c, test::DailyInputs());
    MarkCloseAverageCrossings(c, test::DailyInputs());
    EXPECT_EQ(c.USIGN, 1);
}

}  // namespace
}  // namespace zen
