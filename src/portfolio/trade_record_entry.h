#pragma once
// The entry of new records into the book of closed trades and dividends: one record after another
// through a form of eight trade items or seven dividend items with a confirmation that re-enters
// any of them; each record is written at once as the book's next record, until the code 0 ends
// the run.
#include "console/flow.h"

namespace zen {

// Trading-record menu key "2", and after each registered record: the book opened, the room
// check, then the form of the next record.
Next StartTradeRecordEntry(Program& p);

}  // namespace zen
