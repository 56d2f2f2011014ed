/*
 * Checks the exchange of bars between a PriceSeries and the two rings of 150 bars in a price file.
 * In memory index 150 is the newest bar. On disk the header holds the newest position of each
 * ring, at byte 360 for daily and 362 for weekly, and positions wrap from 150 to 1. The tests
 * build a file, call a read, write or append, then compare the series or the bytes. FillSeries
 * often runs before a call so that its values show which bars were replaced, cleared or left
 * alone.
 */
#include "store/price_series.h"

#include <cmath>
#include <limits>

#include "price_fixture.h"

namespace zen::test {
namespace {

// Fills bars first..150 of the series with values that name the index.
void FillSeries(PriceSeries& s, int first, float base) {
    // Bars below first keep what they held. The fields of one bar all get different values, so two
    // fields swapped on the way to the file or back would show.
    for (int i = first; i <= 150; ++i) {
        s.MD(i) = 250000.0f + i;
        s.O(i) = base + i + 0.25f;
        s.H(i) = base + i + 0.5f;
        s.L(i) = base + i - 0.5f;
        s.F(i) = base + i;
        s.D(i) = 100.0f * i;
    }
}

TEST_F(PriceFileTest, ReadMapsRingPositionsToIndices) {
    WriteBytes(Host("7203"), PatternedPriceFile(37, 150));
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), DailyRing, series), PriceFileResult::Done);
    // Index i comes from position i + 37 - 150, plus 150 when that is below 1. Index 114 gives 1,
    // index 113 gives 0 and so wraps to 150, and index 1 gives -112, which becomes 38.
    const struct {
        int index;
        int position;
    } cases[] = {{150, 37}, {114, 1}, {113, 150}, {1, 38}, {149, 36}};
    for (const auto& c : cases) {
        EXPECT_EQ(series.MD(c.index), static_cast<float>(c.position)) << c.index;
        EXPECT_EQ(series.F(c.index), 1000.0f + c.position) << c.index;
    }
    // F0 and D0 are the close and volume of the newest bar, position 37. D8 is the volume two bars
    // earlier, at index 148, which is position 35 and so 350. VOL3 is the ratio D0 / D8 as a whole
    // number: 370 / 350 gives 1.
    EXPECT_EQ(series.F0, 1037.0f);
    EXPECT_EQ(series.D0, 370.0f);
    EXPECT_EQ(series.D8, 350.0f);
    EXPECT_EQ(series.VOL3, 1.0f);
    EXPECT_FALSE(flags.KF);
    EXPECT_FALSE(files.IsOpen(PriceFileNumber));
}

TEST_F(PriceFileTest, WeeklyReadUsesTheWeeklyRingAndPosition) {
    WriteBytes(Host("7203"), PatternedPriceFile(37, 10));
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), WeeklyRing, series), PriceFileResult::Done);
    // The weekly position 10 at byte 362 must be used, not the daily 37: index 150 is position 10
    // and index 1 is position 11, the oldest bar.
    EXPECT_EQ(series.F(150), 2010.0f);
    EXPECT_EQ(series.F(1), 2011.0f);
}

TEST_F(PriceFileTest, VolumeSummary) {
    // 500 / 200 is 2.5 and gives 2, while 100 / 300 gives 0. A zero volume at index 148 is
    // replaced by 0.1 in D8 and makes VOL3 2, even when the newest volume is zero as well.
    const struct {
        float d150, d148, D8, VOL3;
    } cases[] = {{500, 200, 200, 2}, {100, 300, 300, 0}, {700, 0, 0.1f, 2}, {0, 0, 0.1f, 2}};
    for (const auto& c : cases) {
        Bytes file = PatternedPriceFile(150, 150);
        PutMbf(file, BarOffset(DailyRing, 150) + 20, c.d150);
        PutMbf(file, BarOffset(DailyRing, 148) + 20, c.d148);
        WriteBytes(Host("7203"), file);
        ReadPriceSeries(files, flags, Path("7203"), DailyRing, series);
        EXPECT_EQ(series.D0, c.d150);
        EXPECT_EQ(series.D8, c.D8);
        EXPECT_EQ(series.VOL3, c.VOL3) << c.d150 << "/" << c.d148;
    }
}

