#pragma once
// The surface as a PNG picture (8-bit indexed, the window's palette).
#include <filesystem>

#include "runtime/surface.h"

namespace rt {

// Throws std::runtime_error when the file cannot be written.
void WritePng(const Surface& surface, const std::filesystem::path& file);

}  // namespace rt
