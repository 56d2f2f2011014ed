#pragma once
// What one chart computation reads from outside the chart: the run flags, the timeframe, the
// stock, and the indicator settings. The pipeline takes a fresh copy at the start of each
// computation (the average periods may have been changed in memory since the last one).
#include <string>

namespace zen {

// Which bars a stage of the computation fills its tables for: every bar, for a chart that is
// drawn, or only those whose values the master record stores.
enum class BarsFilled { Every, Stored };

struct ChartInputs {
    int AT = 0;       // 0 interactive chart, 1 automatic run
    int JDISP = 0;    // pictures during automatic runs: 0 none, 1 chart with frame, 2 chart only
    int FDW = 1;      // 1 daily, 2 weekly
    int SFT = 1;      // ring of the series: 1 daily, 16 weekly
    float VOL3 = 0;   // INT(volume of bar 150 / volume of bar 148)
    int RC = 0;       // registration number of the stock
    std::string KCD;  // its code
    float MD = 0;     // analysis date MMDD
    float KMS = 0, KML = 0, MLL = 0;  // daily short, medium, long average periods
    float WMS = 0, WML = 0, WLL = 0;  // weekly
    float RSIH = 0, RSIL = 0, RCIH = 0, RCIL = 0;
    float RCI1 = 0, RCI2 = 0;
    float TKN = 0, KJN = 0;
    float WR = 40;            // bars before the newest that the reverse watch shows
    float VS = 9, VL = 13;    // stochastics periods: daily, weekly

    bool Interactive() const { return AT == 0; }
    // Candles, averages and bands: on the interactive chart and in runs that show pictures.
    bool DrawsCandles() const { return AT == 0 || JDISP != 0; }
    // Chart frame, header, stochastics pane: interactive and JDISP = 1.
    bool DrawsFrame() const { return AT == 0 || JDISP == 1; }
    // A run without pictures computes only what the master record stores: the stages fill their
    // tables for the bars the stored values come from. Their running sums still go over every
    // bar, so each stored value is the one the drawn chart stores, to the last bit.
    bool StoresOnly() const { return AT != 0 && JDISP == 0; }
    BarsFilled Filled() const { return StoresOnly() ? BarsFilled::Stored : BarsFilled::Every; }
};

}  // namespace zen
