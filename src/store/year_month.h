#pragma once
// Year-months as the holdings and the trading records keep them: YY x 100 + MM (2605 is May 2026,
// 411 November 2004).
namespace zen {

// The months from one year-month to a later one, whole years included (2401 to 2603 is 26); a
// sale or evaluation in the month of purchase counts as 1. An end before the start gives a
// negative count, so that a rate over it comes out negative and is shown as none.
int MonthsHeld(float from, float to);

}  // namespace zen
