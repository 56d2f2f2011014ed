/*
 * Decodes a whole file with libpng's simplified interface into one vector of pixels, row after
 * row, and gives nullopt when the file can't be opened or decoded.
 */
#pragma once
// Reads a PNG back as RGB for the tests of the pictures the window writes.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "runtime/surface.h"

namespace rt {

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    // x and y have to lie inside the picture; neither is checked.
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline std::optional<DecodedPng> ReadPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    // libpng converts whatever the file holds to this format. PNG_IMAGE_SIZE depends on it, so it
    // is set before the buffer is made.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return std::nullopt;
    DecodedPng png{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    for (std::size_t i = 0; i + 2 < buffer.size(); i += 3) {
        png.pixels.push_back({buffer[i], buffer[i + 1], buffer[i + 2]});
    }
    return png;
}

}  // namespace rt