TEST_F(PriceFileTest, AnOverflowingVolumeRatioCountsAsTwo) {
    Bytes file = PatternedPriceFile(150, 150);
    // Both volumes can be stored in the file, but their ratio of 1e68 is beyond the range of a
    // float. The read must give 2 instead of failing.
    PutMbf(file, BarOffset(DailyRing, 150) + 20, 1e38f);
    PutMbf(file, BarOffset(DailyRing, 148) + 20, 1e-30f);
    WriteBytes(Host("7203"), file);
    ReadPriceSeries(files, flags, Path("7203"), DailyRing, series);
    EXPECT_EQ(series.VOL3, 2.0f);
}

TEST_F(PriceFileTest, ZeroPositionsBehaveAsOneHundredFifty) {
    // With 0 taken as 150 nothing is shifted, so each index equals its position.
    WriteBytes(Host("7203"), PatternedPriceFile(0, 0));
    ReadPriceSeries(files, flags, Path("7203"), DailyRing, series);
    EXPECT_EQ(series.MD(150), 150.0f);
    EXPECT_EQ(series.MD(1), 1.0f);
    FillSeries(series, 150, 5000);
    EXPECT_EQ(AppendLatestBars(files, flags, Path("7203"), WeeklyRing, 1, series), PriceFileResult::Done);
    const Bytes after = FileBytes(Host("7203"));
    // The append also counts 0 as 150, so the next weekly position wraps to 1. The daily position
    // stays 0 in the header, because an append to one ring does not tidy up the other.
    EXPECT_EQ(GetMbf(after, BarOffset(WeeklyRing, 1) + 16), 5150.0f);
    EXPECT_EQ(GetInt16(after, 362), 1);
    EXPECT_EQ(GetInt16(after, 360), 0);
}

TEST_F(PriceFileTest, ReadLatestBarsAcrossTheWrap) {
    WriteBytes(Host("7203"), PatternedPriceFile(3, 150));
    FillSeries(series, 1, 9000);
    EXPECT_EQ(ReadLatestBars(files, flags, Path("7203"), DailyRing, 5, series), PriceFileResult::Done);
    // With the newest bar at position 3, the five latest reach back over the wrap to 149. They
    // fill indices 146-150 in order of age, and the rest of the series keeps its values.
    const int positions[] = {149, 150, 1, 2, 3};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(series.MD(146 + k), static_cast<float>(positions[k])) << k;
    EXPECT_EQ(series.F(145), 9145.0f);  // untouched
    EXPECT_EQ(series.F(1), 9001.0f);
    EXPECT_FALSE(flags.KF);
}

TEST_F(PriceFileTest, BarCountOutsideTheRingIsRefused) {
    WriteBytes(Host("7203"), PatternedPriceFile(3, 150));
    // A count must lie in 1-150: 151 bars would use one position twice. The ring argument 2
    // further down names neither ring.
    for (const int DMAX : {0, 151, -1}) {
        EXPECT_EQ(FailureOf([&] { ReadLatestBars(files, flags, Path("7203"), DailyRing, DMAX, series); }).number,
                  rt::err::BadArgument);
        EXPECT_EQ(FailureOf([&] { AppendLatestBars(files, flags, Path("7203"), DailyRing, DMAX, series); }).number,
                  rt::err::BadArgument);
    }
    EXPECT_EQ(FailureOf([&] { ReadPriceSeries(files, flags, Path("7203"), 2, series); }).number, rt::err::BadArgument);
}

