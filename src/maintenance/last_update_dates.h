#pragma once
// The last-update date change (edit-menu key "4"): one kind of last-update date set to one value
// for every stock of the current market from a chosen registration number on, then the list of
// the registered stocks; it ends in the edit menu.
#include "console/flow.h"

namespace zen {

Next ChangeLastUpdateDates(Program& p);

}  // namespace zen
