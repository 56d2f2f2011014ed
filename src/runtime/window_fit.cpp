/*
 * Works out the picture's place in whole pixels: FitPicture finds the limiting side and centres
 * the result, FirstWindowSize reuses it for the desktop, and SharpFactor takes the finished
 * rectangle.
 */
#include "runtime/window_fit.h"

#include <algorithm>
#include <cstdint>

#include "runtime/surface.h"

namespace rt {

PixelRect FitPicture(PixelSize output) {
    const int W = std::max(output.w, 1), H = std::max(output.h, 1);
    PixelRect r;
    // The side that limits the picture takes the whole output; the other is rounded from it.
    if (std::int64_t{W} * ScreenHeight <= std::int64_t{H} * ScreenWidth) {
        r.w = W;
        r.h = static_cast<int>((std::int64_t{W} * ScreenHeight + ScreenWidth / 2) / ScreenWidth);
    } else {
        // For 1000 x 600 the height limits: w = (480000 + 264) / 528 = 909, which leaves x = 45.
        r.h = H;
        r.w = static_cast<int>((std::int64_t{H} * ScreenWidth + ScreenHeight / 2) / ScreenHeight);
    }
    r.w = std::clamp(r.w, 1, W);
    r.h = std::clamp(r.h, 1, H);
    r.x = (W - r.w) / 2;
    r.y = (H - r.h) / 2;
    return r;
}

int SharpFactor(const PixelRect& picture) {
    // Rounded up, so a width of 909 gives 2 while 800 gives 1.
    const int across = (picture.w + ScreenWidth - 1) / ScreenWidth;
    const int down = (picture.h + ScreenHeight - 1) / ScreenHeight;
    return std::max({across, down, 1});
}

PixelSize FirstWindowSize(PixelSize usable, PixelSize frame) {
    const PixelRect r = FitPicture({usable.w - frame.w, usable.h - frame.h});
    return {r.w, r.h};
}

}  // namespace rt
