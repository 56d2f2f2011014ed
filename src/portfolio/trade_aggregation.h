#pragma once
// The book of closed trades and dividends brought up to date before it is listed: every record
// read again, the records of code 9999 marked as dividends, every annual rate derived again and
// written back in place, and the net total of the book.
#include "program/trade_records_state.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/trade_records.h"

namespace rt {
class FileTable;
}

namespace zen {

// Opens the current market's master pair, the book's files and loads the book where their flags
// are clear, then aggregates records 1 to RMAX in file order and sets FCAL. Only the dividend
// flag and the annual rate of a record change; its other bytes are written back as read. Empty
// when the book holds no record (nothing is read or written; the total is 0).
TradeRecordsLoad AggregateTradeRecords(rt::FileTable& files, MarketState& market,
                                       TradeRecordTable& book, OpenFlags& flags,
                                       TradeBookTotal& total);

}  // namespace zen
