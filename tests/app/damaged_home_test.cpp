// A home whose files or folders are damaged: the program still starts on what it can use, or
// says what is missing, and writes nothing over what it could not read.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture_home.h"
#include "store/master_record.h"

namespace zen {
namespace {

using testing::FixtureHome;
using testing::Screen;
namespace fs = std::filesystem;

constexpr const char* MainPrompt = "番号で指定して下さい (CR 不要) ⇒ ";

TEST(DamagedHome, ASettingsFileOfOneByteStartsOnTheDefaultDrive) {
    FixtureHome home;
    FixtureHome::Write(home.Path() / "DRVSET.DAT", {'C'});
    Screen s("");
    EXPECT_FALSE(s.ended);
    EXPECT_SHOWS(s, 23, 20, MainPrompt);
    EXPECT_SHOWS(s, 45, 16, "分析対象  = Prime (C:\\D1)");
}

// The settings name drive E:, whose folder is missing: the logo cannot be loaded from it, and
// the message names the folder it looked in.
TEST(DamagedHome, ADataDriveWithoutItsFolderNamesTheFolderOfTheImages) {
    FixtureHome home;
    FixtureHome::Write(home.Path() / "DRVSET.DAT", {'E', ':', 1, 0});
    Screen s("x");
    EXPECT_TRUE(s.ended);
    EXPECT_SHOWS(s, 14, 16, "ゼノバ2.bmp ファイルを \\00ゼノバ2\\bmp に格納できていません");
    EXPECT_SHOWS(s, 14, 18, "終了し、bmpファイルを格納後、再起動してください E:\\");
    EXPECT_EQ(s.Row(10).find("ERR="), std::string::npos);
}

// One whole record and one byte of the next: the list holds the one stock, and the byte stays.
TEST(DamagedHome, AMasterCutShortListsItsWholeRecordsOnly) {
    FixtureHome home;
    std::vector<std::uint8_t> master(MasterRecordLength, 0);
    StockMasterRecord r(master);
    r.Set(mf::CODE, "1301");
    r.Set(mf::MEI, "A");
    r.Set(mf::BSUT, 100);
    master.push_back('1');
    const fs::path file = home.Path() / "C" / "D1" / "ECONO.DAT";
    FixtureHome::Write(file, master);
    Screen s("1");
    EXPECT_EQ(s.State().market.IX, 1);
    EXPECT_NE(s.Row(2).find("1301"), std::string::npos) << s.Row(2);
    EXPECT_SHOWS(s, 64, 0, "Page  1/ 1");
    s.State().rt.files.CloseAll();
    EXPECT_EQ(fs::file_size(file), MasterRecordLength + 1u);
}

}  // namespace
}  // namespace zen
