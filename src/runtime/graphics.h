#pragma once
// The graphics side of the window, drawing on the same surface as the text grid. Coordinates
// are logical: the window (logical extent) maps onto the viewport, which is 0-799 x 0-527 device
// units until set otherwise, so logical units are device units (XC = YC = 1) at the normal size.
// The viewport clips every drawing operation; its coordinates are the surface's own.
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/glyphs.h"
#include "runtime/surface.h"

namespace rt {

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // both corners included
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class LineStyle { Solid = 1, Broken = 2 };

// A saved block of pixels, restored exactly by PutBlock.
struct PixelBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class Graphics {
public:
    Graphics(Surface& surface, Glyphs& glyphs);

    static constexpr Rect FullScreen{0, 0, ScreenWidth - 1, ScreenHeight - 1};

    void SetWindow(Rect logical);
    void ResetWindow() { SetWindow(FullScreen); }
    Rect Window() const { return window_; }
    void SetViewport(Rect device);  // clamped to the surface
    void ResetViewport() { SetViewport(FullScreen); }
    Rect Viewport() const { return view_; }
    // Fills the viewport with a colour (the text grid is not touched).
    void ClearViewport(int colour);

    // Any coordinates: a line reaching far outside the surface takes no longer than the part of
    // it inside the viewport, which is drawn pixel for pixel as the whole line would be.
    void Line(int x1, int y1, int x2, int y2, int colour, LineStyle style = LineStyle::Solid);
    void Box(int x1, int y1, int x2, int y2, int colour, LineStyle style = LineStyle::Solid);
    void FillBox(int x1, int y1, int x2, int y2, int colour);
    void Circle(int cx, int cy, int radius, int colour);
    // Fills the area around (x,y) up to pixels of the border colour (or the viewport's edge).
    void Paint(int x, int y, int colour, int border);
    // Graphic text: the characters' glyphs enlarged `scale` times, top-left corner at (x,y);
    // only the ink is drawn.
    void Symbol(int x, int y, std::string_view utf8, int scale, int colour);

    PixelBlock GetBlock(int x1, int y1, int x2, int y2) const;
    void PutBlock(int x, int y, const PixelBlock& block);

private:
    // Wide enough for any logical coordinate at any window scale, so nothing derived from one
    // overflows.
    std::int64_t DeviceX(std::int64_t x) const;
    std::int64_t DeviceY(std::int64_t y) const;
    void Plot(std::int64_t x, std::int64_t y, std::uint8_t colour);  // clipped to the viewport

    Surface& surface_;
    Glyphs& glyphs_;
    Rect window_ = FullScreen;
    Rect view_ = FullScreen;
};

}  // namespace rt
