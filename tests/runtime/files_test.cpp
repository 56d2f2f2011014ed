/*
 * Runs a file table on a temporary home folder in which folder C stands for drive C:. The tests
 * name files by DOS-style paths through the table, then look at the real files to see what reached
 * the disk. Record files are opened under a number, and Get and Put move one record between the
 * file and that number's buffer; sequential files are read line by line as comma-separated items.
 * Failures are compared by error number.
 */
#include "runtime/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <vector>

#include "runtime/error.h"
#include "runtime/failure_of.h"
#include "runtime/host_bytes.h"
#include "runtime/temp_home.h"

namespace {

namespace fs = std::filesystem;

using rt::ErrorOf;
using rt::Failure;
using rt::FailureOf;

using rt::FileBytes;

// Binary mode keeps CR LF and the 0x1A byte as given. The stream is a temporary that closes at the
// end of the statement, so the file is complete when the table opens it.
void WriteFile(const fs::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary) << text;
}

class Files : public testing::Test {
protected:
    // The home is built from the folder's path and the table from the home, so the members must
    // stay declared in that order. The folders are made here because opening a file creates the
    // file but not a missing folder.
    Files() : home(dir.path), files(home) { fs::create_directories(dir.path / "C" / "D1" / "K7"); }
    fs::path Host(const char* rel) const { return dir.path / rel; }
    rt::TempHome dir;
    rt::DataHome home;
    rt::FileTable files;
};

TEST_F(Files, OpeningAMissingFileCreatesItEmpty) {
    // The number in brackets is the record length and no part of the file name.
    files.Open(3, "(384)C:\\D1\\K7\\D7203");
    EXPECT_TRUE(fs::exists(Host("C/D1/K7/D7203")));
    EXPECT_EQ(files.RecordLength(3), 384);
    EXPECT_EQ(files.RecordCount(3), 0);
    EXPECT_EQ(FailureOf([&] { files.Get(3, 1); }).number, rt::err::ReadPastEnd);
}

TEST_F(Files, RecordLengthFromPrefixParameterOrDefault) {
    files.Open(1, "(512)C:\\D1\\ECONO.DAT");
    files.Open(2, "C:\\D1\\ECONO.SRT", 512);
    files.Open(3, "DRVSET.DAT");
    EXPECT_EQ(files.RecordLength(1), 512);
    EXPECT_EQ(files.RecordLength(2), 512);
    EXPECT_EQ(files.RecordLength(3), rt::DefaultRecordLength);
    EXPECT_GE(rt::DefaultRecordLength, 128);
    EXPECT_TRUE(fs::exists(Host("DRVSET.DAT")));
}

TEST_F(Files, OpenFailuresCarryTheirNumbers) {
    // Takes number 3 first, so that the case which opens it again finds it in use.
    files.Open(3, "(384)C:\\D1\\K7\\D7203");
    const struct {
        int number;
        const char* path;
        int error;
    } cases[] = {
        {4, "C:\\D1\\K9\\D9984", rt::err::NotFound},       // folder missing
        {4, "D:\\D1\\ECONO.DAT", rt::err::DriveUnusable},  // drive missing
        {3, "C:\\D1\\K7\\D7201", rt::err::AlreadyOpen},    // number in use
        {0, "C:\\D1\\x", rt::err::BadFileNumber},
        {16, "C:\\D1\\x", rt::err::BadFileNumber},
        {4, "C:\\D1\\..\\..\\x", rt::err::BadFileNumber},
    };
    // Numbers 0 and 16 are both refused. A path that climbs above the drive's folder with ".."
    // fails with the same error as a bad number, not as a missing file.
    for (const auto& c : cases) {
        const Failure f = FailureOf([&] { files.Open(c.number, c.path); });
        EXPECT_EQ(f.number, c.error) << c.path;
    }
    EXPECT_EQ(FailureOf([&] { files.Open(4, "C:\\D1\\K9\\D9984"); }).op, rt::Op::FileOpen);
    // The refused open of number 3 must leave the file that was already open there in place.
    EXPECT_EQ(files.OpenPath(3), Host("C/D1/K7/D7203").string());
}

