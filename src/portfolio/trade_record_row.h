#pragma once
// One row of the trading-record list, as text: the record's number, its code, and the trade or
// dividend columns. The list shows prices in yen (the stored price times 10 to its digit
// reduction, the buy price negative for a short sale) and shares as shares; the row printed again
// after a modification shows the prices as stored, in the form they are typed in.
#include <string>

#include "store/trade_records.h"

namespace zen {

// The pieces of a row, CP932, in the order the row prints them from column 2.
struct TradeRowText {
    std::string number;  // "###", in colour 6
    std::string code;    // " #### ", in colour 3 for a margin trade, else 5
    std::string body;    // the rest of the row
    bool margin = false;
};

// The list's row: the dividend form when the record's dividend flag is set (the aggregation sets
// it for the code 9999), else the trade form.
TradeRowText FormatTradeRow(const TradeEntry& e);
// The row printed again after a modification, in the form the modification took the record in.
TradeRowText FormatModifiedTradeRow(const TradeEntry& e, bool dividend);

}  // namespace zen
