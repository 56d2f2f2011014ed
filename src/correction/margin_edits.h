#pragma once
// The edits of the margin correction screen: a week inserted (the oldest drops out), a week
// deleted (the oldest place is filled), a week modified field by field. Each changes the table in
// memory and writes the whole block once it is confirmed; [Esc] at a confirmation reads the
// stored block again, so what was not confirmed is neither shown nor written later.
#include "console/flow.h"

namespace zen {

Next InsertMarginEntry(Program& p);
Next DeleteMarginEntry(Program& p);
Next ModifyMarginEntry(Program& p);

}  // namespace zen
