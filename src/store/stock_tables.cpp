/*
 * Resets one registration number across row 1 of the index and the attribute tables; row 2 and
 * IXB, which belong to file 2, stay as they are.
 */
#include "store/stock_tables.h"

namespace zen {

// A table added to the attributes must be cleared below as well.
static_assert(sizeof(StockAttributeTables) == 31 * sizeof(BoundedTable<float>));
// The count of 31 takes in the text table SA_s, so it holds only while both kinds of table have
// one size.
static_assert(sizeof(BoundedTable<std::string>) == sizeof(BoundedTable<float>));

void ClearStockEntry(StockTables& tables, int n) {
    StockCodeIndex& x = tables.index;
    x.CD(1, n).clear();
    x.NA(1, n).clear();
    x.IXA(n) = 0;
    x.UD(1, n) = 0;
    x.ED(1, n) = 0;
    StockAttributeTables& a = tables.attr;
    for (BoundedTable<float>* t :
         {&a.F0, &a.DT, &a.WF0, &a.WDT, &a.SHIJO, &a.SFLG, &a.UAG1, &a.UAG2, &a.KJO1, &a.KJO2,
          &a.JRI1, &a.JRI2, &a.KBNS, &a.GPS1, &a.GPS2, &a.ROE, &a.KJR, &a.DW, &a.DWW, &a.KTJK,
          &a.KTJD, &a.MED, &a.BSUT, &a.DKIN, &a.WKIN, &a.NKAV, &a.FSTK, &a.D0, &a.WD, &a.GCD})
        (*t)(n) = 0;
    a.SA_s(n).clear();
}

}  // namespace zen
