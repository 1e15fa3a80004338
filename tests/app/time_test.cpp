// The experiments' clock: Pause, Step, the speed choice and Restart, which a
// teacher uses to stop time, go one step at a time, slow the gas down and
// start again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "layout/Layout.h"
#include "navigation/Navigation.h"
#include "app/World.h"
#include "simulation/Controls.h"
#include "support/StateHash.h"

namespace partivo {
namespace {

using test::Hash;

constexpr std::uint32_t kSeed = 2024;

class TimeTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        layout_ = LayoutForScreen(1024, 768);
        world_.CreateObjects(layout_, 1, kSeed);
        reference_.CreateObjects(layout_, 1, kSeed);
        ASSERT_TRUE(world_.SetChapter(GetParam()));
        ASSERT_TRUE(reference_.SetChapter(GetParam()));
    }
    ExperimentId Id() const { return ExperimentOfChapter(GetParam()); }
    std::uint64_t State(const World& w) const { return Hash(w.Experiment(Id())); }

    WindowLayout layout_;
    World world_;
    World reference_;  // made its steps with Advance, one at a time
};

TEST_P(TimeTest, APausedWorldMakesNoStepsOnTicks) {
    for (int i = 0; i < 5; ++i) world_.TimerTick();
    world_.SetPaused(true);
    const std::uint64_t before = State(world_);
    const std::int64_t made = world_.StepsMade();
    for (int i = 0; i < 40; ++i) EXPECT_FALSE(world_.TimerTick().stepped);
    EXPECT_EQ(State(world_), before);
    EXPECT_EQ(world_.StepsMade(), made);
    // Play goes on from there.
    world_.SetPaused(false);
    EXPECT_TRUE(world_.TimerTick().stepped);
    EXPECT_NE(State(world_), before);
}

TEST_P(TimeTest, StepPausesAndMakesExactlyOneStep) {
    for (int i = 0; i < 3; ++i) {
        world_.TimerTick();
        reference_.Advance();
    }
    ASSERT_EQ(State(world_), State(reference_));
    EXPECT_TRUE(world_.StepOnce().stepped);
    EXPECT_TRUE(world_.Paused());
    reference_.Advance();
    EXPECT_EQ(State(world_), State(reference_));
    EXPECT_EQ(world_.StepsMade(), 4);
    // Paused, the ticks that follow make none; a second Step makes one more.
    for (int i = 0; i < 10; ++i) world_.TimerTick();
    EXPECT_EQ(State(world_), State(reference_));
    world_.StepOnce();
    reference_.Advance();
    EXPECT_EQ(State(world_), State(reference_));
}

// Heating, cooling, the piston and the barrier act while paused; what they
// did shows at the next step, as it would have running.
TEST_P(TimeTest, ActingWhilePausedShowsAtTheNextStep) {
    world_.SetPaused(true);
    const auto act = [&](World& w) {
        w.TemperatureUp(Id());
        w.TemperatureUp(Id());
        if (GetParam() == 5) w.VolumeChange(500);
        if (GetParam() == 6) w.ToggleBarrier();
        if (GetParam() == 7) w.GravityText("3");
    };
    act(world_);
    act(reference_);
    for (int i = 0; i < 10; ++i) world_.TimerTick();
    world_.StepOnce();
    reference_.Advance();
    EXPECT_EQ(State(world_), State(reference_));
    world_.DrawFrame();
    reference_.DrawFrame();
    EXPECT_EQ(world_.Display.GetBitmap(), reference_.Display.GetBitmap())
        << "the picture after the step differs from a running world's";
}

// Restart gives the experiment as a generator with the new seed builds it,
// whatever happened before; the clock keeps its state.
TEST_P(TimeTest, RestartGivesTheStartingStateForAFreshSeed) {
    constexpr std::uint32_t kFresh = 777;
    // Another world, set up from another seed, restarted untouched.
    World other;
    other.CreateObjects(layout_, 1, 31337);
    ASSERT_TRUE(other.SetChapter(GetParam()));
    ASSERT_TRUE(other.Restart(kFresh));

    for (int i = 0; i < 50; ++i) world_.Advance();
    world_.TemperatureUp(Id());
    if (GetParam() == 5) world_.VolumeChange(400);
    if (GetParam() == 6) world_.ToggleBarrier();
    world_.SetPaused(true);
    ASSERT_TRUE(world_.Restart(kFresh));
    EXPECT_EQ(State(world_), State(other));
    EXPECT_TRUE(world_.Paused());
    EXPECT_NE(State(world_), State(reference_)) << "the seed made no difference";
    if (GetParam() == 5) {
        // The piston back where a new experiment has it.
        EXPECT_EQ(world_.PressureExperiment->Walls[2].X1, other.PressureExperiment->Walls[2].X1);
    }
    if (GetParam() == 6) {
        EXPECT_EQ(world_.BarrierCaption(), kRemoveBarrier);
    }
    // The graph starts again with it.
    EXPECT_EQ(world_.Graph(Id()).Describe(), other.Graph(Id()).Describe());
    // The picture is drawn whole at the next frame.
    const BandedRects drawn = world_.DrawFrame();
    ASSERT_FALSE(drawn.bands.empty());
    other.DrawFrame();
    EXPECT_EQ(world_.Display.GetBitmap(), other.Display.GetBitmap());
}

