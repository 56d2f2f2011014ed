#include "chart/tools/kestrova.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/calc/averages.h"
#include "chart/calc/candles.h"
#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"
#include "chart/calc/extremes.h"
#include "runtime/number_text.h"
#include "store/file_numbers.h"
#include "store/master_record.h"

namespace zen {

using chart::BarX;
using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

namespace {

constexpr float Base = 286 * YC;  // the price panel's lower edge

float Scaled(const ChartState& c, float v) { return Int((v - c.kestrova.MMIM) * c.PX); }

// The bands and the long average are drawn rounded, the candles truncated.
float RoundedY(const ChartState& c, float v) { return Base - Int((v - c.kestrova.MMIM) * c.PX + 0.5f); }

// Without branches: the averages rise and fall at random from stock to stock in a run.
void Take(KestrovaState& k, float v) {
    k.MMIM = std::min(k.MMIM, v);
    k.MMAM = std::max(k.MMAM, v);
}

// A candle between the scaled values y0 (open) and y1 (close): filled when falling, outlined
// otherwise.
void Candle(ChartSink& s, float x, float y0, float y1, bool falling, int fillColour, int outlineColour) {
    if (falling) s.FilledBox(Dev(x), Dev(Base - y0), Dev(x + 2 * XC), Dev(Base - y1), fillColour);
    else s.Box(Dev(x), Dev(Base - y1), Dev(x + 2 * XC), Dev(Base - y0), outlineColour);
}

void DrawPriceLabels(ChartState& c) {
    const KestrovaState& k = c.kestrova;
    c.MIN = k.MMIM;
    const int rows[] = {13, 10, 7, 4, 1};
    for (int n = 0; n < 5; ++n) {
        const float value = n == 0 ? c.MIN : Int(c.MIN + static_cast<float>(n) * k.MID);
        c.sink->Print(0, rows[n], 5, rt::FormatUsing("#####", {value}));
    }
}

void DrawBands(ChartState& c, const ChartInputs& in) {
    ChartSink& s = *c.sink;
    const int MLL = PeriodBars(in.MLL);
    for (int I = std::max(51, MLL + 2) + 1; I <= 150; ++I) {
        const float x0 = BarX(I), x1 = x0 + 5 * XC;
        auto segment = [&](float before, float now, int colour, LineStyle style) {
            s.Line(Dev(x0), Dev(RoundedY(c, before)), Dev(x1), Dev(RoundedY(c, now)), colour, style);
        };
        segment(c.AVM[I - 1] - c.MSD[I - 1], c.AVM[I] - c.MSD[I], 14, LineStyle::Broken);
        segment(c.AVM[I - 1] + c.MSD[I - 1], c.AVM[I] + c.MSD[I], 14, LineStyle::Broken);
        segment(c.AVM[I - 1], c.AVM[I], 9, LineStyle::Solid);
    }
}

void DrawGuidesAndVolume(ChartState& c, const ChartInputs& in) {
    ChartSink& s = *c.sink;
    auto guide = [&](float price, int colour) {
        const float y = Base - Scaled(c, price);
        if (y > 30 * YC && y < Base) s.Line(Dev(50 * XC), Dev(y), Dev(548 * XC), Dev(y), colour, LineStyle::Broken);
    };
    guide(c.TQ, 15);
    guide(c.MQ, 9);
    const float volumeBase = 365 * YC;
    auto volume = [&](int I, int colour) {
        const float x = BarX(I);
        s.FilledBox(Dev(x), Dev(volumeBase), Dev(x + 2 * XC), Dev(volumeBase - Int(c.bars.D[I] * c.KFD)), colour);
    };
    for (int I = 52; I <= 150; ++I) volume(I, 8);
    if (in.VOL3 > 3) volume(150, 15);
}

// From each candle's close to the bar's own close, with an arrow head at the close: up in
// colour 11 when the close is at or above the average, down in colour 15 otherwise.
void DrawCloseMovementLines(ChartState& c, const ChartInputs& in) {
    const KestrovaState& k = c.kestrova;
    ChartSink& s = *c.sink;
    for (int I = k.S; I <= 150; ++I) {
        const float x = BarX(I), xm = x + XC;
        const float yAverage = Base - k.Y1[I], yClose = Base - k.KY[I];
        const bool up = k.KY[I] >= k.Y1[I];
        const int colour = up ? 11 : 15;
        const float ySide = up ? yClose + 3 * YC : yClose - 3 * YC;
        s.Line(Dev(xm), Dev(yAverage), Dev(xm), Dev(yClose), colour, LineStyle::Solid);
        s.Line(Dev(x), Dev(ySide), Dev(xm), Dev(yClose), colour, LineStyle::Solid);
        s.Line(Dev(x + 2 * XC), Dev(ySide), Dev(xm), Dev(yClose), colour, LineStyle::Solid);
    }
    if (in.SFT == 16) c.WHIGE = 1;
    c.HIGP = 1;
    s.Print(1, 22, 7, std::string(16, ' '));
}

}  // namespace

void ComputeKestrovaChart(ChartState& c, const ChartInputs& in, rt::FileTable& files) {
    KestrovaState& k = c.kestrova;
    const auto& F = c.bars.F;
    const bool drawn = in.DrawsFrame();
    if (drawn) c.sink->DrawGraphFrame();
    ComputeBottomIndex(c);

    const int MSL = PeriodBars(c.MSL), LL = PeriodBars(c.LL), MLL = PeriodBars(in.MLL);
    const float ps = static_cast<float>(MSL), pm = static_cast<float>(LL), pl = static_cast<float>(MLL);
    float shortSum = 0, mediumSum = 0, longSum = 0;
    for (int I = 1; I <= MSL; ++I) shortSum += F[I];
    for (int I = 1; I <= LL; ++I) mediumSum += F[I];
    for (int I = 1; I <= MLL; ++I) longSum += F[I];
    c.AVM[MLL] = Int(longSum / pl);
    k.MMIM = 32000;
    k.MMAM = 0;
    k.MSELL = 0;
    k.MSBUY = 0;

    for (int I = MSL + 1; I <= 150; ++I) {
        shortSum = shortSum + F[I] - F[I - MSL];
        c.DS[I] = Int(shortSum / ps);
        Take(k, c.DS[I]);
    }
    // A medium average of 0 (closes below 1, or bars with nothing stored at the old end of the
    // series) carries the one before it; before the first that is not 0 there is nothing to
    // deviate from, and the deviation is 0.
    float previous = 0;
    for (int I = LL + 1; I <= 150; ++I) {
        mediumSum = mediumSum + F[I] - F[I - LL];
        float average = Int(mediumSum / pm);
        if (average == 0) average = previous;
        c.DL[I] = average;
        previous = average;
        // The readouts show the deviation of any bar; a run stores that of the newest two.
        if (drawn || I >= 149) c.KAIRI[I] = average != 0 ? Int((F[I] - average) * 100 / average) : 0;
        Take(k, average);
    }
    // The long average and its deviation are drawn and read out, never stored: a run without
    // pictures has no use for them.
    if (drawn) {
        for (int I = MLL + 1; I <= 150; ++I) {
            longSum = longSum + F[I] - F[I - MLL];
            const float average = Int(longSum / pl);
            c.AVM[I] = average != 0 ? average : c.AVM[I - 1];
        }
        for (int I = MLL; I <= 150; ++I) {
            float squares = 0;
            for (int J = I - MLL + 1; J <= I; ++J) {
                const float d = F[J] - c.AVM[I];
                squares += d * d;
            }
            c.MSD[I] = std::sqrt(std::fabs(squares) / pl);
        }
    }

    c.GMINI = k.MMIM;
    c.KAIRI150 = c.KAIRI[150];
    // A cross-up needs a deviation on both bars: none before the first medium average.
    c.RKF = (c.KAIRI[150] > 0 && c.KAIRI[149] <= 0 && c.DL[149] != 0) ? 1 : 0;
    MasterBuffer(files, MasterFile).Set(in.FDW == 1 ? mf::KAIRIL : mf::WKAIRIL, c.KAIRI150);

    float MKSA = k.MMAM - k.MMIM;
    if (MKSA == 0) MKSA = 1;
    c.PX = 250 * YC / MKSA;
    if (drawn) {
        DrawChartGrid(c);
        k.MID = Int((k.MMAM - k.MMIM) * 0.25f + 0.5f);
        DrawPriceLabels(c);
    }
    // The marks belong to this computation: a flat step, which marks neither way, never meets
    // the marks of the stock charted before.
    k.MUP.fill(0);
    k.MDN.fill(0);
    DrawKestrovaCandles(c, in, files);
}

void DrawKestrovaCandles(ChartState& c, const ChartInputs& in, rt::FileTable& files) {
    KestrovaState& k = c.kestrova;
    if (c.HIGE == 1) {
        if (c.HIGP == 0) DrawCloseMovementLines(c, in);
        return;
    }
    const bool drawn = in.Interactive();
    k.S = std::max(51, PeriodBars(c.MSL) + 2) + 2;
    float lowOf150 = 0;
    // A run stores the turn of the three newest candles and draws none.
    for (int I = drawn ? k.S : std::max(k.S, 148); I <= 150; ++I) {
        const float open = c.DS[I - 1], close = c.DS[I];
        const float Y0 = Scaled(c, open), Y1 = Scaled(c, close);
        k.KY[I] = Scaled(c, c.bars.F[I]);
        k.Y1[I] = Y1;
        if (Y1 < Y0) {
            k.MDN[I] = 1;
            k.MUP[I] = 0;
        } else if (Y1 > Y0) {
            k.MUP[I] = 1;
            k.MDN[I] = 0;
        }
        if (drawn) Candle(*c.sink, BarX(I), Y0, Y1, Y1 < Y0, 15, 11);
        if (I == 150) lowOf150 = Scaled(c, std::min(open, close));
    }
    if (k.MUP[148] == 1 && k.MDN[149] == 1 && k.MDN[150] == 1) {
        k.MSELL = 1;
        k.MSBUY = 0;
    } else if (k.MDN[148] == 1 && k.MUP[149] == 1 && k.MUP[150] == 1) {
        k.MSBUY = 1;
        k.MSELL = 0;
    }
    if (drawn) DrawBands(c, in);

    c.FBT = (c.BT[149] < 0.97f || c.BT[150] < 0.97f) ? 1 : 0;
    if (c.FBT == 1 && drawn && in.SFT == 1) {
        c.sink->Circle(Dev(553 * XC), Dev(Base - lowOf150), 7, 9);
        c.sink->Circle(Dev(553 * XC), Dev(Base - lowOf150), 9, 9);
    }
    StockMasterRecord r = MasterBuffer(files, MasterFile);
    if (in.FDW != 2) {
        r.Set(mf::DBOT, c.FBT);
        r.Set(mf::MSBUYD, k.MSBUY);
        r.Set(mf::MSELLD, k.MSELL);
    } else {
        r.Set(mf::MSBUYW, k.MSBUY);
        r.Set(mf::MSELLW, k.MSELL);
    }
    if (!drawn) return;
    DrawGuidesAndVolume(c, in);
    DrawKestrovaMediumCandles(c);
}

void DrawKestrovaMediumCandles(ChartState& c) {
    for (int I = std::max(51, PeriodBars(c.LL) + 3) + 1; I <= 150; ++I) {
        const float open = c.DL[I - 1], close = c.DL[I];
        Candle(*c.sink, BarX(I), Scaled(c, open), Scaled(c, close), close < open, 13, 7);
    }
    c.MSDS = 1;
}

}  // namespace zen
