// partivo-render on the experiment chapters: refused arguments, what it
// writes, and that a seed gives the program's own experiments.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "platform/Image.h"
#include "platform/Png.h"
#include "shell/Layout.h"
#include "base/Globali.h"
#include "shell/Layout.h"
#include "simulation/Sistemi.h"
#include "tools/render/Output.h"
#include "tools/render/Scene.h"
#include "support/TempPath.h"

namespace partivo::render {
namespace {
namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class RenderRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = partivo::testing::TempPath(std::string("render-test-") +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the renderer with `args`; returns its exit status.
    int Run(const std::string& args) {
        const std::string cmd = std::string("\"") + PARTIVO_RENDER_EXE + "\" " + args + " >\"" +
                                (dir / "stdout").string() + "\" 2>\"" + (dir / "stderr").string() +
                                "\"";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Out(const std::string& name) { return (dir / name).string(); }
    std::string Err() { return Slurp(dir / "stderr"); }
    // Files other than the captured streams.
    int Written() {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const auto name = entry.path().filename();
            n += name != "stdout" && name != "stderr";
        }
        return n;
    }

    fs::path dir;
};

struct BadCase {
    const char* name;
    const char* args;
    const char* says;  // part of the message
};

class RenderRefuses : public RenderRun, public ::testing::WithParamInterface<BadCase> {};

TEST_P(RenderRefuses, WithOneLineAndStatus2WritingNothing) {
    const BadCase& c = GetParam();
    EXPECT_EQ(Run(std::string(c.args) + " --png " + Out("a.png") + " --json " + Out("a.json")), 2);
    const std::string err = Err();
    EXPECT_EQ(err.rfind("partivo-render: ", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(Written(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderRefuses,
    ::testing::Values(
        BadCase{"VolumeBelowRange", "--chapter 5 --do volume:299", "volume"},
        BadCase{"VolumeAboveRange", "--chapter 5 --do volume:5000", "300.."},
        BadCase{"VolumeNotANumber", "--chapter 5 --do volume:wide", "volume"},
        BadCase{"VolumeInWrongChapter", "--chapter 4 --do volume:400", "only in chapter 5"},
        BadCase{"BarrierInWrongChapter", "--chapter 5 --do barrier", "only in chapter 6"},
        BadCase{"BarrierWithValue", "--chapter 6 --do barrier:1", "no value"},
        BadCase{"GravityInWrongChapter", "--chapter 6 --do gravity:3", "only in chapter 7"},
        BadCase{"GravityWithoutValue", "--chapter 7 --do gravity", "gravity"},
        BadCase{"NegativeSteps", "--chapter 4 --do steps:-1", "steps"},
        BadCase{"UpWithoutCount", "--chapter 3 --do up", "up"},
        BadCase{"DownNotACount", "--chapter 3 --do down:many", "down"},
        BadCase{"ModelActionInExperiment", "--chapter 4 --do press:3:4",
                "only in chapters 2, 8 and 9"},
        BadCase{"UnknownAction", "--chapter 4 --do jump", "unknown action"},
        BadCase{"LateErrorAfterGoodActions", "--chapter 5 --do steps:5,volume:10", "volume"},
        BadCase{"GraphOfAModel", "--chapter 2 --graph a-graph.png", "only the experiments"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderRun, WritesPictureManometerAndState) {
    ASSERT_EQ(Run("--seed 5 --chapter 5 --do steps:10,up:3,volume:400,steps:2 --png " +
                  Out("p.png") + " --json " + Out("p.json")),
              0)
        << Err();
    EXPECT_TRUE(fs::exists(Out("p.png")));
    EXPECT_TRUE(fs::exists(Out("p-manometer.png")));
    const std::string json = Slurp(Out("p.json"));
    EXPECT_NE(json.find("\"wallCount\":4"), std::string::npos);
    EXPECT_NE(json.find("{\"x1\":400,\"y1\":20,\"x2\":400,\"y2\":600}"), std::string::npos)
        << "piston at 400";
    EXPECT_NE(json.find("\"pressure\":"), std::string::npos) << "the measured pressure, for graphs";
    int particles = 0;
    for (auto p = json.find("\"radius\""); p != std::string::npos;
         p = json.find("\"radius\"", p + 1))
        ++particles;
    EXPECT_EQ(particles, 15);
}

// The graph as the window shows it on that screen: the size of its place,
// and the sentence for a screen reader in the state.
TEST_F(RenderRun, WritesTheGraphOfTheScreensPlace) {
    for (const auto& [screen, w, h] : {std::tuple{"640x480", 640, 480}, {"1920x1080", 1920, 1080}}) {
        SCOPED_TRACE(screen);
        ASSERT_EQ(Run(std::string("--seed 3 --screen ") + screen + " --chapter 6 --do steps:20,barrier,steps:400 --graph " +
                      Out("g.png") + " --json " + Out("g.json")),
                  0)
            << Err();
        const auto graph = LoadPng(Out("g.png"));
        ASSERT_TRUE(graph);
        const Box place = PlaceGraph(LayoutForScreen(w, h), 5).image;
        EXPECT_EQ(graph->Width(), place.width);
        EXPECT_EQ(graph->Height(), place.height);
        EXPECT_NE(Slurp(Out("g.json")).find("\"graph\":\"Graph of the blue molecules on the left half: 4 s after"),
                  std::string::npos);
    }
    // Without --graph the state has no sentence, as before.
    ASSERT_EQ(Run("--seed 3 --chapter 6 --json " + Out("n.json")), 0) << Err();
    EXPECT_EQ(Slurp(Out("n.json")).find("\"graph\""), std::string::npos);
}

TEST_F(RenderRun, GravityTextFollowsTheSpinEditRule) {
    ASSERT_EQ(Run("--seed 5 --chapter 7 --do gravity:,steps:1 --json -"), 0) << Err();
    EXPECT_NE(Slurp(dir / "stdout").find("\"gravity\":0"), std::string::npos);
}

TEST_F(RenderRun, SameSeedSameOutputOtherSeedOther) {
    const std::string args = "--chapter 6 --do steps:30,barrier,steps:30 --seed ";
    ASSERT_EQ(Run(args + "99 --png " + Out("a.png") + " --json " + Out("a.json")), 0) << Err();
    ASSERT_EQ(Run(args + "99 --png " + Out("b.png") + " --json " + Out("b.json")), 0) << Err();
    ASSERT_EQ(Run(args + "100 --json " + Out("c.json")), 0) << Err();
    EXPECT_EQ(Slurp(Out("a.json")), Slurp(Out("b.json")));
    EXPECT_EQ(Slurp(Out("a.png")), Slurp(Out("b.png")));
    EXPECT_NE(Slurp(Out("a.json")), Slurp(Out("c.json")));
}

// A seed gives the experiments the program builds: all five in the set-up
// order, so chapter 3's Brownian experiment is the fourth to draw its numbers.
TEST(RenderScene, BuildsTheProgramsExperimentsFromTheSeed) {
    Options options;
    options.chapter = 3;
    options.seed = 4321;
    PrepareWorld(options);
    std::string error;
    auto scene = MakeExperimentScene(options, error);
    ASSERT_TRUE(scene) << error;
    std::ostringstream json;
    scene->WriteJson(json);

    PrepareWorld(options);
    // The display of the window laid out for the renderer's screen.
    const DisplayMetrics m =
        DisplayMetricsOf(LayoutForScreen(options.screenWidth, options.screenHeight));
    Image display(m.width, m.height), sheet(289, 556), face(43, 163), dial(100, 89),
        gauge(100, 89);
    const GaugeFaces faces{&face, &dial, &gauge};
    TSistem::Create<TOGibanjuMolekul>(display, sheet, m, faces);
    TSistem::Create<TTlakSistem>(display, sheet, m, faces);
    TSistem::Create<TDifuzijaSistem>(display, sheet, m, faces);
    auto brownian = TSistem::Create<TBrownSistem>(display, sheet, m, faces);
    for (const auto& p : brownian->Particles) {
        EXPECT_NE(json.str().find("{\"x\":" + JsonNumber(p->X) + ",\"y\":" + JsonNumber(p->Y)),
                  std::string::npos);
    }
}

TEST(RenderScene, RefusesModelChapters) {
    Options options;
    options.chapter = 2;
    std::string error;
    EXPECT_FALSE(MakeExperimentScene(options, error));
    EXPECT_NE(error.find("--chapter"), std::string::npos);
}

}  // namespace
}  // namespace partivo::render