TEST_F(Files, UnopenedNumberIsError57) {
    EXPECT_EQ(ErrorOf([&] { files.Get(5, 1); }), rt::err::NotOpen);
    EXPECT_EQ(ErrorOf([&] { files.Put(5, 1); }), rt::err::NotOpen);
    EXPECT_EQ(ErrorOf([&] { files.RecordCount(5); }), rt::err::NotOpen);
    EXPECT_EQ(ErrorOf([&] { files.InputItems(5, 1); }), rt::err::NotOpen);
    files.Close(5);  // closing what is not open does nothing
}

TEST_F(Files, RecordZeroIsError5) {
    files.Open(1, "(16)C:\\D1\\F");
    // Records count from 1. One is written first, so the failures below come from the record
    // number and not from an empty file.
    files.Put(1, 1);
    EXPECT_EQ(ErrorOf([&] { files.Get(1, 0); }), rt::err::BadArgument);
    EXPECT_EQ(ErrorOf([&] { files.Put(1, 0); }), rt::err::BadArgument);
    EXPECT_EQ(ErrorOf([&] { files.Get(1, -3); }), rt::err::BadArgument);
}

TEST_F(Files, WritingBeyondTheEndExtendsAndTheGapReadsAsZeroBytes) {
    files.Open(3, "(384)C:\\D1\\K7\\D7203");
    // This is a view of the table's own buffer: what is filled in here is what Put writes.
    auto buffer = files.Buffer(3);
    std::fill(buffer.begin(), buffer.end(), 0x5A);
    // Record 1 is skipped, so its 384 bytes lie in a gap that was never written.
    for (int r = 2; r <= 16; ++r) files.Put(3, r);
    EXPECT_EQ(files.RecordCount(3), 16);
    files.Get(3, 1);
    for (const auto b : files.Buffer(3)) ASSERT_EQ(b, 0);
    files.Get(3, 16);
    EXPECT_EQ(files.Buffer(3)[383], 0x5A);
    EXPECT_EQ(ErrorOf([&] { files.Get(3, 17); }), rt::err::ReadPastEnd);
    files.Close(3);
    EXPECT_EQ(fs::file_size(Host("C/D1/K7/D7203")), 16u * 384u);
}

// A walk over the records ends at the first one past the end without a failure; the buffer
// keeps the last record read.
TEST_F(Files, TryGetAnswersFalsePastTheEndAndLeavesTheBuffer) {
    files.Open(3, "(4)C:\\D1\\F");
    auto buffer = files.Buffer(3);
    std::fill(buffer.begin(), buffer.end(), 0x11);
    files.Put(3, 1);
    // Overwrites the buffer after the Put, so that finding 0x11 again proves TryGet read it from
    // the file.
    std::fill(buffer.begin(), buffer.end(), 0x22);
    EXPECT_TRUE(files.TryGet(3, 1));
    EXPECT_EQ(files.Buffer(3)[3], 0x11);
    EXPECT_FALSE(files.TryGet(3, 2));
    EXPECT_EQ(files.Buffer(3)[3], 0x11);
    EXPECT_EQ(ErrorOf([&] { files.TryGet(5, 1); }), rt::err::NotOpen);
}

TEST_F(Files, DescriptorStaysOpenAcrossGetAndPut) {
    files.Open(1, "(8)C:\\D1\\F");
    files.Buffer(1)[0] = 1;
    files.Put(1, 1);
    files.Buffer(1)[0] = 2;
    // Writing record 3 straight after record 1 leaves a gap for record 2, so the file is 3 * 8 =
    // 24 bytes long.
    files.Put(1, 3);
    files.Get(1, 1);
    EXPECT_EQ(files.Buffer(1)[0], 1);
    files.Get(1, 3);
    EXPECT_EQ(files.Buffer(1)[0], 2);
    // The size is taken while the file is still open, so Put must have handed its bytes to the
    // system without waiting for Close.
    EXPECT_EQ(FileBytes(Host("C/D1/F")).size(), 24u);
}

