#include "store/trade_records.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/error.h"
#include "runtime/files.h"
#include "store/store_ops.h"
#include "store/year_month.h"

namespace zen {
namespace {

RecordView TradeBuffer(rt::FileTable& files, int number) { return RecordView(files.Buffer(number)); }

// The new order must name each record of the file at most once: a record named twice would push
// another out of the rewritten book. Checked before the scratch file is touched.
void CheckOrder(const TradeRecordTable& book, std::int64_t stored) {
    std::vector<bool> named(static_cast<std::size_t>(stored) + 1, false);
    for (int i = 1; i <= book.RMAX; ++i) {
        const int n = book(i).KREC;
        if (n < 1 || n > stored || named[static_cast<std::size_t>(n)])
            rt::Fail(rt::err::BadArgument, op::RewriteTradeRecords,
                     "entry " + std::to_string(i) + " names record " + std::to_string(n));
        named[static_cast<std::size_t>(n)] = true;
    }
}

}  // namespace

std::string TradeRecordsPath(const std::string& XD) { return XD + "\\D1\\STOCK.KKS"; }
std::string TradeRecordsScratchPath(const std::string& XD) { return XD + "\\D1\\STOCK.KKT"; }

void OpenTradeRecordFiles(rt::FileTable& files, const std::string& XD, TradeRecordTable& book,
                          OpenFlags& flags) {
    // Either file may be left open on its own by a screen that stopped half-way.
    files.Close(TradeRecordsFile);
    files.Close(TradeRecordsScratchFile);
    files.Open(TradeRecordsFile, TradeRecordsPath(XD));
    files.Open(TradeRecordsScratchFile, TradeRecordsScratchPath(XD));
    book.RMAX = static_cast<int>(std::min<std::int64_t>(files.RecordCount(TradeRecordsFile), IDX + 1));
    flags.KFGF = true;
}

TradeRecordsLoad LoadTradeRecords(rt::FileTable& files, TradeRecordTable& book, OpenFlags& flags) {
    if (book.RMAX == 0) return TradeRecordsLoad::Empty;
    for (int i = 1; i <= book.RMAX; ++i) {
        if (!files.TryGet(TradeRecordsFile, i)) {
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

void DecodeTradeRecord(rt::FileTable& files, TradeRecordTable& book, int KRC) {
    const RecordView r = TradeBuffer(files, TradeRecordsFile);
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
    if (!files.TryGet(TradeRecordsFile, KC)) std::ranges::fill(files.Buffer(TradeRecordsFile), 0);
    RecordView r = TradeBuffer(files, TradeRecordsFile);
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
    files.Put(TradeRecordsFile, KC);
}

void CompactTradeRecordFile(rt::FileTable& files, const std::string& XD, TradeRecordTable& book,
                            OpenFlags& flags) {
    CheckOrder(book, files.RecordCount(TradeRecordsFile));
    const std::string scratch = TradeRecordsScratchPath(XD);
    // A scratch file left by an interrupted rewrite could hold records beyond the new count.
    files.Close(TradeRecordsScratchFile);
    files.ReplaceContents(scratch, {});
    files.Open(TradeRecordsScratchFile, scratch);
    for (int i = 1; i <= book.RMAX; ++i) {
        files.Get(TradeRecordsFile, book(i).KREC);
        auto from = files.Buffer(TradeRecordsFile);
        auto to = files.Buffer(TradeRecordsScratchFile);
        std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
        files.Put(TradeRecordsScratchFile, i);
        DecodeTradeRecord(files, book, i);
        book(i).KREC = i;
    }
    CloseEveryFile(files, flags);
    files.ReplaceWith(scratch, TradeRecordsPath(XD));
}

float TradeAmountInvested(const TradeEntry& e) {
    return e.KKNE * std::pow(10.0f, e.KKSG) * e.KSU / 100.0f;
}

void ComputeTradeProfitRate(TradeRecordTable& book, int KRC) {
    TradeEntry& e = book(KRC);
    const float invested = TradeAmountInvested(e);
    e.JUNRI = invested == 0 ? 0 : e.KGAIN * 100 / invested;
}

void ComputeTradeAnnualRate(TradeRecordTable& book, int KRC) {
    TradeEntry& e = book(KRC);
    e.RNENRI = e.JUNRI * 12 / static_cast<float>(MonthsHeld(e.RD1, e.RD2));
}

}  // namespace zen
