#pragma once
// The items of the registration form, for its first pass and for the re-entry of one item from
// the confirmation. Each writes the item's value where the stock keeps it: the tables at RC, the
// form's figures, and the fields of the held record the form sets itself.
#include <string>

namespace rt {
class Console;
}

namespace zen {

struct Program;

// The legends of the price digit shift and the volume unit code, rows 12-16 from column 34; the
// financial-results screen shows them beside the same items.
void ShowDigitAdjustLegends(rt::Console& con);

// The entry of one value at (col,row) with at most L bytes, typed in the colour set before.
const std::string& EnterFormValue(Program& p, int col, int row, int L);

// Whether the last entry passed the character check (CheckEntryChars).
bool EntryAccepted(Program& p);

// Item 0 on the first pass: a name of at most 13 bytes, confirmed with Enter.
void EnterStockName(Program& p);
// Items 1-5 on the first pass.
void EnterDigitSettings(Program& p);
void EnterIndustryCode(Program& p);
void EnterMarginMode(Program& p);
void EnterSharesPerUnit(Program& p);
// Item 6 (both passes): the market key; in re-entry mode it returns to the confirmation at once.
void AskMarketKey(Program& p);

// Items 7-18 on the first pass.
void EnterRegistrationFigures(Program& p);

// One item typed again from the confirmation (0-18).
void ReenterFormItem(Program& p, int item);

}  // namespace zen
