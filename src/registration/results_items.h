#pragma once
// The items of the financial-results screen, for its first pass and for the re-entry of one item
// from the correction prompt (REV set). Each keeps an accepted value in the held record and the
// stock's tables; nothing reaches a file before the save.
#include <optional>
#include <string>

#include "console/flow.h"
#include "store/master_record.h"

namespace zen {

struct Program;

StockMasterRecord HeldResultsRecord(Program& p);

// The stock's close in yen: its stored close x 10 to the power of its price digit shift.
float CloseInYen(const Program& p);

// Row 1: results date as opened, number, code, name, and the market's name at (67,1).
void ShowResultsHeader(Program& p);
void ShowHeaderMarket(Program& p, float SHIJO);

// Item 0: its line and answer line, then the answer. A pass answer sets its mode; "9" and "2"
// leave the screen (the Next returned); a new code is checked and kept for the save.
std::optional<Next> ShowCodeItemOptions(Program& p);
std::optional<Next> EditStockCode(Program& p);

void EditStockNameItem(Program& p, bool ask);
bool NikkeiItemOffered(const Program& p);
void EditNikkeiMembership(Program& p, bool ask);
void EditDigitAndIndustryItems(Program& p, bool ask);
void EditMarginUnitMarketItems(Program& p, bool ask, bool askMarket);
void ShowCloseLine(Program& p);
void ShowNextTermPer(Program& p);

// Items 9-18 with the PER and the equity ratio; the pass modes choose what is asked.
void EditResultsFigures(Program& p);
// One figure item typed again from the prompt.
void ReenterFigure(Program& p, int item);
// Rows 10-19 drawn again with what they hold (after a legend or the industry table covered them).
void RedrawFigureRows(Program& p);
// Items 19 and 20, the results date of the shorter passes, and the end of the pass.
void ShowLatestAndResultsDates(Program& p);

// Items 3-8 and 19 typed again from the prompt.
void ReenterSettingItem(Program& p, int item);

// The first pass from item 1 in the pass the answer to item 0 chose.
void RunFirstPass(Program& p);

// The correction prompt (never returns to the pass).
Next CorrectResultsItems(Program& p);

// The save: the held record written, with the move of a new code's price file and the reset of
// the margin block. False when the copy of the price file found no source: nothing was written.
bool SaveResultsRecord(Program& p);

}  // namespace zen
