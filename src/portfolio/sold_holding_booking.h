#pragma once
// The sale of a deleted holding booked in the trading-record book: the holding's purchase, the
// typed sale year-month, price, shares and gain, appended as the book's next record.
namespace zen {

struct Program;

// Offers the booking of holding SRC, which the holdings deletion has confirmed (FSELL set) and is
// about to drop. [Esc] books nothing. Either way files 6 and 7 end closed, FSELL clear, and the
// holdings files and table as the deletion left them. A book that cannot take another record, or
// that ends before its count while loading, books nothing.
void RecordSoldHolding(Program& p, int SRC);

}  // namespace zen
