/*
 * Copies settings, modes, market position and a bar-series value into one ChartInputs for the
 * chart stages to read. It is a snapshot: a setting changed later reaches the charts only when the
 * inputs are taken again.
 */
#include "chart/pipeline/program_inputs.h"

#include "program/program.h"

namespace zen {

ChartInputs TakeChartInputs(const Program& p) {
    const Settings& s = p.settings;
    ChartInputs in;
    in.AT = p.app.modes.AT;
    in.JDISP = static_cast<int>(s.JDISP);
    in.FDW = p.app.modes.FDW;
    in.SFT = p.app.modes.SFT;
    in.VOL3 = p.series.bars.VOL3;
    in.RC = p.market.RC;
    in.KCD = p.market.KCD;
    in.MD = p.app.MD;
    in.KMS = s.KMS;
    in.KML = s.KML;
    in.MLL = s.MLL;
    in.WMS = s.WMS;
    in.WML = s.WML;
    in.WLL = s.WLL;
    in.RSIH = s.RSIH;
    in.RSIL = s.RSIL;
    in.RCIH = s.RCIH;
    in.RCIL = s.RCIL;
    in.RCI1 = s.RCI1;
    in.RCI2 = s.RCI2;
    in.TKN = s.TKN;
    in.KJN = s.KJN;
    in.WR = s.WR;
    in.VS = s.VS;
    in.VL = s.VL;
    return in;
}

}  // namespace zen
