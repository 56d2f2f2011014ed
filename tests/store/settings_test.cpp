/*
 * Writes settings records to DRVSET.DAT, loads them through ReadSettings and compares both the
 * values in memory and the bytes left in the file. Most tests start from GoodRecord, change a
 * field or two and pass the result to Read, which leaves the file open. Stored then closes it and
 * returns the bytes, so checks on open files or flags have to come before that call. The rest
 * cover a missing or one-byte file, the short load chosen by FAUTO, and the last-run stamp.
 */
#include "store/settings.h"

#include <gtest/gtest.h>

#include "master_fixture.h"

namespace zen::test {
namespace {

class SettingsRead : public StoreHome {
protected:
    fs::path SettingsHost() const { return Host("DRVSET.DAT"); }
    // A well-formed record: every setting inside its range.
    static Bytes GoodRecord() {
        // The fields not set below stay zero. A new setting for which zero is out of range needs a
        // value here, or the tests that expect an unchanged file will fail.
        Bytes b(rt::DefaultRecordLength, 0);
        RecordView r(b);
        r.Set(sf::AFD, "C:");
        r.Set(sf::SHJO, 2);
        r.Set(sf::NFD, "\\RECV");
        for (auto [f, v] : std::initializer_list<std::pair<IntField, int>>{
                 {sf::JDISP, 1}, {sf::KMS, 5}, {sf::KML, 13}, {sf::WMS, 6}, {sf::WML, 12},
                 {sf::RCIH, 80}, {sf::RCIL, -80}, {sf::RSIH, 70}, {sf::RSIL, 30}, {sf::TW, 7},
                 {sf::VOLR, 3}, {sf::SZAN, 2}, {sf::WR, 20}, {sf::VL, 14}, {sf::SEQU, 2},
                 {sf::RCI2, 26}, {sf::VS, 5}, {sf::KIJUN, 26}, {sf::TENKAN, 9}, {sf::KCHG, 5},
                 {sf::MLL, 25}, {sf::WLL, 26}, {sf::FAT, 3}, {sf::ROE, 12}})
            r.Set(f, v);
        r.Set(sf::GLD, 0.8f);
        r.Set(sf::ATD, 250707);
        return b;
    }
    void Read(const Bytes& record) {
        // Replaces the whole file, so a test that loads several records closes the previous one
        // before it calls this again.
        WriteBytes(SettingsHost(), record);
        ReadSettings(files, settings, market, flags);
    }
    Bytes Stored() {
        // Closing comes first so that the bytes are read after the runtime has finished with the
        // file. Afterwards SettingsFile is no longer open, and a test that goes on must read the
        // settings again.
        files.CloseAll();
        return FileBytes(SettingsHost());
    }
    Settings settings;
};

TEST_F(SettingsRead, AGoodRecordLoadsAsStoredAndIsNotWritten) {
    const Bytes good = GoodRecord();
    Read(good);
    EXPECT_EQ(market.XD, "C:");
    EXPECT_EQ(market.SIJO, 2);
    EXPECT_EQ(market.KD, "C:\\D2\\");
    EXPECT_EQ(settings.ND, "\\RECV");
    EXPECT_EQ(settings.KML, 13);
    EXPECT_EQ(settings.WML, 12);
    // WML and RCI1 are two names for one stored number, so the 12 set for WML appears in both.
    EXPECT_EQ(settings.RCI1, 12);  // the same bytes
    EXPECT_EQ(settings.KJN, 26);
    EXPECT_EQ(settings.TW, 7);
    EXPECT_FLOAT_EQ(settings.GLD, 0.8f);
    EXPECT_EQ(settings.ATD, 250707);
    EXPECT_TRUE(flags.FCL);
    EXPECT_TRUE(files.IsOpen(SettingsFile));
    // PFG stays false when the load had nothing to repair, and the file must then be byte for byte
    // what was stored.
    EXPECT_FALSE(settings.PFG);
    EXPECT_EQ(Stored(), good);
}

// One bad number and its cure: `stored` goes into `field` of a good record, and `repaired` is
// expected both in the Settings member that `value` points to and in the same field of the file.
struct RepairCase {
    IntField field;
    int stored;
    float Settings::*value;
    float repaired;
};

TEST_F(SettingsRead, OutOfRangeValuesAreRepairedInMemoryAndInTheRecord) {
    // Where a range has two ends, both may be tried: KMS 3 is too low and 16 too high, and both
    // become 4. RSIL 0 and 51 likewise both become 15.
    const RepairCase cases[] = {
        {sf::VS, 0, &Settings::VS, 9},       {sf::VL, 0, &Settings::VL, 13},
        {sf::KMS, 3, &Settings::KMS, 4},     {sf::KMS, 16, &Settings::KMS, 4},
        {sf::KML, 26, &Settings::KML, 10},   {sf::MLL, 14, &Settings::MLL, 20},
        {sf::WMS, 16, &Settings::WMS, 5},    {sf::WML, 30, &Settings::WML, 10},
        {sf::WLL, 76, &Settings::WLL, 20},   {sf::ROE, 9, &Settings::ROE, 10},
        {sf::WR, 3, &Settings::WR, 40},      {sf::RCIH, 100, &Settings::RCIH, 80},
        {sf::RCIL, 5, &Settings::RCIL, -80}, {sf::RSIH, 0, &Settings::RSIH, 75},
        {sf::RSIL, 0, &Settings::RSIL, 15},  {sf::RSIL, 51, &Settings::RSIL, 15},
    };
    for (const RepairCase& c : cases) {
        files.CloseAll();
        Bytes record = GoodRecord();
        RecordView(record).Set(c.field, c.stored);
        Read(record);
        EXPECT_EQ(settings.*c.value, c.repaired) << c.field.offset;
        // Expected bytes start from the faulty record and differ in the repaired field only, so a
        // repair that disturbs a neighbouring field fails here.
        Bytes expected = record;
        RecordView(expected).Set(c.field, c.repaired);
        EXPECT_EQ(Stored(), expected) << c.field.offset;
    }
}

// Each value sits just inside a limit that the repair test crosses: KMS 4 is kept where 3 is
// repaired, RCIH 99 where 100 is, and ROE 10 where 9 is. Nothing may be rewritten.
TEST_F(SettingsRead, BoundsAreInclusive) {
    Bytes record = GoodRecord();
    RecordView r(record);
    r.Set(sf::KMS, 4);
    r.Set(sf::MLL, 75);
    r.Set(sf::RCIL, 1);
    r.Set(sf::RCIH, 99);
    r.Set(sf::ROE, 10);
    Read(record);
    EXPECT_FALSE(settings.PFG);
    EXPECT_EQ(Stored(), record);
}

// Integers are stored low byte first, so the repaired 4 at offset 18 reads 04 00.
TEST_F(SettingsRead, DailyShortPeriod3LoadsAs4AndBytes18And19Become0400) {
    Bytes record = GoodRecord();
    RecordView(record).Set(sf::KMS, 3);
    Read(record);
    EXPECT_EQ(settings.KMS, 4);
    const Bytes stored = Stored();
    EXPECT_EQ(stored[18], 0x04);
    EXPECT_EQ(stored[19], 0x00);
}

// With no other field to repair, the zero stays in the file although memory holds 1, so the next
// load meets the same zero again.
TEST_F(SettingsRead, PriceUpdateZeroAloneIsRepairedInMemoryOnly) {
    Bytes record = GoodRecord();
    RecordView(record).Set(sf::SEQU, 0);
    Read(record);
    EXPECT_EQ(settings.SEQU, 1);
    EXPECT_EQ(Stored(), record);
}

TEST_F(SettingsRead, WeeklyMediumRepairAlsoSetsTheSharedRciBytesButNotRci1InMemory) {
    Bytes record = GoodRecord();
    RecordView(record).Set(sf::WML, 30);
    Read(record);
    EXPECT_EQ(settings.WML, 10);
    // RCI1 keeps the 30 it was loaded with, although the repair of WML has already put 10 into the
    // bytes they share. The second read below takes the 10 from the file, so the two names agree
    // only after a reload.
    EXPECT_EQ(settings.RCI1, 30);
    files.CloseAll();
    ReadSettings(files, settings, market, flags);
    EXPECT_EQ(settings.RCI1, 10);
}

struct FolderCase {
    const char* field;  // 10 bytes
    const char* ND;
};

TEST_F(SettingsRead, ReceivedDataFolderRunsToTheFirstBlankOrFillsTheField) {
    // The name stops at the first blank: "\A B" gives "\A", and a blank in front gives an empty
    // name. A name that fills all ten bytes has no blank to stop at and is taken whole.
    const FolderCase cases[] = {
        {"\\ABCDEFGH ", "\\ABCDEFGH"},
        {"\\ABCDEFGHI", "\\ABCDEFGHI"},  // ten characters without a blank are a folder
        {" \\ABC     ", ""},
        {"\\A B      ", "\\A"},
    };
    for (const FolderCase& c : cases) {
        files.CloseAll();
        Bytes record = GoodRecord();
        RecordView(record).Set(sf::NFD, c.field);
        RecordView(record).Set(sf::KMS, 3);  // the load goes on to its repairs
        Read(record);
        EXPECT_EQ(settings.ND, c.ND) << c.field;
        // KMS repaired to 4 proves that the load went on past the folder, even when the folder
        // came out empty.
        EXPECT_EQ(settings.KMS, 4) << c.field;
    }
}

TEST_F(SettingsRead, MissingFileGetsDefaultsThatTheChartsCanDivideBy) {
    ReadSettings(files, settings, market, flags);
    EXPECT_EQ(market.XD, "C:");
    EXPECT_EQ(market.SIJO, 1);
    EXPECT_EQ(market.KD, "C:\\D1\\");
    // RCIL is left out of this list because its default is negative; it is checked on its own
    // below.
    for (float v : {settings.KMS, settings.KML, settings.MLL, settings.WMS, settings.WML,
                    settings.WLL, settings.RCI1, settings.RCI2, settings.VS, settings.VL,
                    settings.KJN, settings.TKN, settings.WR, settings.RCIH, settings.RSIH,
                    settings.RSIL, settings.SEQU, settings.VOLR, settings.SZAN})
        EXPECT_GT(v, 0);
    EXPECT_EQ(settings.RCIL, -80);
    // One stored number serves both, so unequal defaults in memory would change on the next load.
    EXPECT_EQ(settings.RCI1, settings.WML);
    // The record is written; a second read finds nothing to repair.
    files.CloseAll();
    const Bytes written = FileBytes(SettingsHost());
    ASSERT_GE(written.size(), 82u);
    ReadSettings(files, settings, market, flags);
    EXPECT_FALSE(settings.PFG);
    EXPECT_EQ(Stored(), written);
}

// A drive field that names no drive (a record cut short after its first byte, blanks, a digit)
// loads as the default drive and is written back so, like the other defaults of a short record.
TEST_F(SettingsRead, ADriveFieldThatIsNoDriveLoadsAsDriveC) {
    const struct {
        const char* field;  // 2 bytes
        const char* XD;
    } cases[] = {{"C\0", "C:"}, {"  ", "C:"}, {"1:", "C:"}, {"::", "C:"}, {"E:", "E:"}, {"e:", "e:"}};
    // Case is kept, so "e:" stays "e:". A letter without its colon, as in "C\0", counts as no
    // drive.
    for (const auto& c : cases) {
        files.CloseAll();
        Bytes record = GoodRecord();
        // The bytes are copied singly because a text built from the pointer would end at the zero
        // byte in "C\0".
        record[0] = static_cast<std::uint8_t>(c.field[0]);
        record[1] = static_cast<std::uint8_t>(c.field[1]);
        Read(record);
        EXPECT_EQ(market.XD, c.XD) << c.field;
        // GoodRecord stores market 2, so the directory is D2 on whichever drive was chosen.
        EXPECT_EQ(market.KD, std::string(c.XD) + "\\D2\\") << c.field;
        Bytes expected = record;
        expected[0] = static_cast<std::uint8_t>(c.XD[0]);
        expected[1] = ':';
        EXPECT_EQ(Stored(), expected) << c.field;
    }
}

TEST_F(SettingsRead, AOneByteFileLoadsTheDefaults) {
    WriteBytes(SettingsHost(), {'C'});
    ReadSettings(files, settings, market, flags);
    EXPECT_EQ(market.XD, "C:");
    // Market 1 comes from the defaults here, unlike the 2 of GoodRecord, and the file grows from
    // one byte to a full record.
    EXPECT_EQ(market.KD, "C:\\D1\\");
    EXPECT_EQ(settings.KMS, 4);
    EXPECT_EQ(settings.RSIL, 15);
    const Bytes stored = Stored();
    EXPECT_EQ(stored.size(), static_cast<std::size_t>(rt::DefaultRecordLength));
    EXPECT_EQ(stored[0], 'C');
    EXPECT_EQ(stored[1], ':');
}

TEST_F(SettingsRead, ShortFormRestoresTheStoredMarketAndLoadsNothingElse) {
    Bytes record = GoodRecord();
    RecordView(record).Set(sf::KMS, 3);
    WriteBytes(SettingsHost(), record);
    market.SIJO = 3;
    market.KD = "C:\\D3\\";
    // FAUTO 1 asks for the short load, which clears it again. The market goes back from 3 to the
    // stored 2 and its directory follows, while KMS keeps the 7 in memory and the stored 3 is not
    // repaired.
    settings.FAUTO = 1;
    settings.KMS = 7;
    ReadSettings(files, settings, market, flags);
    EXPECT_EQ(settings.FAUTO, 0);
    EXPECT_EQ(market.SIJO, 2);
    EXPECT_EQ(market.KD, "C:\\D2\\");
    EXPECT_EQ(settings.KMS, 7);
    EXPECT_EQ(Stored(), record);
}

TEST_F(SettingsRead, LastRunStampIsWrittenAndTheFileClosed) {
    // The stamp goes into the record this load leaves open. Only ATD, ATW and FAT may differ from
    // the good record afterwards, and the file must end up closed.
    Read(GoodRecord());
    settings.ATD = 250708;
    settings.ATW = 250704;
    settings.FAT = 2;
    WriteLastRunStamp(files, settings, flags);
    EXPECT_FALSE(flags.FCL);
    EXPECT_FALSE(files.IsOpen(SettingsFile));
    Bytes expected = GoodRecord();
    RecordView r(expected);
    r.Set(sf::ATD, 250708);
    r.Set(sf::ATW, 250704);
    r.Set(sf::FAT, 2);
    EXPECT_EQ(FileBytes(SettingsHost()), expected);
}

// The number itself is kept as 7; only the directory falls back to D1.
TEST_F(SettingsRead, MarketOutsideOneToFourTakesThePrimeDirectory) {
    Bytes record = GoodRecord();
    RecordView(record).Set(sf::SHJO, 7);
    Read(record);
    EXPECT_EQ(market.SIJO, 7);
    EXPECT_EQ(market.KD, "C:\\D1\\");
}

}  // namespace
}  // namespace zen::test
