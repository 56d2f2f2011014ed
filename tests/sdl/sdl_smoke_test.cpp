// The SDL window for real (on a virtual display of 1920 x 1080): what is drawn is what is shown,
// at any window size, and the window's keys and input-method text arrive as the program's codes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "runtime/console.h"
#include "runtime/encoding.h"
#include "runtime/graphics.h"
#include "runtime/keyboard.h"
#include "runtime/sdl_backend.h"

namespace rt {
namespace {

// Puts hand-made events into SDL's own queue and reads them back through Keyboard, so the path
// from the event to the program's code is tested whole.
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
        // The event is zeroed first and one byte less than the buffer is copied, so the text stays
        // terminated even if it is cut.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    static void PushComposition(const char* utf8, int caret) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
        e.edit.start = caret;
        SDL_PushEvent(&e);
    }
    // A key typed as a user types it: the key press, then its text.
    static void Type(SDL_Keycode sym, const char* utf8) {
        PushKey(sym);
        PushText(utf8);
    }
    void Resize(int w, int h) {
        SDL_SetWindowSize(window.Window(), w, h);
        EXPECT_EQ(keyboard.PollKey(), 0);  // takes the window's events
        keyboard.Present();
    }
    PixelSize WindowSize() const {
        PixelSize size;
        SDL_GetWindowSize(window.Window(), &size.w, &size.h);
        return size;
    }

    // The order of these members matters: the console and graphics are built on the surface and
    // glyphs, and the keyboard on the window, surface and console, so each must be declared after
    // what it uses.
    SdlBackend window{"test"};
    Glyphs glyphs;
    Surface surface;
    Console console{surface, glyphs};
    Graphics graphics{surface, glyphs};
    Keyboard keyboard{window, surface, console};
};

// Reads back what the window shows after resizing it. The software renderer draws into the
// window's own memory, so a read never races the display server's resize.
struct SoftwareRenderer {
    SoftwareRenderer() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); }
    ~SoftwareRenderer() { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};
// The renderer hint is a base class listed first, so it is set before the window member of the
// other base is constructed and reset only after that window is destroyed.
class SdlPictureTest : public SoftwareRenderer, public SdlSmokeTest {};

TEST_F(SdlSmokeTest, TheFirstWindowIsTheLargestThatFitsTheDesktop) {
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_EQ(WindowSize(), FirstWindowSize({usable.w, usable.h}, {0, 0}));  // no frame here
    // The height is the limit: 1080 * 800 / 528 is 1636 in whole pixels, while the full width of
    // 1920 would need a height of 1267.
    EXPECT_EQ(WindowSize(), (PixelSize{1636, 1080}));
    EXPECT_EQ(SDL_GetWindowFlags(window.Window()) & SDL_WINDOW_RESIZABLE, SDL_WINDOW_RESIZABLE);

    surface.Fill(0, 0, ScreenWidth - 1, ScreenHeight - 1, 2);
    keyboard.Present();
    EXPECT_EQ(window.Picture(), (PixelRect{0, 0, 1636, 1080}));  // the window is all picture
    EXPECT_EQ(window.ShownAt(400, 264), Palette()[2]);
}

TEST_F(SdlPictureTest, AtAWholeFactorEveryPointIsShownAsDrawn) {
    // Factors 2 and 1 of the 800 x 528 screen. At these sizes no blending is needed, so colours
    // can be compared exactly.
    for (auto [w, h] : {std::pair{1600, 1056}, std::pair{800, 528}}) {
        Resize(w, h);
        console.Color(7, 8);
        console.Cls();
        console.Locate(2, 1);
        console.Color(15, 1);
        console.Print("日足 OK");
        graphics.FillBox(100, 200, 149, 229, 2);
        graphics.Box(300, 200, 349, 229, 14);
        keyboard.Present();

        ASSERT_EQ(window.Picture(), (PixelRect{0, 0, w, h}));
        EXPECT_EQ(window.ShownAt(700, 400), Palette()[8]);
        EXPECT_EQ(window.ShownAt(120, 210), Palette()[2]);
        EXPECT_EQ(window.ShownAt(300, 215), Palette()[14]);
        // Box draws an outline only: x 300 is on its edge, and this point inside it keeps the
        // background.
        EXPECT_EQ(window.ShownAt(320, 215), Palette()[8]);
        // The area of the printed text: column 2 starts at x 20 and seven cells of 10 pixels end
        // at 89, while row 1 covers y 22 to 43.
        for (int x = 20; x < 90; ++x) {
            for (int y = 22; y < 44; ++y) {
                ASSERT_EQ(window.ShownAt(x, y), Palette()[surface.At(x, y)]) << x << "," << y;
            }
        }
    }
}

TEST_F(SdlPictureTest, BetweenWholeFactorsThePictureIsSmoothAndTheRestBlack) {
    Resize(1700, 1000);
    surface.Fill(0, 0, ScreenWidth - 1, ScreenHeight - 1, 8);
    surface.Fill(400, 0, 400, ScreenHeight - 1, 15);  // a line one unit wide
    keyboard.Present();

    // 1000 * 800 / 528 gives a width of 1515. The remaining 185 pixels are split into margins,
    // with the picture starting at 92.
    ASSERT_EQ(window.Picture(), (PixelRect{92, 0, 1515, 1000}));
    for (int x : {0, 91, 1608, 1699}) EXPECT_EQ(window.WindowPixel(x, 500), (Rgb{0, 0, 0})) << x;
    EXPECT_EQ(window.ShownAt(100, 100), Palette()[8]);
    EXPECT_EQ(window.ShownAt(700, 500), Palette()[8]);
    // Across the line's edges the colours blend.
    std::set<int> reds;
    // The line at unit 400 falls on window pixels 849 to 851. Three more on each side, 846 to 854,
    // take in the plain background as well.
    for (int x = 92 + 400 * 1515 / 800 - 3; x <= 92 + 401 * 1515 / 800 + 3; ++x) {
        reds.insert(window.WindowPixel(x, 500).r);
    }
    EXPECT_TRUE(reds.count(Palette()[8].r));
    EXPECT_TRUE(reds.count(Palette()[15].r));
    // More than the two drawn colours means that intermediate shades exist at the edges.
    EXPECT_GT(reds.size(), 2u);
}

