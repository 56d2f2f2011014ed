#pragma once
// When bars of a stock change, the bars go back into its price file and the summary of the newest
// bar (date, close, volume, change against the bar before) into its master record, where lists,
// searches and the import progress read it without opening price files.
#include <string>

#include "store/open_flags.h"
#include "store/price_series.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// The change of the last save, as the screens show it.
struct SeriesSummary {
    float SA = 0;      // whole-number change of the newest close
    std::string SA_s;  // its change text
    bool FKR = false;  // the bars of the current stock are loaded
};

// Writes the whole series of ring SFT, then stores into master record RC: weekly (SFT 16) WSA,
// WF0, WD0, WDT (and WDT(RC)); otherwise DT, DSA, F0, D0. Sets series.F0, series.D0 and D0(RC).
// A record RC beyond the end of the master gets no summary (the bars are written).
void SaveSeriesAndSummary(rt::FileTable& files, OpenFlags& flags, StockTables& tables, int RC,
                          const std::string& DKR, int SFT, PriceSeries& series,
                          SeriesSummary& summary);

// Reads the whole series (WAT 0) or its newest DMAX bars, then D0, D8 and F0 of the series from
// bars 150, 148 and 150, and FKR. Returns what the read found.
PriceFileResult ReadBarsForUpdate(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT,
                                  int WAT, int DMAX, PriceSeries& series, SeriesSummary& summary);

// Writes all 150 bars (WAT 0) or appends the newest DMAX, then stores into master record RC:
// daily (SFT 1) DSA, D0, D8 (0 stored as 1), DT = the caller's DT, F0 = F0(RC); weekly (16) WSA,
// WD0, WDT = DT, with the weekly close left as the weekly build stored it. An append that was
// refused (no price file, no header or ring, a damaged newest position, a ring cut short) is
// returned as it was found, with nothing stored in the master and the series and summary as
// they were: the caller tells the user.
[[nodiscard]] PriceFileResult SaveUpdatedSeries(rt::FileTable& files, OpenFlags& flags, StockTables& tables,
                                                int RC, const std::string& DKR, int SFT, int WAT, int DMAX,
                                                float DT, PriceSeries& series, SeriesSummary& summary);

}  // namespace zen
