#pragma once
// The demo holdings: a few stocks of the demo's Prime market held in the ways the holdings list
// tells apart (cash and margin, a short sale, free shares, a small quantity), with spare funds.
#include "runtime/clock.h"
#include "runtime/files.h"

namespace makehome {

// Writes STOCK.KKK through `files` from the Prime master the demo markets wrote; `today` fixes
// the purchase months.
void WriteDemoHoldings(rt::FileTable& files, rt::DateTime today);

}  // namespace makehome
