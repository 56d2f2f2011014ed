#pragma once
// Paths as the program writes them ("C:\D1\K7\D7203", "(384)" prefixes stripped by the file
// layer) mapped onto the data home. The home is the folder the program runs in: DRVSET.DAT lives
// there and drive "X:" is its folder X (which may be a symlink to any disk). A rooted path
// without a drive is on the current drive (drive C while the current directory is the home
// itself); a relative path is relative to the runtime's current directory, which starts at the
// home and is kept here, never in the process. Program paths are CP932 bytes; names on disk are
// UTF-8. When a name is missing as written, a name that differs only in ASCII letter case is
// taken instead.
//
// A program path can never reach outside the home: "..", a host-absolute path ("/..."), a NUL
// byte, a drive that is not one letter, a second ":", a name of dots only or bytes that are not
// CP932 throw error 52. Trailing blanks and dots of a name are dropped ("ECONO.DAT  " is
// "ECONO.DAT"), since names built from blank-padded stored fields carry them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/error.h"

namespace rt {

class DataHome {
public:
    explicit DataHome(std::filesystem::path home);

    const std::filesystem::path& Home() const { return home_; }

    // The host path a program path names (existing components matched case-insensitively where
    // the exact name is missing; the last components may not exist yet). A drive whose folder is
    // missing is error 72. `op` is the operation reported with any failure.
    std::filesystem::path Resolve(std::string_view programPath, Op op = Op::ResolvePath) const;

    // The host path a program path names when every name is on disk as written, with no lookup
    // of the disk at all: what an open tries first, falling back on Resolve when it finds
    // nothing there. Paths that can never be the home's fail as Resolve fails.
    std::string AsWritten(std::string_view programPath, Op op = Op::ResolvePath) const;

    // The folder of drive letter (A-Z, either case): error 5 for anything else, error 72 when
    // the drive's folder is missing.
    std::filesystem::path DriveFolder(char drive) const;

    // Free bytes on the disk holding the drive's folder (statvfs); error 72 when the drive does
    // not answer, error 5 for a drive that is not a letter.
    std::uint64_t FreeSpace(char drive) const;
    // The same for the disk holding a directory ("E:\D2"): error 72 when its drive does not
    // answer, 63 when the directory does not exist, 52 for a path the home does not take.
    std::uint64_t FreeSpaceOf(std::string_view directory) const;
    // The most free space any drive reports from now on (none: what the disk has), so that a
    // test or a replay can show the program a full disk as it pins the clock.
    void LimitFreeSpace(std::optional<std::uint64_t> bytes) { freeSpaceLimit_ = bytes; }

    // Changes the runtime's current directory ("C:\D1\K7", "\D1", "K7"). A folder that does not
    // exist is reported by the result (false, nothing changed), not by an error, so that the
    // caller decides; only a path that would leave the home throws (52).
    bool ChangeDirectory(std::string_view programPath);
    void ReturnHome();  // the current directory becomes the home again
    // The current directory as a program path: "" at the home, otherwise "X:\A\B".
    std::string CurrentDirectory() const;

private:
    struct Names {
        char drive = 0;                    // 0: a relative path while the home is current
        std::vector<std::string> onDisk;   // UTF-8 names below the drive's folder (or the home)
    };
    Names NamesOf(std::string_view programPath, Op op) const;

    std::filesystem::path home_;
    char drive_ = 0;                      // 0 while the current directory is the home itself
    std::vector<std::string> directory_;  // CP932 names below the drive's folder
    std::optional<std::uint64_t> freeSpaceLimit_;
};

}  // namespace rt
