#pragma once
// The reverse watch's display count, asked for by the chart tools: how many bars before the
// newest the curve shows for one drawing, 10 to 40.
#include <optional>
#include <string_view>

#include "console/flow.h"

namespace zen {

// The first bar of the curve (STG) for an entry: 150 less its number, 110..140 only.
std::optional<float> ReverseWatchStart(std::string_view entry);

// The prompt on row 23. An empty entry goes back to the chart menu; a count outside 10..40 asks
// again; an accepted one clears the reverse-watch panel and draws it again from the new bar.
Next PromptReverseWatchCount(Program& p);

}  // namespace zen
