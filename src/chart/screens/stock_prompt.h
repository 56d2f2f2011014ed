#pragma once
// Choosing a stock by registration number or stock code: the stock prompt of the list and the
// screening lists, the entry-number prompt of the screening lists, and the code lookup with its
// search for the nearest registered code.
#include <optional>
#include <string>
#include <string_view>

#include "chart/draw/stock_lookup.h"
#include "console/flow.h"

namespace zen {

// The list's prompts (page, stock, entry number) ask again at once for an entry holding any of
// these: a sign or a separator cannot be part of a number or a code.
bool ListEntryRefused(std::string_view A);

// Asks for a registration number (below 1000) or a code and opens its chart. Opened from the
// stock list (MLST set) "9" goes to the main menu and an empty entry back to the list; opened
// from a screening list both return nothing to the caller.
std::optional<Next> PromptStockNumberOrCode(Program& p);

// What became of the entry in X$ and CODE.
enum class Resolved {
    Chart,         // RC is the stock to chart
    LookupFailed,  // no registered code near the one typed: the prompt asks again
    OutOfRange,    // no such registration number: the stock prompt asks again
};
Resolved ResolveStockNumberOrCode(Program& p);

// Where the prompts go on to chart the resolved stock RC: after a failed lookup at the stock
// prompt (IN = 1) StartAnalysisAtStock, otherwise its chart on a window cleared here.
Next OpenChartAtPrompt(Program& p);

// Asks at (28,23) for an entry number of a screening list of LMX entries. Nothing when the entry
// is left empty.
std::optional<int> PromptListEntryNumber(Program& p, int LMX);

}  // namespace zen
