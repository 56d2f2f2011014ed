#pragma once
// The point-and-figure chart of the shown closes, drawn in the break panel's place on request:
// rising boxes as red circle marks, falling boxes as white ones, a column turning only after a
// move of three boxes against it. It computes no signal and stores nothing.
#include <vector>

#include "program/chart_state.h"

namespace zen {

// Box size in yen and scale factor of the price level: the highest high of the chart, weekly
// boxes twice the size.
struct BoxSize {
    float PSA;
    float PCF;
};
BoxSize PointAndFigureBox(float KMAX, bool weekly);

// Whole boxes in a move: the move rounded to the yen first, the remainder dropped.
int BoxesIn(float move, float PSA);

struct FigureMark {
    int x, y;
    bool rising;  // a red mark; a white one otherwise
};

struct PointAndFigure {
    float PSA = 10;                 // box size, for the title
    std::vector<FigureMark> marks;  // those inside the panel, in drawing order
};

// The columns of the closes of bars 52..150 from `reference` (the close the break panel last
// started from) on the chart's unrounded extremes. A close of bar 1 above the reference starts
// rising, any other falling. At most 18 columns: a turn past x 775 ends the chart.
PointAndFigure ComputePointAndFigure(const ChartSeries& b, float reference, float KMAX, float KMIN, bool weekly);

}  // namespace zen