TEST_F(Files, AShortLastRecordReadsZeroPadded) {
    // 82 bytes are less than one record of the default length, yet they count as a record. Bytes 0
    // to 81 come from the file and the rest of the buffer is zero.
    WriteFile(Host("DRVSET.DAT"), std::string(82, 'x'));
    files.Open(3, "DRVSET.DAT");
    EXPECT_EQ(files.RecordCount(3), 1);
    files.Get(3, 1);
    EXPECT_EQ(files.Buffer(3)[81], 'x');
    EXPECT_EQ(files.Buffer(3)[82], 0);
}

TEST_F(Files, CloseAllFreesEveryNumber) {
    files.Open(1, "C:\\D1\\A");
    files.Open(2, "C:\\D1\\B");
    files.CloseAll();
    EXPECT_FALSE(files.IsOpen(1));
    EXPECT_FALSE(files.IsOpen(2));
    // Fails with AlreadyOpen if CloseAll left the number taken.
    files.Open(1, "C:\\D1\\A");
}

TEST_F(Files, SequentialItemsAndEndOfFile) {
    WriteFile(Host("C/day20250707g.txt"),
              "20250707,7203,n,2800,2850,2790,2840,1234500\r\n"
              "\"20250707\", 1301 ,i,\"a,b\"\r\n"
              "short,line\r\n"
              "\r\n"
              "20250707,9984,n,1,2,3,4,5\r\n\x1A");
    files.OpenInput(8, "C:\\day20250707g.txt");
    EXPECT_FALSE(files.Eof(8));
    EXPECT_EQ(files.InputItems(8, 8),
              (std::vector<std::string>{"20250707", "7203", "n", "2800", "2850", "2790", "2840", "1234500"}));
    // Spaces around an item are dropped, and quotes keep a comma inside one item: "a,b" is the
    // fourth item, not the fourth and fifth.
    EXPECT_EQ(files.InputItems(8, 4), (std::vector<std::string>{"20250707", "1301", "i", "a,b"}));
    EXPECT_EQ(ErrorOf([&] { files.InputItems(8, 8); }), rt::err::BadLine);  // used up: reading goes on
    // The empty line is skipped. Only two of the eight items are asked for, and the rest of the
    // line is dropped with it.
    EXPECT_EQ(files.InputItems(8, 2), (std::vector<std::string>{"20250707", "9984"}));
    // The 0x1A byte ends the data, so what is left does not count as another line.
    EXPECT_TRUE(files.Eof(8));
    EXPECT_EQ(ErrorOf([&] { files.InputItems(8, 8); }), rt::err::ReadPastEnd);
    // The number is open, but for sequential reading, so a record read gives BadFileNumber and not
    // NotOpen.
    EXPECT_EQ(ErrorOf([&] { files.Get(8, 1); }), rt::err::BadFileNumber);
}

