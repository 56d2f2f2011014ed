#pragma once
// The member stocks of the industry groups, found by one pass over the stock records of the
// master: a stock's industry code (GCD$) is the record number of its group.
#include <array>
#include <vector>

#include "store/industry_codes.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// Records 1-2 are the index averages and 3-27 the groups; the stocks follow.
inline constexpr int FirstStockRecord = 28;

struct GroupMember {
    int RC = 0;     // registration number
    float DT = 0;   // date of its newest daily bar, as its record holds it
};

// The members of each group in record order, indexed by the industry code.
using GroupMembers = std::array<std::vector<GroupMember>, LastIndustryCode + 1>;

// Reads stock records 28 to IX of file 1; refreshes each one's GCD() and its name in NA() (row
// 1) from the record, as the group update shows them.
GroupMembers ScanGroupMembers(rt::FileTable& files, StockTables& tables, int IX);

}  // namespace zen
