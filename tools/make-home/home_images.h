#pragma once
// The pictures of a data home, drawn by this tool: the product logo, the version picture, the
// ten progress figures of the automatic run and the two circle marks, written as BMP files.
#include <filesystem>

namespace makehome {

// Writes every picture into `folder` (the home's C/00ゼノバ2/BMP).
void WriteHomeImages(const std::filesystem::path& folder);

}  // namespace makehome
