#pragma once
// The holdings list: every holding valued at its current price, 20 a page, with the totals, the
// spare funds and the keys of the page (correction, deletion, paging, back to the menu).
#include "console/flow.h"

namespace zen {

// Holdings menu key "1", and after every correction and deletion: a fresh evaluation, the spare
// funds asked at the first list of a run, and the first page.
Next ShowHoldingsList(Program& p);

// The footer of the page on show and its key prompt, for the screens that leave the page as it
// was (a cancelled deletion).
Next ShowHoldingsPageKeys(Program& p);

// Row `row` of the screen (1-20) drawn again with the holding at list position i.
void PrintHoldingRow(Program& p, int i, int row);

// The spare funds NYS, in the table and in record 1.
void StoreSpareFunds(Program& p, float NYS);

// The list positions of the page on show.
int FirstShownPosition(const Program& p);
int LastShownPosition(const Program& p);

}  // namespace zen
