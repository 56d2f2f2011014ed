#pragma once
// The margin correction screen of the current stock RC: its 24 weekly margin entries, newest
// first, twelve a screen, with the week-to-week changes of both balances, the buy/sell ratio and
// a close of the series in memory beside each week, and the command line of its edits and moves.
// Entry i of the table (1 the oldest) is No. 25 - i.
#include "console/flow.h"

namespace zen {

// The screen from its first twelve weeks (the caller has read the block and a series).
Next ShowMarginCorrection(Program& p);

// Rows 1 and 4, then the first screen.
Next ShowMarginHeader(Program& p);

// The column titles and the twelve entries of the screen chosen, then the command line.
Next ShowMarginTable(Program& p);

// One key of the command line; every path leads to another screen or step.
Next RunMarginCommandLine(Program& p);

// Row 23: another stock's number or code; a margin-managed one becomes current.
Next PromptOtherMarginStock(Program& p);

// Entry No. n on `row` in the table's layout.
void PrintMarginEntry(Program& p, int n, int row);

// The screen row of No. n on the screen shown.
int MarginEntryRow(const Program& p, int n);

}  // namespace zen
