/*
 * Turns the closes into break lines and a kagi line and draws both in the panel.
 * DrawThreeLineBreak is the common path: BuildLines leaves the line ends in F1 and their count in
 * K, ScaleThreeLineBreak turns them into screen levels F3 with count Z, and the drawing steps read
 * those. The steps share BreakPanelState, so their order matters. StartThreeLineBreak counts the
 * returned signals, while RedrawBreakPanel ignores them.
 */
#include "chart/tools/three_line_break.h"

#include <algorithm>
#include <string>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"
#include "runtime/number_text.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::XC;
using chart::YC;

namespace {

constexpr float DefaultReversal = 0.03f;

// Line k ends F1(k); a reversal needs a close beyond the opposite end of the last three lines,
// a continuation one beyond the last line's end.
void BuildLines(BreakPanelState& b, const ChartSeries& bars, float reference) {
    const auto& F = bars.F;
    b.SMF = 0;
    b.K = 0;
    b.F1[0] = reference;
    float FMX = reference, FMN = reference;
    for (int I = 51; I <= 150; ++I) {
        b.SMF += F[I];
        // An unchanged close is passed over for the lines, but it has already been added to SMF.
        if (F[I] == F[I - 1]) continue;
        // Up to three lines, the running extremes cover the reference and every line end. From the
        // fourth on they are taken afresh from the last four ends, which bound the last three
        // lines: with ends 100, 110, 120 and 130, a close below 100 reverses and one above 130
        // continues.
        if (b.K > 3) {
            FMX = FMN = b.F1[b.K];
            for (int k = b.K - 3; k < b.K; ++k) {
                FMX = std::max(FMX, b.F1[k]);
                FMN = std::min(FMN, b.F1[k]);
            }
        }
        if (F[I] < FMN) {
            FMN = F[I];
            b.F1[++b.K] = F[I];
        } else if (F[I] > FMX) {
            FMX = F[I];
            b.F1[++b.K] = F[I];
        }
    }
    // The closes of bars 51 to 150 and the newest once more, over 100.
    b.AV = (b.SMF + F[150]) * 0.01f;
}

// The boxes and their direction marks; returns whether the last line turned up.
bool DrawLines(ChartSink& s, const ChartInputs& in, BreakPanelState& b) {
    const bool interactive = in.Interactive();
    // R2 marks a line that rises in price and R7 one that falls. Screen levels grow downwards, so
    // a rising line has the smaller F3. A line passed over below keeps 0 in both.
    b.R2.fill(0);
    b.R7.fill(0);
    if (interactive) s.Line(Dev(600 * XC), Dev(b.F3[0]), Dev(602 * XC), Dev(b.F3[0]), 15, LineStyle::Solid);
    // Set before the early return, so that it holds a position even when there is no line.
    b.lastRight = 602 * XC;
    if (b.Z == 0) return false;
    b.R2[1] = b.F3[1] < b.F3[0] ? 1 : 0;
    b.R7[1] = 1 - b.R2[1];
    if (interactive || in.JDISP == 1)
        s.FilledBox(Dev(602 * XC), Dev(b.F3[0]), Dev(604 * XC), Dev(b.F3[1]), 15);
    // The span of the last drawn box; a later line has to end outside it to be drawn.
    float top = std::min(b.F3[0], b.F3[1]), bottom = std::max(b.F3[0], b.F3[1]);
    int FG0 = 0;  // lines that advance no position
    float x1 = 602 * XC, x2 = 604 * XC;
    for (int k = 2; k <= b.Z; ++k) {
        const float end = b.F3[k];
        int colour = 0;
        if (end > bottom) {
            b.R7[k] = 1;
            colour = 15;
        } else if (end < top) {
            b.R2[k] = 1;
            colour = 5;
        } else {
            ++FG0;
            continue;
        }
        // Two device units a line, whatever the window's scale.
        x1 = 600 * XC + static_cast<float>(2 * (k - FG0));
        x2 = 602 * XC + static_cast<float>(2 * (k - FG0));
        if (interactive) s.FilledBox(Dev(x1), Dev(b.F3[k - 1]), Dev(x2), Dev(end), colour);
        top = std::min(b.F3[k - 1], end);
        bottom = std::max(b.F3[k - 1], end);
    }
    b.lastRight = 602 * XC + static_cast<float>(2 * (b.Z - FG0));
    // The last line must rise and the one directly before it must fall; a passed-over line between
    // them has neither mark, so there is no signal.
    if (b.Z < 2 || b.R2[b.Z] != 1 || b.R7[b.Z - 1] != 1) return false;
    if (interactive) s.Circle(Dev((x1 + x2) / 2), Dev(std::min(b.F3[b.Z - 1], b.F3[b.Z])), 10, 9);
    return true;
}

}  // namespace

