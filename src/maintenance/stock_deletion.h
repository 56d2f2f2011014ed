#pragma once
// The deletion of stocks (edit-menu key "3"): the results and price-data directories, the kind,
// the number entry of the stocks to delete with their two confirmations, and the finish, which
// rewrites the results master without the stocks taken out and renumbers the rest. Price files
// of the stocks taken out go only once the new master stands, so a run that ends early, or a
// rewrite that fails, leaves every stock of the old master with its price file.
#include "console/flow.h"

namespace zen {

// The directory prompts and the kind; then the results master opened and its list shown.
Next StartStockDeletion(Program& p);

// The number entry under the list ("1" on its key line), from the page it was opened on.
Next PromptDeletionNumbers(Program& p);

// The end of a run that took stocks out: the list sorted by code, the master rewritten, the
// price files of the individual kind deleted; then the edit menu. A run that took nothing out
// goes to the edit menu at once.
Next FinishStockDeletion(Program& p);

// Deletes the price files of the stocks taken out, once no master holds them; one already gone
// is passed over.
void DeleteTakenOutPriceFiles(Program& p);

// The edit menu, through the finish when the run has taken a stock out.
Next ReturnToEditMenu(Program& p);

}  // namespace zen
