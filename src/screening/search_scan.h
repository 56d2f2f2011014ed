#pragma once
// What every search reads, and the scan they share: each record of the current market's master is
// read in turn and judged by the search's rule; the stocks that pass fill the kind's result set.
#include <initializer_list>

#include "program/screening_state.h"
#include "screening/search_progress.h"
#include "store/master_record.h"
#include "store/settings.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

struct SearchContext {
    rt::FileTable& files;      // file 1 holds the current market's stock master
    int IX;                    // its record count
    StockTables& tables;       // the code index and attribute tables loaded from it
    const Settings& settings;  // RSIL, RSIH, RCIL, RCIH, VOLR, SZAN
    int FDW;                   // 1 daily, 2 weekly: the set a search of both timeframes fills
    SearchProgress& progress;
};

inline constexpr int SearchedMasterFile = 1;

// Scans records 1..IX in ascending order. `rule(record, I)` gives the stock's mark, 0 when it is
// not selected. Every scanned record gets its mark in `target` and its position (0 when not
// selected) in NST; a selected one is added to the list. At the end `target` gets the number
// selected as its count and every other set in `served` (the sets of all the kinds and timeframes
// the search serves) count 0, so a dispatcher finds the set just filled; a search that selected
// any stock sets FSELCON. The counts change only once the scan is through.
template <class Rule>
void ScanMaster(const SearchContext& c, ScreeningState& s,
                std::initializer_list<SelectionResultList*> served, SelectionResultList& target,
                Rule&& rule) {
    int counter = 0;
    for (int I = 1; I <= c.IX; ++I) {
        StockMasterRecord record = ReadMasterRecord(c.files, SearchedMasterFile, I);
        const int mark = rule(record, I);
        target.mark(I) = mark;
        if (mark != 0) {
            ++counter;
            target.list(counter) = I;
        }
        s.NST(I) = mark != 0 ? counter : 0;
    }
    for (SelectionResultList* set : served) set->count = 0;
    target.count = counter;
    if (counter != 0) s.FSELCON = 1;
}

// The latest short RCI of a record: the numeric value of its right-justified text field.
float StoredRci(const StockMasterRecord& record, TextField field);

}  // namespace zen
