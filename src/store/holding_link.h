#pragma once
// The newest close of a stock goes into every holding of it, and the stock's master record links
// to its holding. Holdings keep codes as numbers, so a code compares by its leading digits.
#include <string>

#include "store/holdings_file.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// The value of a code's leading digits ("7203" 7203, "130A" 130), as holdings store it.
int HoldingCodeNumber(const std::string& code);

// Writes F0 into every holding of the stock KCD and links the stock's master record to the last
// of them (FSTK, and its FSTK entry). The stock's record is found by its exact code among records
// 1..IX (so "0130" and "130A" are not taken for each other); only that record is written. Opens
// the holdings first when FSTF is clear. Returns the holding number of the last match (SRC), or
// 0; Empty when the holdings file has no record (the caller continues at the main menu).
struct HoldingLinkResult {
    HoldingsLoad load = HoldingsLoad::Loaded;
    int SRC = 0;
};
HoldingLinkResult LinkHoldingToMaster(rt::FileTable& files, const MarketState& market,
                                      StockTables& tables, HoldingsTable& holdings,
                                      OpenFlags& flags, float F0);

// Writes F0 into every holding whose code is the code of registration number RC (row 1 of CD).
// Returns the holding number of the last match, or 0; the master is not touched.
HoldingLinkResult StoreHoldingPrice(rt::FileTable& files, const std::string& XD,
                                    const StockTables& tables, HoldingsTable& holdings,
                                    OpenFlags& flags, int RC, float F0);

}  // namespace zen
