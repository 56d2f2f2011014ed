#pragma once
// The edit menu (main-menu key "6"): new registrations in the current market, and the transfer,
// deletion and last-update-date screens of the stock list; and the start of the registration
// work with its check of the room left on the data drive.
#include "console/flow.h"

namespace zen {

// Resets the work flags, closes a transfer's or deletion's master pair, runs the guards, draws
// the menu and takes one key.
Next ShowEditMenu(Program& p);

// Edit key "1": the room check (with the disk-full screen), then the registration list, or the
// code prompt when the master is empty.
Next StartNewRegistration(Program& p);

}  // namespace zen
