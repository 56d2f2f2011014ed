/*
 * Abandons an automatic run at its pause and checks what remains: the next screen, the current
 * market with its open master, the flags and the saved settings. AbandonRun arms the pause, queues
 * the keys and turns the exception that leaves CheckRunPause into a return value. The tests then
 * read the settings file again to see what was saved.
 */
#include <gtest/gtest.h>

#include "app/menus.h"
#include "console/run_pause.h"
#include "fixture_home.h"
#include "runtime/files.h"
#include "store/settings.h"

namespace zen {
namespace {

using testing::FixtureHome;
using testing::Screen;

// Abandons an automatic run with F10 and [Esc]; returns the screen the pause continued at.
Next AbandonRun(Screen& s) {
    Program& p = s.State();
    auto& backend = dynamic_cast<rt::HeadlessBackend&>(*p.rt.backend);
    ArmRunPause(p.rt, p.console, 1);
    for (int k : ParseKeyScript("{F10}{Esc}")) backend.Type(k);
    try {
        CheckRunPause(p.rt, p.console, {p.market, p.settings, p.flags, p.tables, p.app.modes.AT,
                                        p.screens[zen::Screen::MainMenu], p.screens[zen::Screen::UpdateMenu]});
    } catch (const Jump& j) {
        return j.next;
    }
    // Reached only when no jump was thrown. The empty Next has no function, so the callers'
    // comparison with ShowMainMenu fails.
    return {};
}

TEST(RunPause, AbandonedRunSavesItsStampAndKeepsMasterAndMarketTogether) {
    FixtureHome home;
    {
        rt::DataHome data(home.Path());
        rt::FileTable files(data);
        Settings st;
        MarketState m;
        OpenFlags f;
        ReadSettings(files, st, m, f);
        // Market 3 differs from the default 1 and from the run's 2, so the result shows which one
        // was restored.
        SettingsBuffer(files).Set(sf::SHJO, 3);
        PutSettings(files);
    }
    Screen s("");
    Program& p = s.State();
    p.app.modes.AT = 1;
    p.settings.ATD = 250605;
    p.settings.FAT = 3;
    p.market.SIJO = 2;  // the run had moved on to another market
    p.market.KD = MarketDirectory(p.market.XD, 2);

    EXPECT_EQ(AbandonRun(s).fn, &ShowMainMenu);
    EXPECT_EQ(p.market.SIJO, 3);
    // File 1 is the master. Its folder has to belong to the market in SIJO.
    EXPECT_NE(p.rt.files.OpenPath(1).find("D3"), std::string::npos) << p.rt.files.OpenPath(1);
    EXPECT_TRUE(p.flags.FGF);
    EXPECT_FALSE(p.flags.FCL);
    EXPECT_FALSE(p.rt.files.IsOpen(3));
    EXPECT_EQ(p.console.FK10, 0);

    // A second file table reads what is on disk, not the program's own buffer.
    rt::FileTable check(p.rt.home);
    Settings st;
    MarketState m;
    OpenFlags f;
    ReadSettings(check, st, m, f);
    EXPECT_EQ(st.ATD, 250605.0f);
    EXPECT_EQ(st.FAT, 3.0f);
}

TEST(RunPause, AbandonWithoutARunMakesPrimeCurrentAndWritesNoStamp) {
    FixtureHome home;
    Screen s("");
    Program& p = s.State();
    // AT is not set here, so this date must stay in memory and the file keep its 0.
    p.settings.ATD = 250605;
    EXPECT_EQ(AbandonRun(s).fn, &ShowMainMenu);
    EXPECT_EQ(p.market.SIJO, 1);
    EXPECT_NE(p.rt.files.OpenPath(1).find("D1"), std::string::npos);

    rt::FileTable check(p.rt.home);
    Settings st;
    MarketState m;
    OpenFlags f;
    ReadSettings(check, st, m, f);
    EXPECT_EQ(st.ATD, 0.0f);
}

}  // namespace
}  // namespace zen