TEST_F(PriceFileTest, AppendAcrossTheWrapChangesOnlyItsSlots) {
    const Bytes before = PatternedPriceFile(149, 77);
    WriteBytes(Host("7203"), before);
    FillSeries(series, 148, 3000);
    EXPECT_EQ(AppendLatestBars(files, flags, Path("7203"), DailyRing, 3, series), PriceFileResult::Done);
    const Bytes after = FileBytes(Host("7203"));
    ASSERT_EQ(after.size(), before.size());
    Bytes expected = before;
    // Appending starts after position 149, so the three newest bars go to 150, 1 and 2, and the
    // header then names 2. Comparing the whole file proves that the weekly ring and the rest of
    // the header are unchanged.
    const struct {
        int index, position;
    } moved[] = {{148, 150}, {149, 1}, {150, 2}};
    for (const auto& m : moved) {
        const std::size_t at = BarOffset(DailyRing, m.position);
        PutMbf(expected, at, 250000.0f + m.index);
        PutMbf(expected, at + 4, 3000.0f + m.index + 0.25f);
        PutMbf(expected, at + 8, 3000.0f + m.index + 0.5f);
        PutMbf(expected, at + 12, 3000.0f + m.index - 0.5f);
        PutMbf(expected, at + 16, 3000.0f + m.index);
        PutMbf(expected, at + 20, 100.0f * m.index);
    }
    PutInt16(expected, 360, 2);
    for (std::size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i], expected[i]) << "byte " << i;
}

TEST_F(PriceFileTest, AppendOfOneBarAfterPositionTen) {
    WriteBytes(Host("7203"), PatternedPriceFile(10, 150));
    FillSeries(series, 150, 4000);
    AppendLatestBars(files, flags, Path("7203"), DailyRing, 1, series);
    const Bytes after = FileBytes(Host("7203"));
    EXPECT_EQ(GetMbf(after, 2 * 384 + 16), 4150.0f);  // record 3 = block 2, slot 1
    // The header must advance along with the bar, or the next read would still take position 10 as
    // the newest.
    EXPECT_EQ(GetInt16(after, 360), 11);
}

TEST_F(PriceFileTest, AppendOfAWholeRingKeepsTheNewestPosition) {
    WriteBytes(Host("7203"), PatternedPriceFile(37, 150));
    FillSeries(series, 1, 6000);
    AppendLatestBars(files, flags, Path("7203"), DailyRing, 150, series);
    // The oldest bar goes to position 38 and the newest to 37 + 150 - 150 = 37, so the header
    // value stays the same although all bars were replaced.
    EXPECT_EQ(GetInt16(FileBytes(Host("7203")), 360), 37);
    ReadPriceSeries(files, flags, Path("7203"), DailyRing, series);
    for (int i = 1; i <= 150; ++i) ASSERT_EQ(series.F(i), 6000.0f + i) << i;
}

TEST_F(PriceFileTest, DailyWriteIntoAMissingFileThenWeekly) {
    FillSeries(series, 1, 1000);
    EXPECT_EQ(WritePriceSeries(files, flags, Path("130A"), DailyRing, series), PriceFileResult::Done);
    Bytes file = FileBytes(Host("130A"));
    // A daily write creates the header and 15 blocks of ten bars, 16 records in all. The weekly
    // ring would start at record 17, which is why the weekly read below finds no ring.
    ASSERT_EQ(file.size(), 16u * 384u);
    for (std::size_t i = 0; i < 384; ++i) {
        // The newest position is 150 = 0x96, stored low byte first, so byte 361 is zero like the
        // rest of the new header.
        if (i == 360) {
            EXPECT_EQ(file[i], 0x96);
        } else {
            ASSERT_EQ(file[i], 0) << "header byte " << i;
        }
    }
    for (int p = 1; p <= 150; ++p) ASSERT_EQ(GetMbf(file, BarOffset(DailyRing, p) + 16), 1000.0f + p);
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("130A"), WeeklyRing, series), PriceFileResult::NoRing);

    // The weekly read above found no ring and cleared the series, so it has to be filled again
    // before the write.
    FillSeries(series, 1, 2000);
    EXPECT_EQ(WritePriceSeries(files, flags, Path("130A"), WeeklyRing, series), PriceFileResult::Done);
    file = FileBytes(Host("130A"));
    ASSERT_EQ(file.size(), 31u * 384u);
    EXPECT_EQ(GetInt16(file, 360), 150);
    EXPECT_EQ(GetInt16(file, 362), 150);
    EXPECT_EQ(GetMbf(file, BarOffset(DailyRing, 7) + 16), 1007.0f);
    EXPECT_EQ(GetMbf(file, BarOffset(WeeklyRing, 7) + 16), 2007.0f);
    EXPECT_FALSE(flags.KF);
}

