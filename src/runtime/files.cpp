/*
 * Serves numbered files and whole-file operations for a program that uses its own path names,
 * which the DataHome turns into host paths. A number leads to an OpenFile slot of one of two
 * kinds: a random-access file with a descriptor and a record buffer, or a sequential input whose
 * text is loaded when it is opened. Get fills the buffer from a record and Put writes it back, so
 * callers work on the buffer between the two. Operations that replace a whole file write a scratch
 * file first and rename it into place. System errors are turned into the runtime's error numbers.
 */
#include "runtime/files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace rt {

struct FileTable::OpenFile {
    // Stays -1 for sequential input, and the methods tell the two kinds of file apart by it.
    int fd = -1;
    int length = 0;                    // record length; 0 for sequential input
    std::vector<std::uint8_t> buffer;  // the record buffer fields are bound over
    std::string host;                  // host path, for the diagnostic and OpenPath
    std::string text;                  // sequential input: the whole file
    std::size_t pos = 0;               // sequential input: next unread byte
    // Resetting the slot is all it takes to close a file. Put writes straight to the file, so
    // nothing is flushed here, and buffer changes that were not Put are lost.
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

namespace {

// The "(n)" record-length prefix the program puts before a path.
std::string_view TakeLengthPrefix(std::string_view path, int& length) {
    if (path.empty() || path.front() != '(') return path;
    const std::size_t close = path.find(')');
    if (close == std::string_view::npos) Fail(err::BadFileNumber, Op::FileOpen, "record length prefix");
    int value = 0;
    const auto [end, ec] = std::from_chars(path.data() + 1, path.data() + close, value);
    // The number must fill the brackets exactly, so "()" and "( 128)" are refused. "(-5)" parses,
    // and the range check in OpenRandom rejects it.
    if (ec != std::errc{} || end != path.data() + close) Fail(err::BadFileNumber, Op::FileOpen, "record length prefix");
    length = value;
    return path.substr(close + 1);
}

// Also used for failed renames and unlinks, not only for opens.
int OpenError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return err::NotFound;
        case ENOSPC:
            return err::DiskFull;
        case EIO:
        case ENXIO:
        case ENODEV:
            return err::DriveUnusable;
        default:
            return err::AccessFailed;
    }
}

int IoError(int error) { return error == ENOSPC ? err::DiskFull : err::DriveUnusable; }

bool IsFolder(const std::filesystem::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The length in bytes of a file open for random access (a sequential one has no descriptor).
std::int64_t FileSize(int fd, const std::string& host) {
    if (fd < 0) Fail(err::BadFileNumber, Op::FileLength, host);
    struct stat st;
    if (::fstat(fd, &st) != 0) Fail(IoError(errno), Op::FileLength, host);
    return static_cast<std::int64_t>(st.st_size);
}

// Writes all bytes or fails with the runtime's number for the cause.
void WriteAll(int fd, const std::uint8_t* data, std::size_t size, off_t offset, Op op, const std::string& host) {
    // pwrite may take only part of the data, so the loop goes on from where it stopped. The offset
    // is explicit, so the descriptor's own file position plays no part.
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(IoError(errno), op, host);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
}

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& host, Op op) {
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(OpenError(errno), op, host.string());
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            Fail(IoError(errno), op, host.string());
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

// Writes the bytes beside the target and renames them over it: a reader sees the old file or
// the new one, never a part.
void WriteAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, Op op) {
    std::filesystem::path scratch = target;
    // The scratch file lies in the target's folder so that the rename stays within one file
    // system. For "DATA" in process 42 it is named ".DATA.~42".
    scratch.replace_filename("." + target.filename().string() + ".~" + std::to_string(::getpid()));
    const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) Fail(OpenError(errno), op, target.string());
    try {
        WriteAll(fd, bytes.data(), bytes.size(), 0, op, target.string());
        // The data must be on disk before the rename; otherwise a crash could leave the target's
        // name on an incomplete file.
        if (::fsync(fd) != 0) Fail(IoError(errno), op, target.string());
    } catch (...) {
        ::close(fd);
        ::unlink(scratch.c_str());
        throw;
    }
    ::close(fd);
    // The rename puts a new file under the name. A descriptor already open on the old target goes
    // on reading the old contents.
    if (::rename(scratch.c_str(), target.c_str()) != 0) {
        // Saved first, because unlink may change errno.
        const int error = errno;
        ::unlink(scratch.c_str());
        Fail(OpenError(error), op, target.string());
    }
}

}  // namespace

