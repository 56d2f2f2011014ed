#pragma once
// The image objects: a fixed set of numbered objects that each hold at most one picture, loaded
// from a BMP file and drawn at a logical point (its top-left corner). Colours are mapped to the
// nearest palette entry when the file is loaded.
#include <array>
#include <optional>
#include <string_view>

#include "runtime/bmp.h"
#include "runtime/paths.h"
#include "runtime/surface.h"

namespace rt {

class ImageTable {
public:
    static constexpr int Count = 15;  // object numbers 0-14

    ImageTable(Surface& surface, const DataHome& home);

    // Makes object n usable (harmless when it already is). Error 5 outside 0-14.
    void Create(int n);
    // Loads the BMP at a program path into object n. Error 1001 when the object was not
    // created or still holds a picture, 63 when the file is missing, 75 when it is not a BMP
    // this runtime reads.
    void Load(int n, std::string_view programPath);
    // Draws object n's picture with its top-left corner at (x,y); clipped to the surface. Error
    // 1001 when the object holds no picture.
    void Draw(int n, int x, int y);
    // Forgets object n's picture; harmless when it holds none.
    void Delete(int n);

    bool Holds(int n) const;

private:
    struct Object {
        bool created = false;
        std::optional<IndexedImage> image;
    };
    Object& Checked(int n, Op op);

    Surface& surface_;
    const DataHome& home_;
    std::array<Object, Count> objects_{};
};

}  // namespace rt
