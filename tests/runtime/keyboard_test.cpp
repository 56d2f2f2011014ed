/*
 * Drives a keyboard over a scripted headless backend and checks which key each call hands out,
 * what is shown and what becomes of F10. Keys put in with Type come out in order through the
 * waiting, polling and line-input calls. The console and the keyboard work on one surface, so
 * echoed text can be read back from the console. F10 goes its own way: it counts only after
 * ArmF10, and one met during an ordinary wait stays pending until it is taken or dropped.
 */
#include <gtest/gtest.h>

#include "runtime/headless_backend.h"
#include "runtime/keyboard.h"

namespace rt {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void Script(std::vector<int> keys) {
        for (int k : keys) backend.Type(k);
    }
    // The order of declaration matters: console is built from surface and glyphs, and keyboard
    // from backend, surface and console, so each has to follow what it is built from.
    Glyphs glyphs;
    Surface surface;
    Console console{surface, glyphs};
    HeadlessBackend backend;
    Keyboard keyboard{backend, surface, console};
};

TEST_F(KeyboardTest, WaitingTakesTheScriptInOrderThenTheRunIsOver) {
    Script({'1', key::Enter, key::Esc});
    EXPECT_EQ(keyboard.WaitKey(), '1');
    EXPECT_EQ(keyboard.WaitKey(), key::Enter);
    EXPECT_EQ(keyboard.WaitKey(), key::Esc);
    // With the script used up a wait throws instead of blocking, so a test that waits once too
    // often fails rather than hangs.
    EXPECT_THROW(keyboard.WaitKey(), ScriptExhausted);
}

TEST_F(KeyboardTest, WaitingShowsTheSurfaceFirst) {
    Script({'1'});
    const auto before = backend.Presents();
    keyboard.WaitKey();
    EXPECT_EQ(backend.Presents(), before + 1);
}

TEST_F(KeyboardTest, PollingNeverWaits) {
    EXPECT_EQ(keyboard.PollKey(), 0);
    Script({'9'});
    EXPECT_EQ(keyboard.PollKey(), '9');
    EXPECT_EQ(keyboard.PollKey(), 0);
}

TEST_F(KeyboardTest, FlushingLosesNoScriptKey) {
    Script({key::Space});
    keyboard.Flush();
    EXPECT_EQ(keyboard.WaitKey(), key::Space);
}

TEST_F(KeyboardTest, AnUnarmedF10IsDropped) {
    Script({key::F10, 'A'});
    EXPECT_FALSE(keyboard.TakeF10());
    EXPECT_EQ(keyboard.WaitKey(), 'A');
    EXPECT_FALSE(keyboard.TakeF10());
}

TEST_F(KeyboardTest, AnArmedF10IsTakenBetweenStepsOnce) {
    keyboard.ArmF10();
    Script({key::F10, key::Enter});
    EXPECT_TRUE(keyboard.TakeF10());
    EXPECT_FALSE(keyboard.TakeF10());
    EXPECT_EQ(keyboard.WaitKey(), key::Enter);
}

TEST_F(KeyboardTest, AnF10TypedDuringAWaitIsKeptForTheNextStep) {
    keyboard.ArmF10();
    Script({key::F10, '2'});
    EXPECT_EQ(keyboard.WaitKey(), '2');
    EXPECT_TRUE(keyboard.TakeF10());
}

TEST_F(KeyboardTest, AnArmedF10EndsAWaitThatItAbandons) {
    Script({'1', key::F10, '2'});
    EXPECT_EQ(keyboard.WaitKeyOrF10(), '1');
    EXPECT_EQ(keyboard.WaitKeyOrF10(), '2');  // unarmed: dropped
    keyboard.ArmF10();
    Script({'3', key::F10, '4'});
    EXPECT_EQ(keyboard.WaitKeyOrF10(), '3');
    EXPECT_EQ(keyboard.WaitKeyOrF10(), key::F10);
    EXPECT_EQ(keyboard.WaitKeyOrF10(), '4');
    // One caught by an ordinary wait fires at the next such wait, unless it was dropped.
    Script({key::F10, '5'});
    // F10 is still armed from above, so WaitKey steps over it and keeps it pending. The next
    // WaitKeyOrF10 returns it although the script holds no more keys.
    EXPECT_EQ(keyboard.WaitKey(), '5');
    EXPECT_EQ(keyboard.WaitKeyOrF10(), key::F10);
    Script({key::F10, '6', '7'});
    EXPECT_EQ(keyboard.WaitKey(), '6');
    keyboard.DropPendingF10();
    EXPECT_EQ(keyboard.WaitKeyOrF10(), '7');
}

TEST_F(KeyboardTest, LineInputEchoesAndTakesBackWithBackspace) {
    console.Locate(23, 5);
    console.Color(6);
    // "AB", [BS], a cursor key (ignored), then 日 as its two CP932 bytes, "C", Enter.
    Script({'A', 'B', key::Backspace, key::Left, 0x93, 0xFA, 'C', key::Enter});
    // The literal is in two parts because a hex escape takes in all hex digits that follow:
    // "\xfaC" would be read as one escape.
    EXPECT_EQ(keyboard.LineInput(), "A\x93\xfa" "C");
    // The 7 counts UTF-8 bytes: one for A, three for 日, one for C and two blanks. 日 now starts in
    // column 24, where the erased B stood.
    EXPECT_EQ(console.RowText(5).substr(23, 7), "A日C  ");
    EXPECT_EQ(console.At(23, 5).fg, 6);
}

TEST_F(KeyboardTest, BackspaceRemovesAWholeDoubleByteCharacter) {
    console.Locate(0, 0);
    Script({0x93, 0xFA, key::Backspace, 'x', key::Enter});
    EXPECT_EQ(keyboard.LineInput(), "x");
    EXPECT_EQ(console.RowText(0).substr(0, 3), "x  ");
}

TEST_F(KeyboardTest, BeepGoesToTheWindow) {
    keyboard.Beep();
    EXPECT_EQ(backend.Beeps(), 1u);
}

TEST_F(KeyboardTest, APauseShowsTheSurfaceAndTakesNoKey) {
    Script({'1'});
    const auto before = backend.Presents();
    keyboard.Pause(std::chrono::milliseconds(1000));
    EXPECT_EQ(backend.Presents(), before + 1);
    EXPECT_EQ(backend.Pauses(), 1u);
    EXPECT_EQ(keyboard.WaitKey(), '1');
}

}  // namespace
}  // namespace rt
