#pragma once
// Year-months as the holdings and the trading records keep them: YY x 100 + MM (2605 is May 2026,
// 411 November 2004).
namespace zen {

// The months from one year-month to another, whole years included (2401 to 2603 is 26), and at
// least 1: a sale or evaluation in the month of purchase counts as 1, and so does an end typed
// before its start, which no rate can be spread over.
int MonthsHeld(float from, float to);

}  // namespace zen
