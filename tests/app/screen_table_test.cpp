#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <variant>

#include "app/menus.h"
#include "app/screen_loop.h"
#include "app/screen_wiring.h"
#include "fixture_home.h"
#include "program/program.h"
#include "store/price_file.h"

namespace zen {
namespace {

using testing::FixtureHome;

TEST(ScreenTable, StartUpWiresEveryEntry) {
    ScreenTable t;
    EXPECT_EQ(t.FirstUnwired(), Screen::MainMenu);
    WireScreens(t);
    EXPECT_EQ(t.FirstUnwired(), std::nullopt);
    EXPECT_NO_THROW(WireAllScreens(t));
}

TEST(ScreenTable, EndingIsNotTheSameAsNotWired) {
    EXPECT_TRUE(EndProgram.Ends());
    EXPECT_TRUE(EndProgram.Wired());
    EXPECT_FALSE(Next{}.Ends());
    EXPECT_FALSE(Next{}.Wired());
    EXPECT_TRUE(Next{ShowMainMenu}.Wired());
}

// Main-menu key "7" reaching an entry that nothing wired: the diagnostic, then the end.
TEST(ScreenTable, UnwiredEntryShowsTheDiagnosticInsteadOfEnding) {
    FixtureHome home;
    HeadlessSession session(ParseKeyScript("7"), testing::PinnedDay());
    session.State().screens.Set(Screen::HoldingsMenu, Next{});
    EXPECT_FALSE(session.Run());  // the diagnostic waits for its key
    EXPECT_EQ(session.Runtime().console.RowBytes(10).substr(2, 18), "ERR=  51 ERL= 1401");

    HeadlessSession ends(ParseKeyScript("7x"), testing::PinnedDay());
    ends.State().screens.Set(Screen::HoldingsMenu, Next{});
    EXPECT_TRUE(ends.Run());
}

// A backend whose key waits are scripted as keys or as failures of the keyboard service.
class FailingKeys final : public rt::Backend {
public:
    using Step = std::variant<int, rt::RuntimeError>;
    explicit FailingKeys(std::deque<Step> steps) : steps_(std::move(steps)) {}

    void Present(const rt::Surface&, std::optional<rt::CellPos>) override {}
    std::optional<int> PollKey() override { return std::nullopt; }
    int WaitKey() override {
        if (steps_.empty()) throw rt::ScriptExhausted{};
        const Step step = steps_.front();
        steps_.pop_front();
        if (const auto* failure = std::get_if<rt::RuntimeError>(&step)) throw *failure;
        return std::get<int>(step);
    }
    void Flush() override {}
    bool TakeF10() override { return false; }
    void Beep() override {}
    void Pause(std::chrono::milliseconds) override {}

private:
    std::deque<Step> steps_;
};

Next OpenPriceFileInMissingFolder(Program& p) {
    OpenPriceFile(p.rt.files, p.flags, BuildPriceFilePath("7203", p.market.KD), true);
    return p.screens[Screen::MainMenu];
}

// The directory message waits for [SPC]; the key wait itself fails (error 32, the program's
// limits). That failure is recovered from like any other: its own message, a key, the end.
TEST(ScreenLoop, FailureInsideAMessageScreenIsRecoveredFrom) {
    FixtureHome home;
    std::filesystem::remove_all(home.Path() / "C" / "D1" / "K7");
    rt::Runtime r(std::make_unique<FailingKeys>(
        std::deque<FailingKeys::Step>{rt::RuntimeError{32, rt::Op::None}, int{'x'}}));
    auto p = MakeProgram(r);
    RunScreens(*p, OpenPriceFileInMissingFolder);  // ends: no exception leaves the loop
    const std::string expected = "プログラム制御の限界を超えました";
    EXPECT_EQ(rt::Cp932ToUtf8(r.console.RowBytes(16).substr(24, rt::Utf8ToCp932(expected).size())),
              expected);
}

}  // namespace
}  // namespace zen
