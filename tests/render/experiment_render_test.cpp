// partivo-render on the experiment chapters: refused arguments, what it
// writes, and that a seed gives the program's own experiments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/Globali.h"
#include "platform/Image.h"
#include "platform/Png.h"
#include "layout/Layout.h"
#include "simulation/Sistemi.h"
#include "support/ScratchFolder.h"
#include "tools/render/Output.h"
#include "tools/render/Scene.h"

namespace partivo::render {
namespace {
namespace fs = std::filesystem;

using test::Slurp;

class RenderRun : public test::ScratchFolder {
  protected:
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
        BadCase{"UnknownLanguage", "--chapter 4 --lang xx", "--lang: expected one of en, sl"},
        BadCase{"EmptyLanguage", "--chapter 4 --lang \"\"", "--lang: expected"},
        // Gravity is checked as volume is, whatever the window's field forgives.
        BadCase{"GravityNotANumber", "--chapter 7 --do gravity:abc", "0..10, got \"abc\""},
        BadCase{"GravityNan", "--chapter 7 --do gravity:nan", "0..10"},
        BadCase{"GravityHuge", "--chapter 7 --do gravity:1e308", "0..10"},
        BadCase{"GravityNegative", "--chapter 7 --do gravity:-5", "0..10"},
        BadCase{"GravityAboveRange", "--chapter 7 --do gravity:11", "0..10"},
        BadCase{"GravityEmpty", "--chapter 7 --do gravity:", "got \"\""},
        BadCase{"GravityTwoValues", "--chapter 7 --do gravity:1:2", "one value"},
        // No run without end: a cap on the steps of one run, before any work.
        BadCase{"StepsOptionAboveCap", "--chapter 4 --steps 1000001", "at most 1000000"},
        BadCase{"StepsActionsAddUpAboveCap", "--chapter 4 --do steps:600000,steps:400001",
                "1000000 steps in all"},
        BadCase{"StepsOptionAndActionsAboveCap", "--chapter 3 --steps 999999 --do steps:2",
                "1000000 steps in all"},
        BadCase{"HugeStepCount", "--chapter 4 --do steps:99999999999999999999", "steps"},
        BadCase{"PressesAboveCap", "--chapter 4 --do up:1000000,down:1", "presses"},
        // Options that do not fit the chapter, or come twice.
        BadCase{"LatticeWithExperiment", "--chapter 3 --lattice 2",
                "--lattice: only for chapter 8"},
        BadCase{"MoleculeWithNaCl", "--chapter 9 --molecule 2", "--molecule: only for chapter 2"},
        BadCase{"StepsWithModel", "--chapter 2 --steps 5", "--steps: only for the experiments"},
        BadCase{"ChapterTwice", "--chapter 3 --chapter 5", "--chapter: given twice"},
        BadCase{"SeedTwice", "--chapter 3 --seed 1 --seed 2", "--seed: given twice"},
        BadCase{"ActionInChapter1", "--chapter 1 --do steps:1", "chapter 1"},
        // Messages that say what is wrong.
        BadCase{"EmptyArgument", "--chapter 4 ''", "an empty argument"},
        BadCase{"UnknownArgument", "--chapter 4 --colour", "unknown argument \"--colour\""},
        BadCase{"ValueAfterEquals", "--chapter=4", "--chapter 4"},
        BadCase{"ScaleAboveThree", "--chapter 4 --scale 4", "--scale"},
        BadCase{"ScaleZero", "--chapter 4 --scale 0", "--scale"},
        BadCase{"GraphOfAModel", "--chapter 2 --graph a-graph.png", "only the experiments"},
        BadCase{"CsvOfAModel", "--chapter 8 --csv a.csv", "--csv: only the experiments"},
        BadCase{"SampleWithoutCsv", "--chapter 4 --sample 5", "--sample: goes with --csv"},
        BadCase{"SampleZero", "--chapter 4 --csv a.csv --sample 0", "--sample: expected"},
        BadCase{"ValuesWithValue", "--chapter 4 --do values:1", "values takes no value"},
        // An empty action is named by its place; the list is not repeated.
        BadCase{"EmptyActionBetweenTwo", "--chapter 4 --do steps:1,,up:2", "action 2 is empty (two commas, after \"steps:1\")"},
        BadCase{"EmptyActionFirst", "--chapter 4 --do ,steps:1", "action 1 is empty (a comma at the start)"},
        BadCase{"EmptyActionLast", "--chapter 4 --do steps:1,up:1,", "action 3 is empty (a comma at the end"},
        BadCase{"NoActions", "--chapter 4 --do ''", "--do: no actions given"},
        BadCase{"ActionWithoutName", "--chapter 4 --do steps:1,:5", "action 2 has no name: \":5\""},
        // A long or hostile value is cut and escaped in the message.
        BadCase{"EscapeInArgument", "--chapter 4 \"$(printf -- '--\\033[31mred')\"", "unknown argument \"--\\x1B[31mred\""},
        BadCase{"RawBytesInArgument", "--chapter 4 \"$(printf -- '--\\377\\007')\"", "\"--\\xFF\\x07\""},
        BadCase{"LongArgumentIsCut", "--chapter 4 --screen x$(printf '%0600d' 0)", "x00000000000000000000000000000000000000000000000000000000000...\""},
        // An option where a file's name was meant.
        BadCase{"OptionAsPngFile", "--chapter 4 --png --quiet", "--png: expected a file name, got \"--quiet\""},
        BadCase{"OptionAsJsonFile", "--chapter 4 --json -q", "\"./-q\""},
        BadCase{"StandardOutputForAPicture", "--chapter 4 --graph -", "--graph: expected a file name"},
        BadCase{"ManometerOutsideChapter5", "--chapter 4 --manometer m.png", "--manometer: only chapter 5"},
        // What a run draws is bounded, and the message says by what.
        BadCase{"ScreenTimesScaleTooLarge", "--chapter 4 --screen 16384x16384 --scale 3",
                "would draw 49152 x 49152 pixels; at most 8192 each way"},
        BadCase{"ScreenTooLargeAtOne", "--chapter 4 --screen 8193x600", "at most 8192 each way"}),
    [](const auto& info) { return std::string(info.param.name); });

// The readings through the run: a header of names and units, a row every
// --sample steps, numbers with a dot.
TEST_F(RenderRun, RecordsTheReadingsAsCsv) {
    ASSERT_EQ(Run("--seed 2 --chapter 5 --do steps:1000 --csv - --sample 100"), 0) << Err();
    std::istringstream csv(Slurp(dir / "stdout"));
    std::string header;
    std::getline(csv, header);
    EXPECT_EQ(header, "Time (s),Temperature (K),Pressure (kPa),Volume (%)");
    std::string row;
    int rows = 0;
    while (std::getline(csv, row)) {
        ++rows;
        std::istringstream fields(row);
        std::string field;
        std::vector<double> values;
        while (std::getline(fields, field, ',')) {
            std::size_t used = 0;
            values.push_back(std::stod(field, &used));
            EXPECT_EQ(used, field.size()) << row;
        }
        ASSERT_EQ(values.size(), 4u) << row;
        EXPECT_DOUBLE_EQ(values[0], rows * 1.0);
        EXPECT_GT(values[1], 50.0);   // K
        EXPECT_GT(values[2], 10.0);   // kPa
        EXPECT_DOUBLE_EQ(values[3], 100.0);
    }
    EXPECT_EQ(rows, 10);
    // The same run's JSON carries the last readings.
    ASSERT_EQ(Run("--seed 2 --chapter 5 --do steps:1000 --json -"), 0) << Err();
    const std::string json = Slurp(dir / "stdout");
    EXPECT_NE(json.find("\"readings\":{\"kelvin\":"), std::string::npos);
    EXPECT_NE(json.find("\"kilopascals\":"), std::string::npos);
    EXPECT_NE(json.find("\"squareNanometres\":"), std::string::npos);
}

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

TEST_F(RenderRun, GravityTakesAWholeNumberUpTo10) {
    ASSERT_EQ(Run("--seed 5 --chapter 7 --do gravity:0,gravity:+7,steps:1 --json -"), 0) << Err();
    EXPECT_NE(Slurp(dir / "stdout").find("\"gravity\":7"), std::string::npos);
}

// The messages of a failed write say why, not only which file.
TEST_F(RenderRun, UnwritablePngSaysWhy) {
    EXPECT_EQ(Run("--chapter 4 --png " + Out("no/such/folder/o.png")), 2);
    EXPECT_NE(Err().find("the folder " + Out("no/such/folder") + " does not exist"),
              std::string::npos)
        << Err();
}

// Run as root, the renderer once turned a device named by --json into a
// regular file (it wrote FILE.tmp and renamed it over FILE).
TEST_F(RenderRun, JsonToADeviceLeavesTheDevice) {
    const fs::path node = dir / "fakenull";
    if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    ASSERT_EQ(Run("--seed 1 --chapter 3 --json " + node.string()), 0) << Err();
    EXPECT_TRUE(fs::is_character_file(node));
    EXPECT_EQ(Written(), 1);
}

TEST_F(RenderRun, JsonIntoAPipeGoesThroughIt) {
    const fs::path fifo = dir / "state.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(Run("--seed 1 --chapter 3 --json " + fifo.string()), 0) << Err();
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) got.append(buffer, n);
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(got.rfind("{\"chapter\":3,", 0), 0u) << got.substr(0, 80);
}