TEST_F(PriceFileTest, WriteKeepsTheHeaderAndTheOtherRing) {
    const Bytes before = PatternedPriceFile(37, 77);
    WriteBytes(Host("7203"), before);
    ReadPriceSeries(files, flags, Path("7203"), DailyRing, series);
    WritePriceSeries(files, flags, Path("7203"), DailyRing, series);
    const Bytes after = FileBytes(Host("7203"));
    for (std::size_t i = 0; i < 384; ++i) {
        // Bytes 360 and 361 are the daily position, the one part of the header a daily write may
        // change.
        if (i != 360 && i != 361) {
            ASSERT_EQ(after[i], before[i]) << "header byte " << i;
        }
    }
    EXPECT_EQ(GetInt16(after, 360), 150);
    for (std::size_t i = 16 * 384; i < after.size(); ++i) ASSERT_EQ(after[i], before[i]) << "weekly byte " << i;
    // Read then write leaves the bars and moves the newest one to position 150.
    for (int p = 1; p <= 150; ++p) {
        // The read put position p + 37, wrapped, at index p, and the write stores index p at
        // position p. So position 1 now holds old position 38, and position 113 holds old position
        // 150.
        const int old_position = p + 37 > 150 ? p + 37 - 150 : p + 37;
        ASSERT_EQ(GetMbf(after, BarOffset(DailyRing, p) + 16), 1000.0f + old_position) << p;
    }
}

TEST_F(PriceFileTest, WriteThatCannotStoreAValueWritesNothing) {
    WriteBytes(Host("7203"), PatternedPriceFile(37, 77));
    const Bytes before = FileBytes(Host("7203"));
    FillSeries(series, 1, 1000);
    // 2^127 fits a float but is just above the largest single in Microsoft Binary Format. It sits
    // in the middle of the series, so a write that stored bars while converting them would already
    // have changed the file.
    series.D(75) = std::ldexp(1.0f, 127);
    EXPECT_EQ(FailureOf([&] { WritePriceSeries(files, flags, Path("7203"), DailyRing, series); }).number,
              rt::err::Overflow);
    series.D(75) = 1;
    // The bad value is in the last of the three bars, so the two good ones before it must not
    // reach the file either.
    series.F(150) = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FailureOf([&] { AppendLatestBars(files, flags, Path("7203"), DailyRing, 3, series); }).number,
              rt::err::Overflow);
    EXPECT_EQ(FileBytes(Host("7203")), before);
    EXPECT_FALSE(flags.KF);
}

TEST_F(PriceFileTest, AStockWithoutAFileDoesNotInheritThePreviousBars) {
    WriteBytes(Host("7203"), PatternedPriceFile(37, 77));
    ReadPriceSeries(files, flags, Path("7203"), DailyRing, series);
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("9984"), DailyRing, series), PriceFileResult::NoFile);
    // The series still held the bars of 7203, so it must be cleared, or they would pass for those
    // of 9984.
    for (int i = 1; i <= 150; ++i) ASSERT_EQ(series.F(i), 0.0f) << i;
    EXPECT_EQ(series.F0, 0.0f);
    EXPECT_FALSE(fs::exists(Host("9984")));

    ReadPriceSeries(files, flags, Path("7203"), DailyRing, series);
    EXPECT_EQ(ReadLatestBars(files, flags, Path("9984"), DailyRing, 3, series), PriceFileResult::NoFile);
    // Index 10 is outside the three bars asked for and is cleared too: without a file the whole
    // series is emptied.
    EXPECT_EQ(series.F(10), 0.0f);
    // An append needs an existing ring and does not create the file, unlike WritePriceSeries.
    EXPECT_EQ(AppendLatestBars(files, flags, Path("9984"), DailyRing, 3, series), PriceFileResult::NoFile);
    EXPECT_FALSE(fs::exists(Host("9984")));
    EXPECT_FALSE(flags.KF);
}

