#pragma once
// The hand entry of daily bars, weekly bars and margin balances: one walk over the registration
// numbers from a chosen stock, each stock a step of the screen loop. A stock is passed over
// (already up to date for the common date, or not of the kind being entered) or opened in its
// entry screen, saved, and the walk moves on until it passes the last record. While stocks are
// passed over F10 pauses the walk; while an entry line waits it abandons it.
#include <string>

#include "console/flow.h"

namespace zen {

// The entry mode (one common date for every stock, or several bars per stock) and the common
// date; then the walk at the stock chosen from the list, or after the stock prompt.
Next AskManualEntryMode(Program& p);

// The walk begins at RC: an F10 caught before it is forgotten.
Next BeginWalk(Program& p);

// Visits stock RC: passes it over, or opens its entry screen (bars) or hands it to the margin
// entry.
Next BeginStockUpdate(Program& p);

// Stores what the entry of stock RC produced (FGU bars, FLG margin balances), then more lines for
// the same stock or the next stock.
Next SaveStockUpdate(Program& p);

// The next registration number, or more margin lines for the same stock.
Next AdvanceToNextStock(Program& p);

// The walk is over: F10 pauses nothing any more; the update menu.
Next EndWalk(Program& p);

// F10 while an entry line waits: nothing of the stock being entered is stored, every routine in
// progress is abandoned, the update menu.
[[noreturn]] void AbortManualEntry(Program& p);

// The waits of an entry line: a key, or a field of at most `length` bytes at the cursor. An F10
// of the armed trap abandons the walk (AbortManualEntry).
int EntryLineKey(Program& p);
std::string EntryLineField(Program& p, int length);

}  // namespace zen
