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

// The logical window spans the whole surface; the viewport only clips.
int Graphics::DeviceX(int x) const {
    const double span = window_.x2 - window_.x1 + 1;
    return static_cast<int>(std::floor((x - window_.x1) * (ScreenWidth / span)));
}

int Graphics::DeviceY(int y) const {
    const double span = window_.y2 - window_.y1 + 1;
    return static_cast<int>(std::floor((y - window_.y1) * (ScreenHeight / span)));
}

void Graphics::Plot(int x, int y, std::uint8_t colour) {
    if (x >= view_.x1 && x <= view_.x2 && y >= view_.y1 && y <= view_.y2) {
        surface_.Set(x, y, colour);
    }
}

void Graphics::ClearViewport(int colour) {
    surface_.Fill(view_.x1, view_.y1, view_.x2, view_.y2, static_cast<std::uint8_t>(colour & 15));
}

void Graphics::Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) {
    const auto c = static_cast<std::uint8_t>(colour & 15);
    int x = DeviceX(x1), y = DeviceY(y1);
    const int xe = DeviceX(x2), ye = DeviceY(y2);
    const int dx = std::abs(xe - x), dy = -std::abs(ye - y);
    const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    int err = dx + dy;
    for (unsigned step = 0;; ++step) {
        if (style == LineStyle::Solid || (BrokenPattern >> (step % 16)) & 1u) Plot(x, y, c);
        if (x == xe && y == ye) break;
        const int e2 = 2 * err;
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
    Rect r = Ordered(DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2));
    r.x1 = std::max(r.x1, view_.x1);
    r.y1 = std::max(r.y1, view_.y1);
    r.x2 = std::min(r.x2, view_.x2);
    r.y2 = std::min(r.y2, view_.y2);
    if (r.x1 > r.x2 || r.y1 > r.y2) return;
    surface_.Fill(r.x1, r.y1, r.x2, r.y2, static_cast<std::uint8_t>(colour & 15));
}

void Graphics::Circle(int cx, int cy, int radius, int colour) {
    const auto c = static_cast<std::uint8_t>(colour & 15);
    const int x0 = DeviceX(cx), y0 = DeviceY(cy);
    const int r = std::abs(DeviceX(cx + radius) - x0);
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const int px[8] = {x, y, -y, -x, -x, -y, y, x};
        const int py[8] = {y, x, x, y, -y, -x, -x, -y};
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
    const int sx = DeviceX(x), sy = DeviceY(y);
    auto inside = [&](int px, int py) {
        return px >= view_.x1 && px <= view_.x2 && py >= view_.y1 && py <= view_.y2;
    };
    if (!inside(sx, sy) || surface_.At(sx, sy) == edge) return;

    // Scan-line fill over every connected pixel that is not the border colour; a visited map
    // keeps pixels already of the fill colour from stopping or looping the fill.
    std::vector<bool> seen(static_cast<std::size_t>(ScreenWidth) * ScreenHeight, false);
    auto open = [&](int px, int py) {
        return inside(px, py) && !seen[static_cast<std::size_t>(py) * ScreenWidth + px] &&
               surface_.At(px, py) != edge;
    };
    std::vector<std::pair<int, int>> stack{{sx, sy}};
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
    int left = DeviceX(x);
    const int top = DeviceY(y);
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
    const Rect r = Ordered(DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2));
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
    const int left = DeviceX(x), top = DeviceY(y);
    for (int by = 0; by < block.height; ++by) {
        for (int bx = 0; bx < block.width; ++bx) {
            Plot(left + bx, top + by, block.pixels[static_cast<std::size_t>(by) * block.width + bx]);
        }
    }
}

}  // namespace rt