TEST_F(PriceFileTest, AStockWithoutTheRingAskedForReadsEmpty) {
    FillSeries(series, 1, 1000);
    WritePriceSeries(files, flags, Path("7203"), DailyRing, series);
    ReadPriceSeries(files, flags, Path("7203"), DailyRing, series);
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), WeeklyRing, series), PriceFileResult::NoRing);
    for (int i = 1; i <= 150; ++i) ASSERT_EQ(series.F(i), 0.0f) << i;
    EXPECT_EQ(ReadLatestBars(files, flags, Path("7203"), WeeklyRing, 2, series), PriceFileResult::NoRing);
    // The weekly ring is absent because the daily write made a file of 16 records. The append must
    // not extend it, since a few bars do not make a ring.
    const Bytes before = FileBytes(Host("7203"));
    EXPECT_EQ(AppendLatestBars(files, flags, Path("7203"), WeeklyRing, 2, series), PriceFileResult::NoRing);
    EXPECT_EQ(FileBytes(Host("7203")), before);
}

TEST_F(PriceFileTest, AnEmptyFileHasNoHeader) {
    WriteBytes(Host("7203"), {});
    FillSeries(series, 1, 1000);
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), DailyRing, series), PriceFileResult::NoRing);
    EXPECT_EQ(series.F(150), 0.0f);
    EXPECT_EQ(AppendLatestBars(files, flags, Path("7203"), DailyRing, 1, series), PriceFileResult::NoRing);
    // The append must not give the empty file a header or a bar.
    EXPECT_EQ(fs::file_size(Host("7203")), 0u);
}

TEST_F(PriceFileTest, ARingCutShortAfterItsNewestBarKeepsWhatWasRead) {
    Bytes file = PatternedPriceFile(50, 150);
    file.resize(6 * 384);  // header and daily blocks 1-5: positions 51-150 are missing
    WriteBytes(Host("7203"), file);
    FillSeries(series, 1, 9000);
    // Position 50 is index 150 and position 1 is index 101. Index 100 would be position 150, past
    // the end of the file, so indices 1-100 are cleared and do not keep the 9000 values.
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), DailyRing, series), PriceFileResult::PartialRing);
    EXPECT_EQ(series.F(150), 1050.0f);
    EXPECT_EQ(series.F(101), 1001.0f);
    EXPECT_EQ(series.F(100), 0.0f);
    EXPECT_EQ(series.F(1), 0.0f);

    FillSeries(series, 1, 9000);
    // These five bars are positions 46-50, all present, so the result is Done although the ring as
    // a whole is cut short.
    EXPECT_EQ(ReadLatestBars(files, flags, Path("7203"), DailyRing, 5, series), PriceFileResult::Done);
    EXPECT_EQ(series.F(146), 1046.0f);
    // Across the wrap the older bars lie past the end: they read as zero, the newer ones as stored.
    FillSeries(series, 1, 9000);
    // The 52 bars are indices 99-150. Indices 99 and 100 map to the missing positions 149 and 150,
    // which makes the result PartialRing.
    EXPECT_EQ(ReadLatestBars(files, flags, Path("7203"), DailyRing, 52, series), PriceFileResult::PartialRing);
    EXPECT_EQ(series.F(99), 0.0f);
    EXPECT_EQ(series.F(100), 0.0f);
    EXPECT_EQ(series.F(101), 1001.0f);
    EXPECT_EQ(series.F(150), 1050.0f);
    EXPECT_EQ(series.F(98), 9098.0f);  // below the bars asked for
}

