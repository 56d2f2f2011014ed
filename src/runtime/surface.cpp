/*
 * Holds the two colour tables and the bulk drawing into the picture, where pixels_ has one colour
 * number per pixel and touched_ one flag per text cell. Both drawing methods write the two arrays
 * together, in opposite senses: Fill raises the flag of each cell it overlaps, PaintCell lowers
 * the flag of the one it covers. CellTouched depends on that pairing, so a new way of writing
 * pixels has to keep the flags too.
 */
#include "runtime/surface.h"

#include <algorithm>

namespace rt {

const std::array<Rgb, PaletteSize>& Palette() {
    // Blue is as light as white text on it allows, so that blue text on black reads as well;
    // grey lies where black and magenta text on it read equally well.
    static constexpr std::array<Rgb, PaletteSize> Hues{{
        {0, 0, 0},       {0, 108, 255},   {240, 70, 70},   {255, 120, 255},
        {40, 200, 40},   {80, 230, 230},  {235, 225, 60},  {215, 215, 215},
        {90, 90, 90},    {110, 160, 255}, {255, 140, 140}, {255, 175, 255},
        {130, 255, 130}, {160, 255, 255}, {255, 255, 140}, {255, 255, 255},
    }};
    return Hues;
}

const std::array<Rgb, PaletteSize>& PictureColours() {
    static constexpr std::array<Rgb, PaletteSize> Colours{{
        {0, 0, 0},       {0, 0, 200},     {200, 0, 0},     {200, 0, 200},
        {0, 200, 0},     {0, 200, 200},   {200, 200, 0},   {200, 200, 200},
        {100, 100, 100}, {80, 80, 255},   {255, 80, 80},   {255, 80, 255},
        {80, 255, 80},   {80, 255, 255},  {255, 255, 80},  {255, 255, 255},
    }};
    return Colours;
}

Surface::Surface()
    : pixels_(static_cast<std::size_t>(ScreenWidth) * ScreenHeight, 0),
      touched_(static_cast<std::size_t>(TextColumns) * TextRows, 1) {}

void Surface::Fill(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    // Ordered before clipping, so that x1 > x2 afterwards can only mean a rectangle wholly
    // outside: 810 to 820 becomes 810 to 799 and nothing is drawn.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenWidth - 1);
    y2 = std::min(y2, ScreenHeight - 1);
    if (x1 > x2 || y1 > y2) return;
    for (int y = y1; y <= y2; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(x1, y));
        std::fill(row, row + (x2 - x1 + 1), colour);
    }
    // A cell that is only partly covered is marked too: x from 5 to 12 gives 12 / 10 - 5 / 10 + 1
    // = 2 cells.
    for (int r = y1 / CellHeight; r <= y2 / CellHeight; ++r)
        std::fill_n(touched_.begin() + static_cast<std::ptrdiff_t>(CellIndex(x1, r * CellHeight)),
                    x2 / CellWidth - x1 / CellWidth + 1, std::uint8_t{1});
}

// Nothing is clipped here: col must be 0-79 and row 0-23.
void Surface::PaintCell(int col, int row, const std::uint8_t* mask, int stride, std::uint8_t fg,
                        std::uint8_t bg) {
    const int x = col * CellWidth, y = row * CellHeight;
    for (int r = 0; r < CellHeight; ++r) {
        std::uint8_t* line = pixels_.data() + Index(x, y + r);
        const std::uint8_t* on = mask + static_cast<std::ptrdiff_t>(r) * stride;
        for (int c = 0; c < CellWidth; ++c) line[c] = on[c] ? fg : bg;
    }
    touched_[CellIndex(x, y)] = 0;
}

}  // namespace rt
