#pragma once
// The console runtime the system runs on: one window (text grid over a graphics surface), the
// keyboard, numbered files, the clock, image objects and the hard copy.

#include <filesystem>
#include <memory>

#include "runtime/backend.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/files.h"
#include "runtime/glyphs.h"
#include "runtime/graphics.h"
#include "runtime/hardcopy.h"
#include "runtime/headless_backend.h"
#include "runtime/images.h"
#include "runtime/keyboard.h"
#include "runtime/paths.h"
#include "runtime/surface.h"

namespace rt {

struct Runtime {
    // Without arguments: no window (keys from an empty script) and the computer's clock.
    explicit Runtime(std::unique_ptr<Backend> window = std::make_unique<HeadlessBackend>(),
                     std::unique_ptr<Clock> time = std::make_unique<SystemClock>())
        : backend(std::move(window)), clock(std::move(time)) {}

    DataHome home{std::filesystem::current_path()};  // the folder the program was started in
    FileTable files{home};

    std::unique_ptr<Backend> backend;
    std::unique_ptr<Clock> clock;
    Glyphs glyphs;
    Surface surface;
    Console console{surface, glyphs};
    Graphics graphics{surface, glyphs};
    Keyboard keyboard{*backend, surface, console};
    ImageTable images{surface, home};
    HardCopy hardcopy{surface, *clock, home.Home()};
};

}  // namespace rt
