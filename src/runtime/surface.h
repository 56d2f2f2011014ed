#pragma once
// The one indexed picture everything is drawn on: 800 x 528 device units of palette numbers, the
// same area as the 80 x 24 text grid (a cell is 10 x 22 units). Backends only ever show it.
#include <array>
#include <cstdint>
#include <vector>

namespace rt {

inline constexpr int ScreenWidth = 800;
inline constexpr int ScreenHeight = 528;
inline constexpr int CellWidth = 10;
inline constexpr int CellHeight = 22;
inline constexpr int TextColumns = 80;
inline constexpr int TextRows = 24;
inline constexpr int PaletteSize = 16;

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

// The colours the window and its pictures show the colour numbers in: 0 black, 1 blue, 2 red,
// 3 magenta, 4 green, 5 cyan, 6 yellow, 7 white; 8-15 grey and the bright forms of 1-7. They are
// chosen so that the text pairs the screens draw read well: light colours on black, and both
// black and the light colours on the grey of 8.
const std::array<Rgb, PaletteSize>& Palette();

// The colours the numbers stand for in picture files: a pixel of a BMP takes the number whose
// colour here is nearest (the pictures the data home is made with use exactly these). They are
// the plain console colours and stay fixed, so a picture gives the same numbers whatever the
// window shows them as.
const std::array<Rgb, PaletteSize>& PictureColours();

class Surface {
public:
    Surface();

    static constexpr bool Inside(int x, int y) {
        return x >= 0 && y >= 0 && x < ScreenWidth && y < ScreenHeight;
    }
    std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
    // Points outside the surface are ignored, so drawing may run off the edges.
    void Set(int x, int y, std::uint8_t colour) {
        if (!Inside(x, y)) return;
        pixels_[Index(x, y)] = colour;
        touched_[CellIndex(x, y)] = 1;
    }
    // Fills the rectangle with corners (x1,y1) and (x2,y2), both included, in either order.
    void Fill(int x1, int y1, int x2, int y2, std::uint8_t colour);
    // Paints text cell (col,row) of the grid in one pass: fg where the mask (CellHeight rows of
    // `stride` bytes, CellWidth of them used) is set, bg elsewhere.
    void PaintCell(int col, int row, const std::uint8_t* mask, int stride, std::uint8_t fg, std::uint8_t bg);
    // Whether a pixel of text cell (col,row) was drawn by anything but PaintCell since that cell
    // was last painted, so that the text grid knows when printing a cell again changes nothing.
    bool CellTouched(int col, int row) const {
        return touched_[static_cast<std::size_t>(row) * TextColumns + static_cast<std::size_t>(col)] != 0;
    }

    const std::uint8_t* Data() const { return pixels_.data(); }  // rows of ScreenWidth bytes

private:
    static constexpr std::size_t Index(int x, int y) {
        return static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(x);
    }
    static constexpr std::size_t CellIndex(int x, int y) {
        return static_cast<std::size_t>(y / CellHeight) * TextColumns + static_cast<std::size_t>(x / CellWidth);
    }
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t> touched_;  // by text cell; every cell counts as touched at first
};

}  // namespace rt
