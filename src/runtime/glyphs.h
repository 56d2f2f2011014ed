#pragma once
// Character shapes for the text grid and graphic text, rendered once per character from the
// system's fixed-pitch Japanese font and kept as on/off masks: a single-byte character fills one
// 10 x 22 cell, a double-byte one two cells. Rendering needs no window, so the headless backend's
// pictures carry the same text as the SDL window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rt {

struct GlyphMask {
    int width = 0;   // CellWidth or 2 * CellWidth
    int height = 0;  // CellHeight
    std::vector<std::uint8_t> on;  // width * height, 1 where the glyph's ink is
    bool At(int x, int y) const { return on[static_cast<std::size_t>(y * width + x)] != 0; }
};

// The font file the system draws with: the first existing of the usual install places.
// Empty when none is found.
std::filesystem::path FindFontFile();

class Glyphs {
public:
    // Throws std::runtime_error when the font cannot be opened (the window cannot show text).
    explicit Glyphs(const std::filesystem::path& fontFile = FindFontFile());
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    // The shape of one CP932 character: a single byte (code < 0x100) or lead byte * 256 + trail
    // byte. Codes without a character are drawn blank.
    const GlyphMask& Mask(std::uint16_t cp932Code);

private:
    struct Font;
    std::unique_ptr<Font> font_;
    std::unordered_map<std::uint16_t, GlyphMask> cache_;
};

}  // namespace rt
