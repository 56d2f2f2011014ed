#include "store/stock_master.h"

#include <algorithm>
#include <cmath>

#include "runtime/files.h"
#include "store/file_numbers.h"
#include "store/master_record.h"
#include "store/store_ops.h"

namespace zen {
namespace {

struct PairPaths {
    std::string first, second;
    rt::Op op;
};

PairPaths ChoosePair(const MarketState& m) {
    if (m.TEN != 0) return {m.E1 + "ECONO.DAT", m.E2 + "ECONO.DAT", op::OpenTransferMaster};
    if (m.FDL != 0) return {m.DE + "ECONO.DAT", m.DE + "ECONO.SRT", op::OpenDeletionMaster};
    return {m.KD + "ECONO.DAT", m.KD + "ECONO.SRT", op::OpenCurrentMaster};
}

// An open failure carries the operation of the pair it belongs to, which decides its recovery.
// A directory whose drive text names no drive ("1:", a second ":") is a drive that cannot be
// used, as a drive whose folder is missing is.
void OpenAs(rt::FileTable& files, int number, const std::string& path, rt::Op op) {
    try {
        files.Open(number, path, MasterRecordLength);
    } catch (const rt::RuntimeError& e) {
        if (e.number == rt::err::BadFileNumber) rt::Fail(rt::err::DriveUnusable, op, e.detail);
        rt::FailAs(e, op);
    }
}

// Entries of one record; the divisors read as 0 are taken as 1 before the derived values.
void LoadAttributes(StockAttributeTables& a, const StockMasterRecord& r, int i) {
    a.F0(i) = r.Get(mf::F0);
    a.DT(i) = r.Get(mf::DT);
    a.WF0(i) = r.Get(mf::WF0);
    a.WDT(i) = r.Get(mf::WDT);
    a.SHIJO(i) = r.Get(mf::SHIJO);
    a.SFLG(i) = r.Get(mf::SFLG);

    a.UAG1(i) = r.Get(mf::UAG1);
    a.UAG2(i) = r.Get(mf::UAG2);
    a.KJO1(i) = r.Get(mf::KJO1);
    a.KJO2(i) = r.Get(mf::KJO2);
    a.JRI1(i) = r.Get(mf::JRI1);
    a.JRI2(i) = r.Get(mf::JRI2);
    a.KBNS(i) = r.Get(mf::KBNS);
    a.GPS1(i) = r.Get(mf::GPS1);
    a.GPS2(i) = r.Get(mf::GPS2);
    if (a.KBNS(i) == 0) a.KBNS(i) = 1;
    a.ROE(i) = a.JRI2(i) * 100.0f / a.KBNS(i);
    if (a.UAG1(i) == 0) a.UAG1(i) = 1;
    if (a.KJO1(i) == 0) a.KJO1(i) = 1;
    if (a.JRI1(i) == 0) a.JRI1(i) = 1;
    a.KJR(i) = std::floor((a.KJO2(i) - a.KJO1(i)) * 100.0f / std::fabs(a.KJO1(i)));
    if (a.KJR(i) == 0) a.KJR(i) = 1;

    a.DW(i) = r.Get(mf::DW);
    a.DWW(i) = r.Get(mf::DWW);
    a.KTJK(i) = r.Get(mf::KETAJK);
    a.KTJD(i) = r.Get(mf::KETAJD);
    a.MED(i) = r.Get(mf::MED);
    a.BSUT(i) = r.Get(mf::BSUT);
    a.DKIN(i) = r.Get(mf::DKIN);
    a.WKIN(i) = r.Get(mf::WKIN);
    a.NKAV(i) = r.Get(mf::NKAV);
}

// The transfer destination's codes, names and dates into row 2, for its TMAX records up to the
// tables' bound; the attribute tables stay the source's.
void LoadDestinationRow(rt::FileTable& files, const MarketState& market, StockTables& t) {
    const int count = std::min(market.TMAX, IDX);
    for (int j = 1; j <= count; ++j) {
        if (!files.TryGet(MasterPairFile, j)) return;  // the destination ends here
        const StockMasterRecord r = MasterBuffer(files, MasterPairFile);
        t.index.IXB(j) = j;
        t.index.CD(2, j) = r.Get(mf::CODE);
        t.index.NA(2, j) = r.Get(mf::MEI);
        t.index.ED(2, j) = r.Get(mf::MED);
        t.index.UD(2, j) = r.Get(mf::DT);
    }
}

// The records of a master as its tables can take them: a cut-short last record is no stock
// (loading it padded would make one up and write it back whole), and a count past the tables'
// bound stays one past it, however large the file, so that the load reports it and loads IDX.
int CountedRecords(const rt::FileTable& files, int number) {
    return static_cast<int>(std::min<std::int64_t>(files.WholeRecordCount(number), IDX + 1));
}

}  // namespace

void OpenStockMaster(rt::FileTable& files, MarketState& market, OpenFlags& flags) {
    const PairPaths pair = ChoosePair(market);
    OpenAs(files, MasterFile, pair.first, pair.op);
    OpenAs(files, MasterPairFile, pair.second, pair.op);
    market.IX = CountedRecords(files, MasterFile);
    if (market.TEN != 0) market.TMAX = CountedRecords(files, MasterPairFile);
    else if (market.FDL != 0) market.QMAX = market.IX;
    flags.FGF = true;
}

MasterLoad LoadStockMaster(rt::FileTable& files, MarketState& market, StockTables& tables,
                           OpenFlags& flags) {
    if (market.IX <= 0) return MasterLoad::Empty;
    const bool over = market.IX > IDX;
    if (over) market.IX = IDX;
    for (int i = 1; i <= market.IX; ++i) {
        if (!files.TryGet(MasterFile, i)) return MasterLoad::Empty;
        StockMasterRecord r = MasterBuffer(files, MasterFile);
        tables.index.IXA(i) = i;
        tables.index.CD(1, i) = r.Get(mf::CODE);
        tables.index.NA(1, i) = r.Get(mf::MEI);
        tables.index.UD(1, i) = r.Get(mf::DT);
        tables.index.ED(1, i) = r.Get(mf::MED);
        LoadAttributes(tables.attr, r, i);
        if (tables.attr.BSUT(i) == 0) {
            tables.attr.BSUT(i) = 1000;
            // A transfer only reads its source: the repair is stored when that market loads.
            if (market.TEN == 0) {
                r.Set(mf::BSUT, 1000);
                files.Put(MasterFile, i);
            }
        }
    }
    if (market.TEN != 0 && market.TMAX != 0) LoadDestinationRow(files, market, tables);
    flags.FLF = true;
    return over ? MasterLoad::OverCapacity : MasterLoad::Loaded;
}

MasterRecordFields LoadMasterRecordFields(rt::FileTable& files, StockTables& tables, int MRC,
                                          int FDW) {
    const StockMasterRecord r = ReadMasterRecord(files, MasterFile, MRC);
    StockAttributeTables& a = tables.attr;
    MasterRecordFields w;
    tables.index.CD(1, MRC) = r.Get(mf::CODE);
    tables.index.NA(1, MRC) = r.Get(mf::MEI);
    w.DT = r.Get(mf::DT);
    w.WDT = r.Get(mf::WDT);
    w.UAG1 = r.Get(mf::UAG1);
    w.UAG2 = r.Get(mf::UAG2);
    w.KJO1 = r.Get(mf::KJO1);
    w.KJO2 = r.Get(mf::KJO2);
    w.JRI1 = r.Get(mf::JRI1);
    w.JRI2 = r.Get(mf::JRI2);
    w.GPS1 = r.Get(mf::GPS1);
    w.GPS2 = r.Get(mf::GPS2);
    w.GPS3 = w.GPS2;
    a.SHIJO(MRC) = r.Get(mf::SHIJO);
    a.MED(MRC) = r.Get(mf::MED);
    if (w.UAG1 == 0) w.UAG1 = 1;
    if (w.KJO1 == 0) w.KJO1 = 1;
    if (w.JRI1 == 0) w.JRI1 = 1;
    if (w.UAG2 == 0) w.UAG2 = 1;
    if (w.GPS2 == 0) w.GPS3 = 0.1f;
    w.F0 = r.Get(mf::F0);
    w.WF0 = r.Get(mf::WF0);
    w.D0 = r.Get(mf::D0);
    w.WD0 = r.Get(mf::WD0);
    w.JSAN = r.Get(mf::JSAN);
    if (w.JSAN == 0) w.JSAN = 1;
    a.KBNS(MRC) = r.Get(mf::KBNS);
    a.GCD(MRC) = r.Get(mf::GCD);
    a.KTJK(MRC) = r.Get(mf::KETAJK);
    a.KTJD(MRC) = r.Get(mf::KETAJD);
    a.SFLG(MRC) = r.Get(mf::SFLG);
    a.ROE(MRC) = r.Get(mf::ROE);
    a.SA_s(MRC) = r.Get(FDW == 1 ? mf::DSA : mf::WSA);
    return w;
}

}  // namespace zen