std::string BreakPanelTitle(float S3) { return rt::FormatUsing("新値3本足 ##% 鍵足", {S3}); }

void StartThreeLineBreak(ChartState& c, const ChartInputs& in) {
    BreakPanelState& b = c.breakPanel;
    ChartSink& s = *c.sink;
    if (c.FPF != 0) {
        s.ClearPane(575, 0, 799, 232);
        c.FPF = 0;
    }
    // Reset here because the code below only sets it to 1, when the last line has turned up.
    c.R3 = 0;
    b.KG0 = DefaultReversal;
    c.S3 = b.KG0 * 100;
    if (in.Interactive()) {
        DrawBreakPanelFrame(s);
        s.Print(61, 1, 15, BreakPanelTitle(c.S3));
    }
    const BreakPanelSignals signals = DrawThreeLineBreak(c, in, c.bars.F[51]);
    if (signals.turnedUp) {
        c.R3 = 1;
        c.AddSignal(SignalSource::ThreeLineBreakBuy);
    }
    if (signals.kagi == KagiTurn::Up) c.AddSignal(SignalSource::KagiBuy);
    if (signals.kagi == KagiTurn::Down) c.AddSignal(SignalSource::KagiSell);
}

void DrawBreakPanelFrame(ChartSink& s) {
    auto line = [&](float x1, float y1, float x2, float y2, int colour, LineStyle style) {
        s.Line(Dev(x1 * XC), Dev(y1 * YC), Dev(x2 * XC), Dev(y2 * YC), colour, style);
    };
    line(600, 30, 600, 221, 11, LineStyle::Solid);
    line(600, 221, 795, 221, 11, LineStyle::Solid);
    for (float y : {30.0f, 78.0f, 126.0f, 174.0f}) line(600, y, 795, y, 1, LineStyle::Broken);
}

BreakPanelSignals DrawThreeLineBreak(ChartState& c, const ChartInputs& in, float reference) {
    BreakPanelState& b = c.breakPanel;
    BuildLines(b, c.bars, reference);
    ComputeKagiPoints(b, c.bars, reference);
    ScaleThreeLineBreak(b, c.KMAX, c.KMIN);
    BreakPanelSignals signals;
    signals.turnedUp = DrawLines(*c.sink, in, b);
    signals.kagi = DrawKagi(*c.sink, in, b);
    return signals;
}

void ScaleThreeLineBreak(BreakPanelState& b, float KMAX, float KMIN) {
    // The extremes are brought to tens: KMAX 1234 and KMIN 987 give GMAX 1230 and GN 980. The
    // range of 250 then gives SC = Int(6.25 + 0.5) * 10 = 60, the price step that takes 40 * YC on
    // the screen.
    b.GMAX = Int(KMAX * 0.1f + 0.5f) * 10;
    b.GN = Int(KMIN * 0.1f - 0.6f) * 10;
    b.SC = Int((b.GMAX - b.GN) * 0.25f * 0.1f + 0.5f) * 10;
    // A range of 10 gives Int(0.25 + 0.5) = 0, and SC is the divisor of the next line.
    if (b.SC == 0) b.SC = 1;
    b.SBF = 40 * YC / b.SC;
    b.F3[0] = 220 * YC - (b.F1[0] - b.GN) * b.SBF;
    b.Z = 0;
    for (int k = 1; k <= b.K; ++k) {
        const float y = 210 * YC - (b.F1[k] - b.GN) * b.SBF;
        // Compared with the last level kept, not the last line, so Z can be smaller than K and an
        // index into F3 need not match the one into F1.
        if (y != b.F3[b.Z]) b.F3[++b.Z] = y;
    }
}

void RedrawBreakPanel(ChartState& c, float percent) {
    BreakPanelState& b = c.breakPanel;
    ChartSink& s = *c.sink;
    // KG0 is the reversal as a fraction and S3 the same in percent, as the title prints it: 5
    // gives 0.05 and 5.
    b.KG0 = percent * 0.01f;
    c.S3 = percent;
    s.ClearPane(573, 0, 799, 230);
    s.Print(61, 1, 7, BreakPanelTitle(c.S3));
    // The panel's axis, its bottom line to the window's right edge, then the whole frame.
    s.Line(Dev(600 * XC), Dev(30 * YC), Dev(600 * XC), Dev(221 * YC), 11, LineStyle::Solid);
    s.Line(Dev(600 * XC), Dev(221 * YC), Dev(799 * XC), Dev(221 * YC), 11, LineStyle::Solid);
    DrawBreakPanelFrame(s);
    // DrawLines decides from these inputs whether to draw; AT is set for the interactive chart and
    // the other fields keep their defaults.
    ChartInputs onTheChart;
    onTheChart.AT = 0;
    DrawThreeLineBreak(c, onTheChart, c.bars.F[1]);
}

}  // namespace zen
