/*
 * Keeps the book of closed trades in step between file 6 and the table in memory. Opening sets
 * RMAX, which loading then walks, so the open has to come first. Decoding and writing both work
 * through file 6's record buffer, and KREC ties an entry to its record. Compaction uses KREC as
 * the new order and leaves entry and record numbers equal again.
 */
#include "store/trade_records.h"

#include <algorithm>
#include <cmath>

#include "runtime/error.h"
#include "runtime/files.h"
#include "store/rewrite_order.h"
#include "store/store_ops.h"
#include "store/year_month.h"

namespace zen {
namespace {

static_assert(rt::DefaultRecordLength >= tf::RecordBytes, "a trading record fits the book's records");

// Set followed by Put works because the view writes straight into the file's own buffer.
RecordView TradeBuffer(rt::FileTable& files, int number) { return RecordView(files.Buffer(number)); }

}  // namespace

std::string TradeRecordsPath(const std::string& XD) { return XD + "\\D1\\STOCK.KKS"; }
std::string TradeRecordsScratchPath(const std::string& XD) { return XD + "\\D1\\STOCK.KKT"; }

void OpenTradeRecordFiles(rt::FileTable& files, const std::string& XD, TradeRecordTable& book,
                          OpenFlags& flags) {
    // Either file may be left open on its own by a screen that stopped half-way.
    files.Close(TradeBookFile);
    files.Close(TradeScratchFile);
    files.Open(TradeBookFile, TradeRecordsPath(XD));
    files.Open(TradeScratchFile, TradeRecordsScratchPath(XD));
    // The minimum is taken in 64 bits, before the cast, so a huge record count cannot overflow the
    // int.
    book.RMAX = static_cast<int>(std::min<std::int64_t>(files.RecordCount(TradeBookFile), IDX + 1));
    flags.KFGF = true;
}

TradeRecordsLoad LoadTradeRecords(rt::FileTable& files, TradeRecordTable& book, OpenFlags& flags) {
    if (book.RMAX == 0) return TradeRecordsLoad::Empty;
    for (int i = 1; i <= book.RMAX; ++i) {
        // If record 4 of 10 cannot be read, RMAX becomes 3 and the three entries already decoded
        // stay usable.
        if (!files.TryGet(TradeBookFile, i)) {
            book.RMAX = i - 1;
            flags.KRFG = true;
            return book.RMAX == 0 ? TradeRecordsLoad::Empty : TradeRecordsLoad::CutShort;
        }
        DecodeTradeRecord(files, book, i);
        book(i).KREC = i;
    }
    flags.KRFG = true;
    return TradeRecordsLoad::Loaded;
}

// Needs the wanted record in file 6's buffer already, and leaves KREC alone, so each caller sets
// it after the call.
void DecodeTradeRecord(rt::FileTable& files, TradeRecordTable& book, int KRC) {
    const RecordView r = TradeBuffer(files, TradeBookFile);
    TradeEntry& e = book(KRC);
    e.RD1 = r.Get(tf::RD1);
    e.RCD = r.Get(tf::RCD);
    e.RNA = r.Get(tf::RMEI);
    e.KKNE = r.Get(tf::KAI);
    e.KSU = r.Get(tf::KSU);
    e.RD2 = r.Get(tf::RD2);
    e.KURI = r.Get(tf::KURI);
    e.KGAIN = r.Get(tf::KGAIN);
    e.JUNRI = r.Get(tf::JUNRI);
    e.KKSG = r.Get(tf::KKSG);
    e.RNENRI = r.Get(tf::RNENRI);
    e.FGM = r.Get(tf::FGM);
    e.KSURI = r.Get(tf::KSURI);
    e.KSNY = r.Get(tf::KSNY);
    e.FHT = r.Get(tf::HAIT);
}

void WriteTradeRecord(rt::FileTable& files, const TradeRecordTable& book, int KC) {
    const TradeEntry& e = book(KC);
    // The record's own reserved bytes, whatever the buffer held last; an appended one starts blank.
    if (!files.TryGet(TradeBookFile, KC)) std::ranges::fill(files.Buffer(TradeBookFile), 0);
    // RCAL and KMK, bytes 48 to 53, get no Set below and so go back as the buffer holds them.
    RecordView r = TradeBuffer(files, TradeBookFile);
    r.Set(tf::RD1, e.RD1);
    r.Set(tf::RCD, e.RCD);
    r.Set(tf::RMEI, e.RNA);
    r.Set(tf::KAI, e.KKNE);
    r.Set(tf::KSU, e.KSU);
    r.Set(tf::RD2, e.RD2);
    r.Set(tf::KURI, e.KURI);
    r.Set(tf::KGAIN, e.KGAIN);
    r.Set(tf::JUNRI, e.JUNRI);
    r.Set(tf::KKSG, e.KKSG);
    r.Set(tf::RNENRI, e.RNENRI);
    r.Set(tf::FGM, e.FGM);
    r.Set(tf::KSURI, e.KSURI);
    r.Set(tf::KSNY, e.KSNY);
    r.Set(tf::HAIT, e.FHT);
    files.Put(TradeBookFile, KC);
}

void CompactTradeRecordFile(rt::FileTable& files, const std::string& XD, TradeRecordTable& book,
                            OpenFlags& flags) {
    // Checked before the scratch file is touched, so a bad order changes nothing on disk.
    CheckRewriteOrder(book.RMAX, files.RecordCount(TradeBookFile), op::RewriteTradeRecords,
                      [&](int i) { return book(i).KREC; });
    const std::string scratch = TradeRecordsScratchPath(XD);
    // A scratch file left by an interrupted rewrite could hold records beyond the new count.
    files.Close(TradeScratchFile);
    files.ReplaceContents(scratch, {});
    files.Open(TradeScratchFile, scratch);
    for (int i = 1; i <= book.RMAX; ++i) {
        // Read by KREC, not by i: with KREC 3, 1, 2 the new record 1 is the old record 3.
        files.Get(TradeBookFile, book(i).KREC);
        auto from = files.Buffer(TradeBookFile);
        auto to = files.Buffer(TradeScratchFile);
        std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
        files.Put(TradeScratchFile, i);
        // A sort moves KREC without the other columns, so entry i is filled again from the record
        // just read, while file 6's buffer still holds it.
        DecodeTradeRecord(files, book, i);
        book(i).KREC = i;
    }
    // Both files have to be closed before the scratch file can take the book's name.
    CloseEveryFile(files, flags);
    files.ReplaceWith(scratch, TradeRecordsPath(XD));
}

float TradeAmountInvested(const TradeEntry& e) {
    // Price 125 with KKSG 1 and KSU 10 (1000 shares at 1250) gives 125 x 10 x 10 / 100 = 125.
    return e.KKNE * std::pow(10.0f, e.KKSG) * e.KSU / 100.0f;
}

void ComputeTradeProfitRate(TradeRecordTable& book, int KRC) {
    TradeEntry& e = book(KRC);
    const float invested = TradeAmountInvested(e);
    // A dividend has buy price 0, so it gets rate 0 here instead of a division by zero.
    e.JUNRI = invested == 0 ? 0 : e.KGAIN * 100 / invested;
}

void ComputeTradeAnnualRate(TradeRecordTable& book, int KRC) {
    TradeEntry& e = book(KRC);
    // Uses JUNRI, so ComputeTradeProfitRate has to run first: 10 percent over 4 months gives 30.
    // MonthsHeld is at least 1, so the divisor is never 0.
    e.RNENRI = e.JUNRI * 12 / static_cast<float>(MonthsHeld(e.RD1, e.RD2));
}

}  // namespace zen
