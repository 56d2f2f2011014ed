/*
 * Saves the surface as a PNG in the home's print folder, offers it to the default printer and
 * checks what the result reports. The picture is kept even when printing fails, and the result
 * says separately whether it was printed and whether the copy as a whole is done. A pinned clock
 * makes the file name predictable. Where the outcome must not depend on the machine's printers, a
 * FakeSpooler is set up before the first query: 0 gives a printer that accepts, 1 one that refuses
 * and nullopt none at all.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <fstream>
#include <sstream>

#include "fake_spooler.h"
#include "png_decode.h"
#include "runtime/clock.h"
#include "runtime/hardcopy.h"
#include "temp_home.h"

namespace rt {
namespace {

TEST(HardCopyTest, TheWindowIsKeptAsAPictureNamedByDateAndTime) {
    TempHome home;
    Surface surface;
    // Only the top 22 rows are filled, so the two pixels read below, at rows 10 and 30, must come
    // out in different colours.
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

// No spooler is faked here, so the outcome depends on the machine and the checks are conditional:
// either the copy was printed or a problem is given.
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

TEST(HardCopyTest, TheCopyIsHandedToTheDefaultPrinter) {
    TempHome home;
    FakeSpooler spooler(home.path / "bin", 0);
    EXPECT_EQ(DefaultPrinter(), "Office");
    Surface surface;
    PinnedClock clock({2026, 1, 2, 3, 4, 5});
    HardCopy copy{surface, clock, home.path};
    const HardCopyResult result = copy.Copy();
    EXPECT_TRUE(result.printed) << result.problem;
    EXPECT_EQ(result.printer, "Office");
    EXPECT_TRUE(result.Done());
    std::ifstream args(home.path / "bin" / "lp.args");
    std::stringstream text;
    text << args.rdbuf();
    // The record holds one argument to a line. The double dash ends the options, so the path after
    // it cannot be read as one.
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
    // A refusal costs only the printing: the picture stays on disk, but the copy does not count as
    // done.
    EXPECT_TRUE(std::filesystem::exists(result.picture));
    EXPECT_FALSE(result.Done());
}

// Without a printer the picture is the copy.
TEST(HardCopyTest, WithoutAPrinterThePictureIsTheCopy) {
    TempHome home;
    FakeSpooler spooler(home.path / "bin", std::nullopt);
    Surface surface;
    PinnedClock clock({2026, 1, 2, 3, 4, 5});
    HardCopy copy{surface, clock, home.path};
    const HardCopyResult result = copy.Copy();
    // The empty name is what tells this case from a refusal. Printed is false in both, yet here
    // the copy is done.
    EXPECT_TRUE(result.printer.empty());
    EXPECT_FALSE(result.printed);
    EXPECT_TRUE(std::filesystem::exists(result.picture));
    EXPECT_TRUE(result.Done());
}

// The spooler's command gets the pipe as its standard output and nothing more: an extra copy of
// the pipe's end in it (or in anything it leaves running) would keep the answer from ending.
TEST(HardCopyTest, TheSpoolerCommandHoldsNoOtherEndOfItsPipe) {
    TempHome home;
    FakeSpooler spooler(home.path / "bin", 0);
    const std::filesystem::path seen = home.path / "fds";
    // This lpstat lists the descriptors of its own shell and then still answers with a
    // destination, so DefaultPrinter works as usual. The stream is a temporary, closed at the end
    // of the statement, so the script is complete before it is run.
    std::ofstream(home.path / "bin" / "lpstat")
        << "#!/bin/sh\nls /proc/$$/fd > '" << seen.string() << "'\necho 'system default destination: Office'\n";
    // Descriptors the test process already had open may be inherited through no doing of the
    // spooler call, so they are noted first and excused later.
    std::set<int> before;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        before.insert(std::stoi(entry.path().filename().string()));
    }
    // The directory listing held a descriptor while it ran, and that one is closed by now. Left in
    // the set, its number could be reused for a pipe end, which would then be excused.
    std::erase_if(before, [](int fd) { return fcntl(fd, F_GETFD) == -1; });  // the listing's own
    EXPECT_EQ(DefaultPrinter(), "Office");
    std::ifstream listed(seen);
    int fd = 0;
    int count = 0;
    while (listed >> fd) {
        ++count;
        // 0-2 are the command's own; the shell keeps its script at 10 or above.
        if (fd <= 2 || fd >= 10) continue;
        EXPECT_TRUE(before.count(fd)) << "descriptor " << fd << " reached the spooler command";
    }
    // At least 0, 1 and 2 must have been listed; with an empty list the loop above would check
    // nothing and pass.
    EXPECT_GE(count, 3);
}

TEST(HardCopyTest, AHomeThatCannotHoldThePrintFolderIsReported) {
    TempHome home;
    // A plain file with the folder's name keeps the folder from being created, so there is neither
    // a picture nor a print, and the copy is not done.
    std::ofstream(home.path / "print") << "a file where the folder should be";
    Surface surface;
    PinnedClock clock({2026, 1, 2, 3, 4, 5});
    HardCopy copy{surface, clock, home.path};
    const HardCopyResult result = copy.Copy();
    EXPECT_TRUE(result.picture.empty());
    EXPECT_FALSE(result.printed);
    EXPECT_FALSE(result.problem.empty());
    EXPECT_FALSE(result.Done());
}

}  // namespace
}  // namespace rt
