#pragma once
// The state of the way into the chart: the registered-stock list and its prompts and the sink
// that draws the chart on the window. The charted stock's bars are the program's current series.
#include <memory>

#include "program/chart_sink.h"

namespace zen {

struct StockListState {
    int PAGE = 1;   // page on show
    int PGMAX = 0;  // pages of the list
    int HM = 0;     // page drawings since the frame was last drawn
    int KDTA = 1;   // entry the cursor was on before the last key
    int MLST = 0;   // 1: the stock prompt was opened from this list
    int CODE = 0;   // value of the last stock entry
};

struct ChartEntryState {
    StockListState list;
    std::unique_ptr<ChartSink> sink;  // the window's, made at the first interactive chart
};

}  // namespace zen
