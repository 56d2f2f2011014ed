/*
 * Translates the DOS-style CP932 paths a program writes into host paths below one home folder, and
 * answers free-space queries for them. Parse splits and checks a path, NamesOf joins it with the
 * current drive and directory and turns the names into UTF-8, and AsWritten and Resolve build the
 * host path from that, Resolve also looking on disk for names in another ASCII case. The current
 * directory lives in drive_ and directory_, which ChangeDirectory replaces only after the new
 * folder has been found.
 */
#include "runtime/paths.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <utility>

#include "runtime/encoding.h"

namespace rt {

namespace {

// A path split up but not yet joined with the current directory. The names are still CP932,
// trimmed and never empty.
struct ProgramPath {
    char drive = 0;  // upper-case letter, or 0 when none was written
    bool rooted = false;
    std::vector<std::string> names;
};

// A path for the diagnostic: readable when it is valid CP932, escaped byte by byte otherwise.
std::string Printable(std::string_view path) {
    try {
        return Cp932ToUtf8(path);
    } catch (const RuntimeError&) {
        std::string out;
        for (const char c : path) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x20 && b < 0x7F) {
                out += c;
            } else {
                // Four characters and the closing NUL: byte 0x8F becomes \x8F.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", b);
                out += hex;
            }
        }
        return out;
    }
}

[[noreturn]] void Reject(std::string_view path, const char* why) {
    Fail(err::BadFileNumber, Op::ResolvePath, std::string(why) + ": " + Printable(path));
}

// A name loses its trailing blanks and dots: names built from stored fields are blank-padded.
std::string TrimName(std::string name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    return name;
}

// Works byte by byte on CP932. Each separator, and the end of the path, closes the name collected
// so far; the checks run before any name reaches the disk.
ProgramPath Parse(std::string_view path) {
    ProgramPath parsed;
    if (path.find('\0') != std::string_view::npos) Reject(path, "NUL byte in path");
    // Only a leading "/" marks a host path. "\D1" is rooted on a drive, and "/" still separates
    // names further on, as in "C:/D1".
    if (!path.empty() && path.front() == '/') Reject(path, "host path");
    std::size_t i = 0;
    if (path.size() >= 2 && path[1] == ':') {
        const auto letter = static_cast<unsigned char>(path[0]);
        if (letter >= 0x80 || !std::isalpha(letter)) Reject(path, "bad drive");
        parsed.drive = static_cast<char>(std::toupper(letter));
        i = 2;
    }
    // The separator is only noted here. The loop meets it again and closes an empty name, which
    // adds nothing; doubled and trailing separators vanish the same way.
    if (i < path.size() && (path[i] == '\\' || path[i] == '/')) parsed.rooted = true;
    std::string name;
    auto finishName = [&] {
        if (name.empty() || name == ".") {
            name.clear();
            return;
        }
        // "." was skipped above, so this catches "..", "..." and longer runs of dots.
        if (name.find_first_not_of('.') == std::string::npos) Reject(path, "parent folder in path");
        // Trimming happens after the dots test. A name that trims to nothing, such as one blank or
        // ".. ", is left out and so cannot climb to a parent.
        std::string trimmed = TrimName(std::move(name));
        // A moved-from string has no certain content, so it is emptied before the next name is
        // collected.
        name.clear();
        if (!trimmed.empty()) parsed.names.push_back(std::move(trimmed));
    };
    for (; i < path.size(); ++i) {
        const char c = path[i];
        const auto b = static_cast<unsigned char>(c);
        // A lead byte takes the next byte with it unseen: 0x83 0x5C is one character although 0x5C
        // alone is "\".
        if (IsCp932LeadByte(b)) {
            if (i + 1 >= path.size()) Reject(path, "cut character in path");
            name += c;
            name += path[++i];  // a trail byte may look like "\" and is no separator
        } else if (c == '\\' || c == '/') {
            finishName();
        } else if (c == ':') {
            Reject(path, "\":\" inside a path");
        } else {
            name += c;
        }
    }
    finishName();
    return parsed;
}

// Bytes from 0x80 up must be equal, so only ASCII letters fold and the parts of a UTF-8 character
// are never changed by tolower.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y && (x >= 0x80 || y >= 0x80 || std::tolower(x) != std::tolower(y))) return false;
    }
    return true;
}

// stat follows symlinks, so a link whose target is gone counts as missing, as does anything stat
// fails on.
bool Exists(const std::filesystem::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

bool IsDirectory(const std::filesystem::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of `folder` named `name` exactly, else one differing only in ASCII case, else the
// name as given (it may be about to be created).
std::filesystem::path Match(const std::filesystem::path& folder, const std::string& name, bool& found) {
    std::filesystem::path exact = folder / name;
    found = Exists(exact);
    if (found) return exact;
    // A folder that cannot be opened simply yields no match. If several entries differ from the
    // name only in case, the first one readdir returns wins.
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (SameIgnoringAsciiCase(entry->d_name, name)) {
                // The entry's name is copied into the path here, since the entry is not valid
                // after closedir.
                exact = folder / entry->d_name;
                found = true;
                break;
            }
        }
        ::closedir(dir);
    }
    return exact;
}

}  // namespace

DataHome::DataHome(std::filesystem::path home) : home_(std::move(home)) {}

// The drive folder itself is matched without regard to case, so drive C may be a folder "c".
// Failures name free space as the operation; Resolve reports them under its own.
std::filesystem::path DataHome::DriveFolder(char drive) const {
    const auto letter = static_cast<unsigned char>(drive);
    if (letter >= 0x80 || !std::isalpha(letter)) Fail(err::BadArgument, Op::FreeSpace);
    const std::string name(1, static_cast<char>(std::toupper(letter)));
    bool found = false;
    std::filesystem::path folder = Match(home_, name, found);
    if (!found || !IsDirectory(folder)) Fail(err::DriveUnusable, Op::FreeSpace, name + ":");
    return folder;
}

