#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "png_decode.h"
#include "runtime/clock.h"
#include "runtime/hardcopy.h"
#include "temp_home.h"

namespace rt {
namespace {

TEST(HardCopyTest, TheWindowIsKeptAsAPictureNamedByDateAndTime) {
    TempHome home;
    Surface surface;
    surface.Fill(0, 0, 799, 21, 15);
    PinnedClock clock({2026, 12, 26, 9, 31, 41});
    HardCopy copy{surface, clock, home.path};

    const HardCopyResult first = copy.Copy();
    EXPECT_EQ(first.picture, home.path / "print" / "20261226-093141.png");
    const auto png = ReadPng(first.picture);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->At(10, 10), Palette()[15]);
    EXPECT_EQ(png->At(10, 30), Palette()[0]);

    const HardCopyResult second = copy.Copy();  // the same second: never overwrite
    EXPECT_EQ(second.picture, home.path / "print" / "20261226-093141-2.png");
}

TEST(HardCopyTest, NotPrintingIsReportedNeverSilent) {
    TempHome home;
    Surface surface;
    PinnedClock clock({2026, 1, 2, 3, 4, 5});
    HardCopy copy{surface, clock, home.path};
    const HardCopyResult result = copy.Copy();
    if (!result.printed) {
        EXPECT_FALSE(result.problem.empty());
    }
    if (DefaultPrinter().empty()) {
        EXPECT_FALSE(result.printed);
    }
}

// Stand-ins for the spooler's commands, found first on the search path while a test runs.
class FakeSpooler {
public:
    FakeSpooler(const std::filesystem::path& bin, int lpExit) : oldPath_(std::getenv("PATH")) {
        std::filesystem::create_directories(bin);
        Script(bin / "lpstat", "echo 'system default destination: Office'");
        Script(bin / "lp", "printf '%s\\n' \"$@\" > '" + (bin / "lp.args").string() + "'; exit " +
                               std::to_string(lpExit));
        setenv("PATH", (bin.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeSpooler() { setenv("PATH", oldPath_.c_str(), 1); }

private:
    static void Script(const std::filesystem::path& file, const std::string& body) {
        std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    std::string oldPath_;
};

TEST(HardCopyTest, TheCopyIsHandedToTheDefaultPrinter) {
    TempHome home;
    FakeSpooler spooler(home.path / "bin", 0);
    EXPECT_EQ(DefaultPrinter(), "Office");
    Surface surface;
    PinnedClock clock({2026, 1, 2, 3, 4, 5});
    HardCopy copy{surface, clock, home.path};
    const HardCopyResult result = copy.Copy();
    EXPECT_TRUE(result.printed) << result.problem;
    std::ifstream args(home.path / "bin" / "lp.args");
    std::stringstream text;
    text << args.rdbuf();
    EXPECT_EQ(text.str(), "-d\nOffice\n--\n" + result.picture.string() + "\n");
}

TEST(HardCopyTest, ARefusingPrinterIsReported) {
    TempHome home;
    FakeSpooler spooler(home.path / "bin", 1);
    Surface surface;
    PinnedClock clock({2026, 1, 2, 3, 4, 5});
    HardCopy copy{surface, clock, home.path};
    const HardCopyResult result = copy.Copy();
    EXPECT_FALSE(result.printed);
    EXPECT_NE(result.problem.find("Office"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(result.picture));
}

TEST(HardCopyTest, AHomeThatCannotHoldThePrintFolderIsReported) {
    TempHome home;
    std::ofstream(home.path / "print") << "a file where the folder should be";
    Surface surface;
    PinnedClock clock({2026, 1, 2, 3, 4, 5});
    HardCopy copy{surface, clock, home.path};
    const HardCopyResult result = copy.Copy();
    EXPECT_TRUE(result.picture.empty());
    EXPECT_FALSE(result.printed);
    EXPECT_FALSE(result.problem.empty());
}

}  // namespace
}  // namespace rt
