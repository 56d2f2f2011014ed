#pragma once
// The end of a completed registration form: the code goes into the code list, and the question
// whether a price history follows. Without one the record is written at once and the list shown.
#include "console/flow.h"

namespace zen {

// SaveNewStock: the typed code into the code list at RC, then the question.
Next SaveNewStock(Program& p);

// [SPC] writes the stock's record (no price file is made: the skip is for a stock whose price
// data is there already) and shows the registration list; Enter goes to the price-history entry.
Next AskPriceHistoryEntry(Program& p);

// What abandoning a price-history entry leaves: files 1 and 2 closed and the tables to be loaded
// again, so that nothing set in memory for the stock survives; then the edit menu.
Next AbandonPriceHistoryEntry(Program& p);

}  // namespace zen
