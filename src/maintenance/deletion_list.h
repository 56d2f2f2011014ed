#pragma once
// The deletion list: the stocks of the results master 80 a page in four columns, with its header
// of counts, its key line by page and its page choice; a place repeating the name or the code of
// the place before it is not shown.
#include "console/flow.h"

namespace zen {

// The full list from the page the number entry was last opened on (from the first page at the
// start of a run), with its key lines.
Next ShowDeletionList(Program& p);

// The page the number entry was opened on drawn again after a deletion, without header and key
// line. False when a record of the list cannot be read (the master ended early).
bool RedrawDeletionPage(Program& p);

// Column and row of place RC on its page.
int DeletionListColumn(int RC);
int DeletionListRow(int RC);

}  // namespace zen
