#include "store/code_sort.h"

#include <utility>

#include "runtime/files.h"
#include "store/master_record.h"

namespace zen {
namespace {

// Hoare's partition around the code at the middle of the range, with an explicit stack of pending
// ranges (SL, SR). The larger part of each partition waits on the stack and the smaller is sorted
// next, so the stack never holds more than log2(IDX) ranges; the order the partitions produce
// does not depend on which part goes first.
template <class CodeAt, class Exchange>
void SortPlaces(int count, CodeAt code, Exchange exchange) {
    int SL[151];
    int SR[151];
    int SP = 0;
    auto push = [&](int left, int right) {
        if (left >= right) return;
        SL[SP] = left;
        SR[SP] = right;
        ++SP;
    };
    push(1, count);
    while (SP > 0) {
        --SP;
        int LT = SL[SP];
        int RT = SR[SP];
        while (LT < RT) {
            const std::string S = code((LT + RT) / 2);
            int I = LT;
            int J = RT;
            for (;;) {
                while (I <= RT && code(I) < S) ++I;
                while (J >= LT && S < code(J)) --J;
                if (I > J) break;
                exchange(I, J);
                ++I;
                --J;
            }
            if (J - LT > RT - I) {
                push(LT, J);
                LT = I;
            } else {
                push(I, RT);
                RT = J;
            }
        }
    }
}

}  // namespace

void SortIndexByCode(StockTables& tables, int IX) {
    StockCodeIndex& x = tables.index;
    SortPlaces(
        IX, [&](int p) -> const std::string& { return x.CD(1, p); },
        [&](int i, int j) {
            std::swap(x.CD(1, i), x.CD(1, j));
            std::swap(x.IXA(i), x.IXA(j));
            std::swap(x.NA(1, i), x.NA(1, j));
            std::swap(tables.attr.DT(i), tables.attr.DT(j));
        });
}

void SortIndexAfterDeletion(StockCodeIndex& x, int QMAX) {
    SortPlaces(
        QMAX, [&](int p) -> const std::string& { return x.CD(1, p); },
        [&](int i, int j) {
            std::swap(x.CD(1, i), x.CD(1, j));
            std::swap(x.NA(1, i), x.NA(1, j));
            std::swap(x.IXA(i), x.IXA(j));
        });
}

void MoveMarkedStocksToFront(rt::FileTable& files, StockTables& tables, int IX, MarkedStocks OS,
                             const MoveProgress& progress) {
    StockCodeIndex& x = tables.index;
    int SOI = 0;
    for (int I = 1; I <= IX; ++I) {
        files.Get(MasterFile, I);
        x.NA(1, I) = MasterBuffer(files, MasterFile).Get(mf::MEI);
        const bool marked = OS == MarkedStocks::Standard ? tables.attr.SHIJO(I) == 2
                                                         : x.NA(1, I).find('/') != std::string::npos;
        if (!marked) continue;
        ++SOI;
        const int IT = x.IXA(I);
        const std::string TCD = x.CD(1, I);
        const std::string TNA = x.NA(1, I);
        const float IDT = tables.attr.DT(I);
        if (progress.moving) progress.moving(I, TCD, TNA);
        for (int J = I - 1; J >= SOI; --J) {
            x.IXA(J + 1) = x.IXA(J);
            x.CD(1, J + 1) = x.CD(1, J);
            x.NA(1, J + 1) = x.NA(1, J);
            tables.attr.DT(J + 1) = tables.attr.DT(J);
            if (progress.shifted) progress.shifted(J, x.CD(1, J), x.NA(1, J));
        }
        x.IXA(SOI) = IT;
        x.CD(1, SOI) = TCD;
        x.NA(1, SOI) = TNA;
        tables.attr.DT(SOI) = IDT;
    }
}

}  // namespace zen
