#include "maintenance/date_change_loops.h"

#include <optional>
#include <string>

#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/files.h"
#include "store/margin_table.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "store/series_summary.h"

namespace zen {
namespace {

// Master record I into file 1's buffer, with row I of the code index taken from it; none past
// the end of the file (the loop goes on with the next number).
std::optional<StockMasterRecord> ReadStock(Program& p, int I) {
    if (!p.rt.files.TryGet(MasterFile, I)) return std::nullopt;
    StockMasterRecord r = MasterBuffer(p.rt.files, MasterFile);
    StockCodeIndex& x = p.tables.index;
    x.IXA(I) = I;
    x.CD(1, I) = r.Get(mf::CODE);
    x.NA(1, I) = r.Get(mf::MEI);
    p.market.RC = I;
    return r;
}

// Makes stock I the current stock with its price-file path; false for a record whose code
// names no price file.
bool TakePriceFile(Program& p, int I) {
    p.market.KCD = p.tables.index.CD(1, I).substr(0, 4);
    if (!IsStockCode(p.market.KCD)) return false;
    p.series.DKR = BuildPriceFilePath(p.market.KCD, p.market.KD);
    return true;
}

bool HasRing(PriceFileResult r) { return r == PriceFileResult::Done || r == PriceFileResult::PartialRing; }

// At (30,20): the number, the code with its letter, the name.
void ShowStock(Program& p, int I) {
    rt::Console& con = p.rt.console;
    const DateChangeRun& run = p.maintenance.dates;
    con.ShowCursor(false);
    con.Color(7);
    con.Locate(30, 20);
    PrintUsing(con, "####: ", {I});
    con.Color(4);
    if (run.kind == DateKind::Weekly) {
        PrintUsing(con, "&   & ", {p.tables.index.CD(1, I)});
    } else {
        PrintUsing(con, "&  &", {p.tables.index.CD(1, I)});
        con.PrintSjis(run.W_s + " ");
    }
    con.Color(5);
    con.PrintSjis(p.tables.index.NA(1, I));
}

// At (29,22): "(old) ⇒ (new)" in the mask of the values.
void ShowChange(Program& p, const char* mask, std::initializer_list<rt::UsingValue> old,
                std::initializer_list<rt::UsingValue> now) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 29, 22, 7, "(");
    con.Color(5);
    PrintUsing(con, mask, old);
    con.Color(7);
    con.Print(") ⇒ (");
    con.Color(6);
    PrintUsing(con, mask, now);
    con.Color(7);
    con.Print(")");
}

// The newest bar of ring SFT dated with the new date, and the ring and the master's summary
// of the newest bar written again. False when the stock has no such ring.
bool DateNewestBar(Program& p, int I, int SFT, float old) {
    const float ND = p.maintenance.dates.ND;
    PriceSeries& bars = p.series.bars;
    if (!HasRing(ReadPriceSeries(p.rt.files, p.flags, p.series.DKR, SFT, bars))) return false;
    ShowStock(p, I);
    ShowChange(p, "######", {old}, {ND});
    bars.MD(IA) = ND;
    SaveSeriesAndSummary(p.rt.files, p.flags, p.tables, I, p.series.DKR, SFT, bars, p.summary);
    return true;
}

}  // namespace

void ChangeDailyDates(Program& p) {
    const DateChangeRun& run = p.maintenance.dates;
    for (int I = run.SND; I <= p.market.IX; ++I) {
        const std::optional<StockMasterRecord> r = ReadStock(p, I);
        if (!r || !TakePriceFile(p, I)) continue;
        const float old = r->Get(mf::DT);
        if (DateNewestBar(p, I, DailyRing, old)) p.tables.attr.DT(I) = run.ND;
    }
}

void ChangeWeeklyDates(Program& p) {
    const DateChangeRun& run = p.maintenance.dates;
    for (int I = run.SND; I <= p.market.IX; ++I) {
        const std::optional<StockMasterRecord> r = ReadStock(p, I);
        if (!r) continue;
        p.tables.attr.DWW(I) = r->Get(mf::DWW);
        if (p.tables.attr.DWW(I) == 0 || !TakePriceFile(p, I)) continue;
        // The save sets WDT$ and the stock's WDT() to the new date.
        DateNewestBar(p, I, WeeklyRing, r->Get(mf::WDT));
    }
}

void ChangeResultsDates(Program& p) {
    const DateChangeRun& run = p.maintenance.dates;
    for (int I = run.SND; I <= p.market.IX; ++I) {
        std::optional<StockMasterRecord> r = ReadStock(p, I);
        if (!r) continue;
        ShowStock(p, I);
        ShowChange(p, "######", {r->Get(mf::MED)}, {run.ND});
        r->Set(mf::MED, run.ND);
        p.tables.attr.MED(I) = run.ND;
        PutMasterRecord(p.rt.files, MasterFile, I);
    }
}

void ChangeMarginDates(Program& p) {
    const DateChangeRun& run = p.maintenance.dates;
    MarginTable& margin = p.series.margin;
    for (int I = run.SND; I <= p.market.IX; ++I) {
        if (!ReadStock(p, I) || p.tables.attr.SFLG(I) == 0 || !TakePriceFile(p, I)) continue;
        if (ReadMarginTable(p.rt.files, p.flags, p.series.DKR, margin) != PriceFileResult::Done) continue;
        ShowStock(p, I);
        ShowChange(p, "##/##", {margin.M1(MarginWeeks), margin.D1(MarginWeeks)}, {run.NM, run.ND});
        margin.M1(MarginWeeks) = run.NM;
        margin.D1(MarginWeeks) = run.ND;
        WriteMarginTable(p.rt.files, p.flags, p.series.DKR, margin);
    }
}

}  // namespace zen
