/*
 * Checks reading and writing of the margin block, the 24 ten-byte entries at the front of a price
 * file. The tests build a file, read it into a MarginTable and check the entries with the ratio
 * and largest balance derived from them, or write a table back and compare the file's bytes. The
 * remaining tests cover absent and empty files, values the format cannot hold and an open that
 * fails, with attention to what each leaves in the table and on disk.
 */
#include "store/margin_table.h"

#include <limits>

#include "price_fixture.h"

namespace zen::test {
namespace {

class MarginTableTest : public PriceFileTest {
protected:
    MarginTable margin;
};

// An entry is a month byte, a day byte, then two four-byte MBF numbers at offsets 2 and 6. Entry
// 24 starts at byte 230 and ends the block at 240, so j must stay within 1 to 24.
void PutEntry(Bytes& file, int j, int month, int day, float sell, float buy) {
    const std::size_t at = static_cast<std::size_t>((j - 1) * 10);
    file[at] = static_cast<std::uint8_t>(month);
    file[at + 1] = static_cast<std::uint8_t>(day);
    PutMbf(file, at + 2, sell);
    PutMbf(file, at + 6, buy);
}

TEST_F(MarginTableTest, ANewFileReadsAsEmptyEntries) {
    WritePriceSeries(files, flags, Path("7203"), DailyRing, series);
    EXPECT_EQ(ReadMarginTable(files, flags, Path("7203"), margin), PriceFileResult::Done);
    for (int j = 1; j <= 24; ++j) {
        EXPECT_EQ(margin.M1(j), 0.0f);
        EXPECT_EQ(margin.D1(j), 0.0f);
        EXPECT_EQ(margin.UN(j), 0.0f);  // as stored; the floor of 1 is the ratio's only
        EXPECT_EQ(margin.KN(j), 0.0f);
        EXPECT_EQ(margin.RT(j), 0.0f);
    }
    // The largest balance never falls below 1, even when all the balances are 0.
    EXPECT_EQ(margin.UX, 1.0f);
    EXPECT_EQ(margin.FGS, 1);
    EXPECT_FALSE(flags.KF);
}

TEST_F(MarginTableTest, RatioLargestBalanceAndTheSellFloor) {
    Bytes file = PatternedPriceFile(150, 150);
    // The month stays within 1 to 12: j = 11 gives 12 and j = 12 gives 1.
    for (int j = 1; j <= 24; ++j) PutEntry(file, j, 1 + j % 12, j, 100, 50);
    // A sell balance under 1 counts as 1 in the ratio, so RT(5) is 3 / 1 = 3 and not 7.5, while
    // UN(5) still shows 0.4.
    PutEntry(file, 5, 7, 4, 0.4f, 3);
    PutEntry(file, 24, 12, 27, 5000, 12000);
    WriteBytes(Host("7203"), file);
    EXPECT_EQ(ReadMarginTable(files, flags, Path("7203"), margin), PriceFileResult::Done);
    EXPECT_EQ(margin.M1(5), 7.0f);
    EXPECT_EQ(margin.D1(5), 4.0f);
    EXPECT_EQ(margin.UN(5), 0.4f);
    EXPECT_EQ(margin.RT(5), 3.0f);
    // Buy over sell: 12000 / 5000 = 2.4, and 50 / 100 = 0.5 for entry 1.
    EXPECT_FLOAT_EQ(margin.RT(24), 2.4f);
    EXPECT_EQ(margin.RT(1), 0.5f);
    EXPECT_EQ(margin.UX, 12000.0f);

    // Writing the block back stores the balance that was read, not the floor.
    EXPECT_EQ(WriteMarginTable(files, flags, Path("7203"), margin), PriceFileResult::Done);
    EXPECT_EQ(FileBytes(Host("7203")), file);
}

TEST_F(MarginTableTest, WriteChangesOnlyTheMarginBlock) {
    const Bytes before = PatternedPriceFile(37, 77);
    WriteBytes(Host("7203"), before);
    for (int j = 1; j <= 24; ++j) {
        margin.M1(j) = 6;
        margin.D1(j) = static_cast<float>(j);
        margin.UN(j) = 1000.0f * j;
        margin.KN(j) = 2000.0f * j;
    }
    EXPECT_EQ(WriteMarginTable(files, flags, Path("7203"), margin), PriceFileResult::Done);
    const Bytes after = FileBytes(Host("7203"));
    ASSERT_EQ(after.size(), before.size());
    // 24 entries of 10 bytes fill bytes 0 to 239, so everything from 240 on must be unchanged.
    for (std::size_t i = 240; i < after.size(); ++i) ASSERT_EQ(after[i], before[i]) << "byte " << i;
    EXPECT_EQ(after[230], 6);
    EXPECT_EQ(after[231], 24);
    EXPECT_EQ(GetMbf(after, 232), 24000.0f);
    EXPECT_EQ(GetMbf(after, 236), 48000.0f);
    EXPECT_FALSE(flags.KF);
}

TEST_F(MarginTableTest, AnEntryThatCannotBeStoredWritesNothing) {
    const Bytes before = PatternedPriceFile(37, 77);
    WriteBytes(Host("7203"), before);
    // The month is stored in one byte, which holds at most 255.
    margin.M1(3) = 256;
    EXPECT_EQ(FailureOf([&] { WriteMarginTable(files, flags, Path("7203"), margin); }).number, rt::err::Overflow);
    // Entry 3 is made storable again, leaving infinity in entry 20 as the one bad value. The
    // entries before it could be stored, so an unchanged file shows that nothing is written ahead
    // of the check.
    margin.M1(3) = 1;
    margin.KN(20) = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FailureOf([&] { WriteMarginTable(files, flags, Path("7203"), margin); }).number, rt::err::Overflow);
    EXPECT_EQ(FileBytes(Host("7203")), before);
}

void ExpectEmptyEntries(const MarginTable& margin) {
    for (int j = 1; j <= 24; ++j) {
        EXPECT_EQ(margin.M1(j), 0.0f) << "entry " << j;
        EXPECT_EQ(margin.D1(j), 0.0f) << "entry " << j;
        EXPECT_EQ(margin.UN(j), 0.0f) << "entry " << j;
        EXPECT_EQ(margin.KN(j), 0.0f) << "entry " << j;
        EXPECT_EQ(margin.RT(j), 0.0f) << "entry " << j;
    }
    EXPECT_EQ(margin.UX, 1.0f);
}

TEST_F(MarginTableTest, NoFileReadsEmptyEntriesAndCreatesNothing) {
    // The stock read before this one had margin balances.
    Bytes other = PatternedPriceFile(150, 150);
    for (int j = 1; j <= 24; ++j) PutEntry(other, j, 3, j, 500, 900);
    WriteBytes(Host("7203"), other);
    ASSERT_EQ(ReadMarginTable(files, flags, Path("7203"), margin), PriceFileResult::Done);

    EXPECT_EQ(ReadMarginTable(files, flags, Path("9984"), margin), PriceFileResult::NoFile);
    ExpectEmptyEntries(margin);
    EXPECT_EQ(margin.FGS, 1);
    EXPECT_EQ(WriteMarginTable(files, flags, Path("9984"), margin), PriceFileResult::NoFile);
    EXPECT_FALSE(fs::exists(Host("9984")));

    // Fills the table again, so that empty entries after the next read cannot be left from the
    // missing-file case.
    ASSERT_EQ(ReadMarginTable(files, flags, Path("7203"), margin), PriceFileResult::Done);
    // A file of no bytes exists but has no ring, which is a different result from no file; writing
    // must not make it grow.
    WriteBytes(Host("9984"), {});
    EXPECT_EQ(ReadMarginTable(files, flags, Path("9984"), margin), PriceFileResult::NoRing);
    ExpectEmptyEntries(margin);
    EXPECT_EQ(WriteMarginTable(files, flags, Path("9984"), margin), PriceFileResult::NoRing);
    EXPECT_EQ(fs::file_size(Host("9984")), 0u);
    EXPECT_FALSE(flags.KF);
}

TEST_F(MarginTableTest, AFailedOpenLeavesTheLoadedFlagAsItWas) {
    // FGS 0 tells the margin entry that this stock's table has yet to be loaded; an open that
    // never reached the file must not say otherwise.
    const std::string missingFolder = BuildPriceFilePath("7203", "C:\\D2\\");
    margin.FGS = 0;
    // A missing folder raises an error, whereas a missing file in an existing folder is returned
    // as NoFile.
    const Failure f = FailureOf([&] { ReadMarginTable(files, flags, missingFolder, margin); });
    EXPECT_EQ(f.number, rt::err::NotFound);
    EXPECT_EQ(margin.FGS, 0);
    EXPECT_FALSE(flags.KF);
}

}  // namespace
}  // namespace zen::test
