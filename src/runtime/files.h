#pragma once
// Numbered files as the program uses them: random-access files of fixed-length records read and
// written through a record buffer per file number, and sequential text input of comma-separated
// items. File numbers run from 1 to FileTable::MaxFiles.
//
// Random access semantics the data store relies on:
// - opening a missing file creates it empty; a missing folder is error 63, a missing drive 72,
//   an existing file that cannot be opened 75, a number in use 55;
// - the record length comes from a "(n)" prefix on the path, or the open's parameter, or else
//   DefaultRecordLength;
// - Get of a record beyond the end is error 54 (a short last record reads zero-padded), record
//   number 0 or below error 5, any operation on a number not open error 57;
// - Put beyond the end extends the file; records skipped over read back as zero bytes.
// The descriptor stays open between Get and Put (positioned reads and writes, no seeking).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/error.h"
#include "runtime/paths.h"

namespace rt {

// The record length of a file opened without one (DRVSET.DAT, the holdings files).
inline constexpr int DefaultRecordLength = 128;

class FileTable {
public:
    static constexpr int MaxFiles = 15;

    explicit FileTable(DataHome& home);
    ~FileTable();
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;

    // Opens for random access, reading and writing. The path may carry a "(n)" prefix; an
    // explicit recordLength above 0 wins over it.
    void Open(int number, std::string_view path, int recordLength = 0);
    // The same for a file that must exist already: false (nothing opened, nothing created) when
    // the file is missing but its folder is there.
    bool OpenExisting(int number, std::string_view path, int recordLength = 0);
    // The same for reading only: the file is opened read-only, and a Put to it fails.
    bool OpenForReading(int number, std::string_view path, int recordLength = 0);
    // Opens an existing text file for sequential input (missing: error 63).
    void OpenInput(int number, std::string_view path);
    void Close(int number);  // closing a number that is not open does nothing
    void CloseAll();
    bool IsOpen(int number) const;
    // The host path the number is open on (empty when not open); lets a caller make sure the
    // file under a number is the one it means to write.
    std::string OpenPath(int number) const;

    int RecordLength(int number) const;
    void Get(int number, std::int64_t record);
    // Get, except that a record past the end reads nothing and answers false: the walks over a
    // file's records end there.
    bool TryGet(int number, std::int64_t record);
    void Put(int number, std::int64_t record);
    std::int64_t RecordCount(int number) const;  // whole and partial records in the file
    std::int64_t WholeRecordCount(int number) const;  // a cut-short last record not counted
    // Reads up to out.size() / RecordLength records from `first` straight into `out`, past the
    // record buffer, in one read; returns how many there were (a short last one zero-padded,
    // the rest of `out` zero). For callers that read many records at once.
    std::int64_t GetRecords(int number, std::int64_t first, std::span<std::uint8_t> out) const;

    // The whole record buffer of a number.
    std::span<std::uint8_t> Buffer(int number);
    std::span<const std::uint8_t> Buffer(int number) const;

    // Sequential input: the items of the next line, split at commas outside double quotes,
    // blanks around an item dropped, quotes removed. Error 54 at the end of the file; error 58
    // for a line with fewer than `count` items (the line is used up, so the next read goes on
    // with the line after it). Items beyond `count` are ignored.
    std::vector<std::string> InputItems(int number, int count);
    // Every item of the next line, however many it has; a line the reader cannot split (an
    // unclosed quote) gives none. Error 54 at the end of the file. For readers that judge the
    // count themselves.
    std::vector<std::string> InputItems(int number);
    bool Eof(int number);  // true when no line is left (a trailing end-of-file byte 1A counts as none)

    // Whole-file services by program path.
    void Rename(std::string_view from, std::string_view to);  // 63 missing, 58 target exists
    void Delete(std::string_view path);                       // 63 missing
    void Copy(std::string_view from, std::string_view to);    // overwrites; 63 source missing
    // Replaces (or creates) the file with the given bytes: written to a scratch file in the same
    // folder, flushed, then renamed over the target, so the old content survives any failure.
    void ReplaceContents(std::string_view path, std::span<const std::uint8_t> bytes);
    // Makes `scratch` the new `target` in one step (same folder), for files built record by record.
    void ReplaceWith(std::string_view scratch, std::string_view target);

    DataHome& Home() { return home_; }

private:
    struct OpenFile;
    OpenFile& Slot(int number, Op op) const;
    enum class Access { Create, Existing, Read };
    bool OpenRandom(int number, std::string_view path, int recordLength, Access access);
    DataHome& home_;
    std::array<std::unique_ptr<OpenFile>, MaxFiles + 1> files_;
};

}  // namespace rt
