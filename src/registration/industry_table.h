#pragma once
// The table of the 25 industry codes a stock can be given, shown beside the industry entry of the
// registration form and of the financial-results screen.
#include "runtime/console.h"

namespace zen {

// Rows 12-20 from column 34, three codes a row in cells at columns 34, 48 and 60: the code
// (" 3:" .. "27:") in colour 6 and its name in colour 7.
void ShowIndustryCodeTable(rt::Console& con);

}  // namespace zen
