#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chart/list_fixture.h"
#include "chart/tools/screens/print_screen.h"
#include "chart/tools/screens/tools_menu.h"
#include "console/screen_text.h"
#include "runtime/fake_spooler.h"
#include "runtime/png_decode.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

// The drawn chart of the first stock with its tools menu open, and a spooler of the test's own:
// with no printer, or with one that takes or refuses the copy.
struct PrintScreen {
    explicit PrintScreen(std::optional<int> lpExit = std::nullopt)
        : s(test::GeneratedStocks(3)), spooler(s.home.Path() / "bin", lpExit) {
        s.WritePriceFile("1301", test::WaveBars());
        EXPECT_FALSE(s.Run("1{Enter}", ShowMainMenu));
        EXPECT_FALSE(s.Run("", ShowChartToolsMenu));
    }
    std::vector<fs::path> Pictures() const {
        std::vector<fs::path> found;
        const fs::path folder = s.home.Path() / "print";
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path());
        return found;
    }
    test::ChartScreen s;
    rt::FakeSpooler spooler;
};

const std::string Prompt = "          プリンターの準備が出来たら CR を押して下さい.  中止=[Esc]";

// The copy holds the chart with the bar cursor, and the title line with today's date in place of
// the prompt.
TEST(PrintChart, EnterCopiesTheWindowWithTheTitleLine) {
    PrintScreen t;
    EXPECT_FALSE(t.s.Run("0{Enter}", DispatchChartToolsKey));
    EXPECT_EQ(t.s.At(7, 23, 7), "2)銘ﾘｽﾄ");
    const std::vector<fs::path> pictures = t.Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    const auto png = rt::ReadPng(pictures[0]);
    ASSERT_TRUE(png);

    rt::Runtime expected;
    expected.console.SetTextWindow(23, 1);
    expected.console.Color(7, 8);  // on the grey band of the chart's menus
    expected.console.Cls();
    PrintAt(expected.console, 2, 23, 7, "「ゼノバⅡ」 株式投資管理システム  25/06/05");
    for (int y = 23 * 22; y < rt::ScreenHeight; ++y)
        for (int x = 0; x < rt::ScreenWidth; ++x)
            ASSERT_EQ(png->At(x, y), rt::Palette()[expected.surface.At(x, y)]) << x << "," << y;
    int cursor = 0;
    for (int y = 283; y <= 462; ++y) cursor += png->At(549, y) == rt::Palette()[13];
    EXPECT_GT(cursor, 50);
}

TEST(PrintChart, EscPrintsNothing) {
    PrintScreen t;
    EXPECT_FALSE(t.s.Run("0{Esc}", DispatchChartToolsKey));
    EXPECT_EQ(t.s.At(7, 23, 7), "2)銘ﾘｽﾄ");
    EXPECT_TRUE(t.Pictures().empty());
}

TEST(PrintChart, AnotherKeyAsksAgain) {
    PrintScreen t;
    EXPECT_FALSE(t.s.Run("0x", DispatchChartToolsKey));
    EXPECT_EQ(t.s.Row(23).substr(0, Prompt.size()), Prompt);
    EXPECT_TRUE(t.Pictures().empty());
}

// A copy that is not made says so and waits for [SPC]; it never looks done.
TEST(PrintChart, AFailingCopyShowsTheMessage) {
    struct Case {
        const char* name;
        std::optional<int> lpExit;
        bool printFolderIsAFile;
    };
    for (const Case& k : {Case{"PrinterRefuses", 1, false}, Case{"NoPlaceForThePicture", std::nullopt, true}}) {
        for (const char* keys : {"0{Enter}x", "0{Enter}x{SPC}"}) {
            PrintScreen t(k.lpExit);
            if (k.printFolderIsAFile) testing::FixtureHome::Write(t.s.home.Path() / "print", {'x'});
            EXPECT_FALSE(t.s.Run(keys, DispatchChartToolsKey)) << k.name;
            if (std::string(keys).ends_with("x")) {
                EXPECT_EQ(t.s.At(10, 23, 32), "印刷できませんでした  確認=[SPC]") << k.name;
                EXPECT_EQ(t.s.rt.console.At(10, 23).fg, 6) << k.name;
            } else {
                EXPECT_EQ(t.s.At(7, 23, 7), "2)銘ﾘｽﾄ") << k.name;
            }
        }
    }
}

}  // namespace
}  // namespace zen
