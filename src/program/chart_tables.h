#pragma once
// The shapes of the chart's tables: per bar (1..150, 150 the newest; 0 and 151 exist because the
// computation touches them) and per stock (by registration number, 1..6000). An index outside a
// table is the runtime's error 9, never a stray write into the next table.
#include <cstdint>

#include "store/bounded_table.h"
#include "store/price_series.h"
#include "store/stock_tables.h"

namespace zen {

using BarTable = FixedTable<float, IA + 1>;
using BarInts = FixedTable<std::int16_t, IA + 1>;
using StockTable = FixedTable<float, IDX>;

}  // namespace zen
