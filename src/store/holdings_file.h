#pragma once
// The holdings file STOCK.KKK (file 4) with its scratch copy STOCK.KKT (file 5), in XD + "\D1\"
// whatever the current market: one record per holding, the spare funds in record 1; and its
// table in memory.
#include <functional>
#include <string>

#include "store/bounded_table.h"
#include "store/file_numbers.h"
#include "store/open_flags.h"
#include "store/record_view.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

namespace hf {
inline constexpr IntField STCD{0};        // stock code as a number
inline constexpr TextField STMEI{2, 20};  // name
inline constexpr IntField KAIT{22};       // purchase year-month
inline constexpr SingleField KAINE{24};   // buy price (0: free shares)
inline constexpr SingleField SU{28};      // quantity in hundreds
inline constexpr SingleField JIKA{32};    // current price
inline constexpr SingleField YOSHI{36};   // spare funds (record 1 only)
inline constexpr SingleField MK{40};      // extra shares in hundreds
inline constexpr IntField YK{44};
inline constexpr IntField SKSG{46};       // price digit reduction 0-3
inline constexpr IntField SURI{48};       // 1 short sale
inline constexpr TextField MS{50, 4};     // reserved, never read
inline constexpr IntField SNY{54};        // 1 margin trade
inline constexpr int RecordBytes = 56;
}  // namespace hf

struct HoldingsTable {
    int SIMX = 0;  // holdings in the file
    BoundedTable<float> SCD{IDX};
    BoundedTable<std::string> STNA{IDX};
    BoundedTable<float> KAIT{IDX}, NE{IDX}, SU{IDX}, FKK{IDX}, YK{IDX};
    BoundedTable<float> SKSG{IDX}, SURI{IDX}, SNY{IDX};
    BoundedTable<int> IDA{IDX};  // holding number at each position
    BoundedTable<float> GAIN{IDX}, ST{IDX}, NR{IDX};
    float NYS = 0;  // spare funds in 10,000 yen
};

std::string HoldingsPath(const std::string& XD);         // XD + "\D1\STOCK.KKK"
std::string HoldingsScratchPath(const std::string& XD);  // XD + "\D1\STOCK.KKT"

enum class HoldingsLoad {
    Loaded,
    Empty,  // no holding: the caller continues at the main menu (or the new-holding form)
};

// Opens files 4 and 5 (created empty when missing), sets SIMX and FSTF and loads every record.
HoldingsLoad OpenAndLoadHoldings(rt::FileTable& files, const std::string& XD,
                                 HoldingsTable& holdings, OpenFlags& flags);

// Copies the fields of file 4's buffer into the table at i.
void DecodeHoldingRecord(rt::FileTable& files, HoldingsTable& holdings, int i);

// Sets every field but the spare funds, the extra shares and MS from the table at n and writes
// record n of file 4.
void WriteHoldingRecord(rt::FileTable& files, const HoldingsTable& holdings, int n);

// Writes holding n of the table as a new record n: the fields of WriteHoldingRecord over an
// emptied buffer, so that nothing another record left in it (extra shares, spare funds) passes
// into the new one. Record 1 carries the spare funds NYS.
void WriteNewHoldingRecord(rt::FileTable& files, const HoldingsTable& holdings, int n);

// Reads record n of file 4, lets `change` set some of its fields and writes it back as record n;
// the fields not set keep their stored bytes.
void UpdateHoldingRecord(rt::FileTable& files, int n, const std::function<void(RecordView&)>& change);

// Writes the holdings in the order of IDA(1..SIMX) as the new STOCK.KKK (record 1 carrying NYS)
// through the emptied scratch file, which then takes the file's name in one step; the old file
// stays whole until then. Closes every file and clears every open flag. An order that names a
// holding twice, or one the file does not hold, is error 5 (op RewriteHoldings) and writes nothing.
void RewriteHoldingsFile(rt::FileTable& files, const std::string& XD,
                         const HoldingsTable& holdings, OpenFlags& flags);

// The last holding gone: every file closed and every open flag cleared, and STOCK.KKK deleted, so
// that the next screens open the master pair and the holdings again (the holdings' open makes a
// new empty file).
void DeleteHoldingsFile(rt::FileTable& files, const std::string& XD, OpenFlags& flags);

}  // namespace zen