TEST_F(SdlSmokeTest, KeysAndTextArriveAsCodes) {
    PushKey(SDLK_RETURN);
    PushKey(SDLK_LEFT);
    PushText("日");
    PushText("9");
    // WaitKey is used where a code must be queued. A two-byte character arrives as two separate
    // codes, lead byte first, and PollKey returns 0 once the queue is empty.
    EXPECT_EQ(keyboard.WaitKey(), key::Enter);
    EXPECT_EQ(keyboard.WaitKey(), key::Left);
    EXPECT_EQ(keyboard.WaitKey(), 0x93);  // 日 as CP932 bytes
    EXPECT_EQ(keyboard.WaitKey(), 0xFA);
    EXPECT_EQ(keyboard.PollKey(), '9');
    EXPECT_EQ(keyboard.PollKey(), 0);
}

// A printable key raises two events, the press and its text. If both were turned into codes, every
// letter would be entered twice.
TEST_F(SdlSmokeTest, APrintableKeyArrivesOnceThroughItsText) {
    Type(SDLK_a, "a");
    Type(SDLK_1, "1");
    Type(SDLK_SPACE, " ");
    PushKey(SDLK_BACKSPACE);  // a control key has no text
    EXPECT_EQ(keyboard.PollKey(), 'a');
    EXPECT_EQ(keyboard.PollKey(), '1');
    EXPECT_EQ(keyboard.PollKey(), key::Space);
    EXPECT_EQ(keyboard.PollKey(), key::Backspace);
    EXPECT_EQ(keyboard.PollKey(), 0);
}

TEST_F(SdlPictureTest, TextBeingComposedShowsAtTheCursorAndLeavesTheScreenAsItWas) {
    Resize(ScreenWidth, ScreenHeight);
    console.Color(7, 0);
    console.Cls();
    console.Locate(5, 3);
    console.ShowCursor(true);
    keyboard.Present();
    const std::string row = console.RowText(3);

    PushComposition("にほん", 3);
    // There is no Present call after this: taking the event is enough to bring the composed text
    // to the window.
    EXPECT_EQ(keyboard.PollKey(), 0);
    EXPECT_EQ(window.ShownAt(5 * CellWidth, 3 * CellHeight), Palette()[1]);
    // Three full-width characters fill six cells, columns 5 to 10. This is the last pixel column
    // of the sixth, and the caret follows in column 11.
    EXPECT_EQ(window.ShownAt(10 * CellWidth + 9, 3 * CellHeight), Palette()[1]);
    EXPECT_EQ(window.ShownAt(11 * CellWidth, 3 * CellHeight), Palette()[0]);
    EXPECT_EQ(window.ShownAt(11 * CellWidth, 4 * CellHeight - 1), Palette()[7]);  // the caret
    // The composed text is laid over the shown picture only. Neither the console's row nor the
    // surface may contain it, or dropping the composition could not restore them.
    EXPECT_EQ(console.RowText(3), row);
    EXPECT_EQ(surface.At(5 * CellWidth, 3 * CellHeight), 0);

    PushComposition("", 0);  // dropped
    EXPECT_EQ(keyboard.PollKey(), 0);
    EXPECT_EQ(window.ShownAt(5 * CellWidth, 3 * CellHeight), Palette()[0]);
    // With nothing being composed, the caret is back in the cursor's own column 5.
    EXPECT_EQ(window.ShownAt(5 * CellWidth, 4 * CellHeight - 1), Palette()[7]);
}

TEST_F(SdlSmokeTest, CommittedTextReachesTheLineEntryAsCp932WithoutTheComposingKeys) {
    console.Locate(0, 2);
    PushComposition("にほん", 3);
    // This space and the return below belong to the composition. If they came through, the entry
    // would gain a blank and end before the text was committed.
    PushKey(SDLK_SPACE);  // the input method's own keys while it composes
    PushComposition("日本", 2);
    PushKey(SDLK_RETURN);
    PushText("日本");
    // The empty composition ends the composing state, so the return pressed after the A counts
    // again and finishes the line.
    PushComposition("", 0);
    Type(SDLK_a, "A");
    PushKey(SDLK_RETURN);
    EXPECT_EQ(keyboard.LineInput(), Utf8ToCp932("日本A"));
    // Seven bytes of UTF-8: three for each of the two kanji and one for the A.
    EXPECT_EQ(console.RowText(2).substr(0, 7), "日本A");
    EXPECT_EQ(keyboard.PollKey(), 0);
}

TEST_F(SdlSmokeTest, FlushingDropsTypedKeysButNotAnArmedF10) {
    keyboard.ArmF10();
    PushText("1");
    // F10 lies between two ordinary keys and none has been polled yet, so Flush has to pick it out
    // of the waiting events while it drops the others.
    PushKey(SDLK_F10);
    PushKey(SDLK_ESCAPE);
    keyboard.Flush();
    EXPECT_EQ(keyboard.PollKey(), 0);
    EXPECT_TRUE(keyboard.TakeF10());
    // Taking the F10 clears it, so one press is reported once.
    EXPECT_FALSE(keyboard.TakeF10());
}

}  // namespace
}  // namespace rt
