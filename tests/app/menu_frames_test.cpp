#include <gtest/gtest.h>

#include "fixture_home.h"

namespace zen {
namespace {

using testing::FixtureHome;
using testing::Screen;

// A point of the window (logical units, the scale being 1) and the colour it must have once the
// menu is drawn. The points lie on the panels' outlines and heading bars away from every text
// cell, since printing a cell paints its background over the graphics.
struct FramePoint {
    int x, y, colour;
};

struct MenuFrames {
    const char* name;
    const char* keys;
    std::vector<FramePoint> points;
};

void PrintTo(const MenuFrames& m, std::ostream* os) { *os << m.name; }

class MenuFrame : public ::testing::TestWithParam<MenuFrames> {};

TEST_P(MenuFrame, OutlinesAndBarsAtTheirPlaces) {
    FixtureHome home;
    Screen s(GetParam().keys);
    const rt::Surface& surface = s.session.Runtime().surface;
    for (const FramePoint& f : GetParam().points)
        EXPECT_EQ(surface.At(f.x, f.y), f.colour) << "at (" << f.x << "," << f.y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuFrame,
    ::testing::Values(
        MenuFrames{"MainMenu",
                   "",
                   {// the grey of the cleared window around the black area
                    {10, 10, 8}, {790, 515, 8}, {100, 60, 0},
                    // panel 1: outline (32,92)-(213,320), bar (42,106)-(203,132)
                    {32, 200, 1}, {213, 200, 1}, {120, 92, 1}, {120, 320, 1}, {33, 200, 0},
                    {45, 108, 1}, {200, 130, 1},
                    // panel 2: (223,92)-(390,320), bar (233,106)-(382,132)
                    {223, 200, 1}, {390, 200, 1}, {235, 108, 1}, {222, 200, 0},
                    // panel 3: (412,92)-(584,320), bar (424,106)-(574,132)
                    {412, 200, 1}, {584, 200, 1}, {426, 108, 1},
                    // panel 4: (592,92)-(770,254), bar (604,106)-(760,132), and (594,270)-(770,320)
                    {592, 200, 1}, {770, 200, 1}, {680, 254, 1}, {606, 108, 1}, {594, 300, 1},
                    {680, 270, 1}, {770, 300, 1}, {680, 262, 0}}},
        MenuFrames{"UpdateMenu",
                   "4",
                   {// black area (20,18)-(779,508) on a black screen, outline (210,110)-(590,431)
                    {210, 300, 1}, {590, 300, 1}, {400, 110, 1}, {400, 431, 1}, {211, 300, 0},
                    {400, 440, 0}}},
        MenuFrames{"CorrectionMenu",
                   "5",
                   {// left: bar (150,130)-(335,152), outline (105,115)-(365,385)
                    {152, 132, 1}, {105, 200, 1}, {365, 200, 1}, {200, 115, 1}, {200, 385, 1},
                    // right: bar (470,130)-(665,152), outline (425,115)-(685,385)
                    {472, 132, 1}, {425, 200, 1}, {685, 200, 1}, {550, 385, 1}, {400, 200, 0}}}),
    [](const ::testing::TestParamInfo<MenuFrames>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zen
