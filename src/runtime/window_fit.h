#pragma once
// Where the 800 x 528 picture goes in a window of any size: as large as fits with its aspect
// kept, centred, the rest of the window left black. Nothing the program draws or computes
// depends on it; only the window's presentation does.
namespace rt {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelSize {
    int w = 0, h = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The picture's place in an output of the given size (at least one pixel each way).
PixelRect FitPicture(PixelSize output);

// The whole factor the picture is first enlarged by, pixel for pixel, before it is scaled
// smoothly to its place: the nearest whole factor at or above the scale (at least 1). At a
// whole-factor size the smooth step changes nothing; between two, it only blends the edges of
// enlarged pixels, so text stays sharp.
int SharpFactor(const PixelRect& picture);

// The first size of the window: the largest picture that fits the desktop's usable area once
// the window's frame (left + right, top + bottom) is taken off.
PixelSize FirstWindowSize(PixelSize usable, PixelSize frame);

}  // namespace rt
