#pragma once
// Tab on the Kestrova chart (HIGE set, the bar cursor taken off): the close movement lines, once
// per drawing, then the chart menu.
#include "console/flow.h"

namespace zen {

Next ShowKestrovaCloseLines(Program& p);

}  // namespace zen
