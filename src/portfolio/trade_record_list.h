#pragma once
// The trading-record list: the book 20 records a page, newest first, with today's date and the
// net total of the book, and the keys of the page (paging, modification, deletion, the menu).
#include "console/flow.h"

namespace zen {

// Trading-record menu key "1", and the end of an entry run, a deletion and a sort: the book
// opened and loaded where needed, aggregated while it has not been since it last changed, and
// its newest page.
Next ShowTradeRecordList(Program& p);

// The footer and the key line of the page on show, and its keys; the modification and an
// abandoned deletion come back here.
Next HandleTradeRecordListKeys(Program& p);

// The screen row of record n on the page on show, or 0 when the page does not show it.
int TradeRecordRow(const Program& p, int n);

// Record n read into its entry and printed as the list prints it, on `row`.
void PrintTradeRecordRow(Program& p, int n, int row);

}  // namespace zen