// Header and 7 daily records, newest bar at position 150 (block 15) or in block 7.
class CutShortRing : public PriceFileTest {
protected:
    void Write(int SIND) {
        Bytes file = PatternedPriceFile(SIND, 0);
        // Eight records are the header and daily blocks 1-7, which hold positions 1-70.
        file.resize(8 * 384);
        WriteBytes(Host("7203"), file);
        before = FileBytes(Host("7203"));
    }
    Bytes before;
};

TEST_F(CutShortRing, WithoutTheNewestBarsBlockTheStockHasNoBarsOfTheRing) {
    // Position 150 is in block 15, 0 counts as 150, and 71 is the first bar of the missing block
    // 8. Positions 1-70 are stored, but without the newest bar they must not be passed off as the
    // latest ones.
    for (const int SIND : {150, 0, 71}) {
        Write(SIND);
        FillSeries(series, 1, 9000);
        EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), DailyRing, series), PriceFileResult::NoRing) << SIND;
        for (int i = 1; i <= 150; ++i) ASSERT_EQ(series.F(i), 0.0f) << i;
        EXPECT_EQ(series.F0, 0.0f);
        FillSeries(series, 1, 9000);
        EXPECT_EQ(ReadLatestBars(files, flags, Path("7203"), DailyRing, 3, series), PriceFileResult::NoRing);
        EXPECT_EQ(series.F(150), 0.0f);
        // Index 1 is outside the three bars asked for, so NoRing clears the whole series, unlike
        // PartialRing.
        EXPECT_EQ(series.F(1), 0.0f);
        FillSeries(series, 1, 5000);
        EXPECT_EQ(AppendLatestBars(files, flags, Path("7203"), DailyRing, 3, series), PriceFileResult::NoRing);
        EXPECT_EQ(FileBytes(Host("7203")), before);
        EXPECT_FALSE(flags.KF);
    }
}

TEST_F(CutShortRing, AnAppendIsTakenOnlyWhenEveryBarItStoresHasItsBlock) {
    Write(65);
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), DailyRing, series), PriceFileResult::PartialRing);
    EXPECT_EQ(series.F(150), 1065.0f);
    FillSeries(series, 1, 5000);
    // 66-75: block 8 is missing, so not even the bars of block 7 are stored.
    EXPECT_EQ(AppendLatestBars(files, flags, Path("7203"), DailyRing, 10, series), PriceFileResult::PartialRing);
    EXPECT_EQ(FileBytes(Host("7203")), before);
    // The five bars go to positions 66-70, the rest of block 7, so the file keeps its size and the
    // header moves from 65 to 70.
    EXPECT_EQ(AppendLatestBars(files, flags, Path("7203"), DailyRing, 5, series), PriceFileResult::Done);
    const Bytes after = FileBytes(Host("7203"));
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(GetMbf(after, BarOffset(DailyRing, 70) + 16), 5150.0f);
    EXPECT_EQ(GetInt16(after, 360), 70);
}

TEST_F(PriceFileTest, ADamagedNewestPositionReadsAndWritesNothing) {
    // The valid range is 0-150, with 0 read as 150. The values tried are the first above it, a
    // negative one and the largest a two-byte integer holds; used as a position, they would point
    // outside the ring.
    for (const int bad : {151, -1, 32767}) {
        const Bytes before = PatternedPriceFile(bad, 150);
        WriteBytes(Host("7203"), before);
        FillSeries(series, 1, 9000);
        EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), DailyRing, series), PriceFileResult::DamagedHeader);
        EXPECT_EQ(series.F(150), 0.0f);
        FillSeries(series, 1, 9000);
        EXPECT_EQ(ReadLatestBars(files, flags, Path("7203"), DailyRing, 4, series), PriceFileResult::DamagedHeader);
        EXPECT_EQ(AppendLatestBars(files, flags, Path("7203"), DailyRing, 4, series), PriceFileResult::DamagedHeader);
        EXPECT_EQ(FileBytes(Host("7203")), before);
        // The other ring is sound and still reads.
        EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), WeeklyRing, series), PriceFileResult::Done);
    }
}

}  // namespace
}  // namespace zen::test
