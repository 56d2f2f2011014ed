#pragma once
// The bars and margin balances of the stock being worked on, with its price-file path: what the
// screens pass on to each other as "the series of the last stock read".
#include <string>

#include "store/margin_table.h"
#include "store/price_series.h"

namespace zen {

struct SeriesState {
    std::string DKR;  // price-file path of the current stock (BuildPriceFilePath)
    PriceSeries bars;
    MarginTable margin;
};

}  // namespace zen
