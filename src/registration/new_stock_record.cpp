/*
 * Builds the master record in memory, in registration.record, from the form, the stock's table
 * entries and the newest bar, then copies those bytes into the master file's buffer and puts them
 * at number RC. Placeholder figures must be set before the fill, which reads them, and the fill
 * must come before the write, which takes the held bytes as they are.
 */
#include "registration/new_stock_record.h"

#include <algorithm>
#include <string>

#include "program/program.h"
#include "store/file_numbers.h"
#include "store/master_record.h"
#include "store/today.h"

namespace zen {

void SetDefaultFigures(Program& p) {
    RegistrationFigures& f = p.registration.figures;
    f.UAG1 = 600;
    f.UAG2 = 800;
    f.KJO1 = 300;
    f.KJO2 = 400;
    f.JRI1 = 100;
    f.JRI2 = 200;
    f.GPS1 = 20;
    f.GPS2 = 30;
    f.MIN = 500;
    f.MAX = 600;
    f.JSAN = 500;
    p.tables.attr.KBNS(p.market.RC) = 50;
}

void FillMasterRecordFromForm(Program& p) {
    RegistrationState& g = p.registration;
    const float today = TodayYymmdd(*p.rt.clock);
    const int RC = p.market.RC;
    StockAttributeTables& a = p.tables.attr;
    const RegistrationFigures& f = g.figures;
    const NewestBarValues& bar = g.newest;
    StockMasterRecord r(g.record);
    // Clearing FGC makes the short weekly fill good for one call; the next one is full again
    // unless FGC is set anew.
    if (g.FGC != 0) {
        g.FGC = 0;
    } else {
        // A typed history starts the stock as daily only; after a skip KNEW is 0 and the flags in
        // the tables stand.
        if (g.KNEW != 0) {
            a.DW(RC) = 1;
            a.DWW(RC) = 0;
        }
        r.Set(mf::CODE, p.tables.index.CD(1, RC));
        r.Set(mf::MEI, p.tables.index.NA(1, RC));
        r.Set(mf::UAG1, f.UAG1);
        r.Set(mf::UAG2, f.UAG2);
        r.Set(mf::KJO1, f.KJO1);
        r.Set(mf::KJO2, f.KJO2);
        r.Set(mf::GPS1, f.GPS1);
        r.Set(mf::GPS2, f.GPS2);
        r.Set(mf::JRI1, f.JRI1);
        r.Set(mf::JRI2, f.JRI2);
        r.Set(mf::MED, today);
        r.Set(mf::JSAN, f.JSAN);
        r.Set(mf::DW, a.DW(RC));
        r.Set(mf::KBNS, a.KBNS(RC));
        r.Set(mf::D0, bar.D0);
        r.Set(mf::DT, a.DT(RC));
        r.Set(mf::F0, bar.F0);
        r.Set(mf::KETA, 0);  // no digit class is known for a stock at its registration
        r.Set(mf::SHIJO, a.SHIJO(RC));
        r.Set(mf::ROE, a.ROE(RC));
    }
    r.Set(mf::WDT, bar.WDT);
    r.Set(mf::WF0, a.WF0(RC));
    r.Set(mf::WD0, bar.D0);
    r.SetRight(mf::WSA, bar.SA_s);
    r.Set(mf::DWW, a.DWW(RC));
    // With FDW at 2 the same low and high go to the weekly pair, and MIN and MAX keep what the
    // record had.
    const bool weekly = p.app.modes.FDW == 2;
    r.Set(weekly ? mf::WMIN : mf::MIN, f.MIN);
    r.Set(weekly ? mf::WMAX : mf::MAX, f.MAX);
}

void WriteHeldRecord(Program& p) {
    const MasterRecordBytes& held = p.registration.record;
    std::copy(held.begin(), held.end(), p.rt.files.Buffer(MasterFile).begin());
    PutMasterRecord(p.rt.files, MasterFile, p.market.RC);
}

}  // namespace zen
