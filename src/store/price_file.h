#pragma once
// The price file of one stock: 31 records of 384 bytes. Record 1 is the header (margin block at
// bytes 0-239, newest daily position SIND$ at 360, newest weekly position SINW$ at 362), records
// 2-16 the daily ring and 17-31 the weekly ring, ten 24-byte bars at the start of each. It is
// always file number 3, which also carries DRVSET.DAT while the settings are held open.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "store/file_numbers.h"
#include "store/store_ops.h"

namespace rt {
class FileTable;
}

namespace zen {

struct OpenFlags;

inline constexpr int PriceRecordLength = 384;
inline constexpr int DailyRing = 1;    // SFT of the daily ring: block b is record b + 1
inline constexpr int WeeklyRing = 16;  // SFT of the weekly ring: block b is record b + 16
inline constexpr int RingBlocks = 15;
inline constexpr int BarsPerBlock = 10;
inline constexpr int BarBytes = 24;
inline constexpr int SIND_OFFSET = 360;  // FileInt16, newest daily position (0 reads as 150)
inline constexpr int SINW_OFFSET = 362;  // FileInt16, newest weekly position
inline constexpr int MarginBlockBytes = 240;

// What a price-file operation found.
enum class PriceFileResult {
    Done,
    NoFile,         // the stock has no price file (none was created)
    NoRing,         // the file has no header, or not the ring asked for up to its newest bar
    PartialRing,    // the ring ends before its last block, after the block of its newest bar
    DamagedHeader,  // the ring's newest position is outside 0-150: nothing was read or written
};

// Four characters, digits, the fourth may be "A" (7203, 0123, 130A).
bool IsStockCode(std::string_view code);

// KD + "K" + folder digit + "\D" + code, the folder digit being the code's first character with
// "0" taken as "1" ("C:\D1\" and 7203 give "C:\D1\K7\D7203"). A code that is not a stock code
// cannot name a price file: error 5 (op BuildPriceFilePath), never the previous stock's path.
std::string BuildPriceFilePath(std::string_view KCD, std::string_view KD);

// Makes file 3 the price file DKR with 384-byte records and sets flags.KF. When file 3 already
// holds this file it is used as it is; when it holds the settings file, that is closed first
// (flags.FCL cleared); anything else under number 3 is error 55 (op OpenPriceFile), so bars are
// never written into another file. With create false a missing file is not created and the
// result is false (nothing open, KF clear). A missing folder is error 63 and a missing drive 72;
// an access failure (75) is tried again a few times before it is reported.
bool OpenPriceFile(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, bool create);
// The same for a read of the file that closes it right after: opened read-only, never created.
bool OpenPriceFileForReading(rt::FileTable& files, OpenFlags& flags, const std::string& DKR);

// Closes file 3 and clears flags.KF.
void ClosePriceFile(rt::FileTable& files, OpenFlags& flags);

// Closes the price file however the operation that opened it ends.
class PriceFileScope {
public:
    PriceFileScope(rt::FileTable& files, OpenFlags& flags) : files_(files), flags_(flags) {}
    ~PriceFileScope() { ClosePriceFile(files_, flags_); }
    PriceFileScope(const PriceFileScope&) = delete;
    PriceFileScope& operator=(const PriceFileScope&) = delete;

private:
    rt::FileTable& files_;
    OpenFlags& flags_;
};

// Reads a record of file 3; false when it lies past the end of the file.
bool GetPriceRecord(rt::FileTable& files, int record);

// The ring position (1-150) of the newest bar of ring SFT in the header buffer; -1 when the
// stored value is outside 0-150 (0 reads as 150).
int NewestPosition(const rt::FileTable& files, int SFT);
// The same in a header record's bytes.
int NewestPosition(std::span<const std::uint8_t> header, int SFT);

}  // namespace zen
