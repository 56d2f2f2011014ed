#pragma once
// The received price import (update-menu item "0"): one day or one week of daily bars from a
// received price file into the stocks of the current market, or of every market in turn when the
// settings ask for it; then the industry groups' day in Prime and, after a one-week file, the
// weekly update menu. Each market pass and each step after it is a screen of its own.
#include "console/flow.h"

namespace zen {

// The entry: the screen, the grid's first page, the master guards, then the prompt. The recovery
// from a missing file starts here again too.
Next ImportReceivedPrices(Program& p);

// The last-update dates, the kind of file and its month-day, the name and its confirmation.
Next AskReceivedPriceFile(Program& p);

// One market pass: the file opened from its first line and every line brought in.
Next OpenReceivedPriceFile(Program& p);

// The end of a pass: the next market of the cycle, or the tally, the industry groups' day in
// Prime, and the weekly update menu after a one-week file, otherwise the main menu.
Next EndReceivedPriceFile(Program& p);

// The next market of the cycle, whose pass reads the same file again.
Next SwitchImportMarket(Program& p);

}  // namespace zen
