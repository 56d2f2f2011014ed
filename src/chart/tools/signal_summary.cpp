/*
 * Condenses the counted signals into a short string and places it, with the newest bar's values,
 * in the daily or weekly fields of the master record.
 */
#include "chart/tools/signal_summary.h"

#include "store/master_record.h"

namespace zen {

// The order of the tests matters. With USIGN 3 and BSIGN 5 the result is "BBBB", but a nonzero YW
// makes it "SSSS", because the first rule does not compare the two counts.
std::string SignalString(float USIGN, float BSIGN, int YW, int FBT) {
    if (YW != 0 && USIGN > 2) return "SSSS";
    if (USIGN >= BSIGN && USIGN > 2) return "SSS";
    if (USIGN >= BSIGN && USIGN == 2) return "SS";
    if (BSIGN > 3) return "BBBB";
    if (FBT == 1 || BSIGN > 2) return "BBB";
    return "";
}

void StoreSignalSummary(ChartState& c, const ChartInputs& in, rt::FileTable& files) {
    c.SB_s = SignalString(c.USIGN, c.BSIGN, c.YW, c.FBT);
    StockMasterRecord r = MasterBuffer(files, MasterFile);
    // Outside 1 to IDX the two arrays are not read and both values are stored as 0.
    const bool stock = in.RC >= 1 && in.RC <= IDX;
    const float RW = stock ? c.RW[in.RC] : 0;
    const float RSI = stock ? c.FRSI[in.RC] : 0;
    const float close = c.bars.F[150];
    if (in.FDW == 2) {
        r.Set(mf::WRW, RW);
        r.Set(mf::WAT, in.MD);
        r.Set(mf::WKAIRI, c.RKF);
        r.Set(mf::WR3, c.R3);
        r.Set(mf::WRSI, RSI);
        r.Set(mf::WF0, close);
        r.Set(mf::WSB, c.SB_s);
    } else {
        r.Set(mf::RW, RW);
        r.Set(mf::ADT, in.MD);
        r.Set(mf::KAIRI, c.RKF);
        r.Set(mf::DR3, c.R3);
        r.Set(mf::RSI, RSI);
        r.Set(mf::F0, close);
        r.Set(mf::SB, c.SB_s);
    }
}

}  // namespace zen
