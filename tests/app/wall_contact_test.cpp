// Balls and grains as the program draws them, with the real sprite sheet, in
// both looks, on screens of every shape and at two and three pixels for
// each: no pixel of one lies more than one pixel (of the layout) beyond the
// wall lines of the vessel, however the axes scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "base/Globali.h"
#include "drawing/Pomozno.h"
#include "platform/Random.h"
#include "layout/Layout.h"
#include "app/World.h"

namespace partivo {
namespace {

struct ContactCase {
    const char* name;
    int clientWidth, clientHeight;
    int scale = 1;
    friend void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }
};

// What lies outside the vessel's lines by more than a pixel, on each side:
// the line of a wall at pixel c covers c - k to c + k - 1, k pixels of the
// image for each of the layout.
struct Outside {
    int left;    // columns below it
    int right;   // columns from here up to the thermometer
    int top;     // rows above it
    int bottom;  // rows from here down
};

Outside OutsideOf(const TSistem& e) {
    const DisplayMetrics& m = e.Metrics();
    const int k = m.pixelScale;
    return {ImageX(m, e.Walls[1].X1) - 2 * k, ImageX(m, e.Walls[2].X1) + 2 * k,
            ImageY(m, e.Walls[4].Y1) - 2 * k, ImageY(m, e.Walls[3].Y1) + 2 * k};
}

// The first coloured pixel outside, as "x,y", or "" when there is none.
std::string Crossing(const Image& display, const Outside& o, int thermometerLeft) {
    const Bitmap& b = display.GetBitmap();
    const auto scan = [&](int x0, int y0, int x1, int y1) -> std::string {
        for (int y = std::max(y0, 0); y < std::min(y1, b.Height()); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, b.Width()); ++x) {
                if (b.At(x, y) != kWhite) return std::to_string(x) + "," + std::to_string(y);
            }
        }
        return "";
    };
    for (const std::string& at :
         {scan(0, 0, b.Width(), o.top), scan(0, o.bottom, b.Width(), b.Height()),
          scan(0, o.top, o.left, o.bottom), scan(o.right, o.top, thermometerLeft, o.bottom)}) {
        if (!at.empty()) return at;
    }
    return "";
}

class WallContact : public ::testing::TestWithParam<ContactCase> {};

// A hot gas, so that every wall is hit often, in chapters 3 (molecules and
// grains), 4 and 7 (molecules under gravity, on the floor).
TEST_P(WallContact, NothingDrawnMoreThanAPixelBeyondAWallLine) {
    const ContactCase& c = GetParam();
    for (const bool look3D : {true, false}) {
        SCOPED_TRACE(look3D ? "shaded" : "flat");
        World world;
        world.CreateObjects(LayoutForScreen(c.clientWidth, c.clientHeight), c.scale, 77);
        world.SetLook3D(look3D);
        for (const int chapter : {3, 4, 7}) {
            const ExperimentId id = ExperimentOfChapter(chapter);
            for (int i = 0; i < 40; ++i) world.TemperatureUp(id);
            const TSistem& e = world.Experiment(id);
            const Outside outside = OutsideOf(e);
            world.SetChapter(chapter);
            for (int step = 0; step < 100; ++step) {
                world.Tick();
                const std::string at = Crossing(world.Display, outside, e.Thermometer->Left);
                ASSERT_EQ(at, "") << "chapter " << chapter << ", step " << step << ": pixel " << at
                                  << " beyond the walls";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WallContact,
    ::testing::Values(ContactCase{"s640x480", 640, 480}, ContactCase{"s800x600", 800, 600},
                      ContactCase{"s1024x549", 1024, 549}, ContactCase{"s1366x768", 1366, 768},
                      ContactCase{"s1920x1080", 1920, 1080}, ContactCase{"s2560x1080", 2560, 1080},
                      ContactCase{"s1200x1600", 1200, 1600},
                      ContactCase{"s1366x768AtTwice", 1366, 768, 2},
                      ContactCase{"s800x600AtThrice", 800, 600, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace partivo
