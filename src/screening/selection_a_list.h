#pragma once
// The selection A result list: the stocks the last selection A search found, two columns of 20
// rows, 40 a page, with the kind's columns, colours and legends. From its prompt the user pages,
// opens the detail view of an entry, walks the charts of the list from its first or a chosen
// entry, or goes back to the menu. It writes nothing to any file.
#include "console/flow.h"

namespace zen {

Next ShowSelectionAList(Program& p);

}  // namespace zen
