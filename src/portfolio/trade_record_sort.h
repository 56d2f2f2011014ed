#pragma once
// The sort of the book by sale year-month or by code, run from the trading-record menu: the
// entries ordered, the file rewritten in that order and the list shown.
#include "console/flow.h"
#include "store/trade_records.h"

namespace zen {

// Sort keys of SF.
inline constexpr int SortBySaleMonth = 2;
inline constexpr int SortByCode = 1;

// Orders entries 1..RMAX ascending by the sale year-month RD2 (SF = 2) or else the code RCD,
// moving only KREC and that key: an iterative quicksort with the middle entry's key as pivot,
// whose partition exchanges equal keys too, so equal keys end in no defined order. The scans
// stay inside the range being partitioned.
void SortTradeEntries(TradeRecordTable& book, int SF);

// Trading-record menu keys "3" and "4" (the key in SF).
Next SortTradeRecords(Program& p);

}  // namespace zen
