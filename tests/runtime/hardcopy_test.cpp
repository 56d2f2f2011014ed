#include <gtest/gtest.h>

#include <fstream>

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
