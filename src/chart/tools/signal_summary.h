#pragma once
// The signal summary of one chart computation: the counted sell and buy signals condensed into
// the signal string, stored with six other values of the newest bar in the stock's master record.
#include <string>

#include "chart/calc/chart_inputs.h"
#include "program/chart_state.h"

namespace rt {
class FileTable;
}

namespace zen {

// "SSSS", "SSS", "SS", "BBBB", "BBB" or empty, by the first rule that holds.
std::string SignalString(float USIGN, float BSIGN, int YW, int FBT);

// Sets SB_s and places RW, the analysis date, RKF, R3, the RSI, the newest close and the signal
// string into the daily fields (or, on the weekly chart, their weekly twins) of the master record
// in file 1's buffer. The record is put back with the chart's other fields.
void StoreSignalSummary(ChartState& c, const ChartInputs& in, rt::FileTable& files);

}  // namespace zen
