#pragma once
// The received margin import (update kind margin, received file): a week of margin balances
// from a received margin file into every margin-managed stock of the current market, or of every
// market in turn when the settings ask for it; then the main menu. Each market pass is a screen.
#include "console/flow.h"

namespace zen {

// Start of every pass: the screen, the start time on the first, and the newest stored week (of
// the first margin-managed stock). The first pass goes on to the prompt, the others to the file.
// The recovery from a missing file starts here again too.
Next StartMarginImport(Program& p);

// The heading, the month-day of the file and its confirmation; then the first pass.
Next ImportReceivedMarginFile(Program& p);

// The next market of the cycle, or the main menu after the spare market.
Next SwitchMarginImportMarket(Program& p);

}  // namespace zen
