/*
 * Checks how a stock code becomes a price file path, and what an operation does when the file
 * number is taken, the folder is missing or the path cannot be opened. The operations share the
 * file table and the open flags, so several tests check afterwards that KF is false or that the
 * number is free again.
 */
#include "store/price_file.h"

#include "price_fixture.h"

namespace zen::test {
namespace {

// The folder digit is the first character of the code, except that a leading 0 goes to K1, so 0123
// and 1301 share a folder. A letter in the fourth place, as in 130A, is accepted.
TEST(PriceFilePath, FolderFromTheFirstCharacter) {
    const struct {
        const char* code;
        const char* path;
    } cases[] = {{"7203", "C:\\D1\\K7\\D7203"}, {"1301", "C:\\D1\\K1\\D1301"}, {"0123", "C:\\D1\\K1\\D0123"},
                 {"9984", "C:\\D1\\K9\\D9984"}, {"130A", "C:\\D1\\K1\\D130A"}, {"2001", "C:\\D1\\K2\\D2001"}};
    for (const auto& c : cases) EXPECT_EQ(BuildPriceFilePath(c.code, "C:\\D1\\"), c.path) << c.code;
    EXPECT_EQ(BuildPriceFilePath("7203", "D:\\D3\\"), "D:\\D3\\K7\\D7203");
}

TEST(PriceFilePath, ACodeThatIsNoStockCodeIsRefused) {
    // The list covers wrong lengths (720, 72031), a letter before the fourth place (A123, 13A0), a
    // small letter (130a) and blanks.
    for (const char* code : {"", "    ", "A123", " 720", "130a", "72031", "720", "13A0", "..\\x"}) {
        const Failure f = FailureOf([&] { BuildPriceFilePath(code, "C:\\D1\\"); });
        EXPECT_EQ(f.number, rt::err::BadArgument) << code;
        EXPECT_EQ(f.op, op::BuildPriceFilePath) << code;
    }
}

TEST_F(PriceFileTest, SettingsFileUnderNumberThreeIsClosedFirst) {
    files.Open(PriceFileNumber, "DRVSET.DAT");
    flags.FCL = true;
    WriteBytes(Host("7203"), PatternedPriceFile(150, 150));
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), DailyRing, series), PriceFileResult::Done);
    EXPECT_FALSE(flags.FCL);
    EXPECT_FALSE(flags.KF);
    EXPECT_FALSE(files.IsOpen(PriceFileNumber));
    EXPECT_EQ(series.F(150), 1150.0f);
}

TEST_F(PriceFileTest, AnyOtherFileUnderNumberThreeStopsTheOperation) {
    const Bytes other = PatternedPriceFile(10, 10);
    WriteBytes(Host("7201"), other);
    files.Open(PriceFileNumber, Path("7201"), 384);  // another stock's price file left open
    WriteBytes(Host("7203"), PatternedPriceFile(150, 150));
    // The open file has the record length of a price file, so without the refusal the bars of 7203
    // could land in the file of 7201.
    const Failure f = FailureOf([&] { WritePriceSeries(files, flags, Path("7203"), DailyRing, series); });
    EXPECT_EQ(f.number, rt::err::AlreadyOpen);
    EXPECT_EQ(f.op, op::OpenPriceFile);
    const Failure g = FailureOf([&] { AppendLatestBars(files, flags, Path("7203"), DailyRing, 1, series); });
    EXPECT_EQ(g.number, rt::err::AlreadyOpen);
    files.CloseAll();
    EXPECT_EQ(FileBytes(Host("7201")), other);
}

TEST_F(PriceFileTest, ThisStocksFileAlreadyOpenIsUsed) {
    WriteBytes(Host("7203"), PatternedPriceFile(150, 150));
    // The name given to the open carries the record length prefix (384), yet it must be recognised
    // as the same path and not end in AlreadyOpen.
    files.Open(PriceFileNumber, "(384)" + Path("7203"));
    flags.KF = true;
    EXPECT_EQ(ReadPriceSeries(files, flags, Path("7203"), DailyRing, series), PriceFileResult::Done);
    EXPECT_FALSE(files.IsOpen(PriceFileNumber));
}

TEST_F(PriceFileTest, MissingFolderIs63AtTheOpen) {
    const std::string path = BuildPriceFilePath("7203", "C:\\D2\\");
    // The fixture creates folders under D1 alone. Here even a read fails, whereas a file missing
    // from an existing folder gives the result NoFile.
    for (const auto& f : {FailureOf([&] { ReadPriceSeries(files, flags, path, DailyRing, series); }),
                          FailureOf([&] { WritePriceSeries(files, flags, path, DailyRing, series); })}) {
        EXPECT_EQ(f.number, rt::err::NotFound);
        EXPECT_EQ(f.op, op::OpenPriceFile);
    }
    EXPECT_FALSE(flags.KF);
}

TEST_F(PriceFileTest, AnOpenThatKeepsFailingIsReportedAfterAFewTries) {
    fs::create_directory(Host("7203"));  // a folder where the file should be: never openable
    const Failure f = FailureOf([&] { WritePriceSeries(files, flags, Path("7203"), DailyRing, series); });
    EXPECT_EQ(f.number, rt::err::AccessFailed);
    EXPECT_EQ(f.op, op::OpenPriceFile);
    EXPECT_FALSE(flags.KF);
}

}  // namespace
}  // namespace zen::test
