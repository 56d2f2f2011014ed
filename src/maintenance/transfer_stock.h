#pragma once
// Transferring one stock of the source to the destination of the running transfer: the search of
// the destination by code, the decision by the transfer mode, the date checks of the overwrites,
// the room, the copies of the price file and of the master record, and the mark.
#include "console/flow.h"

namespace zen {

struct TransferStep {
    enum class Result {
        Done,       // copied, or skipped silently: the entry goes on
        Abandoned,  // the rest of the entry is dropped and not counted
        Ended,      // the transfer ended: `next`
    };
    Result result = Result::Done;
    Next next;
};

// QD: a source registration number in 1..IX.
TransferStep TransferOneStock(Program& p, int QD);

}  // namespace zen