INSTANTIATE_TEST_SUITE_P(Experiments, TimeTest, ::testing::Range(3, 8),
                         [](const auto& info) { return "chapter" + std::to_string(info.param); });

// The first experiment the set-up builds draws first from the seed, so its
// restart is the very state a set-up from that seed gives.
TEST(Restart, TheFirstExperimentIsTheSetUpsForThatSeed) {
    const WindowLayout layout = LayoutForScreen(1366, 768);
    World world, fresh;
    world.CreateObjects(layout, 1, 1);
    fresh.CreateObjects(layout, 1, 99);
    ASSERT_TRUE(world.SetChapter(4));
    for (int i = 0; i < 20; ++i) world.Advance();
    ASSERT_TRUE(world.Restart(99));
    EXPECT_EQ(Hash(*world.MotionExperiment), Hash(*fresh.MotionExperiment));
}

struct SpeedCase {
    const char* name;
    Speed speed;
    int stepsIn16Ticks;
};

class SpeedTest : public ::testing::TestWithParam<SpeedCase> {};

// The speed says how many steps a tick makes, not how long a step is: after
// any number of ticks the gas is where the same number of plain steps puts it.
TEST_P(SpeedTest, ChangesStepsPerTickNotTheStep) {
    const WindowLayout layout = LayoutForScreen(1024, 768);
    World world, reference;
    world.CreateObjects(layout, 1, kSeed);
    reference.CreateObjects(layout, 1, kSeed);
    ASSERT_TRUE(world.SetChapter(5));
    ASSERT_TRUE(reference.SetChapter(5));
    ASSERT_TRUE(world.SetSpeed(static_cast<int>(GetParam().speed)));
    EXPECT_EQ(world.CurrentSpeed(), GetParam().speed);
    for (int tick = 1; tick <= 16; ++tick) {
        world.TimerTick();
        while (reference.StepsMade() < world.StepsMade()) reference.Advance();
        ASSERT_EQ(Hash(*world.PressureExperiment), Hash(*reference.PressureExperiment)) << tick;
    }
    EXPECT_EQ(world.StepsMade(), GetParam().stepsIn16Ticks);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedTest,
                         ::testing::Values(SpeedCase{"quarter", Speed::Quarter, 4},
                                           SpeedCase{"half", Speed::Half, 8},
                                           SpeedCase{"normal", Speed::Normal, 16},
                                           SpeedCase{"double", Speed::Double, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Speed, OutOfRangeIsRefused) {
    World world;
    for (int bad : {-1, kSpeedCount, 100}) {
        EXPECT_FALSE(world.SetSpeed(bad)) << bad;
        EXPECT_EQ(world.CurrentSpeed(), Speed::Normal);
    }
}

// A model's restart is its first view, after any turning.
TEST(Restart, AModelGoesBackToItsFirstView) {
    const WindowLayout layout = LayoutForScreen(1024, 768);
    World world, fresh;
    world.CreateObjects(layout, 1, 5);
    fresh.CreateObjects(layout, 1, 6);
    for (int chapter : {2, 9}) {
        ASSERT_TRUE(world.SetChapter(chapter));
        ASSERT_TRUE(fresh.SetChapter(chapter));
        const ModelId model = world.View().model;
        fresh.DrawModel(model);
        world.DrawModel(model);
        world.MouseDown(10, 10);
        world.MouseMove(60, 30);
        world.MouseUp();
        ASSERT_NE(world.Display.GetBitmap(), fresh.Display.GetBitmap());
        ASSERT_TRUE(world.Restart(1));
        EXPECT_EQ(world.Display.GetBitmap(), fresh.Display.GetBitmap()) << chapter;
        EXPECT_EQ(world.Model(model).Atom(0).X, fresh.Model(model).Atom(0).X) << chapter;
    }
    // Nothing to restart in chapter 1 and chapter 8's overview.
    ASSERT_TRUE(world.SetChapter(1));
    EXPECT_FALSE(world.Restart(1));
    ASSERT_TRUE(world.SetChapter(8));
    ASSERT_TRUE(world.PickLattice(0));
    EXPECT_FALSE(world.Restart(1));
}

}  // namespace
}  // namespace partivo
