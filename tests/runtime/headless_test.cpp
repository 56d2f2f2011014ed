/*
 * Runs the runtime without a window: keys come from a script, and drawing is checked on the
 * surface or in a PNG written from it and read back. Once the script is used up, WaitKey throws
 * ScriptExhausted at once, while PollKey first answers with no key and throws only if polling goes
 * on. A program that waits for input therefore ends instead of hanging.
 */
#include <gtest/gtest.h>

#include "png_decode.h"
#include "runtime/console.h"
#include "runtime/graphics.h"
#include "runtime/headless_backend.h"
#include "runtime/png_writer.h"
#include "runtime/runtime.h"
#include "temp_home.h"

namespace rt {
namespace {

TEST(HeadlessTest, TheScriptIsTypedAsTheProgramReads) {
    HeadlessBackend backend({'1', key::F10, key::Enter});
    EXPECT_EQ(backend.KeysLeft(), 3u);
    EXPECT_EQ(backend.WaitKey(), '1');
    // F10 is taken by its own call, and the Enter behind it is then next in line for PollKey.
    EXPECT_TRUE(backend.TakeF10());
    EXPECT_EQ(backend.PollKey(), key::Enter);
    EXPECT_EQ(backend.PollKey(), std::nullopt);
    EXPECT_THROW(backend.WaitKey(), ScriptExhausted);
}

TEST(HeadlessTest, EndlessPollingWithoutKeysEndsTheRun) {
    HeadlessBackend backend;
    EXPECT_THROW(
        {
            for (;;) backend.PollKey();
        },
        ScriptExhausted);
}

TEST(HeadlessTest, TheSurfaceIsWrittenAsAReadablePng) {
    TempHome home;
    Glyphs glyphs;
    Surface surface;
    Console console{surface, glyphs};
    Graphics graphics{surface, glyphs};
    console.Color(15, 1);
    console.Locate(0, 0);
    console.Print("銘柄リスト");
    graphics.FillBox(400, 300, 409, 309, 2);

    const auto file = home.path / "screen.png";
    WritePng(surface, file);
    const auto png = ReadPng(file);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, ScreenWidth);
    ASSERT_EQ(png->height, ScreenHeight);
    // Samples every seventh row and third column, which still crosses the box, at rows 301 and
    // 308.
    for (int y = 0; y < ScreenHeight; y += 7) {
        for (int x = 0; x < ScreenWidth; x += 3) {
            ASSERT_EQ(png->At(x, y), Palette()[surface.At(x, y)]) << x << "," << y;
        }
    }
    EXPECT_EQ(png->At(405, 305), Palette()[2]);
    int ink = 0;  // the text shows in the picture as well
    for (int x = 0; x < 100; ++x) {
        // The text's background is colour 1, so only the strokes of the glyphs match 15.
        for (int y = 0; y < CellHeight; ++y) ink += png->At(x, y) == Palette()[15];
    }
    EXPECT_GT(ink, 50);
}

TEST(HeadlessTest, TheRuntimeComposesOneWindowOverOneSurface) {
    Runtime runtime(std::make_unique<HeadlessBackend>(std::vector<int>{'5'}),
                    std::make_unique<PinnedClock>(DateTime{2026, 12, 26, 9, 0, 0}));
    // Column first, then row: the text lands on row 23, clear of the box at the top left.
    runtime.console.Locate(0, 23);
    runtime.console.Print(runtime.clock->DateText());
    runtime.graphics.FillBox(0, 0, 9, 9, 4);
    EXPECT_EQ(runtime.console.RowText(23).substr(0, 8), "26/12/26");
    EXPECT_EQ(runtime.surface.At(5, 5), 4);
    EXPECT_EQ(runtime.keyboard.WaitKey(), '5');
    EXPECT_THROW(runtime.keyboard.WaitKey(), ScriptExhausted);
}

TEST(HeadlessTest, AnUnwritablePictureIsReported) {
    Surface surface;
    EXPECT_THROW(WritePng(surface, "/nonexistent-folder/x.png"), std::runtime_error);
}

}  // namespace
}  // namespace rt
