#pragma once
// One line of a received price file brought into the stock it names: the rules of the line, the
// stock's daily ring moved on by the new bar, and the newest-bar summary in its master record.
// A line is judged whole before its first write, so it is either stored completely or not at all.
#include <span>
#include <string>

namespace zen {

class ReceivedCodeLookup;
struct Program;

// Whether the line is shown on the progress line: a line that a class or index rule passes over
// is not.
enum class PriceLineStep { Quiet, Shown };

// Applies the line to the current market. Afterwards SKIP is 0 when a stock was updated; MR and
// MRC name the stock found, KNA$ its name, and p.series.bars holds its new ring.
PriceLineStep ImportReceivedPriceLine(Program& p, std::span<const std::string> items,
                                      const ReceivedCodeLookup& codes);

// The newest-bar summary of stock RC from p.series.bars: the four newest closes, lows and
// volumes, the date, the extremes widened by the new close, and whether it rose or fell.
void StoreImportedBarSummary(Program& p, int RC);

}  // namespace zen
