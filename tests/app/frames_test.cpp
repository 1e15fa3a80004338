// The window's road to a frame: the physics on every tick (Advance), the
// picture once per frame shown (DrawFrame), drawn only where it changed and
// shown only in the rectangles DrawFrame reports. Whatever the schedule of
// ticks, frames and controls, the display and the screen must hold exactly
// the picture of a full step and draw (Tick) at the same step.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "base/Globali.h"
#include "platform/Random.h"
#include "layout/Layout.h"
#include "navigation/Navigation.h"
#include "app/World.h"
#include "simulation/Controls.h"

namespace partivo {
namespace {

struct Screen {
    const char* name;
    int width, height;
};
// One of each screen class.
constexpr Screen kScreens[] = {{"wide", 1920, 1080}, {"medium", 800, 600}, {"small", 640, 480}};

struct FrameCase {
    int chapter;
    Screen screen;
    bool look3D;
    int pixelScale = 1;  // image pixels for each of the layout's
};

void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << "chapter " << c.chapter << ", " << c.screen.width << " x " << c.screen.height
         << (c.look3D ? ", 3D" : ", flat") << ", at " << c.pixelScale << "x";
}

std::string CaseName(const testing::TestParamInfo<FrameCase>& info) {
    return "ch" + std::to_string(info.param.chapter) + "_" + info.param.screen.name +
           (info.param.look3D ? "_3d" : "_flat") +
           (info.param.pixelScale > 1 ? "_x" + std::to_string(info.param.pixelScale) : "");
}

std::vector<FrameCase> AllCases() {
    std::vector<FrameCase> cases;
    for (int chapter = 3; chapter <= 7; ++chapter) {
        for (const Screen& screen : kScreens) {
            for (bool look3D : {true, false}) cases.push_back({chapter, screen, look3D});
        }
        // A high-DPI screen: the display image and the artwork at twice the size.
        cases.push_back({chapter, kScreens[1], true, 2});
    }
    return cases;
}

// The window's set-up for a layout, from a seed.
void SetUpWorld(World& world, const WindowLayout& layout, std::uint32_t seed) {
    world.CreateObjects(layout, 1, seed);
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.At(x, y) != b.At(x, y)) return false;
        }
    }
    return true;
}

bool Inside(int x, int y, const std::vector<Rect>& rects) {
    for (const Rect& r : rects) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

// Where the first pixel changed outside the rectangles, as text; empty if none.
std::string ChangeOutside(const Bitmap& before, const Bitmap& after,
                          const std::vector<Rect>& rects) {
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) {
            if (before.At(x, y) != after.At(x, y) && !Inside(x, y, rects)) {
                std::ostringstream at;
                at << '(' << x << ", " << y << ')';
                return at.str();
            }
        }
    }
    return {};
}

class Frames : public testing::TestWithParam<FrameCase> {
  protected:
    void SetUp() override {
        const FrameCase& c = GetParam();
        layout_ = LayoutForScreen(c.screen.width, c.screen.height);
        // Two worlds from one seed: the same experiments, the same motion.
        for (World* world : {&shown_, &reference_}) {
            SetUpWorld(*world, layout_, 7000 + static_cast<std::uint32_t>(c.chapter));
            if (c.pixelScale > 1) world->Resize(layout_, c.pixelScale);
            world->SetLook3D(c.look3D);
        }
        screen_ = shown_.Display.GetBitmap();
    }

