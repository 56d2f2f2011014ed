#include "runtime/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "runtime/encoding.h"

namespace rt {

namespace {
// The broken line: 4 units drawn, 4 left out, continuing along the whole line.
constexpr unsigned BrokenPattern = 0xF0F0;

Rect Ordered(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}
}  // namespace

Graphics::Graphics(Surface& surface, Glyphs& glyphs) : surface_(surface), glyphs_(glyphs) {}

void Graphics::SetWindow(Rect logical) {
    window_ = Ordered(logical.x1, logical.y1, logical.x2, logical.y2);
}

void Graphics::SetViewport(Rect device) {
    Rect r = Ordered(device.x1, device.y1, device.x2, device.y2);
    r.x1 = std::clamp(r.x1, 0, ScreenWidth - 1);
    r.x2 = std::clamp(r.x2, 0, ScreenWidth - 1);
    r.y1 = std::clamp(r.y1, 0, ScreenHeight - 1);
    r.y2 = std::clamp(r.y2, 0, ScreenHeight - 1);
    view_ = r;
}

// The logical window spans the whole surface; the viewport only clips. A logical unit is at
// most a whole surface wide, so a device coordinate stays well inside 64 bits (and exact in a
// double).
std::int64_t Graphics::DeviceX(std::int64_t x) const {
    const double span = static_cast<double>(window_.x2) - window_.x1 + 1;
    return static_cast<std::int64_t>(std::floor((static_cast<double>(x) - window_.x1) * (ScreenWidth / span)));
}

std::int64_t Graphics::DeviceY(std::int64_t y) const {
    const double span = static_cast<double>(window_.y2) - window_.y1 + 1;
    return static_cast<std::int64_t>(std::floor((static_cast<double>(y) - window_.y1) * (ScreenHeight / span)));
}

void Graphics::Plot(std::int64_t x, std::int64_t y, std::uint8_t colour) {
    if (x >= view_.x1 && x <= view_.x2 && y >= view_.y1 && y <= view_.y2) {
        surface_.Set(static_cast<int>(x), static_cast<int>(y), colour);
    }
}

void Graphics::ClearViewport(int colour) {
    surface_.Fill(view_.x1, view_.y1, view_.x2, view_.y2, static_cast<std::uint8_t>(colour & 15));
}

namespace {

// Products of two coordinate differences need more than 64 bits.
__extension__ typedef __int128 Wide;

Wide FloorDiv(Wide a, Wide b) {  // b > 0
    const Wide q = a / b;
    return q - (a % b != 0 && a < 0);
}

Wide CeilDiv(Wide a, Wide b) { return -FloorDiv(-a, b); }  // b > 0

// The steps k (0 <= k) at which start + s * k lies in lo..hi.
void KeepSteps(std::int64_t start, int s, std::int64_t lo, std::int64_t hi, std::int64_t& first,
               std::int64_t& last) {
    first = std::max(first, s > 0 ? lo - start : start - hi);
    last = std::min(last, s > 0 ? hi - start : start - lo);
}

}  // namespace

// Bresenham's walk from one end to the other moves one unit along the major axis every step.
// After k steps it has moved m = floor((2 k minor + major) / (2 major)) units along the minor
// axis, the one m that keeps its error term in the band the walk holds it in. So the steps that
// can land inside the viewport are known beforehand, and the walk starts at the first of them
// with the position and error term the whole walk would have there: the same pixels, and the
// broken pattern counted from the line's start.
void Graphics::Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) {
    const auto c = static_cast<std::uint8_t>(colour & 15);
    const std::int64_t xs = DeviceX(x1), ys = DeviceY(y1), xe = DeviceX(x2), ye = DeviceY(y2);
    const std::int64_t dx = std::abs(xe - xs), dy = -std::abs(ye - ys);
    const int sx = xs < xe ? 1 : -1, sy = ys < ye ? 1 : -1;
    const bool xMajor = dx >= -dy;
    const std::int64_t major = xMajor ? dx : -dy, minor = xMajor ? -dy : dx;

    std::int64_t first = 0, last = major;
    if (xMajor) KeepSteps(xs, sx, view_.x1, view_.x2, first, last);
    else KeepSteps(ys, sy, view_.y1, view_.y2, first, last);
    // The minor axis: the units moved must lie in mlo..mhi.
    std::int64_t mlo = 0, mhi = major;
    if (xMajor) KeepSteps(ys, sy, view_.y1, view_.y2, mlo, mhi);
    else KeepSteps(xs, sx, view_.x1, view_.x2, mlo, mhi);
    if (mlo > mhi) return;
    if (minor > 0) {
        const Wide twoMinor = Wide{2} * minor;
        first = static_cast<std::int64_t>(std::max(Wide{first}, CeilDiv(Wide{2} * major * mlo - major, twoMinor)));
        last = static_cast<std::int64_t>(std::min(Wide{last}, FloorDiv(Wide{2} * major * (mhi + 1) - major - 1, twoMinor)));
    } else if (mlo > 0) {
        return;
    }
    if (first > last) return;

    const std::int64_t moved =
        major == 0 ? 0 : static_cast<std::int64_t>(FloorDiv(Wide{2} * first * minor + major, Wide{2} * major));
    const std::int64_t xSteps = xMajor ? first : moved, ySteps = xMajor ? moved : first;
    std::int64_t x = xs + sx * xSteps, y = ys + sy * ySteps;
    std::int64_t err = static_cast<std::int64_t>(Wide{dx + dy} + Wide{xSteps} * dy + Wide{ySteps} * dx);
    for (std::int64_t step = first;; ++step) {
        if (style == LineStyle::Solid || (BrokenPattern >> (step % 16)) & 1u) Plot(x, y, c);
        if (step == last) break;
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Graphics::Box(int x1, int y1, int x2, int y2, int colour, LineStyle style) {
    Line(x1, y1, x2, y1, colour, style);
    Line(x2, y1, x2, y2, colour, style);
    Line(x2, y2, x1, y2, colour, style);
    Line(x1, y2, x1, y1, colour, style);
}

void Graphics::FillBox(int x1, int y1, int x2, int y2, int colour) {
    const std::int64_t left = std::max<std::int64_t>(std::min(DeviceX(x1), DeviceX(x2)), view_.x1);
    const std::int64_t right = std::min<std::int64_t>(std::max(DeviceX(x1), DeviceX(x2)), view_.x2);
    const std::int64_t top = std::max<std::int64_t>(std::min(DeviceY(y1), DeviceY(y2)), view_.y1);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(DeviceY(y1), DeviceY(y2)), view_.y2);
    if (left > right || top > bottom) return;
    surface_.Fill(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                  static_cast<int>(bottom), static_cast<std::uint8_t>(colour & 15));
}

void Graphics::Circle(int cx, int cy, int radius, int colour) {
    const auto c = static_cast<std::uint8_t>(colour & 15);
    const std::int64_t x0 = DeviceX(cx), y0 = DeviceY(cy);
    const std::int64_t r = std::abs(DeviceX(std::int64_t{cx} + radius) - x0);
    // A circle wholly outside the viewport has nothing to walk.
    if (x0 + r < view_.x1 || x0 - r > view_.x2 || y0 + r < view_.y1 || y0 - r > view_.y2) return;
    std::int64_t x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const std::int64_t px[8] = {x, y, -y, -x, -x, -y, y, x};
        const std::int64_t py[8] = {y, x, x, y, -y, -x, -x, -y};
        for (int i = 0; i < 8; ++i) Plot(x0 + px[i], y0 + py[i], c);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void Graphics::Paint(int x, int y, int colour, int border) {
    const auto fill = static_cast<std::uint8_t>(colour & 15);
    const auto edge = static_cast<std::uint8_t>(border & 15);
    const std::int64_t sx = DeviceX(x), sy = DeviceY(y);
    auto inside = [&](std::int64_t px, std::int64_t py) {
        return px >= view_.x1 && px <= view_.x2 && py >= view_.y1 && py <= view_.y2;
    };
    if (!inside(sx, sy) || surface_.At(static_cast<int>(sx), static_cast<int>(sy)) == edge) return;

    // Scan-line fill over every connected pixel that is not the border colour; a visited map
    // keeps pixels already of the fill colour from stopping or looping the fill.
    std::vector<bool> seen(static_cast<std::size_t>(ScreenWidth) * ScreenHeight, false);
    auto open = [&](int px, int py) {
        return inside(px, py) && !seen[static_cast<std::size_t>(py) * ScreenWidth + px] &&
               surface_.At(px, py) != edge;
    };
    std::vector<std::pair<int, int>> stack{{static_cast<int>(sx), static_cast<int>(sy)}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        if (!open(px, py)) continue;
        int left = px, right = px;
        while (open(left - 1, py)) --left;
        while (open(right + 1, py)) ++right;
        for (int i = left; i <= right; ++i) {
            seen[static_cast<std::size_t>(py) * ScreenWidth + i] = true;
            surface_.Set(i, py, fill);
        }
        for (int ny : {py - 1, py + 1}) {
            for (int i = left; i <= right; ++i) {
                // one seed for each run of open pixels next to this span
                if (open(i, ny) && (i == left || !open(i - 1, ny))) stack.emplace_back(i, ny);
            }
        }
    }
}

void Graphics::Symbol(int x, int y, std::string_view utf8, int scale, int colour) {
    const auto c = static_cast<std::uint8_t>(colour & 15);
    const int k = std::max(scale, 1);
    const std::string text = Utf8ToCp932(utf8);
    std::int64_t left = DeviceX(x);
    const std::int64_t top = DeviceY(y);
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<std::uint16_t>(static_cast<std::uint8_t>(text[i]));
        if (IsCp932LeadByte(static_cast<unsigned char>(code)) && i + 1 < text.size()) {
            code = static_cast<std::uint16_t>(code << 8 | static_cast<std::uint8_t>(text[++i]));
        }
        const GlyphMask& mask = glyphs_.Mask(code);
        for (int gy = 0; gy < mask.height; ++gy) {
            for (int gx = 0; gx < mask.width; ++gx) {
                if (!mask.At(gx, gy)) continue;
                for (int dy = 0; dy < k; ++dy) {
                    for (int dx = 0; dx < k; ++dx) Plot(left + gx * k + dx, top + gy * k + dy, c);
                }
            }
        }
        left += mask.width * k;
    }
}

PixelBlock Graphics::GetBlock(int x1, int y1, int x2, int y2) const {
    // A block is a few text cells of the bar cursor; its corners are on the surface.
    const Rect r = Ordered(static_cast<int>(DeviceX(x1)), static_cast<int>(DeviceY(y1)),
                           static_cast<int>(DeviceX(x2)), static_cast<int>(DeviceY(y2)));
    PixelBlock block{r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, {}};
    block.pixels.reserve(static_cast<std::size_t>(block.width) * block.height);
    for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            block.pixels.push_back(Surface::Inside(x, y) ? surface_.At(x, y) : 0);
        }
    }
    return block;
}

void Graphics::PutBlock(int x, int y, const PixelBlock& block) {
    const std::int64_t left = DeviceX(x), top = DeviceY(y);
    for (int by = 0; by < block.height; ++by) {
        for (int bx = 0; bx < block.width; ++bx) {
            Plot(left + bx, top + by, block.pixels[static_cast<std::size_t>(by) * block.width + bx]);
        }
    }
}

}  // namespace rt
