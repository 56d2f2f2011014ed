#pragma once
// The chart screen's state: its modes, the working copy of the bars it computes on, the per-bar
// work tables, the results later stages and panels read, the signal counters, the RCI cache and
// the state of the chart tools the computation calls (chart_tables.h gives the tables' bounds).
#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "program/chart_panels_state.h"
#include "program/chart_sink.h"
#include "program/chart_tables.h"
#include "program/chart_tools_state.h"
#include "runtime/graphics.h"
#include "store/stock_master.h"

namespace zen {

// The bars the chart works on. The chart copies the stock's series here before it computes,
// because it replaces closes of 0 for drawing and those replacements must never reach a series
// that is later written back to the price file.
struct ChartSeries {
    BarTable MD{}, O{}, H{}, L{}, F{}, D{};
};

// The rules that add to the signal counters; each adds at most once per chart computation, so
// evaluating an indicator again for the same chart (a pane redrawn) never changes the stored
// signal string.
enum class SignalSource {
    CrossingSell, RsiBuy, RsiSell, RciBuy, RciSell,
    ReverseWatchBuy, ThreeLineBreakBuy, KagiBuy, KagiSell,
    Count
};

struct RciCache {
    BarInts P1RC{};           // last short-period series
    BarInts P2RC{};           // last long-period series
    std::string RCD_s;        // code of the stock the cache belongs to
    int RCOT = 0;             // request counter
    int FDW = 0;              // timeframe of P1RC
    float RCI1 = 0;           // short period of P1RC
    BarTable closes{};        // the closes P1RC was computed from: any change of the bars
                              // (a typed current bar, an update) makes the cache stale
    bool valid = false;
};

// The pixels under the bar cursor's line, with the place they were taken from: putting them back
// there is the cursor's erasure.
struct SavedColumn {
    int x = 0, y = 0;
    rt::PixelBlock pixels;
};

struct ChartState {
    ChartSink* sink = &nullSink;  // set to the console sink by the chart screen
    int ENO = 0;                  // last registration number of an automatic run

    // Modes of the chart screen.
    int MAVORT = 0;    // 1 in Kestrova mode
    int DWC = 0;       // daily/weekly switch in progress
    int KB = 150;      // bar under the cursor
    int SB = 24;       // margin week of the cursor bar
    int RCIG = 0;      // lower pane shows the RCI lines
    int SCHART = 0;    // margin balance bars on show
    int ECP = 0;       // financial summary on show
    // The Kestrova chart's close movement lines: HIGE asks for them, HIGP marks them drawn on
    // this drawing, WHIGE drawn on weekly bars, HIGPS drawn before the margin bars came on show.
    int HIGP = 0, HIGE = 0, HIGPS = 0, WHIGE = 0;
    int MSDS = 0;      // Kestrova candles on show: no breakout pass
    int STKF = 0;      // holding profit already computed for this stock
    int RTUP = 0;      // a typed current bar is on show
    int KINKO = 0;     // cloud values current
    int JB5 = 0;       // direction of the weekly-data search: 0 forward, 1 backward
    int MAL = 0;       // pane-change marker: 0 none, 1 key "4", 2 [SPC] from the RCI pane
    int FSUB = 0;      // lower-pane labels overwritten by the tools or the summary
    int SUBM = 0;      // chart tools menu active
    int FGE = 0;       // cursor line drawn
    SavedColumn G;     // what the cursor line covers
    int CURI = 0;      // code of the key just read
    int BI = 49;       // bar cursor start
    int FCLD = 0;      // 1: a screening list asks for the cloud on each chart
    int FSELB = 0;     // 1: walking a selection-B list; no signal summary is stored
    int FGLD = 0;      // the golden-section value just typed stays on the next header
    // The series in memory holds a typed current bar: the holdings keep their stored prices.
    // Cleared whenever the bars are read from the price file again.
    bool typedBar = false;
    bool otherMarket = false;  // the market changed after the chart on screen was drawn

    // Periods in use: short, medium, long.
    float MSL = 0, LL = 0, LFL = 0;

    ChartSeries bars;

    // Work tables.
    BarTable IQ{}, BT{}, MS{}, ML{}, L3{}, KAIRI{}, AVL{}, BSD{}, BB1{}, BB2{};
    BarTable BL1{}, BL2{}, BL11{}, BL22{}, DS{}, DL{};
    BarTable VRTIO{}, PL{}, RSI{};
    BarInts RCI{};
    BarTable TENKAN{}, KIJUN{}, SENKOA{}, SENKOB{}, SENA{}, SENB{};
    StockTable FRSI{};  // newest RSI of each stock
    StockTable RW{};    // reverse-watch buy shape of each stock

    // Results.
    float MAX = 0, MIN = 0, KMAX = 0, KMIN = 0;
    float GMINI = 0, PX = 1, KFD = 1, DDX = 1, TQ = 0, MQ = 0;
    float DIXA = 1;
    int FMX = 0, FMN = 0, UHIGE = 0, FBT = 0, RKF = 0, R3 = 0;
    float KAIRI150 = 0;  // deviation rate of bar 150; KAIRI is taken by the per-bar table
    float X = 0, X2 = 0, Y5 = 0;
    float VR0 = 0;
    int NOD = 0;         // short RCI period, for the RCI pane labels
    float RCIT = 0;      // period of the RCI request
    int FKIN = 0;        // Ichimoku cloud state
    float PAT = 0;       // newest margin buy/sell ratio
    int TAJI = 0;
    std::string SB_s;    // the signal string of the last computation

    // Values of the header and readouts of the cursor bar, and of the tools they show.
    std::array<std::string, IA + 1> SAP_s;  // change text of each bar shown under the cursor
    StockTable PEG{};    // PER over ordinary-profit growth of each stock
    float PR = 0;        // PER of the cursor bar
    float RI = 0;        // holding profit of the charted stock in 万円
    float RITU = 0;      // its rate in %; -100 when it has none (nothing invested)
    MasterRecordFields fields;  // work values of the charted stock's record, last loaded
    BarTable AVM{}, MSD{};      // Kestrova long-period average and deviation
    float S3 = 3;        // kagi reversal percent in the break panel's title
    int FPF = 0;         // the point-and-figure chart holds the upper right panel

    // Signal counters of the current computation.
    float USIGN = 0, BSIGN = 0;
    int YW = 0;
    std::bitset<static_cast<int>(SignalSource::Count)> counted;

    RciCache rciCache;
    ReverseWatchState reverseWatch;
    StochasticsState stochastics;
    KestrovaState kestrova;
    BreakPanelState breakPanel;

    void ClearSignals() {
        USIGN = 0;
        BSIGN = 0;
        YW = 0;
        counted.reset();
    }
    // Adds one sell or buy signal for `source` unless it already counted in this computation.
    void AddSignal(SignalSource source) {
        const auto bit = static_cast<std::size_t>(source);
        if (counted.test(bit)) return;
        counted.set(bit);
        switch (source) {
            case SignalSource::CrossingSell:
            case SignalSource::RsiSell:
            case SignalSource::RciSell:
            case SignalSource::KagiSell: USIGN += 1; break;
            default: BSIGN += 1; break;
        }
    }

    static inline NullSink nullSink;
};

}  // namespace zen
