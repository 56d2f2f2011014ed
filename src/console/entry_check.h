#pragma once
// The checks every typed number, code and short text passes right after the line editor. They only
// decide; the screen that asked shows its own message and asks again while the entry is refused.
#include <string_view>

namespace zen {

struct ConsoleState;

// Refuses an entry holding "*", ",", "+", "=" or "/", and an empty entry while ICA is 0.
// Sets and returns DFG (1 refused, 0 accepted); ICA is left as it is.
int CheckEntryChars(ConsoleState& cs);
// The form for entries that carry two numbers separated by a comma: refuses "+", "*", "=" and
// "/" only, so commas and an empty entry pass.
int CheckEntryCharsAllowComma(ConsoleState& cs);

// The decisions themselves, for callers that check a text other than A$.
bool EntryRefused(std::string_view text, bool emptyAllowed);
bool EntryRefusedAllowComma(std::string_view text);

}  // namespace zen