    // What the window does when it paints the bands it asked for: the frame
    // drawn, and only the rows it names copied to the screen. Checks that
    // the bands were named beforehand, that each band holds its rows, and
    // that the rows hold every pixel that changed.
    void Paint() {
        const std::vector<Rect> announced = shown_.FrameChanges();
        const Bitmap before = shown_.Display.GetBitmap();
        const BandedRects drawn = shown_.DrawFrame();
        ASSERT_EQ(drawn.bands, announced) << "DrawFrame changes what FrameChanges announced";
        ASSERT_EQ(drawn.rows.size(), drawn.bands.size());
        for (std::size_t i = 0; i < drawn.rows.size(); ++i) {
            ASSERT_FALSE(drawn.rows[i].Empty());
            ASSERT_EQ(Intersection(drawn.rows[i], drawn.bands[i]), drawn.rows[i])
                << "rows " << i << " lie in their band";
        }
        const std::string outside = ChangeOutside(before, shown_.Display.GetBitmap(), drawn.rows);
        ASSERT_TRUE(outside.empty()) << "pixel " << outside << " changed outside the rows drawn";
        Canvas screen(screen_);
        for (const Rect& r : drawn.rows) screen.CopyRect(r, shown_.Display.GetCanvas(), r);
        EXPECT_TRUE(shown_.FrameChanges().empty()) << "nothing is left to draw";
    }

    // Another view for a while, on both worlds, as the chapter switch shows
    // it; then back to `chapter`.
    void Excursion(int chapter, int other) {
        for (World* world : {&shown_, &reference_}) world->SetChapter(other);
        Visit(other);
        for (World* world : {&shown_, &reference_}) world->SetChapter(chapter);
    }
    void Visit(int other) {
        const ExperimentId experiment = ExperimentOfChapter(other);
        if (experiment != ExperimentId::None) {
            for (int i = 0; i < 5; ++i) {
                shown_.Advance();
                Paint();
                reference_.Tick();
            }
            return;
        }
        for (World* world : {&shown_, &reference_}) {
            if (other == 1) {
                world->DrawSubstanceTree(layout_);
            } else if (other == 8) {
                world->DrawLatticeOverview();
            } else {
                world->DrawModel(ModelOfView(other, 1 + other % 4, 2));
            }
        }
        screen_ = shown_.Display.GetBitmap();
    }

    // A control of the chapter, or the look, on both worlds.
    void Act(int chapter, std::minstd_rand& pick) {
        const ExperimentId experiment = ExperimentOfChapter(chapter);
        const int choice = static_cast<int>(pick() % 5);
        const int times = 1 + static_cast<int>(pick() % 30);
        const int position =
            kVolumeMinimum +
            static_cast<int>(pick() % (VolumeMaximum(shown_.Metrics()) - kVolumeMinimum + 1));
        const std::string gravity[] = {"0", "3", "10", "", "-"};
        const std::string& text = gravity[pick() % 5];
        // The restart of the diffusion draws from each world's generator,
        // which both seeded alike: both draw the same numbers.
        for (World* world : {&shown_, &reference_}) {
            switch (choice) {
                case 0:
                    for (int i = 0; i < times; ++i) world->TemperatureUp(experiment);
                    break;
                case 1:
                    for (int i = 0; i < times; ++i) world->TemperatureDown(experiment);
                    break;
                case 2:
                    world->SetLook3D(!world->Metrics().look3D);
                    break;
                case 3:
                    if (chapter == 5) {
                        // Hot and squeezed: both gauges past full scale, "x2".
                        for (int i = 0; i < 400; ++i) world->TemperatureUp(experiment);
                        world->VolumeChange(kVolumeMinimum);
                        break;
                    }
                    [[fallthrough]];
                default:
                    // The chapter's own control.
                    if (chapter == 5) world->VolumeChange(position);
                    if (chapter == 6) world->ToggleBarrier();
                    if (chapter == 7) world->GravityText(text);
                    break;
            }
        }
    }

    WindowLayout layout_;
    World shown_;      // driven as the window drives it
    World reference_;  // a full step and draw on every tick
    Bitmap screen_;    // what the window shows
};

