#pragma once
// The console runtime the system runs on: one window (text grid over a graphics surface), the
// keyboard, numbered files, the clock, image objects and the hard copy.

#include <filesystem>

#include "runtime/files.h"
#include "runtime/paths.h"

namespace rt {

struct Runtime {
    DataHome home{std::filesystem::current_path()};  // the folder the program was started in
    FileTable files{home};
};

}  // namespace rt