TEST_F(Files, SequentialLineGivesEveryItem) {
    WriteFile(Host("C/mar20251006g.txt"),
              "a,7203,b,20251006,1,2,3,4,5000,6000,extra\r\n"
              "\"20251006,7203\r\n"
              ",\r\n");
    files.OpenInput(8, "C:\\mar20251006g.txt");
    // Without a count the line gives as many items as it has, so its length need not be known
    // beforehand.
    EXPECT_EQ(files.InputItems(8).size(), 11u);
    EXPECT_TRUE(files.InputItems(8).empty());  // an unclosed quote: nothing to read
    // A single comma separates two empty items, which is different from the empty list of the line
    // before.
    EXPECT_EQ(files.InputItems(8), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(ErrorOf([&] { files.InputItems(8); }), rt::err::ReadPastEnd);
}

TEST_F(Files, InputOfAMissingFileIs63) {
    EXPECT_EQ(ErrorOf([&] { files.OpenInput(8, "C:\\day20250707g.txt"); }), rt::err::NotFound);
    // A failed open must not keep the number, or the next open under it would be refused.
    EXPECT_FALSE(files.IsOpen(8));
}

TEST_F(Files, RenameDeleteCopy) {
    WriteFile(Host("C/D1/K7/D7203"), "old");
    WriteFile(Host("C/D1/K7/D7201"), "other");
    // Unlike Copy, Rename refuses a target that exists. Both files stay as they were, which the
    // later steps rely on.
    EXPECT_EQ(ErrorOf([&] { files.Rename("C:\\D1\\K7\\D7203", "C:\\D1\\K7\\D7201"); }), rt::err::BadLine);
    EXPECT_EQ(ErrorOf([&] { files.Rename("C:\\D1\\K7\\D0000", "C:\\D1\\K7\\D7202"); }), rt::err::NotFound);
    files.Rename("C:\\D1\\K7\\D7203", "C:\\D1\\K7\\D7204");
    EXPECT_FALSE(fs::exists(Host("C/D1/K7/D7203")));
    fs::create_directories(Host("C/D1/K1"));
    files.Copy("C:\\D1\\K7\\D7204", "C:\\D1\\K7\\D7201");  // overwrites
    EXPECT_EQ(FileBytes(Host("C/D1/K7/D7201")), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    // The target folder exists here, so the failure comes from the missing source. In the next
    // check the source exists and the target's folder is missing; both give NotFound.
    EXPECT_EQ(ErrorOf([&] { files.Copy("C:\\D1\\K7\\D0000", "C:\\D1\\K1\\D1301"); }), rt::err::NotFound);
    EXPECT_EQ(ErrorOf([&] { files.Copy("C:\\D1\\K7\\D7204", "C:\\D1\\K8\\D8001"); }), rt::err::NotFound);
    files.Delete("C:\\D1\\K7\\D7204");
    EXPECT_FALSE(fs::exists(Host("C/D1/K7/D7204")));
    EXPECT_EQ(ErrorOf([&] { files.Delete("C:\\D1\\K7\\D7204"); }), rt::err::NotFound);
}

TEST_F(Files, WholeFileReplacementLeavesNoScratchBehind) {
    WriteFile(Host("C/D1/ECONO.DAT"), "old order");
    const std::vector<std::uint8_t> content{'n', 'e', 'w'};
    files.ReplaceContents("C:\\D1\\ECONO.DAT", content);
    EXPECT_EQ(FileBytes(Host("C/D1/ECONO.DAT")), content);
    WriteFile(Host("C/D1/ECONO.SRT"), "sorted");
    // The source comes first and the target second. The source's content takes the target's place
    // and the source is gone afterwards.
    files.ReplaceWith("C:\\D1\\ECONO.SRT", "C:\\D1\\ECONO.DAT");
    EXPECT_EQ(FileBytes(Host("C/D1/ECONO.DAT")), (std::vector<std::uint8_t>{'s', 'o', 'r', 't', 'e', 'd'}));
    EXPECT_FALSE(fs::exists(Host("C/D1/ECONO.SRT")));
    // Counting the entries finds a leftover scratch file whatever its name.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Host("C/D1"))) ++entries;
    EXPECT_EQ(entries, 2);  // ECONO.DAT and K7
}

TEST_F(Files, OpenExistingNeverCreates) {
    // A missing file is an ordinary answer, false, and leaves the number free. A missing folder,
    // checked below, is still a failure.
    EXPECT_FALSE(files.OpenExisting(3, "(384)C:\\D1\\K7\\D7203"));
    EXPECT_FALSE(files.IsOpen(3));
    EXPECT_FALSE(fs::exists(Host("C/D1/K7/D7203")));
    EXPECT_EQ(ErrorOf([&] { files.OpenExisting(3, "C:\\D1\\K9\\D9984"); }), rt::err::NotFound);
    WriteFile(Host("C/D1/K7/D7203"), "x");
    EXPECT_TRUE(files.OpenExisting(3, "(384)C:\\D1\\K7\\D7203"));
    EXPECT_EQ(files.RecordLength(3), 384);
}

TEST_F(Files, GetRecordsReadsSeveralAtOnce) {
    files.Open(1, "(4)C:\\D1\\F");
    for (int r = 1; r <= 3; ++r) {
        std::fill(files.Buffer(1).begin(), files.Buffer(1).end(), static_cast<std::uint8_t>(r));
        files.Put(1, r);
    }
    // Room for five records, filled with 0xEE. Reading from record 2 finds two, so 8 bytes are
    // data and the other 12 must be set to zero, not left as they were.
    std::vector<std::uint8_t> out(5 * 4, 0xEE);
    EXPECT_EQ(files.GetRecords(1, 2, out), 2);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Starting past the end gives a count of 0, where Get would fail.
    EXPECT_EQ(files.GetRecords(1, 9, out), 0);
    EXPECT_EQ(ErrorOf([&] { files.GetRecords(1, 0, out); }), rt::err::BadArgument);
}

}  // namespace

namespace {

TEST_F(Files, OpenForReadingReadsAndRefusesToWrite) {
    EXPECT_FALSE(files.OpenForReading(3, "(4)C:\\D1\\K7\\D7203"));
    EXPECT_FALSE(fs::exists(Host("C/D1/K7/D7203")));
    WriteFile(Host("C/D1/K7/D7203"), "abcdefgh");
    ASSERT_TRUE(files.OpenForReading(3, "(4)C:\\D1\\K7\\D7203"));
    // Record 2 of 4 bytes starts at byte 4, so it holds "efgh".
    files.Get(3, 2);
    EXPECT_EQ(std::string(files.Buffer(3).begin(), files.Buffer(3).end()), "efgh");
    // Any error number will do here: what matters is that the write fails and the file keeps its 8
    // bytes.
    EXPECT_NE(ErrorOf([&] { files.Put(3, 1); }), 0);
    EXPECT_EQ(FileBytes(Host("C/D1/K7/D7203")).size(), 8u);
}

// The open finds a name as written by itself; one in another letter case only through the
// lookup, which is also what keeps a create from making a second file beside it.
TEST_F(Files, OpensTheNameAsWrittenOrTheOneInAnotherCase) {
    // Only the lower-case file exists at first, so the open must find it and not create a second
    // one. This needs a host file system that tells letter case apart.
    WriteFile(Host("C/D1/econo.dat"), "lower");
    files.Open(1, "(5)C:\\D1\\ECONO.DAT");
    EXPECT_EQ(files.OpenPath(1), Host("C/D1/econo.dat").string());
    files.Close(1);
    EXPECT_FALSE(fs::exists(Host("C/D1/ECONO.DAT")));
    // Now both spellings exist, and the name exactly as written must win over the other.
    WriteFile(Host("C/D1/ECONO.DAT"), "upper");
    files.Open(1, "(5)C:\\D1\\ECONO.DAT");
    EXPECT_EQ(files.OpenPath(1), Host("C/D1/ECONO.DAT").string());
    files.Close(1);
    WriteFile(Host("C/D1/K7/D7203"), "bars!");
    // The lookup covers folders too: d1 and k7 are found as D1 and K7.
    ASSERT_TRUE(files.OpenForReading(2, "(5)C:\\d1\\k7\\d7203"));
    EXPECT_EQ(files.OpenPath(2), Host("C/D1/K7/D7203").string());
}

}  // namespace