TEST_P(Frames, DrawnOncePerShownFrameAndOnlyWhereChangedAreTheFullFrames) {
    const int chapter = GetParam().chapter;
    for (World* world : {&shown_, &reference_}) ASSERT_TRUE(world->SetChapter(chapter));
    // The test's own choices; the program's generator is the experiments'.
    std::minstd_rand pick(static_cast<unsigned>(chapter * 31 + GetParam().screen.width));
    int frames = 0;
    for (int step = 0; step < 2500; ++step) {
        if (pick() % 60 == 0) Act(chapter, pick);
        if (pick() % 400 == 0) {
            int other = 1 + static_cast<int>(pick() % 9);
            if (other == chapter) other = chapter % 9 + 1;
            Excursion(chapter, other);
        }
        // Frames come after one to a few ticks, now and then after many.
        const bool frame = pick() % 3 == 0 || step % 97 == 0;
        ASSERT_TRUE(shown_.Advance().stepped);
        if (!frame) {
            reference_.Advance();
            continue;
        }
        ASSERT_TRUE(reference_.Tick());
        ASSERT_NO_FATAL_FAILURE(Paint()) << "step " << step;
        ASSERT_TRUE(SamePixels(shown_.Display.GetBitmap(), reference_.Display.GetBitmap()))
            << "display differs from the full frame at step " << step;
        ASSERT_TRUE(SamePixels(screen_, reference_.Display.GetBitmap()))
            << "screen differs from the full frame at step " << step;
        ++frames;
    }
    EXPECT_GT(frames, 500);
}

INSTANTIATE_TEST_SUITE_P(EveryExperimentScreenAndLook, Frames, testing::ValuesIn(AllCases()),
                         CaseName);

// A tick in a chapter without an experiment changes nothing, and there is
// no frame to draw.
TEST(FrameBookkeeping, ModelChaptersHaveNoFrames) {
    World world;
    SetUpWorld(world, LayoutForScreen(1024, 768), 5);
    world.DrawModel(ModelId::Water);
    const Bitmap model = world.Display.GetBitmap();
    for (int chapter : {1, 2, 8, 9}) {
        ASSERT_TRUE(world.SetChapter(chapter));
        EXPECT_FALSE(world.Advance().stepped);
        EXPECT_TRUE(world.FrameChanges().empty());
        EXPECT_TRUE(world.DrawFrame().Empty());
    }
    EXPECT_TRUE(SamePixels(world.Display.GetBitmap(), model));
}

// A control of another chapter's experiment draws that experiment's
// thermometer over the display (its reading is shown at once): the picture
// on the display is spoilt, and the next frame is drawn whole.
TEST(FrameBookkeeping, AnotherExperimentsGaugeSpoilsThePicture) {
    World world, reference;
    for (World* w : {&world, &reference}) {
        SetUpWorld(*w, LayoutForScreen(1920, 1080), 8);
        w->SetChapter(4);
    }
    for (int i = 0; i < 5; ++i) {
        world.Advance();
        world.DrawFrame();
        reference.Tick();
    }
    for (World* w : {&world, &reference}) {
        for (int i = 0; i < 50; ++i) w->TemperatureUp(ExperimentId::Diffusion);
    }
    world.Advance();
    reference.Tick();
    const std::vector<Rect> whole{{0, 0, world.Display.Width(), world.Display.Height()}};
    EXPECT_EQ(world.DrawFrame(), (BandedRects{whole, whole}));
    EXPECT_TRUE(SamePixels(world.Display.GetBitmap(), reference.Display.GetBitmap()));
}

// The manometer's own image changes only when its needle moves, and the
// tick says so, so the window repaints it only then.
TEST(FrameBookkeeping, TickReportsAMovedManometer) {
    World world;
    SetUpWorld(world, LayoutForScreen(1920, 1080), 6);
    world.SetChapter(5);
    int moved = 0;
    for (int i = 0; i < 600; ++i) {
        const Bitmap before = world.Manometer.GetBitmap();
        const World::TickChanges changes = world.Advance();
        EXPECT_EQ(changes.manometer, !SamePixels(before, world.Manometer.GetBitmap()))
            << "tick " << i;
        moved += changes.manometer;
    }
    EXPECT_GT(moved, 0) << "the needle settles from its start";
    // Another chapter's tick leaves the manometer alone.
    world.SetChapter(4);
    EXPECT_FALSE(world.Advance().manometer);
}

}  // namespace
}  // namespace partivo
