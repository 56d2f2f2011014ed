#pragma once
// The prompts that ask which stock to correct, by registration number or code, and the code
// lookup they share.
#include <string>

#include "console/flow.h"

namespace zen {

// Row 22: a number, a code, "7" the market change (which asks here again) or "9" the menu. The
// margin mode goes on to the margin stepping, the digit-fix mode to the range scaling, the others
// into the correction run from the chosen number.
Next PromptStockToCorrect(Program& p);

// Row 23, for the digit-fix mode: a number or a code, then the range scaling of that stock.
Next PromptStockForDigitFix(Program& p);

// The first registration number whose code is `code` becomes CODE and RC. None: the message on
// row 23 and a key; false, and the prompt that asked starts again.
bool LookUpCodeForCorrection(Program& p, const std::string& code);

}  // namespace zen
