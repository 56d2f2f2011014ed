#pragma once
// The market cycle of the batch updates while the settings ask for every market in turn: Prime,
// Standard, Growth, the spare market, then Prime again.
namespace zen {

struct Program;

// Makes the market after the current one current (1 to 2, 2 to 3, 3 to 4, 4 back to 1, any other
// number to 2) with its own directory, and opens and loads its master. Returns the new market.
int SwitchToNextMarket(Program& p);

}  // namespace zen
