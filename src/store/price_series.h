#pragma once
// The bars of the stock being worked on: 150 bars of one timeframe, index 1 the oldest and index
// 150 the newest, read from and written to the rings of the stock's price file. The tables keep
// their content between operations until the next read replaces it.
#include <string>

#include "store/bounded_table.h"
#include "store/price_file.h"

namespace rt {
class FileTable;
}

namespace zen {

struct OpenFlags;

inline constexpr int IA = 150;  // bars of a series

struct PriceSeries {
    BoundedTable<float> MD{IA};     // date, YymmddDate
    BoundedTable<float> O{IA};      // open
    BoundedTable<float> H{IA + 1};  // high (151 is the chart's, never touched here)
    BoundedTable<float> L{IA + 1};  // low
    BoundedTable<float> F{IA + 1};  // close
    BoundedTable<float> D{IA};      // volume

    // Left by ReadPriceSeries.
    float F0 = 0;    // close of bar 150
    float D0 = 0;    // volume of bar 150
    float D8 = 0;    // volume of bar 148, 0.1 when it is 0
    float VOL3 = 0;  // INT(D0 / D8), or 2 when bar 148 has no volume or the ratio overflows
};

// Sets bars 1-150 of every table to zero: a stock whose bars cannot be read shows none rather
// than the bars of the stock read before it.
void ClearSeries(PriceSeries& series);

// The four moves between the series and a ring. SFT selects the ring (DailyRing 1, WeeklyRing
// 16); DKR is the price-file path from BuildPriceFilePath. Each opens file 3 itself and leaves it
// closed with flags.KF cleared, also when it throws.
//
// ReadPriceSeries: bars 1-150 from the ring, then F0, D0, D8, VOL3. No file, no header, no ring,
// a ring cut short before the block of its newest bar, or a damaged newest position: the series
// is cleared (and the summary computed on it). A ring cut short after that block keeps the bars
// read and zeros for the rest (PartialRing). A missing file is not created.
PriceFileResult ReadPriceSeries(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT,
                                PriceSeries& series);

// ReadLatestBars: the DMAX (1-150; otherwise error 5) newest bars into indices 151-DMAX to 150,
// oldest first; other indices keep their values; no summary values set. When the newest bar
// cannot be read the series is cleared as above; older bars past the end of a ring cut short
// read as zero (PartialRing).
PriceFileResult ReadLatestBars(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT, int DMAX,
                               PriceSeries& series);

// AppendLatestBars: stores indices 151-DMAX to 150 at the DMAX ring positions after the newest
// one and makes the last the newest. Every byte it does not set keeps its value. A missing file,
// header or damaged position, or a ring cut short before the block of its newest bar (NoRing)
// or of a bar the append would store (PartialRing): nothing is written (and no file is created).
PriceFileResult AppendLatestBars(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT, int DMAX,
                                 const PriceSeries& series);

// WritePriceSeries: rewrites the 15 records of the ring with index i at position i and sets the
// ring's newest position to 150; the rest of the header keeps its bytes. Creates the file when
// it is missing (the header then is zero bytes but for the position).
PriceFileResult WritePriceSeries(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT,
                                 const PriceSeries& series);

}  // namespace zen
