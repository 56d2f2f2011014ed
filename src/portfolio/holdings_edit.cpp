/*
 * Puts the holdings in code order in the table, writes the file to match and picks the next
 * screen. FinishHoldingsEdit hands two or more holdings on to SortHoldingsByCode, which sorts and
 * rewrites, and deals with one or none itself.
 */
#include "portfolio/holdings_edit.h"

#include <utility>
#include <vector>

#include "portfolio/holdings_list.h"
#include "program/program.h"

namespace zen {
namespace {

// The three columns describe one list position and must move together, or a code would stand
// beside another holding's record number.
void Exchange(HoldingsTable& h, int i, int j) {
    std::swap(h.IDA(i), h.IDA(j));
    std::swap(h.SCD(i), h.SCD(j));
    std::swap(h.STNA(i), h.STNA(j));
}

}  // namespace

void SortHoldingPositions(HoldingsTable& h) {
    // Pending ranges of two positions or more, none overlapping: at most SIMX / 2 of them.
    std::vector<std::pair<int, int>> pending;
    if (h.SIMX > 1) pending.emplace_back(1, h.SIMX);
    while (!pending.empty()) {
        auto [L, R] = pending.back();
        pending.pop_back();
        do {
            // The pivot is copied, as the exchanges may move it. Codes 3,1,2 take pivot 1 and
            // become 1,3,2; the remaining 3,2 then becomes 2,3.
            const float A = h.SCD((L + R) / 2);
            int i = L, j = R;
            do {
                while (h.SCD(i) < A) ++i;
                while (h.SCD(j) > A) --j;
                if (i <= j) Exchange(h, i++, j--);
            } while (i <= j);
            if (L < j) pending.emplace_back(L, j);
            L = i;
        } while (L < R);
    }
}

Next SortHoldingsByCode(Program& p) {
    HoldingsTable& h = p.holdings;
    if (!p.flags.FSTF &&
        OpenAndLoadHoldings(p.rt.files, p.market.XD, h, p.flags) == HoldingsLoad::Empty)
        return p.screens[Screen::MainMenu];
    if (h.SIMX <= 1) return p.screens[Screen::HoldingsMenu];
    SortHoldingPositions(h);
    RewriteHoldingsFile(p.rt.files, p.market.XD, h, p.flags);
    return p.holdingScreens.FDLS != 0 ? Next{ShowHoldingsList} : p.screens[Screen::HoldingsMenu];
}

Next FinishHoldingsEdit(Program& p) {
    HoldingsTable& h = p.holdings;
    if (h.SIMX >= 2) return SortHoldingsByCode;
    // A single holding is written here because SortHoldingsByCode returns before its rewrite at
    // SIMX 1.
    if (h.SIMX == 1) RewriteHoldingsFile(p.rt.files, p.market.XD, h, p.flags);
    p.holdingScreens.FDLS = 0;
    return ShowHoldingsList;
}

}  // namespace zen
