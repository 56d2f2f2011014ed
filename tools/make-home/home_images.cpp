/*
 * Draws small pictures on one off-screen surface and saves each as a BMP file. WriteHomeImages
 * owns the canvas and passes it to one drawing function after another; each clears it, draws from
 * the top left corner and has WriteBmp cut out just its own area. The target folder must exist
 * already, as it is not created here.
 */
#include "home_images.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/glyphs.h"
#include "runtime/graphics.h"
#include "runtime/surface.h"

namespace makehome {
namespace {

// Writes the area (x, y, w, h) of the surface as a 24-bit BMP in the window's colours.
void WriteBmp(const rt::Surface& s, int x, int y, int w, int h, const std::filesystem::path& file) {
    // BMP rows are padded to a multiple of 4 bytes: 7 pixels take 21 bytes and are stored in 24.
    const int stride = (w * 3 + 3) / 4 * 4;
    const std::uint32_t size = 54 + static_cast<std::uint32_t>(stride * h);
    std::vector<std::uint8_t> b(size, 0);
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    // Pixels start at byte 54, after the 14-byte file header and the 40-byte info header.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    put32(34, static_cast<std::uint32_t>(stride * h));
    const auto& palette = rt::PictureColours();
    for (int row = 0; row < h; ++row) {
        // A positive height means rows run from bottom to top, so the top row of the picture is
        // written last.
        std::uint8_t* out = b.data() + 54 + static_cast<std::size_t>(stride) * (h - 1 - row);
        for (int col = 0; col < w; ++col) {
            const rt::Rgb c = palette[s.At(x + col, y + row)];
            out[col * 3] = c.b;
            out[col * 3 + 1] = c.g;
            out[col * 3 + 2] = c.r;
        }
    }
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

struct Canvas {
    rt::Glyphs glyphs;
    rt::Surface surface;
    // Built from the two members above, so it has to be declared after them.
    rt::Graphics g{surface, glyphs};
    void Clear() { surface.Fill(0, 0, rt::ScreenWidth - 1, rt::ScreenHeight - 1, 0); }
};

void Logo(Canvas& c, const std::filesystem::path& folder) {
    c.Clear();
    c.g.FillBox(0, 0, 209, 59, 1);
    c.g.Box(2, 2, 207, 57, 14);
    c.g.Symbol(16, 8, "ゼノバⅡ", 2, 15);
    WriteBmp(c.surface, 0, 0, 210, 60, folder / "ゼノバ2.bmp");
}

void Version(Canvas& c, const std::filesystem::path& folder) {
    c.Clear();
    c.g.Box(0, 0, 119, 29, 6);
    c.g.Symbol(15, 4, "Version 2", 1, 14);
    WriteBmp(c.surface, 0, 0, 120, 30, folder / "Version2.bmp");
}

// Figure k: a gauge filled k tenths, with its number.
void Figure(Canvas& c, int k, const std::filesystem::path& folder) {
    c.Clear();
    c.g.Box(0, 0, 219, 99, 5);
    c.g.Box(10, 60, 209, 84, 7);
    // The fill ends at x = 31 for k = 1 and at 208 for k = 10, just inside the frame's edge at
    // 209.
    c.g.FillBox(12, 62, 12 + 196 * k / 10, 82, 4);
    c.g.Symbol(80, 6, std::to_string(k * 10) + "%", 2, 15);
    // k = 10 wraps round to Fig0.bmp, so the names keep a single digit.
    WriteBmp(c.surface, 0, 0, 220, 100, folder / ("Fig" + std::to_string(k % 10) + ".bmp"));
}

// A circle mark of the point-and-figure chart, small enough that the marks of a column, 6 or 8
// units apart, and its columns, 10 apart, stand clear of each other.
void Mark(Canvas& c, int colour, const char* name, const std::filesystem::path& folder) {
    c.Clear();
    // Centre 3 and radius 3 span 0 to 6, exactly the 7 pixels saved.
    c.g.Circle(3, 3, 3, colour);
    // Colour 7 stays an outline; the other mark is filled.
    if (colour != 7) c.g.Paint(3, 3, colour, colour);
    WriteBmp(c.surface, 0, 0, 7, 7, folder / name);
}

}  // namespace

void WriteHomeImages(const std::filesystem::path& folder) {
    Canvas c;
    Logo(c, folder);
    Version(c, folder);
    for (int k = 1; k <= 10; ++k) Figure(c, k, folder);
    Mark(c, 7, "白丸.bmp", folder);
    Mark(c, 2, "赤丸.bmp", folder);
}

}  // namespace makehome
