#pragma once
// The correction stock list: the current market's stocks in pages, in the form the correction
// mode asks for (latest prices, newest margin balances, or the compact list with the company-
// figures date), its key line and keys, and the item choice that leads on to a stock prompt.
#include "console/flow.h"

namespace zen {

// The list from its first page, entered from the correction menu and from the results screen.
Next ShowCorrectionStockList(Program& p);

// The pages from LI (the compact form from KLI).
Next ShowCorrectionListPage(Program& p);

// The page the user left the list at (LI = KLI), on a cleared screen.
Next ShowCorrectionListPageWhereLeft(Program& p);

// Key [1] of the list: by the mode, the stock prompt or the item question first.
Next ChooseCorrectionItem(Program& p);

}  // namespace zen
