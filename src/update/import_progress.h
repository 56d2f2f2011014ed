#pragma once
// What the received imports show of each line: the progress on row 0 and a grid cell for each
// stock a line updated (five columns of name and close for prices, four of name, sell and buy
// balance for margin balances).
namespace zen {

struct Program;

// After a price line that reached the lookup: the stock found most recently of the record count,
// the start and the present time on row 0, then the grid entry.
void ShowImportProgress(Program& p);

// The price grid's entry: for an updated stock (SKIP 0) its holdings take the new close first,
// then its name and close take the next cell (counter MUP). In a one-day file the line of the
// market's last record makes the next entry start at the first cell again.
void ShowUpdatedStockEntry(Program& p);

// The margin grid's entry for a line whose stock was found: the time on row 0, and for an
// updated stock (SKIP 0) its name, sell and buy balance at the next cell (counter YP); the line
// of the market's last record makes the next entry start at the first cell again.
void ShowMarginImportProgress(Program& p, int RC);

}  // namespace zen
