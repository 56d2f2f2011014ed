/*
 * Reads the stock records once, refreshing the tables as it goes and filing stocks under their
 * industry code, so the groups can be built without searching the master again.
 */
#include "update/group_members.h"

#include "store/master_record.h"

namespace zen {

GroupMembers ScanGroupMembers(rt::FileTable& files, StockTables& tables, int IX) {
    GroupMembers members;
    for (int r = FirstStockRecord; r <= IX; ++r) {
        const StockMasterRecord record = ReadMasterRecord(files, MasterFile, r);
        const int g = record.Get(mf::GCD);
        tables.attr.GCD(r) = static_cast<float>(g);
        tables.index.NA(1, r) = record.Get(mf::MEI);
        if (IsIndustryCode(g)) members[static_cast<std::size_t>(g)].push_back({r, record.Get(mf::DT)});
    }
    return members;
}

}  // namespace zen
