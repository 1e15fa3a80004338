// The action list the renderer, the desktop's --do and a page's ?do= share.
#include "app/Actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/Layout.h"
#include "app/World.h"
#include "support/StateHash.h"

namespace partivo {
namespace {

std::vector<Action> Parsed(const std::string& list) {
    std::vector<Action> actions;
    std::string error;
    EXPECT_TRUE(ParseActions(list, actions, error)) << error;
    return actions;
}

TEST(Actions, WrittenBackAsGiven) {
    for (const char* list : {"steps:300,volume:500", "barrier", "press:10:-3,move:40:2,release,flat"}) {
        EXPECT_EQ(ActionsText(Parsed(list)), list);
    }
}

// A link's steps are made whatever the clock says: a paused page reaches the
// renderer's state.
TEST(Actions, StepsAreMadeWhilePaused) {
    const WindowLayout layout = LayoutForScreen(1024, 768);
    World paused, running;
    paused.CreateObjects(layout, 1, 42);
    running.CreateObjects(layout, 1, 42);
    for (World* w : {&paused, &running}) ASSERT_TRUE(w->SetChapter(5));
    paused.SetPaused(true);
    const auto actions = Parsed("steps:30,volume:500,up:2,steps:5");
    EXPECT_EQ(ApplyActions(paused, actions), "");
    EXPECT_EQ(ApplyActions(running, actions), "");
    EXPECT_EQ(paused.StepsMade(), 35);
    EXPECT_EQ(test::Hash(*paused.PressureExperiment), test::Hash(*running.PressureExperiment));
    EXPECT_EQ(paused.Display.GetBitmap(), running.Display.GetBitmap());
}

struct Refusal {
    const char* name;
    int chapter;
    const char* list;
    const char* message;  // part of it
    int stepsBefore;      // made before the bad action
};

class ActionRefusal : public ::testing::TestWithParam<Refusal> {};

// A bad action is refused with the renderer's words, and the list stops there.
TEST_P(ActionRefusal, StopsAtTheBadActionAndSaysWhy) {
    World world;
    world.CreateObjects(LayoutForScreen(1024, 768), 1, 1);
    ASSERT_TRUE(world.SetChapter(GetParam().chapter));
    const std::string problem = ApplyActions(world, Parsed(GetParam().list));
    EXPECT_EQ(problem.rfind("--do: ", 0), 0u) << problem;
    EXPECT_NE(problem.find(GetParam().message), std::string::npos) << problem;
    EXPECT_EQ(world.StepsMade(), GetParam().stepsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ActionRefusal,
    ::testing::Values(Refusal{"VolumeOutsideChapter5", 4, "steps:3,volume:500,steps:3", "only in chapter 5", 3},
                      Refusal{"VolumeTooSmall", 5, "volume:10", "expected a position 300..", 0},
                      Refusal{"Unknown", 6, "steps:2,jump", "unknown action \"jump\"", 2},
                      Refusal{"StepsInAModel", 2, "steps:4", "experiment action; chapter 2", 0},
                      Refusal{"Chapter1", 1, "press:1:1", "chapter 1 shows the substance", 0},
                      Refusal{"GravityTooStrong", 7, "gravity:11", "0..10", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Actions, TotalsPastTheLimitAreRefused) {
    EXPECT_EQ(CheckTotals(Parsed("steps:1000000")), "");
    EXPECT_NE(CheckTotals(Parsed("steps:999999,steps:2")).find("steps in all"), std::string::npos);
    EXPECT_NE(CheckTotals(Parsed("up:600000,down:600000")).find("presses"), std::string::npos);
}

}  // namespace
}  // namespace partivo

namespace partivo {
namespace {

struct LinkCase {
    const char* name;
    int chapter;
    const char* list;
};

class LinkState : public ::testing::TestWithParam<LinkCase> {};

// A window that opens a link applies the list and then draws its frames as
// it always does; its display must hold the renderer's picture, also when
// the list ends with a control and no step after it.
TEST_P(LinkState, AWindowsFrameIsTheRenderersPicture) {
    const WindowLayout layout = LayoutForScreen(1366, 768);
    World renderer, window;
    for (World* w : {&renderer, &window}) {
        w->CreateObjects(layout, 1, 42);
        ASSERT_TRUE(w->SetChapter(GetParam().chapter));
    }
    window.SetPaused(true);
    const auto actions = Parsed(GetParam().list);
    ASSERT_EQ(ApplyActions(renderer, actions), "");
    ASSERT_EQ(ApplyActions(window, actions), "");
    window.DrawFrame();
    EXPECT_EQ(window.Display.GetBitmap(), renderer.Display.GetBitmap());
    // Paused, the ticks change nothing.
    for (int i = 0; i < 5; ++i) window.TimerTick();
    window.DrawFrame();
    EXPECT_EQ(window.Display.GetBitmap(), renderer.Display.GetBitmap());
}

INSTANTIATE_TEST_SUITE_P(Links, LinkState,
                         ::testing::Values(LinkCase{"Motion", 4, "steps:120"},
                                           LinkCase{"PressureEndsWithVolume", 5, "steps:300,volume:500"},
                                           LinkCase{"PressureEndsWithHeat", 5, "steps:40,up:3"},
                                           LinkCase{"Diffusion", 6, "barrier,steps:200"},
                                           LinkCase{"Aggregation", 7, "gravity:6,down:4,steps:90"},
                                           LinkCase{"Brownian", 3, "steps:50,flat"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace partivo
