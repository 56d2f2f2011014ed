#pragma once
// The stock-code entry of the registration work: the prompt, the checks of the typed code and its
// management letter, the search of the code list, and the addition of weekly management to a
// stock registered with daily bars only.
#include <string_view>

#include "console/flow.h"

namespace zen {

// Rows 22-23 cleared, then the code prompt (the registration list stays above it) until an entry
// leads on: to the form, the weekly addition or the edit menu.
Next PromptNextStockCode(Program& p);

// What an empty code entry does: when stocks were saved with their price history (FGT), the code
// index is sorted and the master rewritten in code order first; then the edit menu.
Next EndRegistrationWork(Program& p);

// The first four characters of ID$ in the code list: FGC = 1 and RC = its position when found
// (DDW cleared either way).
bool FindRegisteredCode(Program& p);

}  // namespace zen