// Both pictures of chapter 5 through links: the links stay, their targets change.
TEST_F(RenderRun, PngThroughSymlinksWritesTheTargets) {
    fs::create_directories(dir / "real");
    std::ofstream(dir / "real" / "p.png") << "old";
    fs::create_symlink("real/p.png", dir / "p.png");
    fs::create_symlink("real/m.png", dir / "p-manometer.png");
    ASSERT_EQ(Run("--seed 1 --chapter 5 --png " + Out("p.png")), 0) << Err();
    EXPECT_TRUE(fs::is_symlink(dir / "p.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "p-manometer.png"));
    EXPECT_EQ(Slurp(dir / "real" / "p.png").substr(1, 3), "PNG");
    EXPECT_EQ(Slurp(dir / "real" / "m.png").substr(1, 3), "PNG");
}

// Long runs report how far they are on standard error; short ones and quiet ones do not.
TEST_F(RenderRun, ShortRunSaysNothingOnStandardError) {
    ASSERT_EQ(Run("--seed 1 --chapter 4 --steps 20"), 0);
    EXPECT_EQ(Err(), "");
    ASSERT_EQ(Run("--seed 1 --chapter 4 --steps 20 --quiet"), 0);
    EXPECT_EQ(Err(), "");
}

// Chapter 1: the tree of classes with its five buttons where the window puts
// them on a 1031 x 480 display (W div 2 - 147 div 2, and so on).
TEST_F(RenderRun, Chapter1DrawsTheClassButtons) {
    ASSERT_EQ(Run("--chapter 1 --png " + Out("c1.png") + " --json " + Out("c1.json")), 0) << Err();
    const std::string json = Slurp(Out("c1.json"));
    for (const char* button :
         {"{\"caption\":\"SUBSTANCES\",\"left\":442,\"top\":12,\"width\":147,\"height\":43}",
          "{\"caption\":\"SOLIDS\",\"left\":704,\"top\":222,",
          "{\"caption\":\"FLUIDS\",\"left\":188,\"top\":222,",
          "{\"caption\":\"LIQUIDS\",\"left\":12,\"top\":423,",
          "{\"caption\":\"GASES\",\"left\":198,\"top\":423,"}) {
        EXPECT_NE(json.find(button), std::string::npos) << button << " in " << json;
    }
    EXPECT_TRUE(fs::exists(Out("c1.png")));
}

// At two pixels for each (a high-DPI screen) the state is the very same and
// the pictures, the manometer's too, are twice as large.
TEST_F(RenderRun, ScaleTwoGivesTheSameStateInPicturesTwiceAsLarge) {
    const std::string args =
        "--screen 1366x768 --seed 8 --chapter 5 --do steps:40,volume:500,steps:5 ";
    ASSERT_EQ(Run(args + "--png " + Out("one.png") + " --json " + Out("one.json")), 0) << Err();
    ASSERT_EQ(Run(args + "--scale 2 --png " + Out("two.png") + " --json " + Out("two.json")), 0)
        << Err();
    EXPECT_EQ(Slurp(Out("one.json")), Slurp(Out("two.json")));
    for (const char* suffix : {"", "-manometer"}) {
        const auto one = LoadPng(Out(std::string("one") + suffix + ".png"));
        const auto two = LoadPng(Out(std::string("two") + suffix + ".png"));
        ASSERT_TRUE(one && two) << suffix;
        EXPECT_EQ(two->Width(), 2 * one->Width()) << suffix;
        EXPECT_EQ(two->Height(), 2 * one->Height()) << suffix;
    }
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
    std::string error;
    auto scene = MakeExperimentScene(options, error);
    ASSERT_TRUE(scene) << error;
    std::ostringstream json;
    scene->WriteJson(json);

    Random random(4321);
    // The display of the window laid out for the renderer's screen.
    const DisplayMetrics m =
        DisplayMetricsOf(LayoutForScreen(options.screenWidth, options.screenHeight));
    Image display(m.width, m.height), face(43, 163), dial(100, 89),
        gauge(100, 89);
    const GaugeFaces faces{&face, &dial, &gauge};
    TSistem::Create<TOGibanjuMolekul>(display, m, faces, random);
    TSistem::Create<TTlakSistem>(display, m, faces, random);
    TSistem::Create<TDifuzijaSistem>(display, m, faces, random);
    auto brownian = TSistem::Create<TBrownSistem>(display, m, faces, random);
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
