// A full chart-like screen (24 text rows and 2,000 line segments) drawn and shown, as frames a
// second, on the scripted window and, when a display is at hand, on the SDL window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "runtime/console.h"
#include "runtime/graphics.h"
#include "runtime/headless_backend.h"
#include "runtime/keyboard.h"
#include "runtime/sdl_backend.h"

namespace {

// Draws the same amount of work for each frame, while `frame` shifts the lines so that successive
// pictures differ.
void DrawChartScreen(rt::Console& console, rt::Graphics& graphics, int frame) {
    console.SetTextWindow(0, 24);
    console.Color(7, 8);
    console.Cls();
    for (int row = 0; row < rt::TextRows; ++row) {
        console.Locate(0, row);
        console.Color(row % 2 ? 7 : 6, 8);
        console.Print("7203 トヨタ自動車   終値  2,345  出来高 12,345,678  RCI  -45.2  RSI 61.0  ");
    }
    graphics.FillBox(0, 0, 799, 502, 0);
    for (int i = 0; i < 2000; ++i) {
        // Starts stay within x 50 to 549 and y 40 to 459, and ends reach at most x 554 and y 35 to
        // 464, so each line lies inside the box filled above. For i = 100 and frame = 1, the line
        // runs from (51, 383) to (56, 379) in colour 11, broken.
        const int x = 50 + (i * 5 + frame) % 500;
        const int y = 40 + (i * 37 + frame * 3) % 420;
        graphics.Line(x, y, x + 5, y + (i % 11) - 5, 1 + i % 15,
                      i % 4 ? rt::LineStyle::Solid : rt::LineStyle::Broken);
    }
}

// The surface and the objects around it are built once, before the loop, so only drawing and
// presenting are timed. Console and graphics draw on one surface, which the keyboard object then
// shows through the backend.
void Redraw(benchmark::State& state, rt::Backend& backend) {
    rt::Glyphs glyphs;
    rt::Surface surface;
    rt::Console console{surface, glyphs};
    rt::Graphics graphics{surface, glyphs};
    rt::Keyboard keyboard{backend, surface, console};
    int frame = 0;
    for (auto _ : state) {
        DrawChartScreen(console, graphics, frame++);
        keyboard.Present();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frame),
                                                  benchmark::Counter::kIsRate);
}

void BM_RedrawHeadless(benchmark::State& state) {
    rt::HeadlessBackend backend;
    Redraw(state, backend);
}
BENCHMARK(BM_RedrawHeadless)->Unit(benchmark::kMillisecond);

void BM_RedrawSdl(benchmark::State& state) {
    // Checked before the SDL backend is constructed, so a machine without a display reports a
    // skipped benchmark and the headless result still stands.
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the SDL window");
        return;
    }
    rt::SdlBackend backend{"screen redraw"};
    Redraw(state, backend);
}
BENCHMARK(BM_RedrawSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
