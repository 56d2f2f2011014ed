#pragma once
// The entry-number prompt of the screening result lists and the detail view: a position in the
// list on show, typed at the prompt row.
#include <string_view>

namespace zen {

struct Program;

// The list's prompts (page, stock, entry number) ask again at once for an entry holding any of
// these: a sign or a separator cannot be part of a number or a code.
bool ListEntryRefused(std::string_view A);

// Asks at (28,23) for an entry number of a list of LMX entries until one from 1 to LMX is typed.
int PromptListEntryNumber(Program& p, int LMX);

}  // namespace zen