FileTable::FileTable(DataHome& home) : home_(home) {}
// Defined here because destroying the slots needs the complete OpenFile type.
FileTable::~FileTable() = default;

// The common entry for methods that need an open file: a number out of range and a number not in
// use fail with different errors, reported under the caller's operation.
FileTable::OpenFile& FileTable::Slot(int number, Op op) const {
    if (number < 1 || number > MaxFiles) Fail(err::BadFileNumber, op, "file number " + std::to_string(number));
    if (!files_[number]) Fail(err::NotOpen, op, "file number " + std::to_string(number));
    return *files_[number];
}

void FileTable::Open(int number, std::string_view path, int recordLength) {
    OpenRandom(number, path, recordLength, Access::Create);
}

bool FileTable::OpenExisting(int number, std::string_view path, int recordLength) {
    return OpenRandom(number, path, recordLength, Access::Existing);
}

bool FileTable::OpenForReading(int number, std::string_view path, int recordLength) {
    return OpenRandom(number, path, recordLength, Access::Read);
}

bool FileTable::OpenRandom(int number, std::string_view path, int recordLength, Access access) {
    if (number < 1 || number > MaxFiles) Fail(err::BadFileNumber, Op::FileOpen, "file number " + std::to_string(number));
    if (files_[number]) Fail(err::AlreadyOpen, Op::FileOpen, files_[number]->host);
    int length = DefaultRecordLength;
    path = TakeLengthPrefix(path, length);
    // A positive argument wins over the prefix in the path, and the prefix wins over the default.
    // The range check below covers all three sources.
    if (recordLength > 0) length = recordLength;
    if (length < 1 || length > 32767) Fail(err::BadArgument, Op::FileOpen, "record length");
    const int mode = (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    // A name is nearly always on disk as written, and then the open finds it by itself: the
    // lookup that matches letter case comes only when the open finds nothing there, and only
    // then may a missing file be created (never beside a name that differs in case).
    std::string host = home_.AsWritten(path, Op::FileOpen);
    int fd = ::open(host.c_str(), mode);
    if (fd < 0 && errno == ENOENT) {
        host = home_.Resolve(path, Op::FileOpen).string();
        fd = ::open(host.c_str(), mode | (access == Access::Create ? O_CREAT : 0), 0666);
    }
    // Only a missing file in an existing folder is the quiet "false". A missing folder still fails
    // with NotFound, as does any missing path when the caller asked for creation.
    if (fd < 0 && access != Access::Create && errno == ENOENT &&
        IsFolder(std::filesystem::path(host).parent_path()))
        return false;
    if (fd < 0) Fail(OpenError(errno), Op::FileOpen, host);
    auto file = std::make_unique<OpenFile>();
    file->fd = fd;
    file->length = length;
    file->buffer.assign(static_cast<std::size_t>(length), 0);
    file->host = std::move(host);
    // The slot is filled last, so a failed open leaves the number free.
    files_[number] = std::move(file);
    return true;
}

void FileTable::OpenInput(int number, std::string_view path) {
    if (number < 1 || number > MaxFiles) Fail(err::BadFileNumber, Op::FileOpen, "file number " + std::to_string(number));
    if (files_[number]) Fail(err::AlreadyOpen, Op::FileOpen, files_[number]->host);
    const std::filesystem::path host = home_.Resolve(path, Op::FileOpen);
    // The whole text is read and the descriptor closed again at once, so later changes to the file
    // on disk are not seen through this number.
    const std::vector<std::uint8_t> bytes = ReadWhole(host, Op::FileOpen);
    auto file = std::make_unique<OpenFile>();
    file->text.assign(bytes.begin(), bytes.end());
    file->host = host.string();
    files_[number] = std::move(file);
}

void FileTable::Close(int number) {
    // Closing a number that is out of range or not open does nothing.
    if (number >= 1 && number <= MaxFiles) files_[number].reset();
}

void FileTable::CloseAll() {
    for (auto& file : files_) file.reset();
}

bool FileTable::IsOpen(int number) const {
    return number >= 1 && number <= MaxFiles && files_[number] != nullptr;
}

std::string FileTable::OpenPath(int number) const { return IsOpen(number) ? files_[number]->host : std::string(); }

int FileTable::RecordLength(int number) const { return Slot(number, Op::FileLength).length; }

namespace {

off_t RecordOffset(std::int64_t record, int length, Op op) {
    // Records count from 1: record 3 of length 128 starts at byte 256. The upper limit keeps the
    // multiplication from overflowing. Callers must turn sequential files away first, since their
    // length of 0 would divide by zero here.
    if (record < 1 || record > (INT64_MAX / length)) Fail(err::BadArgument, op, "record " + std::to_string(record));
    return static_cast<off_t>((record - 1) * length);
}

}  // namespace

void FileTable::Get(int number, std::int64_t record) {
    if (!TryGet(number, record)) Fail(err::ReadPastEnd, Op::FileGet, Slot(number, Op::FileGet).host);
}

bool FileTable::TryGet(int number, std::int64_t record) {
    OpenFile& file = Slot(number, Op::FileGet);
    if (file.fd < 0) Fail(err::BadFileNumber, Op::FileGet, file.host);
    const off_t offset = RecordOffset(record, file.length, Op::FileGet);
    std::size_t got = 0;
    while (got < file.buffer.size()) {
        const ssize_t n = ::pread(file.fd, file.buffer.data() + got, file.buffer.size() - got,
                                  offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(IoError(errno), Op::FileGet, file.host);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // No byte at all means the record lies past the end, and the buffer still holds what it held
    // before.
    if (got == 0) return false;
    // A short last record is filled up with zeros so that no bytes of the previous record remain.
    // In a 300-byte file with length 128, record 3 reads 44 bytes and clears 84.
    std::fill(file.buffer.begin() + static_cast<std::ptrdiff_t>(got), file.buffer.end(), 0);
    return true;
}

void FileTable::Put(int number, std::int64_t record) {
    OpenFile& file = Slot(number, Op::FilePut);
    if (file.fd < 0) Fail(err::BadFileNumber, Op::FilePut, file.host);
    const off_t offset = RecordOffset(record, file.length, Op::FilePut);
    // The full buffer is written, so a short last record becomes a whole one. Writing past the end
    // extends the file, and skipped records read as zeros.
    WriteAll(file.fd, file.buffer.data(), file.buffer.size(), offset, Op::FilePut, file.host);
}

std::int64_t FileTable::RecordCount(int number) const {
    const OpenFile& file = Slot(number, Op::FileLength);
    // Rounds up so that a partial last record counts: 300 bytes at length 128 give 3, where
    // WholeRecordCount gives 2. FileSize fails for sequential input before its length of 0 can be
    // a divisor.
    return (FileSize(file.fd, file.host) + file.length - 1) / file.length;
}

std::int64_t FileTable::WholeRecordCount(int number) const {
    const OpenFile& file = Slot(number, Op::FileLength);
    return FileSize(file.fd, file.host) / file.length;
}

// Reads straight into the caller's memory in one run and leaves the record buffer untouched, so
// fields bound over it keep their values.
std::int64_t FileTable::GetRecords(int number, std::int64_t first, std::span<std::uint8_t> out) const {
    const OpenFile& file = Slot(number, Op::FileGet);
    if (file.fd < 0) Fail(err::BadFileNumber, Op::FileGet, file.host);
    const off_t offset = RecordOffset(first, file.length, Op::FileGet);
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::pread(file.fd, out.data() + got, out.size() - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(IoError(errno), Op::FileGet, file.host);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(got), out.end(), 0);
    // A partly read record counts as one. From record 2 of a 300-byte file with length 128, a
    // 512-byte span receives 172 bytes; the other 340 are zeroed and the result is 2.
    return static_cast<std::int64_t>((got + static_cast<std::size_t>(file.length) - 1) / static_cast<std::size_t>(file.length));
}

// The buffer keeps its size from opening to closing, so the span stays valid until the number is
// closed. For sequential input it is empty.
std::span<std::uint8_t> FileTable::Buffer(int number) { return Slot(number, Op::FieldStore).buffer; }
std::span<const std::uint8_t> FileTable::Buffer(int number) const { return Slot(number, Op::FieldStore).buffer; }

namespace {

bool OnlyBlankLeft(std::string_view rest) {
    // The 0x1A byte is the end-of-file mark of DOS text files and counts as blank. Empty text
    // counts as blank too.
    return std::all_of(rest.begin(), rest.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1A'; });
}

std::vector<std::string> SplitItems(std::string_view line) {
    std::vector<std::string> items;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        std::string item;
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return {};  // an unclosed quote: unreadable
            item.assign(line.substr(i + 1, close - i - 1));
            i = close + 1;
            while (i < line.size() && line[i] != ',') ++i;
        } else {
            const std::size_t comma = std::min(line.find(',', i), line.size());
            std::size_t end = comma;
            while (end > i && IsBlank(line[end - 1])) --end;
            item.assign(line.substr(i, end - i));
            i = comma;
        }
        items.push_back(std::move(item));
        if (i >= line.size()) return items;
        ++i;  // the comma
    }
}

}  // namespace

std::vector<std::string> FileTable::InputItems(int number) {
    OpenFile& file = Slot(number, Op::InputItems);
    if (file.fd >= 0) Fail(err::BadFileNumber, Op::InputItems, file.host);
    const std::string_view text = file.text;
    // Blank lines between records are passed over, as the runtime's item reader skips them.
    for (;;) {
        if (OnlyBlankLeft(text.substr(file.pos))) {
            file.pos = text.size();
            Fail(err::ReadPastEnd, Op::InputItems, file.host);
        }
        const std::size_t newline = std::min(text.find('\n', file.pos), text.size());
        std::string_view line = text.substr(file.pos, newline - file.pos);
        // The position moves on before the line is split, so an unreadable line is used up and the
        // next call starts after it. The minimum covers a last line without a newline.
        file.pos = std::min(newline + 1, text.size());
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (OnlyBlankLeft(line)) continue;
        return SplitItems(line);
    }
}

std::vector<std::string> FileTable::InputItems(int number, int count) {
    std::vector<std::string> items = InputItems(number);
    // An unclosed quote comes back as no items and so fails here for any positive count. Items
    // beyond count are dropped.
    if (static_cast<int>(items.size()) < count) Fail(err::BadLine, Op::InputItems, OpenPath(number));
    items.resize(static_cast<std::size_t>(count));
    return items;
}

bool FileTable::Eof(int number) {
    OpenFile& file = Slot(number, Op::InputEof);
    if (file.fd >= 0) Fail(err::BadFileNumber, Op::InputEof, file.host);
    // Uses the same test as InputItems, so this is true exactly when the next read would fail with
    // ReadPastEnd, even if blank lines are left.
    return OnlyBlankLeft(std::string_view(file.text).substr(file.pos));
}

void FileTable::Rename(std::string_view from, std::string_view to) {
    const std::filesystem::path source = home_.Resolve(from, Op::FileRename);
    const std::filesystem::path target = home_.Resolve(to, Op::FileRename);
    struct stat st;
    if (::stat(source.c_str(), &st) != 0) Fail(err::NotFound, Op::FileRename, source.string());
    // rename would silently replace an existing target, so its presence has to be checked
    // beforehand.
    if (::stat(target.c_str(), &st) == 0) Fail(err::BadLine, Op::FileRename, target.string());
    if (::rename(source.c_str(), target.c_str()) == 0) return;
    if (errno != EXDEV) Fail(OpenError(errno), Op::FileRename, target.string());
    // Drive folders may lie on different disks: copy, then remove the source.
    WriteAtomically(target, ReadWhole(source, Op::FileRename), Op::FileRename);
    // The source goes only after the copy is complete. If removing it fails, both files exist and
    // the call reports an error.
    if (::unlink(source.c_str()) != 0) Fail(OpenError(errno), Op::FileRename, source.string());
}

void FileTable::Delete(std::string_view path) {
    const std::filesystem::path host = home_.Resolve(path, Op::FileDelete);
    if (::unlink(host.c_str()) != 0) Fail(OpenError(errno), Op::FileDelete, host.string());
}

void FileTable::Copy(std::string_view from, std::string_view to) {
    const std::filesystem::path source = home_.Resolve(from, Op::FileCopy);
    const std::filesystem::path target = home_.Resolve(to, Op::FileCopy);
    // The source is read completely before the target is touched, so an unreadable source leaves
    // an existing target alone. Otherwise the target is replaced.
    WriteAtomically(target, ReadWhole(source, Op::FileCopy), Op::FileCopy);
}

void FileTable::ReplaceContents(std::string_view path, std::span<const std::uint8_t> bytes) {
    WriteAtomically(home_.Resolve(path, Op::ReplaceFile), bytes, Op::ReplaceFile);
}

// Moves a finished scratch file over the target. Unlike Rename it has no copy step for different
// disks: a rename across file systems fails with AccessFailed and leaves both files in place.
void FileTable::ReplaceWith(std::string_view scratch, std::string_view target) {
    const std::filesystem::path source = home_.Resolve(scratch, Op::ReplaceFile);
    const std::filesystem::path dest = home_.Resolve(target, Op::ReplaceFile);
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(OpenError(errno), Op::ReplaceFile, source.string());
    // fsync works on the file and not just on this descriptor, so a read-only open is enough to
    // force out data written earlier through another one.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) Fail(IoError(errno), Op::ReplaceFile, source.string());
    if (::rename(source.c_str(), dest.c_str()) != 0) Fail(OpenError(errno), Op::ReplaceFile, dest.string());
}

}  // namespace rt
