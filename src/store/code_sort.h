#pragma once
// Reordering the in-memory code index of the open master; no file is written. The master takes
// the new order when it is rebuilt (master_rebuild.h), each list position becoming the stock's
// registration number. The sorts are the iterative quicksort with a middle pivot the stored
// orders were made with (not stable: equal codes may change places).
#include <functional>
#include <string>

#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// Sorts positions 1..IX by code in byte order, moving the record numbers, names (row 1) and the
// daily dates DT with the codes.
void SortIndexByCode(StockTables& tables, int IX);

// Sorts the deletion list, positions 1..QMAX, by code, moving names and record numbers; the
// caller sets IX to QMAX.
void SortIndexAfterDeletion(StockCodeIndex& index, int QMAX);

// Which stocks MoveMarkedStocksToFront moves.
enum class MarkedStocks {
    Standard = 2,  // sort menu key "1": market code 2
    Slashed = 3,   // sort menu key "2": a "/" in the name
};

// What the move reports while it runs, for its screen.
struct MoveProgress {
    // A marked stock at position I is being moved to the front.
    std::function<void(int I, const std::string& code, const std::string& name)> moving;
    // The stock now at position J + 1 came from position J.
    std::function<void(int J, const std::string& code, const std::string& name)> shifted;
};

// Moves the marked stocks of positions 1..IX to the front in their order, the rest following in
// theirs. Reads every record of file 1 for its name. Expects the index in file order.
void MoveMarkedStocksToFront(rt::FileTable& files, StockTables& tables, int IX, MarkedStocks OS,
                             const MoveProgress& progress = {});

}  // namespace zen
