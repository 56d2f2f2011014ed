#pragma once
// The list of the 25 industry groups with the date, close, change and volume of their newest bar.
#include "console/flow.h"

namespace zen {

struct Program;

// Groups 3-22 in the left half (rows 2-21), 23-27 in the right half (rows 2-6); any key returns
// to the industry menu.
Next ShowIndustryList(Program& p);

}  // namespace zen
