#pragma once
// Margin balances typed by hand for one stock of the hand-entry walk: one line for the week typed
// before the walk (one common date), or up to 12 lines a screen, each with its own month-day,
// oldest first (several entries). The accepted lines of a screen are kept until it is done and
// then become the stock's newest weeks at once, for the walk's save: a line typed again replaces
// the one it corrects.
#include "console/flow.h"

namespace zen {

// The walk's hand-over for stock RC (its margin weeks read, SDT0 and SDTU set), and after [+] the
// next screen of lines for the same stock.
Next BeginManualMarginEntry(Program& p);

}  // namespace zen
