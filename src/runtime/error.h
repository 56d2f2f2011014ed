#pragma once
// One exception for every failing runtime operation. The number is the runtime's error number that
// the program-wide recovery table is keyed by; the operation says which runtime service failed and
// is what the diagnostic screen shows after "ERL=". Operation values are fixed for good: a value,
// once given, is never renumbered or reused.
#include <exception>
#include <string>
#include <utility>

namespace rt {

// Error numbers the runtime reports.
namespace err {
inline constexpr int BadArgument = 5;       // argument out of range, record number 0, bad drive
inline constexpr int Overflow = 6;          // a number does not fit its stored form
inline constexpr int OutOfBounds = 9;       // an index outside a table's bounds
inline constexpr int TypeMismatch = 13;
inline constexpr int FieldOverflow = 50;    // a field reaches past the record length
inline constexpr int Internal = 51;         // the program itself went wrong (no operation failed)
inline constexpr int BadFileNumber = 52;    // a file number or a path the runtime will not take
inline constexpr int ReadPastEnd = 54;      // record beyond the last one, or end of a text file
inline constexpr int AlreadyOpen = 55;
inline constexpr int NotOpen = 57;
inline constexpr int BadLine = 58;          // unreadable text line; also a rename onto an existing name
inline constexpr int DiskFull = 61;
inline constexpr int NotFound = 63;         // file, folder or image file not found
inline constexpr int Permission = 70;
inline constexpr int DriveUnusable = 72;
inline constexpr int AccessFailed = 75;     // the file exists but cannot be opened as asked
// Images
inline constexpr int ImageObject = 1001;    // image object not created, or still holding a picture
}  // namespace err

// The runtime's services. Values from 1000 up are the system's own operations (the console's,
// the store's, the places the program names), under which a failure inside them is reported.
enum class Op : int {
    None = 0,
    // Numbered files
    FileOpen = 101,
    FileClose = 102,
    FileGet = 103,
    FilePut = 104,
    FileLength = 105,
    FieldBind = 106,
    FieldStore = 107,
    InputItems = 108,
    InputEof = 109,
    FileRename = 110,
    FileDelete = 111,
    FileCopy = 112,
    FreeSpace = 113,
    ChangeDirectory = 114,
    ReplaceFile = 115,
    ResolvePath = 116,
    // Conversions
    ToMbfSingle = 201,
    ToFileInt16 = 202,
    ToByte = 203,
    TextToUtf8 = 204,
    TextToCp932 = 205,
    NumberFormat = 206,
    ItemNumber = 207,
    // Images
    ImageCreate = 301,
    ImageLoad = 302,
    ImageDraw = 303,
    ImageDelete = 304,
};

struct RuntimeError : std::exception {
    RuntimeError(int n, Op o, std::string detailText = {})
        : number(n), op(o), detail(std::move(detailText)),
          message("runtime error " + std::to_string(n) + " at operation " +
                  std::to_string(static_cast<int>(o)) + (detail.empty() ? "" : ": " + detail)) {}
    int number;
    Op op;
    std::string detail;  // what the diagnostic may add (a path); never part of the matching
    std::string message;
    const char* what() const noexcept override { return message.c_str(); }
};

[[noreturn]] inline void Fail(int number, Op op, std::string detail = {}) {
    throw RuntimeError{number, op, std::move(detail)};
}

// The same failure reported as operation `op`: a caller whose failures are told apart by their
// operation takes over one that arose inside it.
[[noreturn]] inline void FailAs(const RuntimeError& e, Op op) { throw RuntimeError{e.number, op, e.detail}; }

// Whether a failure is still reported as the runtime service that failed (no operation of the
// system has taken it over yet).
constexpr bool IsServiceOp(Op op) { return static_cast<int>(op) < 1000; }

// Runs f; a failure inside it that is still reported as a runtime service is reported as the
// system operation `op` instead. One that an operation inside f took over already passes through.
template <class F>
decltype(auto) ReportAs(Op op, F&& f) {
    try {
        return std::forward<F>(f)();
    } catch (const RuntimeError& e) {
        if (!IsServiceOp(e.op)) throw;
        FailAs(e, op);
    }
}

}  // namespace rt
