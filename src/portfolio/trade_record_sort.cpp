/*
 * Sorts the loaded book in memory, has the file rewritten in that order, then reloads it for the
 * list.
 */
#include "portfolio/trade_record_sort.h"

#include <utility>
#include <vector>

#include "portfolio/trade_book.h"
#include "portfolio/trade_record_list.h"
#include "program/program.h"

namespace zen {

void SortTradeEntries(TradeRecordTable& book, int SF) {
    auto key = [&](int i) -> float& { return SF == SortBySaleMonth ? book(i).RD2 : book(i).RCD; };
    auto exchange = [&](int i, int j) {
        // KREC travels with its key; the other fields stay behind, so entries are mixed until the
        // book is reloaded.
        std::swap(book(i).KREC, book(j).KREC);
        std::swap(key(i), key(j));
    };
    // Pending ranges of two entries or more, none overlapping: at most RMAX / 2 of them.
    std::vector<std::pair<int, int>> pending;
    if (book.RMAX > 1) pending.emplace_back(1, book.RMAX);
    while (!pending.empty()) {
        auto [LT, RT] = pending.back();
        pending.pop_back();
        do {
            // Copied by value, since exchanges may move the pivot entry. Keys 3,1,2 give A = 1 and
            // become 1,3,2; the range 2..3 is then sorted.
            const float A = key((LT + RT) / 2);
            int I = LT, J = RT;
            do {
                while (I < RT && key(I) < A) ++I;
                while (J > LT && key(J) > A) --J;
                // Stepping both indexes even on equal keys guarantees the loop ends.
                if (I <= J) exchange(I++, J--);
            } while (I <= J);
            if (LT < J) pending.emplace_back(LT, J);
            LT = I;
        } while (LT < RT);
    }
}

Next SortTradeRecords(Program& p) {
    if (OpenAndLoadTradeBook(p) == TradeRecordsLoad::Empty) return p.screens[Screen::TradeRecordMenu];
    SortTradeEntries(p.trades, p.tradeScreens.SF);
    CompactTradeRecordFile(p.rt.files, p.market.XD, p.trades, p.flags);
    // Reloading makes every entry whole again before the list shows it.
    OpenAndLoadTradeBook(p);
    return ShowTradeRecordList;
}

}  // namespace zen
