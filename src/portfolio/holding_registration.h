#pragma once
// The registration of new holdings, one at a time through a form of six items with a
// confirmation that re-enters any of them; each holding is written at once as the next record,
// until an empty code ends the run.
#include "console/flow.h"

namespace zen {

// Holdings menu key "2", and after each registered holding: the room check, then the form.
Next StartHoldingRegistration(Program& p);

// The data disk is full: the message, Enter, the holdings menu.
Next ShowHoldingsDiskFull(Program& p);

}  // namespace zen
