#include "chart/tools/point_and_figure.h"

#include <cmath>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

namespace {

constexpr int TurnBoxes = 3;
constexpr float FirstColumn = 605, LastColumn = 775, ColumnStep = 10;

struct Columns {
    // Scale.
    float PSA = 10, PSC = 1, KMIN = 0;
    float PH = 6;
    // State of the column in hand.
    bool rising = false;
    float PFN = 0, PFMX = 0;     // low of a falling column, high of a rising one
    float XP = FirstColumn * XC;
    float Y0 = 0;                // y of the last mark, drawn or not
    bool marked = false;         // the chart has marks (PDN or PUP set)
    std::vector<FigureMark>* marks = nullptr;

    float Level(float p) const { return 210 * YC - (p - KMIN) * PSC; }

    // NP marks of one step, going up the screen for rising ones. After marks of the column in
    // hand the first stands one step beyond the last; the chart's first stands at the close.
    void Place(int NP, bool up, float close) {
        float y = marked ? Y0 + (up ? -PH : PH) : Level(close);
        for (int k = 0; k < NP; ++k) {
            if (k > 0) y += up ? -PH : PH;
            if (y >= 10 * YC && y <= 210 * YC) marks->push_back({Dev(XP), Dev(y), up});
        }
        Y0 = y;
        marked = true;
    }

    // A turn moves to the next column, except before the chart's first marks. False when the
    // new column would not fit.
    bool Turn() {
        if (!marked) return true;
        if (XP + ColumnStep * XC > LastColumn * XC) return false;
        XP += ColumnStep * XC;
        return true;
    }
};

}  // namespace

BoxSize PointAndFigureBox(float KMAX, bool weekly) {
    BoxSize box{200, 1.0f};
    if (KMAX < 1000) box = {10, 0.7f};
    else if (KMAX < 5000) box = {20, 0.8f};
    else if (KMAX < 10000) box = {100, 0.9f};
    if (weekly) box.PSA *= 2;
    return box;
}

int BoxesIn(float move, float PSA) {
    return static_cast<int>(std::round(std::fabs(move)) / PSA);
}

PointAndFigure ComputePointAndFigure(const ChartSeries& b, float reference, float KMAX, float KMIN, bool weekly) {
    PointAndFigure result;
    const BoxSize box = PointAndFigureBox(KMAX, weekly);
    float SAP = Int(KMAX - KMIN);
    if (SAP == 0) SAP = 1;
    const float PCF = SAP > 200 ? 0.8f : box.PCF;
    Columns col;
    col.PSA = result.PSA = box.PSA;
    col.PSC = 190 * PCF * YC / SAP;
    col.KMIN = KMIN;
    col.PH = Int(box.PSA * col.PSC) > 8 ? 8 : 6;
    col.PFN = col.PFMX = reference;
    col.rising = b.F[1] > reference;
    col.marks = &result.marks;
    for (int I = 52; I <= 150; ++I) {
        const float F = b.F[I];
        if (F == b.F[I - 1]) continue;
        const float SA = F - (col.rising ? col.PFMX : col.PFN);
        const int NP = BoxesIn(SA, box.PSA);
        if (NP == 0) continue;
        const bool withColumn = col.rising ? SA > 0 : SA < 0;
        if (withColumn) {
            (col.rising ? col.PFMX : col.PFN) = F;
            col.Place(NP, col.rising, F);
            continue;
        }
        if (NP < TurnBoxes) continue;
        if (!col.Turn()) break;
        col.rising = !col.rising;
        (col.rising ? col.PFMX : col.PFN) = F;
        col.Place(NP, col.rising, F);
    }
    return result;
}

}  // namespace zen
