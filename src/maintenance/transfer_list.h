#pragma once
// The transfer list: the source's stocks 100 a page, the transferred ones in colour 3, its key
// line, the page prompt and the number entry of the stocks to transfer. It ends the transfer.
#include "console/flow.h"

namespace zen {

Next ShowTransferList(Program& p);

}  // namespace zen
