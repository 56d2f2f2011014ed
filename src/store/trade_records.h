#pragma once
// The book of closed trades and dividends STOCK.KKS (file 6) with its scratch copy STOCK.KKT
// (file 7), in XD + "\D1\" whatever the current market, beside the holdings file: one record per
// closed sale or dividend received; and the book in memory.
#include <string>

#include "store/bounded_table.h"
#include "store/file_numbers.h"
#include "store/open_flags.h"
#include "store/record_view.h"
#include "store/stock_tables.h"

namespace rt {
class FileTable;
}

namespace zen {

// A code of 9999 marks a dividend even in a record stored as a trade.
inline constexpr int DividendCode = 9999;

namespace tf {
inline constexpr IntField RD1{0};         // purchase year-month
inline constexpr IntField RCD{2};         // stock code as a number
inline constexpr TextField RMEI{4, 14};   // name
inline constexpr SingleField KAI{18};     // buy price, reduced, without sign; 0 for a dividend
inline constexpr SingleField KSU{22};     // shares in hundreds
inline constexpr IntField RD2{26};        // sale (or dividend) year-month
inline constexpr SingleField KURI{28};    // sale price, reduced; 0 for a dividend
inline constexpr SingleField KGAIN{32};   // gain (or dividend) in 万円
inline constexpr SingleField JUNRI{36};   // profit rate in percent
inline constexpr IntField KKSG{40};       // price digit reduction 0-3
inline constexpr SingleField RNENRI{42};  // annual rate in percent
inline constexpr IntField FGM{46};        // reserved, kept as read
inline constexpr TextField RCAL{48, 2};   // reserved, never read or set
inline constexpr TextField KMK{50, 4};    // reserved, never read or set
inline constexpr IntField KSURI{54};      // 1 short sale
inline constexpr IntField KSNY{56};       // 1 margin trade
inline constexpr IntField HAIT{58};       // 1 dividend
inline constexpr int RecordBytes = 60;
}  // namespace tf

// One entry of the book: the columns of a record, and the record it came from.
struct TradeEntry {
    float RD1 = 0;
    float RCD = 0;
    std::string RNA;  // 14 bytes as stored, blanks included
    float KKNE = 0;
    float KSU = 0;
    float RD2 = 0;
    float KURI = 0;
    float KGAIN = 0;
    float JUNRI = 0;
    float KKSG = 0;
    float RNENRI = 0;
    float FGM = 0;
    float KSURI = 0;
    float KSNY = 0;
    float FHT = 0;
    int KREC = 0;  // record number in STOCK.KKS
};

// Entries 1 to RMAX; a new entry (RMAX + 1) starts cleared. The sort moves only KREC and its key,
// and CompactTradeRecordFile then makes the file follow the entries.
struct TradeRecordTable {
    int RMAX = 0;  // records in the book
    BoundedTable<TradeEntry> entries{IDX};
    TradeEntry& operator()(int i) { return entries(i); }
    const TradeEntry& operator()(int i) const { return entries(i); }
};

std::string TradeRecordsPath(const std::string& XD);         // XD + "\D1\STOCK.KKS"
std::string TradeRecordsScratchPath(const std::string& XD);  // XD + "\D1\STOCK.KKT"

// Opens files 6 and 7 (created empty when missing), sets RMAX to the records of STOCK.KKS and
// KFGF. The count stops at IDX + 1: a book the table cannot hold is error 9 at its load, before
// anything could be appended over records it did not load.
void OpenTradeRecordFiles(rt::FileTable& files, const std::string& XD, TradeRecordTable& book,
                          OpenFlags& flags);

enum class TradeRecordsLoad {
    Loaded,
    Empty,     // no record: the caller shows the empty-book message; KRFG stays clear
    CutShort,  // the file ended before RMAX records: RMAX lowered to the records read, KRFG set
};

// Fills entries 1 to RMAX from records 1 to RMAX (KREC = record number) and sets KRFG.
TradeRecordsLoad LoadTradeRecords(rt::FileTable& files, TradeRecordTable& book, OpenFlags& flags);

// Copies the record last read from file 6 into entry KRC.
void DecodeTradeRecord(rt::FileTable& files, TradeRecordTable& book, int KRC);

// Writes entry KC as record KC of file 6 (RMAX + 1 appends). The reserved bytes keep what record
// KC holds; an appended record has them zero. The name is cut to 14 bytes.
void WriteTradeRecord(rt::FileTable& files, const TradeRecordTable& book, int KC);

// Rewrites STOCK.KKS so that record i is the record entry i names (KREC): built in the emptied
// scratch file, which then takes the book's name in one step, so a failure on the way leaves the
// old book whole. Entry i then holds record i. Closes every file and clears every open flag. An
// order that names a record twice, or one the file does not hold, is error 5 (op
// RewriteTradeRecords) and writes nothing.
void CompactTradeRecordFile(rt::FileTable& files, const std::string& XD, TradeRecordTable& book,
                            OpenFlags& flags);

// The derived values of entry KRC, the same wherever a record is made or changed:
// the amount invested in 万円, buy price x 10^KKSG x shares in hundreds x 0.01;
float TradeAmountInvested(const TradeEntry& e);
// the profit rate JUNRI = gain x 100 / amount invested, 0 when nothing was invested;
void ComputeTradeProfitRate(TradeRecordTable& book, int KRC);
// the annual rate RNENRI = JUNRI x 12 / months from the purchase to the sale year-month.
void ComputeTradeAnnualRate(TradeRecordTable& book, int KRC);

}  // namespace zen
