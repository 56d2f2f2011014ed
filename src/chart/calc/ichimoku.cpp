/*
 * Works out the lines as prices first and converts them to screen y only when the cloud is drawn.
 * ComputeIchimokuLines builds both spans from averaged bar midpoints and passes them to
 * IchimokuState for FKIN. DrawIchimokuCloud then overwrites TENKAN and KIJUN in place but puts the
 * spans into SENA and SENB, so it may run only once per computation, after GMINI and PX are set.
 */
#include "chart/calc/ichimoku.h"

#include <algorithm>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/device.h"
#include "runtime/number_text.h"

namespace zen {

using chart::Dev;
using chart::Int;
using chart::PriceY;
using chart::XC;

namespace {

// Moving average of the bar midpoints over `period` bars, defined from bar `period` on, from bar
// `first` on. Periods that do not fit in the series leave the line at 0.
void MidpointAverage(const ChartSeries& b, float period, int first, BarTable& out) {
    // Clears values left from an earlier computation, which bars before the period would otherwise
    // keep.
    out.fill(0);
    const int n = static_cast<int>(period);
    if (n < 1 || n > 150) return;
    const float p = static_cast<float>(n);
    float S = 0;
    for (int i = 1; i <= n; ++i) S += (b.H[i] + b.L[i]) * 0.5f;
    if (n >= first) out[n] = Int(S / p);
    for (int I = n + 1; I <= 150; ++I) {
        // Adds the new bar's midpoint and drops the one n bars back. For n = 2 and midpoints 10,
        // 13, 15 the sum goes from 23 to 28, giving 11 and then 14.
        S = S + ((b.H[I] + b.L[I]) - b.H[I - n] - b.L[I - n]) * 0.5f;
        if (I >= first) out[I] = Int(S / p);
    }
}

// The first bar the cloud's state reads.
constexpr int FirstStateBar = 147;

}  // namespace

// Bar 150 alone decides which span is the upper one; the three closes before it are each compared
// with that span's value at their own bar. With A at 100 and B at 90 throughout, closes of 95, 97,
// 99 and then 101 give 1, while 92, 95, 91 and then 89 give 2. Equal spans give 0.
int IchimokuState(const ChartSeries& b, const BarTable& A, const BarTable& B) {
    const auto& F = b.F;
    auto below = [&](const BarTable& s) { return F[147] < s[147] && F[148] < s[148] && F[149] < s[149]; };
    auto above = [&](const BarTable& s) { return F[147] > s[147] && F[148] > s[148] && F[149] > s[149]; };
    if (A[150] > B[150]) {
        if (below(A) && F[150] > A[150]) return 1;
        if (above(B) && F[150] < B[150]) return 2;
    } else if (B[150] > A[150]) {
        if (below(B) && F[150] > B[150]) return 1;
        if (above(A) && F[150] < A[150]) return 2;
    }
    return 0;
}

void ComputeIchimokuLines(ChartState& c, const ChartInputs& in) {
    c.KINKO = 1;
    // Without a drawing only the state is stored, and it reads the newest bars alone.
    const int first = in.StoresOnly() ? FirstStateBar : 1;
    MidpointAverage(c.bars, in.TKN, first, c.TENKAN);
    MidpointAverage(c.bars, in.KJN, first, c.KIJUN);
    // Twice the base period must also fit in the series: a KJN of 76 asks for 152 bars and leaves
    // span B at 0.
    MidpointAverage(c.bars, 2 * in.KJN, first, c.SENKOB);
    c.SENKOA.fill(0);
    const int kjn = static_cast<int>(in.KJN);
    // Starts at the first bar that has a base line; the 1 keeps a period of zero or less from
    // indexing below bar 1.
    for (int I = std::max({kjn, first, 1}); kjn <= 150 && I <= 150; ++I) c.SENKOA[I] = (c.TENKAN[I] + c.KIJUN[I]) * 0.5f;
    c.FKIN = IchimokuState(c.bars, c.SENKOA, c.SENKOB);
}

void DrawIchimokuCloud(ChartState& c, const ChartInputs& in) {
    ChartSink& s = *c.sink;
    const bool interactive = in.Interactive();
    if (interactive) {
        s.Print(8, 20, 5, rt::FormatUsing("先行A=##### ", {c.SENKOA[150]}));
        s.Print(20, 20, 7, rt::FormatUsing("B=#####", {c.SENKOB[150]}));
    }
    if (interactive && c.FKIN != 0) {
        const float y = PriceY(c.FKIN == 1 ? c.SENKOA[150] : c.SENKOB[150], c.GMINI, c.PX);
        s.Circle(Dev(548 * XC), Dev(y), 11, c.FKIN == 1 ? 11 : 13);
    }
    // Runs without drawing too, so these tables hold screen y after each call. Bars before 51 keep
    // prices in TENKAN and KIJUN.
    for (int I = 51; I <= 150; ++I) {
        c.TENKAN[I] = PriceY(c.TENKAN[I], c.GMINI, c.PX);
        c.KIJUN[I] = PriceY(c.KIJUN[I], c.GMINI, c.PX);
        c.SENA[I] = PriceY(c.SENKOA[I], c.GMINI, c.PX);
        c.SENB[I] = PriceY(c.SENKOB[I], c.GMINI, c.PX);
    }
    if (!interactive) return;
    auto segments = [&](const BarTable& y, int colour) {
        // Starts at 52 because each segment reaches back one bar and 51 is the first converted.
        for (int I = 52; I <= 150; ++I) {
            const float x1 = static_cast<float>((I - 51) * 5 + 48) * XC;
            s.Line(Dev(x1), Dev(y[I - 1]), Dev(x1 + 6 * XC), Dev(y[I]), colour, LineStyle::Solid);
        }
    };
    segments(c.TENKAN, 5);
    segments(c.KIJUN, 13);
    segments(c.SENB, 14);
    // Fills the cloud with one vertical stroke per bar; span A is drawn afterwards so that its
    // line stays visible on top.
    for (int I = 52; I <= 150; ++I) {
        const int x = Dev(static_cast<float>((I - 51) * 5 + 52) * XC);
        s.Line(x, Dev(c.SENB[I]), x, Dev(c.SENA[I]), 14, LineStyle::Solid);
    }
    segments(c.SENA, 3);
    s.Print(8, 17, 6, "基準");
    s.Print(12, 17, 7, rt::FormatUsing("=## ", {in.KJN}));
    s.Print(16, 17, 2, "転換");
    s.Print(20, 17, 7, rt::FormatUsing("=## ", {in.TKN}));
}

}  // namespace zen
