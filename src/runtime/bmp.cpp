/*
 * Decodes a BMP held in memory into palette numbers. DecodeBmp checks the headers, the size limits
 * and the extent of the pixel data before it allocates the image, then walks the rows from top to
 * bottom. An 8-bit picture has its colour table matched to the palette once, while a 24-bit one is
 * matched pixel by pixel through NearestPaletteIndex.
 */
#include "runtime/bmp.h"

#include <cstdlib>
#include <limits>

#include "runtime/surface.h"

namespace rt {

namespace {
constexpr int MaxSide = 8192;  // larger pictures are refused rather than allocated

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    // Bytes are stored lowest first. The top byte is made unsigned before the shift, so its high
    // bit does not land in a signed int's sign.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
}  // namespace

std::uint8_t NearestPaletteIndex(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < PaletteSize; ++i) {
        const Rgb p = PictureColours()[static_cast<std::size_t>(i)];
        const long dr = r - p.r, dg = g - p.g, db = b - p.b;
        const long d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

std::optional<IndexedImage> DecodeBmp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
    const std::uint32_t dataAt = U32(bytes, 10);
    const std::uint32_t infoSize = U32(bytes, 14);
    // Added in 64 bits, so a huge header size cannot wrap round and pass the test.
    if (infoSize < 40 || 14 + static_cast<std::uint64_t>(infoSize) > bytes.size()) return std::nullopt;
    const auto width = static_cast<std::int32_t>(U32(bytes, 18));
    const auto rawHeight = static_cast<std::int32_t>(U32(bytes, 22));
    const std::uint16_t bits = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    const bool topDown = rawHeight < 0;
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits.
    const std::int64_t height = std::llabs(static_cast<std::int64_t>(rawHeight));
    if (width <= 0 || width > MaxSide || height == 0 || height > MaxSide) return std::nullopt;
    if (compression != 0 || (bits != 8 && bits != 24)) return std::nullopt;

    // The colour table of an 8-bit picture, already mapped to palette numbers.
    std::uint8_t map[256] = {};
    if (bits == 8) {
        std::uint32_t colours = U32(bytes, 46);
        // Zero stands for the full table, and the cap keeps the index inside map.
        if (colours == 0 || colours > 256) colours = 256;
        const std::size_t tableAt = 14 + infoSize;
        if (tableAt + colours * 4ull > bytes.size()) return std::nullopt;
        for (std::uint32_t i = 0; i < colours; ++i) {
            const std::size_t e = tableAt + i * 4;
            // Table entries hold blue, green, red and a spare byte. Pixel values beyond a short
            // table keep map's initial 0.
            map[i] = NearestPaletteIndex(bytes[e + 2], bytes[e + 1], bytes[e]);
        }
    }

    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and a stride
    // of 16.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // The pixel loops below read without further checks and rely on this one.
    if (dataAt + stride * static_cast<std::size_t>(height) > bytes.size()) return std::nullopt;

    IndexedImage image{width, static_cast<int>(height), {}};
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < image.height; ++y) {
        // Bottom-up files hold the last row first: with height 3, y 0 reads file row 2.
        const int fileRow = topDown ? y : image.height - 1 - y;
        const std::size_t row = dataAt + stride * static_cast<std::size_t>(fileRow);
        for (int x = 0; x < width; ++x) {
            std::uint8_t index;
            if (bits == 8) {
                index = map[bytes[row + static_cast<std::size_t>(x)]];
            } else {
                const std::size_t p = row + static_cast<std::size_t>(x) * 3;
                index = NearestPaletteIndex(bytes[p + 2], bytes[p + 1], bytes[p]);
            }
            image.pixels[static_cast<std::size_t>(y) * width + x] = index;
        }
    }
    return image;
}

}  // namespace rt
