/*
 * Checks how DataHome turns the program's drive paths into paths under one folder on disk. The
 * fixture makes a fresh temporary home in which the folder C stands for the drive of that name, so
 * other drives are missing until a test makes their folder. Names arrive in CP932, and existing
 * entries are found whatever their case. The current directory and the free space limit are state
 * inside DataHome, so they start anew with each test. Refused paths and missing drives surface as
 * rt::err codes, read through ErrorOf.
 */
#include "runtime/paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "runtime/encoding.h"
#include "runtime/error.h"
#include "runtime/failure_of.h"
#include "runtime/temp_home.h"

namespace {

namespace fs = std::filesystem;

using rt::ErrorOf;

class Paths : public testing::Test {
protected:
    Paths() : home(dir.path) {
        fs::create_directories(dir.path / "C" / "D1" / "K7");
        fs::create_directories(dir.path / "C" / "00ゼノバ2" / "BMP");
        fs::create_directories(dir.path / "C" / "D1" / "ソ");  // "ソ" ends in the byte of "\"
        std::ofstream(dir.path / "C" / "D1" / "ECONO.DAT") << "x";
    }
    // dir has to come before home: home is built from dir.path, and in the reverse order of
    // destruction it goes away before the folder is removed.
    rt::TempHome dir;
    rt::DataHome home;
};

TEST_F(Paths, DrivesAreFoldersOfTheHome) {
    EXPECT_EQ(home.Resolve("C:\\D1\\K7\\D7203"), dir.path / "C" / "D1" / "K7" / "D7203");
    EXPECT_EQ(home.Resolve("C:/D1/K7/D7203"), dir.path / "C" / "D1" / "K7" / "D7203");
    // A lower-case drive letter finds the folder C, and a closing separator adds nothing to the
    // result.
    EXPECT_EQ(home.Resolve("c:\\D1\\"), dir.path / "C" / "D1");
}

TEST_F(Paths, RootedPathWithoutDriveIsOnDriveCAndRelativeIsInTheHome) {
    EXPECT_EQ(home.Resolve("\\D1\\ECONO.DAT"), dir.path / "C" / "D1" / "ECONO.DAT");
    EXPECT_EQ(home.Resolve("DRVSET.DAT"), dir.path / "DRVSET.DAT");
}

TEST_F(Paths, MissingNamesMatchIgnoringCase) {
    EXPECT_EQ(home.Resolve("C:\\d1\\econo.dat"), dir.path / "C" / "D1" / "ECONO.DAT");
    // Folders that exist take their spelling from the disk. The last name has no match there, so
    // it keeps the case it was given.
    EXPECT_EQ(home.Resolve("C:\\d1\\k7\\d7203"), dir.path / "C" / "D1" / "K7" / "d7203");
}

TEST_F(Paths, JapaneseNamesAreCp932InTheProgramAndUtf8OnDisk) {
    const std::string program = rt::Utf8ToCp932("C:\\00ゼノバ2\\BMP\\白丸.bmp");
    EXPECT_EQ(home.Resolve(program), dir.path / "C" / "00ゼノバ2" / "BMP" / "白丸.bmp");
    // The trail byte 5C of "ソ" is part of the character, not a separator.
    EXPECT_EQ(home.Resolve(rt::Utf8ToCp932("C:\\D1\\ソ\\x")), dir.path / "C" / "D1" / "ソ" / "x");
}

TEST_F(Paths, TrailingBlanksAndDotsOfANameAreDropped) {
    EXPECT_EQ(home.Resolve("C:\\D1\\ECONO.DAT   "), dir.path / "C" / "D1" / "ECONO.DAT");
}

TEST_F(Paths, PathsThatWouldLeaveTheHomeAreRejected) {
    // The length 10 takes in the inner zero byte, the b and the literal's closing zero; without a
    // length the string would stop after the a. A leading slash is refused here, although a
    // leading backslash means drive C. The last path ends in a CP932 lead byte with no trail byte.
    const std::string bad_paths[] = {"C:\\D1\\..\\..\\etc", "..\\x", "/etc/passwd", std::string("C:\\D1\\a\0b", 10),
                                     "C:\\D1\\K7:stream", "1:\\x", "C:\\...\\x", "C:\\D1\\\x83"};
    for (const std::string& bad : bad_paths) {
        EXPECT_EQ(ErrorOf([&] { home.Resolve(bad); }), rt::err::BadFileNumber) << bad;
    }
}

TEST_F(Paths, MissingDriveDoesNotAnswer) {
    EXPECT_EQ(ErrorOf([&] { home.Resolve("D:\\D1\\ECONO.DAT", rt::Op::FileOpen); }), rt::err::DriveUnusable);
    EXPECT_EQ(ErrorOf([&] { home.FreeSpace('D'); }), rt::err::DriveUnusable);
    // A character that is no drive letter is a wrong argument, not a missing drive.
    EXPECT_EQ(ErrorOf([&] { home.FreeSpace('1'); }), rt::err::BadArgument);
    EXPECT_GT(home.FreeSpace('C'), 0u);
}

TEST_F(Paths, FreeSpaceCanBeLimitedAsAFullDiskShowsIt) {
    home.LimitFreeSpace(6);
    EXPECT_EQ(home.FreeSpace('C'), 6u);
    EXPECT_EQ(ErrorOf([&] { home.FreeSpace('D'); }), rt::err::DriveUnusable);  // still not there
    home.LimitFreeSpace(std::nullopt);
    EXPECT_GT(home.FreeSpace('C'), 6u);
}

// A directory's free space tells a missing drive (72) from a missing directory on it (63).
TEST_F(Paths, FreeSpaceOfADirectory) {
    EXPECT_GT(home.FreeSpaceOf("C:\\D1"), 0u);
    EXPECT_GT(home.FreeSpaceOf("c:\\d1\\"), 0u);
    EXPECT_EQ(ErrorOf([&] { home.FreeSpaceOf("C:\\D9"); }), rt::err::NotFound);
    EXPECT_EQ(ErrorOf([&] { home.FreeSpaceOf("D:\\D1"); }), rt::err::DriveUnusable);
    EXPECT_EQ(ErrorOf([&] { home.FreeSpaceOf("C:\\..\\.."); }), rt::err::BadFileNumber);
    home.LimitFreeSpace(6);
    EXPECT_EQ(home.FreeSpaceOf("C:\\D1"), 6u);
}

TEST_F(Paths, DriveFolderMayBeASymlink) {
    const fs::path elsewhere = dir.path / "elsewhere";
    fs::create_directories(elsewhere / "D1");
    fs::create_directory_symlink(elsewhere, dir.path / "E");
    // The result is spelt through the link E, not through the folder it points to.
    EXPECT_EQ(home.Resolve("E:\\D1\\ECONO.DAT"), dir.path / "E" / "D1" / "ECONO.DAT");
    EXPECT_GT(home.FreeSpace('E'), 0u);
}

TEST_F(Paths, CurrentDirectoryIsKeptInTheRuntime) {
    const fs::path process_directory = fs::current_path();
    EXPECT_EQ(home.CurrentDirectory(), "");
    EXPECT_TRUE(home.ChangeDirectory("C:\\D1\\K7"));
    EXPECT_EQ(fs::current_path(), process_directory);
    EXPECT_EQ(home.CurrentDirectory(), "C:\\D1\\K7");
    EXPECT_EQ(home.Resolve("D7203"), dir.path / "C" / "D1" / "K7" / "D7203");
    EXPECT_EQ(home.Resolve("\\D1\\ECONO.DAT"), dir.path / "C" / "D1" / "ECONO.DAT");
    // A missing directory gives false and leaves the current one as it was, while a path that
    // climbs out of the home fails with an error, as the last check shows.
    EXPECT_FALSE(home.ChangeDirectory("C:\\D9"));
    EXPECT_EQ(home.CurrentDirectory(), "C:\\D1\\K7");
    EXPECT_TRUE(home.ChangeDirectory("C:\\"));
    EXPECT_EQ(home.Resolve("DRVSET.DAT"), dir.path / "C" / "DRVSET.DAT");
    home.ReturnHome();
    EXPECT_EQ(home.Resolve("DRVSET.DAT"), dir.path / "DRVSET.DAT");
    EXPECT_EQ(ErrorOf([&] { home.ChangeDirectory("C:\\D1\\..\\.."); }), rt::err::BadFileNumber);
}

}  // namespace
