#pragma once
// The screen steps every trading-record screen opens the book with: the files opened and the
// book loaded where their marks are clear, the empty-book message, the aggregation with its note
// on the prompt row, and the closing of the book's two files.
#include "console/flow.h"
#include "store/trade_records.h"

namespace zen {

// Opens files 6 and 7 when KFGF is clear and loads the book when KRFG is clear. An empty book
// shows "現在登録銘柄はゼロです" for a moment; while a booking (FSELL) or an entry (RDINP) is
// under way row 22 is cleared again, since they go on to make the first record. The caller
// decides where an empty book leads.
TradeRecordsLoad OpenAndLoadTradeBook(Program& p);

// Brings the book up to date (AggregateTradeRecords) while row 23 says so.
void AggregateTradeBook(Program& p);

// Files 6 and 7 closed, KFGF and KRFG cleared; the other files stay as they are.
void CloseTradeBook(Program& p);

}  // namespace zen
