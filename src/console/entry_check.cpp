/*
 * Refuses typed text by searching it for forbidden characters; the ConsoleState forms judge A_s
 * and leave the verdict in DFG.
 */
#include "console/entry_check.h"

#include "console/console_state.h"

namespace zen {

bool EntryRefused(std::string_view text, bool emptyAllowed) {
    if (text.empty()) return !emptyAllowed;
    // "-" and "." are not in the set, so "-1.5" passes.
    return text.find_first_of("*,+=/") != std::string_view::npos;
}

bool EntryRefusedAllowComma(std::string_view text) {
    return text.find_first_of("+*=/") != std::string_view::npos;
}

int CheckEntryChars(ConsoleState& cs) {
    cs.DFG = EntryRefused(cs.A_s, cs.ICA != 0) ? 1 : 0;
    return cs.DFG;
}

int CheckEntryCharsAllowComma(ConsoleState& cs) {
    cs.DFG = EntryRefusedAllowComma(cs.A_s) ? 1 : 0;
    return cs.DFG;
}

}  // namespace zen
