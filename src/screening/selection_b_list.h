#pragma once
// The selection B result list, the twin of the selection A list: the stocks the last selection B
// search found (the long-shadow list while FGH is 1), with the kind's columns and the column
// legends printed as a column fills. While its prompt has been shown the chart computation
// stores no signal summary of the stocks walked from it. It writes nothing to any file.
#include "console/flow.h"

namespace zen {

Next ShowSelectionBList(Program& p);

}  // namespace zen
