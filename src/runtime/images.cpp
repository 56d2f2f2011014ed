/*
 * Keeps each numbered object going round from create to load, draw and delete; those four go
 * through Checked, which rejects a bad number before the array is indexed. A load passes from the
 * resolved path to the file's bytes to DecodeBmp, and the object changes only once decoding has
 * succeeded, so a failed load leaves it empty and ready for another try. Delete leaves the object
 * created, so it can be loaded again without Create.
 */
#include "runtime/images.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/error.h"

namespace rt {

ImageTable::ImageTable(Surface& surface, const DataHome& home) : surface_(surface), home_(home) {}

ImageTable::Object& ImageTable::Checked(int n, Op op) {
    if (n < 0 || n >= Count) Fail(err::BadArgument, op, "image object " + std::to_string(n));
    return objects_[static_cast<std::size_t>(n)];
}

void ImageTable::Create(int n) { Checked(n, Op::ImageCreate).created = true; }

void ImageTable::Load(int n, std::string_view programPath) {
    Object& object = Checked(n, Op::ImageLoad);
    if (!object.created || object.image) {
        Fail(err::ImageObject, Op::ImageLoad, "image object " + std::to_string(n));
    }
    const std::filesystem::path file = home_.Resolve(programPath, Op::ImageLoad);
    // With the error_code overload, a failing file query counts as "not a regular file" instead of
    // throwing a filesystem exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) Fail(err::NotFound, Op::ImageLoad, file.string());
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) Fail(err::AccessFailed, Op::ImageLoad, file.string());
    auto image = DecodeBmp(bytes);
    if (!image) Fail(err::AccessFailed, Op::ImageLoad, file.string());
    object.image = std::move(*image);
}

void ImageTable::Draw(int n, int x, int y) {
    const Object& object = Checked(n, Op::ImageDraw);
    if (!object.image) Fail(err::ImageObject, Op::ImageDraw, "image object " + std::to_string(n));
    const IndexedImage& image = *object.image;
    for (int iy = 0; iy < image.height; ++iy) {
        for (int ix = 0; ix < image.width; ++ix) {
            // Pixels are stored row by row: with width 10, row 2 and column 3 is index 23.
            surface_.Set(x + ix, y + iy, image.pixels[static_cast<std::size_t>(iy) * image.width + ix]);
        }
    }
}

void ImageTable::Delete(int n) { Checked(n, Op::ImageDelete).image.reset(); }

bool ImageTable::Holds(int n) const {
    return n >= 0 && n < Count && objects_[static_cast<std::size_t>(n)].image.has_value();
}

}  // namespace rt
