#pragma once
// Choosing a stock by registration number or stock code: the stock prompt of the list and the
// screening lists, and the code lookup with its search for the nearest registered code.
#include <optional>
#include <string>

#include "chart/draw/list_entry_prompt.h"
#include "chart/draw/stock_lookup.h"
#include "console/flow.h"

namespace zen {

// Asks for a registration number (below 1000) or a code and opens its chart. Opened from the
// stock list (MLST set) "9" goes to the main menu and an empty entry back to the list; opened
// from a screening list both return nothing to the caller.
std::optional<Next> PromptStockNumberOrCode(Program& p);

// The stock prompt at the end of a walk asked of a selection A list with no entries: a stock
// typed is charted, "9" (or nothing) shows the selection A list again.
Next PromptStockFromResultList(Program& p);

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

}  // namespace zen
