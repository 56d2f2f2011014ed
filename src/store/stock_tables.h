#pragma once
// The in-memory stock tables of the open master: the code index (code, name and record number of
// every list position) and the attributes of every registration number. Bounded by IDX; entries
// are counted from 1.
#include <string>

#include "store/bounded_table.h"

namespace zen {

inline constexpr int IDX = 6000;  // stocks a market directory can hold

struct StockCodeIndex {
    TwoRowTable<std::string> CD{IDX};  // stock code; row 1 file 1, row 2 file 2
    TwoRowTable<std::string> NA{IDX};  // stock name (14 bytes as stored)
    BoundedTable<int> IXA{IDX};        // record in file 1 of each list position
    BoundedTable<int> IXB{IDX};        // record in file 2 of each list position
    TwoRowTable<float> UD{IDX};        // date of the newest daily bar
    TwoRowTable<float> ED{IDX};        // date of the company figures
};

struct StockAttributeTables {
    BoundedTable<float> F0{IDX};    // newest daily close
    BoundedTable<float> DT{IDX};    // newest daily date
    BoundedTable<float> WF0{IDX};   // newest weekly close
    BoundedTable<float> WDT{IDX};   // newest weekly date
    BoundedTable<float> SHIJO{IDX}; // market of listing
    BoundedTable<float> SFLG{IDX};  // margin management mode
    // Company figures; the divisors among them read as 0 are held as 1.
    BoundedTable<float> UAG1{IDX}, UAG2{IDX}, KJO1{IDX}, KJO2{IDX}, JRI1{IDX}, JRI2{IDX};
    BoundedTable<float> KBNS{IDX}, GPS1{IDX}, GPS2{IDX};
    BoundedTable<float> ROE{IDX};   // next-term net profit x 100 / net assets
    BoundedTable<float> KJR{IDX};   // growth of ordinary profit in percent (never 0)
    BoundedTable<float> DW{IDX};    // daily bars managed
    BoundedTable<float> DWW{IDX};   // weekly bars managed
    BoundedTable<float> KTJK{IDX};  // price digit shift
    BoundedTable<float> KTJD{IDX};  // volume unit code
    BoundedTable<float> MED{IDX};   // date of the company figures
    BoundedTable<float> BSUT{IDX};  // shares per trading unit
    BoundedTable<float> DKIN{IDX}, WKIN{IDX};  // cloud states
    BoundedTable<float> NKAV{IDX};  // Nikkei 225 member
    // Filled one entry at a time by the routines that read single records.
    BoundedTable<float> FSTK{IDX};  // holding link
    BoundedTable<float> D0{IDX};    // newest daily volume
    BoundedTable<float> WD{IDX};    // newest weekly volume
    BoundedTable<std::string> SA_s{IDX};  // change text
    BoundedTable<float> GCD{IDX};   // industry group
};

struct StockTables {
    StockCodeIndex index;
    StockAttributeTables attr;
};

// Empties entry n of row 1 of the index and of every attribute table, for a registration number
// taken by a new stock: nothing a stock once held under that number stays with the new one.
void ClearStockEntry(StockTables& tables, int n);

}  // namespace zen