DataHome::Names DataHome::NamesOf(std::string_view programPath, Op op) const {
    const ProgramPath parsed = Parse(programPath);
    Names out;
    // With C:\D1 current, "K7" and "\K7" both land on C; at the home, "\K7" goes to C and "K7"
    // gets no drive at all.
    out.drive = parsed.drive ? parsed.drive : (parsed.rooted ? (drive_ ? drive_ : 'C') : drive_);
    std::vector<std::string> names;
    // The current directory counts only for an unrooted path on the current drive. With C:\D1
    // current, "C:K7" is C:\D1\K7 while "E:K7" is E:\K7.
    if (out.drive && !parsed.rooted && out.drive == drive_) names = directory_;
    names.insert(names.end(), parsed.names.begin(), parsed.names.end());
    for (const std::string& name : names) {
        try {
            out.onDisk.push_back(Cp932ToUtf8(name));
        } catch (const RuntimeError&) {
            Fail(err::BadFileNumber, op, "name is not CP932: " + Printable(programPath));
        }
    }
    return out;
}

std::string DataHome::AsWritten(std::string_view programPath, Op op) const {
    const Names names = NamesOf(programPath, op);
    std::string here = home_.native();
    if (names.drive) {
        here += '/';
        here += names.drive;
    }
    for (const std::string& name : names.onDisk) {
        here += '/';
        here += name;
    }
    return here;
}

std::filesystem::path DataHome::Resolve(std::string_view programPath, Op op) const {
    const Names names = NamesOf(programPath, op);
    // Usually every name exists as written: one lookup settles it.
    std::filesystem::path here = names.drive ? home_ / std::string(1, names.drive) : home_;
    for (const std::string& name : names.onDisk) here /= name;
    // Past this point some name is missing as written, and the path is walked again from the home,
    // one folder at a time.
    if (Exists(here)) return here;

    here = home_;  // a relative path while the current directory is the home
    if (names.drive) {
        try {
            here = DriveFolder(names.drive);
        } catch (const RuntimeError& e) {
            FailAs(e, op);
        }
    }
    // After the first name with no match the rest are appended as written, since nothing can exist
    // below it. With only D1 on disk, "C:\d1\new\x" gives D1/new/x in the drive's folder.
    bool found = true;
    for (const std::string& name : names.onDisk) {
        if (found) {
            here = Match(here, name, found);
        } else {
            here /= name;
        }
    }
    return here;
}

namespace {

std::uint64_t FreeBytes(const std::filesystem::path& folder, std::optional<std::uint64_t> limit) {
    struct statvfs fs;
    if (::statvfs(folder.c_str(), &fs) != 0) Fail(err::DriveUnusable, Op::FreeSpace);
    // Blocks open to ordinary users times the fragment size, widened to 64 bits before multiplying
    // so that a large disk does not overflow. The limit can only lower the result.
    const auto bytes = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    return limit ? std::min(bytes, *limit) : bytes;
}

}  // namespace

// An empty path stands for the current directory, or the home itself when no drive is current.
std::uint64_t DataHome::FreeSpaceOf(std::string_view directory) const {
    const std::filesystem::path folder = Resolve(directory, Op::FreeSpace);
    if (!IsDirectory(folder)) Fail(err::NotFound, Op::FreeSpace, Printable(directory));
    return FreeBytes(folder, freeSpaceLimit_);
}

std::uint64_t DataHome::FreeSpace(char drive) const {
    return FreeBytes(DriveFolder(drive), freeSpaceLimit_);
}

bool DataHome::ChangeDirectory(std::string_view programPath) {
    const ProgramPath parsed = Parse(programPath);
    const char drive = parsed.drive ? parsed.drive : (drive_ ? drive_ : 'C');
    std::vector<std::string> names;
    if (!parsed.rooted && drive == drive_) names = directory_;
    names.insert(names.end(), parsed.names.begin(), parsed.names.end());
    // This comes after Parse, so a malformed path still throws even when the answer would be
    // false.
    if (!drive_ && !parsed.drive && !parsed.rooted) return false;  // nothing below the home but drives
    // The complete path is spelled out with drive and root, so Resolve does not add the current
    // directory a second time.
    std::string rebuilt(1, drive);
    rebuilt += ":\\";
    for (std::size_t i = 0; i < names.size(); ++i) rebuilt += (i ? "\\" : "") + names[i];
    try {
        if (!IsDirectory(Resolve(rebuilt))) return false;
    } catch (const RuntimeError& e) {
        // Error 52 means the path itself is unacceptable and goes on to the caller; other errors
        // count as a folder that is not there.
        if (e.number == err::BadFileNumber) throw;
        return false;  // the drive does not answer
    }
    // Both fields change together, and only after the folder was found, so a failed change leaves
    // the old directory in force.
    drive_ = drive;
    directory_ = std::move(names);
    return true;
}

void DataHome::ReturnHome() {
    drive_ = 0;
    directory_.clear();
}

// The text can be given back to ChangeDirectory, except the empty one: that leaves the current
// directory as it is, so going back to the home takes ReturnHome.
std::string DataHome::CurrentDirectory() const {
    if (!drive_) return {};
    std::string text(1, drive_);
    text += ":\\";
    for (std::size_t i = 0; i < directory_.size(); ++i) text += (i ? "\\" : "") + directory_[i];
    return text;
}

}  // namespace rt
