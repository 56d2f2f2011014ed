#pragma once
// The demo trading-record book: closed trades of the demo's Prime stocks in the ways the list
// tells apart (cash and margin, a short sale, a loss, a price typed reduced) and a few dividends,
// enough for more than one page.
#include "runtime/clock.h"
#include "runtime/files.h"

namespace makehome {

// Writes STOCK.KKS through `files` from the Prime master the demo markets wrote; `today` fixes
// the year-months, the newest sale in the month before it.
void WriteDemoTrades(rt::FileTable& files, rt::DateTime today);

}  // namespace makehome
