/*
 * Moves holdings between STOCK.KKK and the table in memory, one record at a time through file 4's
 * buffer. The write functions set fields in that buffer and put it, so bytes they do not set go
 * out as the buffer holds them. Rewriting copies whole records in IDA order to the scratch file
 * and swaps it in, after which the files have to be opened again.
 */
#include "store/holdings_file.h"

#include <algorithm>

#include "runtime/error.h"
#include "runtime/files.h"
#include "store/rewrite_order.h"
#include "store/store_ops.h"

namespace zen {
namespace {

RecordView HoldingBuffer(rt::FileTable& files, int number) {
    return RecordView(files.Buffer(number));
}

}  // namespace

std::string HoldingsPath(const std::string& XD) { return XD + "\\D1\\STOCK.KKK"; }
std::string HoldingsScratchPath(const std::string& XD) { return XD + "\\D1\\STOCK.KKT"; }

HoldingsLoad OpenAndLoadHoldings(rt::FileTable& files, const std::string& XD,
                                 HoldingsTable& h, OpenFlags& flags) {
    // Either file may be left open on its own (a read that found the holdings closed).
    files.Close(HoldingsFile);
    files.Close(HoldingsScratchFile);
    files.Open(HoldingsFile, HoldingsPath(XD));
    files.Open(HoldingsScratchFile, HoldingsScratchPath(XD));
    // Capped at IDX, the size of the tables.
    h.SIMX = static_cast<int>(std::min<std::int64_t>(files.RecordCount(HoldingsFile), IDX));
    // Set before the empty check: the files are open even when there is no holding.
    flags.FSTF = true;
    if (h.SIMX == 0) return HoldingsLoad::Empty;
    for (int i = 1; i <= h.SIMX; ++i) {
        h.IDA(i) = i;
        if (!files.TryGet(HoldingsFile, i)) break;
        DecodeHoldingRecord(files, h, i);
        if (i == 1) h.NYS = HoldingBuffer(files, HoldingsFile).Get(hf::YOSHI);
    }
    return HoldingsLoad::Loaded;
}

// Works on whatever record the buffer holds, so the caller has to read the wanted one first.
void DecodeHoldingRecord(rt::FileTable& files, HoldingsTable& h, int i) {
    const RecordView r = HoldingBuffer(files, HoldingsFile);
    h.SCD(i) = r.Get(hf::STCD);
    h.STNA(i) = r.Get(hf::STMEI);
    h.KAIT(i) = r.Get(hf::KAIT);
    h.NE(i) = r.Get(hf::KAINE);
    h.SU(i) = r.Get(hf::SU);
    h.FKK(i) = r.Get(hf::JIKA);
    h.YK(i) = r.Get(hf::YK);
    h.SKSG(i) = r.Get(hf::SKSG);
    h.SURI(i) = r.Get(hf::SURI);
    h.SNY(i) = r.Get(hf::SNY);
}

// For an existing holding the buffer must already contain record n; otherwise another record's
// extra shares and spare funds are written into it.
void WriteHoldingRecord(rt::FileTable& files, const HoldingsTable& h, int n) {
    RecordView r = HoldingBuffer(files, HoldingsFile);
    r.Set(hf::STCD, h.SCD(n));
    r.Set(hf::STMEI, h.STNA(n));
    r.Set(hf::KAIT, h.KAIT(n));
    r.Set(hf::KAINE, h.NE(n));
    r.Set(hf::SU, h.SU(n));
    r.Set(hf::JIKA, h.FKK(n));
    r.Set(hf::YK, h.YK(n));
    r.Set(hf::SKSG, h.SKSG(n));
    r.Set(hf::SURI, h.SURI(n));
    r.Set(hf::SNY, h.SNY(n));
    files.Put(HoldingsFile, n);
}

void WriteNewHoldingRecord(rt::FileTable& files, const HoldingsTable& h, int n) {
    auto buffer = files.Buffer(HoldingsFile);
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    // Has to come before WriteHoldingRecord, which puts the record and leaves this field alone.
    if (n == 1) RecordView(buffer).Set(hf::YOSHI, h.NYS);
    WriteHoldingRecord(files, h, n);
}

void UpdateHoldingRecord(rt::FileTable& files, int n, const std::function<void(RecordView&)>& change) {
    files.Get(HoldingsFile, n);
    RecordView r = HoldingBuffer(files, HoldingsFile);
    change(r);
    files.Put(HoldingsFile, n);
}

void RewriteHoldingsFile(rt::FileTable& files, const std::string& XD, const HoldingsTable& h,
                         OpenFlags& flags) {
    // Checked while the scratch file is still untouched, so a refused order changes neither file.
    CheckRewriteOrder(h.SIMX, files.RecordCount(HoldingsFile), op::RewriteHoldings,
                      [&](int i) { return h.IDA(i); });
    const std::string scratch = HoldingsScratchPath(XD);
    // A scratch file left by an interrupted rewrite could hold records beyond the new count.
    files.Close(HoldingsScratchFile);
    files.ReplaceContents(scratch, {});
    files.Open(HoldingsScratchFile, scratch);
    for (int i = 1; i <= h.SIMX; ++i) {
        // The whole record is copied, so fields the table does not load, such as the extra shares,
        // move with their holding. With IDA(1) = 3, old record 3 becomes record 1.
        files.Get(HoldingsFile, h.IDA(i));
        auto from = files.Buffer(HoldingsFile);
        auto to = files.Buffer(HoldingsScratchFile);
        std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
        // The spare funds belong to the first position, not to a holding, and a record moved there
        // need not carry them.
        if (i == 1) HoldingBuffer(files, HoldingsScratchFile).Set(hf::YOSHI, h.NYS);
        files.Put(HoldingsScratchFile, i);
    }
    // Neither file is open while one replaces the other, and the cleared flags make later screens
    // open the new file.
    CloseEveryFile(files, flags);
    files.ReplaceWith(scratch, HoldingsPath(XD));
}

void DeleteHoldingsFile(rt::FileTable& files, const std::string& XD, OpenFlags& flags) {
    CloseEveryFile(files, flags);
    files.Delete(HoldingsPath(XD));
}

}  // namespace zen
