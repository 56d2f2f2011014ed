#pragma once
// Reading the pictures of the image folder: uncompressed BMP files of 24 or 8 bits a pixel,
// bottom-up or top-down, each colour mapped to the colour number of the nearest picture colour.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rt {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // palette numbers, top row first
};

// The colour number whose picture colour is nearest (squared distance; the lower number on a
// tie).
std::uint8_t NearestPaletteIndex(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// Nothing when the bytes are not a BMP of a supported kind or are cut short.
std::optional<IndexedImage> DecodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace rt
