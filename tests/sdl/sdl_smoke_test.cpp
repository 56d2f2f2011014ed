// The SDL window for real (on a virtual display): what is drawn is what is shown, and the
// window's keys and text arrive as the program's codes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/console.h"
#include "runtime/graphics.h"
#include "runtime/keyboard.h"
#include "runtime/sdl_backend.h"

namespace rt {
namespace {

class SdlSmokeTest : public ::testing::Test {
protected:
    static void PushKey(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    static void PushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }

    SdlBackend window{"test"};
    Glyphs glyphs;
    Surface surface;
    Console console{surface, glyphs};
    Graphics graphics{surface, glyphs};
    Keyboard keyboard{window, surface, console};
};

TEST_F(SdlSmokeTest, TheWindowShowsTheSurface) {
    EXPECT_GE(window.Scale(), 1);
    console.Color(7, 8);
    console.Cls();
    console.Locate(2, 1);
    console.Color(15, 1);
    console.Print("日足 OK");
    graphics.FillBox(100, 200, 149, 229, 2);
    graphics.Box(300, 200, 349, 229, 14);
    keyboard.Present();

    EXPECT_EQ(window.ShownAt(700, 400), Palette()[8]);
    EXPECT_EQ(window.ShownAt(120, 210), Palette()[2]);
    EXPECT_EQ(window.ShownAt(300, 215), Palette()[14]);
    EXPECT_EQ(window.ShownAt(320, 215), Palette()[8]);
    for (int x = 20; x < 90; ++x) {
        for (int y = 22; y < 44; ++y) {
            ASSERT_EQ(window.ShownAt(x, y), Palette()[surface.At(x, y)]) << x << "," << y;
        }
    }
}

TEST_F(SdlSmokeTest, KeysAndTextArriveAsCodes) {
    PushKey(SDLK_RETURN);
    PushKey(SDLK_LEFT);
    PushText("日");
    PushText("9");
    EXPECT_EQ(keyboard.WaitKey(), key::Enter);
    EXPECT_EQ(keyboard.WaitKey(), key::Left);
    EXPECT_EQ(keyboard.WaitKey(), 0x93);  // 日 as CP932 bytes
    EXPECT_EQ(keyboard.WaitKey(), 0xFA);
    EXPECT_EQ(keyboard.PollKey(), '9');
    EXPECT_EQ(keyboard.PollKey(), 0);
}

TEST_F(SdlSmokeTest, FlushingDropsTypedKeysButNotAnArmedF10) {
    keyboard.ArmF10();
    PushText("1");
    PushKey(SDLK_F10);
    PushKey(SDLK_ESCAPE);
    keyboard.Flush();
    EXPECT_EQ(keyboard.PollKey(), 0);
    EXPECT_TRUE(keyboard.TakeF10());
    EXPECT_FALSE(keyboard.TakeF10());
}

}  // namespace
}  // namespace rt
