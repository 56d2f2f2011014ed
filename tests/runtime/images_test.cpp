/*
 * Builds small BMP files in memory, loads them into numbered image objects and reads the surface
 * after drawing them. The fixture writes the same 5 by 4 picture in 24-bit and 8-bit form and
 * creates every object, since Load fails on one that was never created. From there an object goes
 * through Load, Draw and Delete. Loading into an object that holds a picture, or drawing an empty
 * one, is an error, and Delete makes the object loadable again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/error.h"
#include "runtime/failure_of.h"
#include "runtime/images.h"
#include "temp_home.h"

namespace rt {
namespace {

// Writes the lowest byte first, as BMP headers need: 54 becomes 36 00 00 00 in hex. The four bytes
// must already exist in b, which is not grown here.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A BMP of the given bits a pixel whose pixel (x,y), counted from the top, has colour pick(x,y).
std::vector<std::uint8_t> MakeBmp(int w, int h, int bits, Rgb (*pick)(int, int), bool topDown = false) {
    // At 8 bits pick may return only these colours; for another one the search below would give 4,
    // an index past the table.
    const std::vector<Rgb> table = {{0, 0, 0}, {250, 250, 250}, {190, 10, 10}, {10, 190, 190}};
    const std::size_t tableBytes = bits == 8 ? table.size() * 4 : 0;
    // Rows are padded to a multiple of 4 bytes. Five pixels at 24 bits take 15 bytes and become
    // 16; at 8 bits 5 become 8.
    const std::size_t stride = ((static_cast<std::size_t>(w) * bits + 31) / 32) * 4;
    // The file header of 14 bytes and the info header of 40 come first, then the colour table if
    // there is one.
    const std::size_t dataAt = 54 + tableBytes;
    std::vector<std::uint8_t> b(dataAt + stride * h, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, static_cast<std::uint32_t>(dataAt));
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(w));
    // A negative height marks rows stored from the top down.
    Put32(b, 22, static_cast<std::uint32_t>(topDown ? -h : h));
    b[26] = 1;
    b[28] = static_cast<std::uint8_t>(bits);
    if (bits == 8) {
        // The number of table entries. Left at 0 it would mean a full table of 256.
        Put32(b, 46, static_cast<std::uint32_t>(table.size()));
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Table entries are stored blue, green, red and a fourth byte that stays 0.
            b[54 + i * 4] = table[i].b;
            b[54 + i * 4 + 1] = table[i].g;
            b[54 + i * 4 + 2] = table[i].r;
        }
    }
    for (int y = 0; y < h; ++y) {
        // Bottom-up files start with the lowest row, so with h = 4 the top row, y = 0, is stored
        // as row 3.
        const std::size_t row = dataAt + stride * static_cast<std::size_t>(topDown ? y : h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const Rgb c = pick(x, y);
            if (bits == 8) {
                b[row + x] = static_cast<std::uint8_t>(
                    std::find(table.begin(), table.end(), c) - table.begin());
            } else {
                b[row + x * 3] = c.b;
                b[row + x * 3 + 1] = c.g;
                b[row + x * 3 + 2] = c.r;
            }
        }
    }
    return b;
}

// Four areas of different colours, divided after column 2 and row 1, so a picture drawn mirrored
// or upside down shows at its corners.
Rgb Quarters(int x, int y) {
    if (y < 2) return x < 3 ? Rgb{250, 250, 250} : Rgb{190, 10, 10};
    return x < 3 ? Rgb{10, 190, 190} : Rgb{0, 0, 0};
}

class ImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(home.path / "BMP");
        WriteFile("BMP/Fig1.bmp", MakeBmp(5, 4, 24, Quarters));
        WriteFile("BMP/Version2.bmp", MakeBmp(5, 4, 8, Quarters));
        // Objects exist from here on but hold no picture yet.
        for (int n = 0; n < ImageTable::Count; ++n) images.Create(n);
    }
    void WriteFile(const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(home.path / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    TempHome home;
    // Built from home, as images is from surface and data, so the order of these members matters.
    DataHome data{home.path};
    Surface surface;
    ImageTable images{surface, data};
};

TEST_F(ImagesTest, PicturesOfEitherDepthAreDrawnInTheNearestPaletteColours) {
    for (auto [object, file] : {std::pair{6, "BMP\\Fig1.bmp"}, {5, "BMP\\Version2.bmp"}}) {
        images.Load(object, file);
        EXPECT_TRUE(images.Holds(object));
        images.Draw(object, 460, 130);
        // None of the file's colours need be in the palette exactly. Offsets of 3 across or down
        // from (460,130) reach the other quarters.
        EXPECT_EQ(surface.At(460, 130), 15) << file;  // near white
        EXPECT_EQ(surface.At(463, 130), 2) << file;   // red
        EXPECT_EQ(surface.At(460, 133), 5) << file;   // cyan
        EXPECT_EQ(surface.At(464, 133), 0) << file;
        EXPECT_EQ(surface.At(465, 130), 0) << file;   // nothing beyond the picture
    }
}

TEST_F(ImagesTest, ATopDownPictureIsTheRightWayUp) {
    WriteFile("BMP/top.bmp", MakeBmp(5, 4, 24, Quarters, true));
    images.Load(1, "BMP\\top.bmp");
    images.Draw(1, 0, 0);
    // Read as bottom-up, the file would put the cyan quarter here.
    EXPECT_EQ(surface.At(0, 0), 15);
    EXPECT_EQ(surface.At(0, 3), 5);
}

TEST_F(ImagesTest, PicturesAreClippedAtTheSurfaceEdge) {
    images.Load(1, "BMP\\Fig1.bmp");
    images.Draw(1, 797, 526);
    // Three columns and two rows fit on the surface, so this last pixel is (2,1) of the picture,
    // still in the near-white quarter.
    EXPECT_EQ(surface.At(799, 527), 15);
}

TEST_F(ImagesTest, ObjectDisciplineFailures) {
    images.Load(1, "BMP\\Fig1.bmp");
    // Object 1 already holds a picture, and loading does not replace it.
    EXPECT_EQ(ErrorOf([&] { images.Load(1, "BMP\\Version2.bmp"); }), err::ImageObject);
    EXPECT_EQ(ErrorOf([&] { images.Load(2, "BMP\\ゼノバ2.bmp"); }), err::NotFound);
    EXPECT_FALSE(images.Holds(2));
    // Created but never loaded, so there is nothing to draw.
    EXPECT_EQ(ErrorOf([&] { images.Draw(3, 0, 0); }), err::ImageObject);
    EXPECT_EQ(ErrorOf([&] { images.Load(15, "BMP\\Fig1.bmp"); }), err::BadArgument);

    Surface other;
    ImageTable fresh{other, data};
    // This table had no Create, and the same file that loads elsewhere is refused.
    EXPECT_EQ(ErrorOf([&] { fresh.Load(1, "BMP\\Fig1.bmp"); }), err::ImageObject);
}

TEST_F(ImagesTest, DeletingIsHarmlessWhenEmptyAndFreesTheObject) {
    images.Delete(1);
    images.Delete(1);
    for (int round = 0; round < 3; ++round) {  // the main menu's re-entries
        // Succeeds in the second and third rounds only because Delete emptied the object.
        images.Load(1, "BMP\\Fig1.bmp");
        images.Draw(1, 220, 42);
        images.Delete(1);
        EXPECT_FALSE(images.Holds(1));
    }
}

TEST_F(ImagesTest, AFileThatIsNoPictureIsRefused) {
    // The signature is right, but the data ends before the headers do.
    WriteFile("BMP/bad.bmp", {'B', 'M', 0, 0});
    EXPECT_EQ(ErrorOf([&] { images.Load(1, "BMP\\bad.bmp"); }), err::AccessFailed);
    EXPECT_FALSE(images.Holds(1));
    auto cut = MakeBmp(5, 4, 24, Quarters);
    // The headers still promise four rows of 16 bytes, and the last 10 bytes are gone; the decoder
    // gives no picture rather than a partial one.
    cut.resize(cut.size() - 10);
    EXPECT_EQ(DecodeBmp(cut), std::nullopt);
}

TEST_F(ImagesTest, FailuresNameTheImageOperation) {
    try {
        images.Load(2, "BMP\\白丸.bmp");
        // Reached only if Load returns normally; without it a missing exception would let the test
        // pass.
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.op, Op::ImageLoad);
    }
}

}  // namespace
}  // namespace rt
