#pragma once
// What the demo books of the Prime market share: the market with its master open, and the
// year-months they keep (YY x 100 + MM).
#include "runtime/clock.h"
#include "runtime/files.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/stock_master.h"

namespace makehome {

// The Prime market of the data drive C: with its master pair open.
inline zen::MarketState OpenPrimeMarket(rt::FileTable& files, zen::OpenFlags& flags) {
    zen::MarketState market;
    market.XD = "C:";
    market.SIJO = 1;
    market.KD = zen::MarketDirectory(market.XD, market.SIJO);
    zen::OpenStockMaster(files, market, flags);
    return market;
}

// The year-month `months` before today's.
inline float YearMonthBefore(rt::DateTime today, int months) {
    const int total = (today.year % 100) * 12 + (today.month - 1) - months;
    return static_cast<float>((total / 12) * 100 + total % 12 + 1);
}

}  // namespace makehome
