#pragma once
// The modification of a record of the page on show, field by field on its row.
#include "console/flow.h"

namespace zen {

// List key "1": a record number, its fields on its row (an empty entry keeps a field), the
// confirmation, and the record written in place when a field changed.
Next ModifyTradeRecord(Program& p);

}  // namespace zen
