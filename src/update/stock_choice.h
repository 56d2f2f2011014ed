#pragma once
// The stock prompts of the hand entry and their shared helpers: the registration number or code
// typed at the list's update choice or by the margin correction screen, the first stock of a walk
// started from the kind step, the code search (on screen, and without a screen for the margin
// import), the hand-over into the walk, the confirmation hint of the weekly-build prompts and the
// name of the next stock the walk visits.
#include <optional>
#include <string>

#include "console/flow.h"

namespace zen {

class ReceivedCodeLookup;

// The list's stock prompt: the update form, or with SHEN set the correction form. "9" leaves for
// the update menu. Ends in StartUpdateAtStock.
Next AskStockNumberOrCode(Program& p);

// The margin correction screen's way in: the correction form of the prompt, whose stock goes
// straight into the walk with the current FDW.
Next AskCorrectionStockForUpdate(Program& p);

// RC from CODE and the walk's per-stock flags reset; with SHEN set (cleared here) the walk starts
// at RC, otherwise the update kind step follows.
Next StartUpdateAtStock(Program& p);

// The first stock of a walk not started from the list. "9" leaves for the update menu; weekly
// bars at the last registration number end at the update menu too.
Next AskStockToUpdate(Program& p);

// The registration number whose code is X exactly (as typed, up to 4 characters). Not found:
// the message "Code: ... 登録なし" on row 23 until a key, and nothing: the caller asks again.
std::optional<int> FindStockCodeForUpdate(Program& p, const std::string& X);
// The same without a screen, for the margin import, through the codes of the market pass: RC
// and CODE the stock found, NFOUND 1 when none is registered.
void FindStockCodeForUpdateBatch(Program& p, const ReceivedCodeLookup& codes, const std::string& X);

// "訂正=[BS]    　OK= CR" on row 22.
void PrintConfirmKeys(Program& p);

// [SPC] at an entry line: the line before is entered again (its number I and row offset COT one
// back, never before the first line, whose offset is firstCOT); the entry screen asks it from its
// date.
void BackCorrectEntryLine(int& I, int& COT, int firstCOT);

// NN$: the name of the next record after RC that the walk will visit for the current kind (daily
// every record, weekly those keeping weekly bars, margin those keeping margin data); "" when none.
void FindNextStockName(Program& p);

}  // namespace zen
