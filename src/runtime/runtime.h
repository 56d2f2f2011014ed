#pragma once
// The console runtime the system runs on: one window (text grid over a graphics surface), the
// keyboard, numbered files, the clock, image objects and the hard copy.

namespace rt {

struct Runtime {
};

}  // namespace rt
