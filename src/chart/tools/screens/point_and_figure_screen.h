#pragma once
// The chart tools' point-and-figure chart in the break panel's place, until the next chart
// computation draws the break panel again. Ends at the chart menu.
#include "console/flow.h"

namespace zen {

Next DrawPointAndFigure(Program& p);

}  // namespace zen
