#include <gtest/gtest.h>

#include "runtime/window_fit.h"

namespace rt {
namespace {

struct FitCase {
    PixelSize output;
    PixelRect picture;
    int sharpFactor;
};

class FitPictureTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitPictureTest, KeepsTheAspectCentredWithBarsOnTheRest) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitPicture(c.output), c.picture);
    EXPECT_EQ(SharpFactor(c.picture), c.sharpFactor);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, FitPictureTest,
    ::testing::Values(FitCase{{800, 528}, {0, 0, 800, 528}, 1},      // the picture itself
                      FitCase{{1600, 1056}, {0, 0, 1600, 1056}, 2},  // a whole factor
                      FitCase{{2400, 1584}, {0, 0, 2400, 1584}, 3},
                      FitCase{{1920, 1080}, {142, 0, 1636, 1080}, 3},  // bars left and right
                      FitCase{{1600, 1200}, {0, 72, 1600, 1056}, 2},   // bars above and below
                      FitCase{{1544, 1019}, {0, 0, 1544, 1019}, 2},    // between 1 and 2
                      FitCase{{400, 300}, {0, 18, 400, 264}, 1},       // smaller than the picture
                      FitCase{{0, 0}, {0, 0, 1, 1}, 1}));              // a window shrunk to nothing

TEST(FirstWindowSizeTest, IsTheLargestPictureInsideTheUsableAreaLessTheFrame) {
    EXPECT_EQ(FirstWindowSize({1920, 1080}, {0, 0}), (PixelSize{1636, 1080}));
    // A panel and a title bar: 1920 x 1050 usable, a frame of 2 + 2 by 30 + 2.
    EXPECT_EQ(FirstWindowSize({1920, 1050}, {4, 32}), (PixelSize{1542, 1018}));
    EXPECT_EQ(FirstWindowSize({3840, 2160}, {0, 0}), (PixelSize{3273, 2160}));
    EXPECT_EQ(FirstWindowSize({1280, 800}, {0, 0}), (PixelSize{1212, 800}));
}

}  // namespace
}  // namespace rt
