#pragma once
// The registration of new holdings, one at a time through a form of six items with a
// confirmation that re-enters any of them; each holding is written at once as the next record,
// until an empty code ends the run.
#include <cstdint>

#include "console/flow.h"

namespace zen {

// Holdings menu key "2", and after each registered holding: the room check, then the form.
Next StartHoldingRegistration(Program& p);

// The room a registration needs on the data drive, from its free bytes: INT(free / 6) - 1 above 0.
bool RoomForHolding(std::uint64_t freeBytes);

// The data disk is full: the message, Enter, the holdings menu.
Next ShowDiskFullMessage(Program& p);

}  // namespace zen
