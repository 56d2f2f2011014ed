// A picture file of any bytes: the decoder refuses it or gives an image whose pixels fill its
// width and height with palette numbers; the image objects load it the same way from a file.
#include <cstddef>
#include <cstdint>

#include "fuzz_home.h"
#include "runtime/bmp.h"
#include "runtime/images.h"
#include "runtime/paths.h"
#include "runtime/surface.h"

using namespace zen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<rt::IndexedImage> image = rt::DecodeBmp({data, size});
    if (image) {
        fuzz::Require(image->width > 0 && image->height > 0);
        fuzz::Require(image->pixels.size() == static_cast<std::size_t>(image->width) * image->height);
        for (const std::uint8_t p : image->pixels) fuzz::Require(p < rt::PaletteSize);
    }

    const fuzz::FuzzHome& home = fuzz::Home();
    home.Write("C/D1/PICTURE.BMP", {data, size});
    rt::DataHome dataHome(home.Path());
    static rt::Surface surface;
    rt::ImageTable images(surface, dataHome);
    images.Create(1);
    try {
        images.Load(1, "C:\\D1\\PICTURE.BMP");
        fuzz::Require(image.has_value());
        images.Draw(1, -7, -7);  // clipped at the surface's edges
        images.Draw(1, 790, 520);
    } catch (const rt::RuntimeError& e) {
        fuzz::Require(!image && e.number == 75);
    }
    return 0;
}
