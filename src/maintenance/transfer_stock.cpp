#include "maintenance/transfer_stock.h"

#include <algorithm>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "maintenance/transfer_directories.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/files.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen {
namespace {

// What the destination search found: the first record holding the code.
struct Destination {
    bool found = false;  // DUPLI
    int TRC = 0;
    std::string name;
    float UD = 0, ED = 0;  // its last daily date and results date
};

// Reads the destination from record 1 up to TMAX, refreshing row 2 of the index (up to its
// bound) for every record read; the destination's end ends the search as not found.
Destination FindStockAtDestination(Program& p, const std::string& QD_s) {
    Destination d;
    rt::FileTable& files = p.rt.files;
    StockCodeIndex& x = p.tables.index;
    for (int r = 1; r <= p.market.TMAX; ++r) {
        if (!AtSite(Site::TransferDestinationSearchRead, [&] { return files.TryGet(MasterPairFile, r); }))
            return {};
        const StockMasterRecord rec = MasterBuffer(files, MasterPairFile);
        const std::string code = rec.Get(mf::CODE);
        if (r <= IDX) {
            x.CD(2, r) = code;
            x.NA(2, r) = rec.Get(mf::MEI);
            x.UD(2, r) = rec.Get(mf::DT);
        }
        if (code == QD_s) return {true, r, rec.Get(mf::MEI), rec.Get(mf::DT), rec.Get(mf::MED)};
    }
    return d;
}

// The bytes of a record an overwrite keeps as the destination holds them: KETA$, FUP$ and FDN$,
// SHAR$, and the bytes after the fields.
bool KeptByOverwrite(int at) {
    return (at >= 142 && at < 144) || (at >= 208 && at < 212) || (at >= 336 && at < 338) ||
           at >= MasterFieldBytes;
}

// An append starts from the whole source record; an overwrite puts the source's fields over the
// destination record TRC, keeping what KeptByOverwrite names.
void CopyMasterRecordToDestination(Program& p, int n, bool append, int TRC) {
    rt::FileTable& files = p.rt.files;
    files.Get(MasterFile, p.tables.index.IXA(n));
    const auto from = files.Buffer(MasterFile);
    if (append) {
        std::copy_n(from.begin(), MasterRecordLength, files.Buffer(MasterPairFile).begin());
        files.Put(MasterPairFile, p.market.TMAX);
        if (p.market.TMAX <= IDX) {
            p.tables.index.CD(2, p.market.TMAX) = p.tables.index.CD(1, n);
            p.tables.index.NA(2, p.market.TMAX) = p.tables.index.NA(1, n);
        }
        return;
    }
    files.Get(MasterPairFile, TRC);
    auto to = files.Buffer(MasterPairFile);
    for (int at = 0; at < MasterRecordLength; ++at)
        if (!KeptByOverwrite(at)) to[static_cast<std::size_t>(at)] = from[static_cast<std::size_t>(at)];
    files.Put(MasterPairFile, TRC);
}

// The price file under the same relative path, written over at the destination. A code that is
// no stock code names no file; a copy that fails (no source file, no "K" folder, a full disk)
// leaves the destination as it was. True when copied; the stock is then marked.
bool CopyPriceFileToDestination(Program& p, const std::string& QD_s, int n) {
    TransferRun& run = p.maintenance.transfer;
    if (!IsStockCode(QD_s)) return false;
    try {
        p.rt.files.Copy(BuildPriceFilePath(QD_s, run.T1), BuildPriceFilePath(QD_s, run.T2));
    } catch (const rt::RuntimeError&) {
        return false;
    }
    run.FG[static_cast<std::size_t>(n)] = 1;
    return true;
}

void ShowCopyFailed(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 20, 22, 6, "株価データを転送できません. 確認=[SPC]");
    FlushKeyboard(p.rt);
    p.rt.keyboard.WaitKey();
    con.Color(7);
    ClearRows(con, 22, 1);
}

