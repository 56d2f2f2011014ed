#pragma once
// The messages that stop a typed row of a price history: the numbered input errors (and the
// price-change warning, which shows the text of code 1) under the row, and the order message on
// the prompt row.
#include "registration/bar_checks.h"

namespace zen {

struct Program;

// ShowBarInputError: the message of `code` at column 24 of the row under the typed row `COT`,
// then a key: any key, or for a date without its year [BS] or "3" (both have the row typed
// again). Leaves the message blanked and pending keys discarded; the row's colour is then 7.
void ShowBarInputError(Program& p, BarError code, int COT);

// ShowIllogicalBarMessage: the order message on row 23 until a key.
void ShowIllogicalBarMessage(Program& p);

}  // namespace zen
