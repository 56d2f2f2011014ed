#pragma once
// The 24 weekly margin balances of a stock, kept in bytes 0-239 of its price-file header:
// entry j (1 the oldest, 24 the newest) is month byte, day byte, sell balance and buy balance
// (binary singles).
#include <string>

#include "store/bounded_table.h"
#include "store/price_file.h"
#include "store/price_series.h"

namespace rt {
class FileTable;
}

namespace zen {

struct OpenFlags;

inline constexpr int MarginWeeks = 24;

struct MarginTable {
    BoundedTable<float> M1{MarginWeeks};  // month
    BoundedTable<float> D1{MarginWeeks};  // day
    BoundedTable<float> UN{MarginWeeks};  // sell balance, as stored
    BoundedTable<float> KN{MarginWeeks};  // buy balance
    BoundedTable<float> RT{IA};           // buy/sell ratio KN / UN, a sell balance under 1 taken as 1
    float UX = 0;                         // largest balance (sell balances under 1 counted as 1)
    int FGS = 0;                          // 1 once the table was read for the current stock
};

// Loads the 24 entries with RT and UX, and sets FGS = 1. No file or no header: the tables hold
// 24 empty entries (UX 1, as a new file's block reads), FGS is still set and the result says
// why; no file is created. An open that fails (a missing folder, another file under number 3)
// leaves FGS as it was.
PriceFileResult ReadMarginTable(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, MarginTable& margin);

// Stores M1, D1, UN, KN into bytes 0-239 of record 1; every other byte of the file keeps its
// value. No file or no header: nothing is written and no file is created. A month or day outside
// 0-255, or a balance the binary single cannot hold, is error 6 and nothing is written.
PriceFileResult WriteMarginTable(rt::FileTable& files, OpenFlags& flags, const std::string& DKR,
                                 const MarginTable& margin);

}  // namespace zen
