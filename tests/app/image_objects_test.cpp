/*
 * Checks the loading, drawing and deleting of the program's pictures against both the image
 * objects held and the pixels on the surface. Each test makes a FixtureHome first and a Pictures
 * after it, because the program reads its files from the working directory that the home sets.
 * Pictures runs the program and clears the screen, so a pixel other than 0 afterwards comes from
 * the call under test.
 */
#include <gtest/gtest.h>

#include "console/image_objects.h"
#include "console/run_pause.h"
#include "fixture_home.h"
#include "program/failure_site.h"

namespace zen {
namespace {

namespace fs = std::filesystem;
using testing::FixtureHome;
using testing::Screen;

// The program on the fixture home, at its main menu, with the screen then cleared to black so
// that a drawn picture shows against it.
struct Pictures {
    Pictures() : s("") {
        R().console.Color(7, 0);
        R().console.Cls();
    }
    rt::Runtime& R() { return s.session.Runtime(); }
    ConsoleState& Cs() { return s.State().console; }
    Screen s;
};

// A figure number with the object and the file expected for it.
struct FigureCase {
    int k;
    int object;
    const char* file;
};

class ProgressFigure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(ProgressFigure, LoadsIntoItsObjectAndDrawsAt460_130) {
    FixtureHome home;
    Pictures p;
    const FigureCase& c = GetParam();
    EXPECT_EQ(FigureObject(c.k), c.object);
    EXPECT_EQ(FigureFile(c.k), c.file);
    ShowFigure(p.R(), p.Cs(), c.k);
    EXPECT_TRUE(p.R().images.Holds(c.object));
    EXPECT_NE(p.R().surface.At(460, 130), 0);
    EXPECT_EQ(p.R().surface.At(462, 130), 0);  // the fixture's pictures are 2 x 2
    DeleteFigure(p.R(), c.k);
    EXPECT_FALSE(p.R().images.Holds(c.object));
}

// The cases sit where the numbering breaks: figure 4 has object 9, figure 5 has object 0, and
// figure 6 goes on at 10. Figure 10 is read from Fig0.bmp.
INSTANTIATE_TEST_SUITE_P(Figures, ProgressFigure,
                         ::testing::Values(FigureCase{1, 6, "BMP\\Fig1.bmp"},
                                           FigureCase{4, 9, "BMP\\Fig4.bmp"},
                                           FigureCase{5, 0, "BMP\\Fig5.bmp"},
                                           FigureCase{6, 10, "BMP\\Fig6.bmp"},
                                           FigureCase{9, 13, "BMP\\Fig9.bmp"},
                                           FigureCase{10, 14, "BMP\\Fig0.bmp"}));

TEST(ImageObjects, FigureLeftOnShowByAnEarlierRunIsLoadedAgain) {
    FixtureHome home;
    Pictures p;
    ShowFigure(p.R(), p.Cs(), 3);
    // The second call comes with no delete between, so the object is still held when it is loaded
    // again.
    EXPECT_NO_THROW(ShowFigure(p.R(), p.Cs(), 3));
    EXPECT_TRUE(p.R().images.Holds(FigureObject(3)));
}

TEST(ImageObjects, MissingFigureFailsAtItsOwnSite) {
    FixtureHome home;
    // Removed after the home has written its pictures and before the program runs, so that only
    // figure 10 is missing.
    fs::remove(home.ImageFolder() / "Fig0.bmp");
    Pictures p;
    try {
        ShowFigure(p.R(), p.Cs(), 10);
        FAIL() << "no failure";
    } catch (const rt::RuntimeError& f) {
        // Site and number are both checked, so that a failure from some other step does not pass
        // for this one.
        EXPECT_EQ(SiteOf(f), Site::LoadFigure10);
        EXPECT_EQ(f.number, 63);
    }
}

// A state and the one figure that must be gone after the delete. 0 matches no figure, so all ten
// must remain.
struct RunPictureCase {
    int FBMP;
    int shownFigure;  // 0: none
};

class RunPicture : public ::testing::TestWithParam<RunPictureCase> {};

// FBMP odd: figure ((FBMP - 1) / 2 mod 10) + 1 is on show; even or 0: none.
TEST_P(RunPicture, DeletesTheFigureItsStateMarks) {
    FixtureHome home;
    Pictures p;
    // All ten are loaded, so that deleting a wrong figure shows as well as deleting none.
    for (int k = 1; k <= 10; ++k) ShowFigure(p.R(), p.Cs(), k);
    p.Cs().FBMP = GetParam().FBMP;
    DeleteRunPicture(p.R(), p.Cs());
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(p.R().images.Holds(FigureObject(k)), k != GetParam().shownFigure) << k;
    // The delete reads the state but leaves it unchanged.
    EXPECT_EQ(p.Cs().FBMP, GetParam().FBMP);
}

// State 19 gives 9 + 1 = 10, the last figure; 21 gives 10 mod 10 + 1 = 1, the wrap to the first;
// 31 gives 15 mod 10 + 1 = 6.
INSTANTIATE_TEST_SUITE_P(States, RunPicture,
                         ::testing::Values(RunPictureCase{0, 0}, RunPictureCase{1, 1},
                                           RunPictureCase{2, 0}, RunPictureCase{3, 2},
                                           RunPictureCase{19, 10}, RunPictureCase{21, 1},
                                           RunPictureCase{31, 6}));

TEST(ImageObjects, ShownFlagsFollowLoadsAndDeletes) {
    FixtureHome home;
    Pictures p;
    // Starts from the deleted state, so that the flag of 1 below comes from the show call.
    DeleteTitleBitmaps(p.R(), p.Cs());
    ShowTitleBitmapsHigh(p.R(), p.Cs());
    EXPECT_EQ(p.Cs().FBMP1, 1);
    EXPECT_NE(p.R().surface.At(170, 27), 0);
    EXPECT_NE(p.R().surface.At(370, 40), 0);
    DeleteTitleBitmaps(p.R(), p.Cs());
    EXPECT_EQ(p.Cs().FBMP1, 0);
    EXPECT_FALSE(p.R().images.Holds(BITMAP1));
    EXPECT_FALSE(p.R().images.Holds(BITMAP5));
    EXPECT_NO_THROW(DeleteTitleBitmaps(p.R(), p.Cs()));  // deleting an empty object is harmless

    // The logo is checked on BITMAP1 too, which the title pictures have just released, but it has
    // a flag of its own, FBMP3.
    ShowLogoBitmap(p.R(), p.Cs());
    EXPECT_EQ(p.Cs().FBMP3, 1);
    EXPECT_NE(p.R().surface.At(240, 48), 0);
    DeleteLogoBitmap(p.R(), p.Cs());
    EXPECT_EQ(p.Cs().FBMP3, 0);
    EXPECT_FALSE(p.R().images.Holds(BITMAP1));
}

TEST(ImageObjects, CircleMarksAreLoadedWithoutBeingDrawn) {
    FixtureHome home;
    Pictures p;
    LoadMarkBitmaps(p.R(), p.Cs());
    EXPECT_TRUE(p.R().images.Holds(BITMAP2));
    EXPECT_TRUE(p.R().images.Holds(BITMAP3));
    // Looks at every fourth pixel each way. ASSERT stops at the first one drawn instead of
    // reporting thousands.
    for (int y = 0; y < 528; y += 4)
        for (int x = 0; x < 800; x += 4) ASSERT_EQ(p.R().surface.At(x, y), 0) << x << "," << y;
    DeleteMarkBitmaps(p.R());
    EXPECT_FALSE(p.R().images.Holds(BITMAP2));
    EXPECT_FALSE(p.R().images.Holds(BITMAP3));
}

}  // namespace
}  // namespace zen
