/*
 * Writes a surface to a file as a palette PNG through libpng. The row pointers and the colour
 * table are prepared first, then libpng writes header, palette and rows, and each failure ends in
 * a std::runtime_error.
 */
#include "runtime/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace rt {

void WritePng(const Surface& surface, const std::filesystem::path& file) {
    // Closes the file on every way out, including the throws below.
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) throw std::runtime_error("cannot write " + file.string());

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both creations, as info stays null when png is null.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot start a picture for " + file.string());
    }
    std::vector<png_bytep> rows(ScreenHeight);
    for (int y = 0; y < ScreenHeight; ++y) {
        // The rows point straight into the surface, with no copy. The cast is there because
        // libpng's row type is not const; writing does not change the rows.
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(surface.Data() + static_cast<std::size_t>(y) * ScreenWidth);
    }
    png_color palette[PaletteSize];
    for (int i = 0; i < PaletteSize; ++i) {
        const Rgb c = Palette()[static_cast<std::size_t>(i)];
        palette[i] = {c.r, c.g, c.b};
    }
    // libpng reports an error by jumping back here. The vector and the palette are built before
    // this point, so the jump skips no constructor or destructor.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + file.string());
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, PaletteSize);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Written data may still sit in the stdio buffer; flushing here lets a full disk show up as an
    // error.
    if (std::fflush(out.get()) != 0) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace rt
