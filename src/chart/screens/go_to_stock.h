#pragma once
// Going from the chart to another stock by registration number or code (chart key "1"), and the
// change of market offered on the same prompt and on the correction screens' stock prompt.
#include <string_view>

#include "console/flow.h"

namespace zen {

// The go-to prompt on row 23. An empty entry goes back to the chart menu (to the stock list of
// the new market after a market change); "0" or an entry without a leading number offers the
// market change.
Next PromptGoToStock(Program& p);

// The market a key chooses at the market change: "2" Standard, "3" Growth, any other Prime.
int MarketOfKey(int key);

// The offer of the two other markets: opens and loads the chosen market's master, then asks
// again at the prompt that offered it (FSHU 0 the go-to prompt, 1 the correction stock prompt).
// A market whose directory cannot be opened is not taken: the previous market stays current,
// its master open and loaded, and the data-directory message follows.
Next SwitchMarket(Program& p);

// The market's name as the correction stock prompt shows it at (34,2).
std::string_view CorrectionMarketName(float SIJO);

}  // namespace zen