// The individual overwrite asks when the destination's prices are newer; true to go on.
bool PriceDateCheck(Program& p, float destination, float source) {
    if (destination <= source) return true;
    rt::Console& con = p.rt.console;
    con.Locate(14, 22);
    con.Color(7);
    con.Print("株価更新：転送先=");
    con.Color(6);
    PrintUsing(con, "######", {destination});
    con.Color(7);
    con.Print(" 元=");
    con.Color(5);
    PrintUsing(con, "######", {source});
    PrintAt(con, con.Col(), 22, {{7, " 　OK=["}, {4, "CR"}, {7, "]　 中止=[Esc]"}});
    if (WaitForKeyOf(p.rt, {rt::key::Enter, rt::key::Esc}) == rt::key::Enter) return true;
    con.Color(7);
    ClearRows(con, 22, 1);
    return false;
}

// The results-only overwrite refuses a destination whose date is the later one; true to go on.
bool ResultsDateCheck(Program& p, float destination, float source, int n) {
    if (destination <= source) return true;
    rt::Console& con = p.rt.console;
    con.Locate(20, 22);
    con.Color(7);
    PrintUsing(con, "&      & データは更新済み. 確認=[SPC]", {p.tables.index.NA(1, n)});
    FlushKeyboard(p.rt);
    p.rt.keyboard.WaitKey();
    return false;
}

}  // namespace

TransferStep TransferOneStock(Program& p, int QD) {
    using R = TransferStep::Result;
    rt::Console& con = p.rt.console;
    TransferRun& run = p.maintenance.transfer;
    const TransferMode& mode = run.mode;
    con.Color(7);
    ClearRows(con, 22, 2);
    const int n = QD;  // after the transfer load, position n holds record n
    const std::string QD_s = p.tables.index.CD(1, n);
    const Destination d = FindStockAtDestination(p, QD_s);

    const bool overwrite = mode.KOVW != 0 || mode.EOVW != 0;
    if (!overwrite && d.found) return {};  // already at the destination: skipped
    // An overwrite without its target has no record to write: the recovery's message and the
    // edit menu follow, before anything is copied.
    if (overwrite && !d.found)
        rt::Fail(rt::err::BadArgument, OpOf(Site::TransferOverwriteWrite), "no " + QD_s + " at the destination");

    const StockCodeIndex& x = p.tables.index;
    if (mode.KOVW != 0 && !PriceDateCheck(p, d.UD, x.UD(1, n))) return {R::Abandoned, {}};
    if (mode.EOVW == 1 && !ResultsDateCheck(p, d.ED, x.ED(1, n), n)) return {R::Abandoned, {}};
    if (mode.EOVW == 2 && !ResultsDateCheck(p, d.UD, x.UD(1, n), n)) return {R::Abandoned, {}};

    const int ZAN = ShowTransferRoom(p);
    // The drive is full, or the destination master holds all it can: nothing is appended.
    if (ZAN < 1 || (!overwrite && p.market.TMAX >= IDX)) return {R::Ended, ShowTransferDiskFull};

    con.Locate(((n - 1) / 20 % 5) * 16, (n - 1) % 20 + 2);
    con.Color(3);
    PrintUsing(con, "#### &  & &    &", {n, QD_s, x.NA(1, n)});
    con.Locate(21, 23);
    con.Color(5);
    PrintUsing(con, "#### &          &  &  & データを転送中", {n, x.NA(1, n), QD_s});

    if (mode.ETEN == 0 && !CopyPriceFileToDestination(p, QD_s, n)) {
        ShowCopyFailed(p);
        return {R::Abandoned, {}};
    }
    if (overwrite) {
        CopyMasterRecordToDestination(p, n, false, d.TRC);
        return {};
    }
    ++p.market.TMAX;
    CopyMasterRecordToDestination(p, n, true, 0);
    run.FG[static_cast<std::size_t>(n)] = 1;
    if (ShowTransferRoom(p) < 1) return {R::Ended, ShowTransferDiskFull};
    return {};
}

}  // namespace zen
