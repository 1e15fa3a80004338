// partivo-render's model chapters: the scene for each view, drag actions,
// the errors it reports and the JSON it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/Globali.h"
#include "tools/render/Options.h"
#include "tools/render/Scene.h"

namespace partivo::render {
namespace {

// Builds options in code instead of from a command line. The seed is fixed at 1 so that repeated
// runs start from the same input. Chapter 2 views are chosen by molecule and chapter 8 views by
// lattice, so a test sets the one that counts and leaves the other at 1.
Options ModelOptions(int chapter, int molecule = 1, int lattice = 1,
                     const std::string& actions = "") {
    Options o;
    o.chapter = chapter;
    o.molecule = molecule;
    o.lattice = lattice;
    o.seed = 1;
    std::string error;
    if (!actions.empty()) {
        EXPECT_TRUE(ParseActions(actions, o.actions, error)) << error;
    }
    return o;
}

// A function that returns a value cannot use ASSERT, so a failed build is recorded here with its
// error text and the null pointer still goes back to the caller.
std::unique_ptr<Scene> Make(const Options& o) {
    std::string error;
    auto scene = MakeModelScene(o, error);
    EXPECT_NE(scene, nullptr) << error;
    return scene;
}

// The scene's written state as one string. The drag tests compare two of these strings to tell
// whether the model has turned.
std::string Json(const Scene& scene) {
    std::ostringstream out;
    scene.WriteJson(out);
    return out.str();
}

// All matches of "key":number in the JSON text, in order.
std::vector<double> Numbers(const std::string& json, const std::string& key) {
    std::vector<double> v;
    // The opening quote is part of the pattern, so key y finds "y":-3.5 but passes over "py":7.
    // The number must follow the colon directly, without a space.
    const std::regex re("\"" + key + "\":(-?[0-9.eE+-]+)");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), re); it != std::sregex_iterator();
         ++it) {
        v.push_back(std::stod((*it)[1]));
    }
    return v;
}

struct ViewCase {
    std::string name;
    int chapter, molecule, lattice;
    int atoms;
    // Given to two decimals, hence the tolerance of 0.005 in the test.
    double maxRadius;
};

class ModelSceneTest : public ::testing::TestWithParam<ViewCase> {};

// Each view shows its own model on the 1031 x 480 display of a 1920 x 1080
// screen, atoms back to front, the front one in its flat colour at its centre.
TEST_P(ModelSceneTest, ShowsTheChosenModel) {
    const ViewCase& c = GetParam();
    auto scene = Make(ModelOptions(c.chapter, c.molecule, c.lattice));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Display().Width(), 1031);
    EXPECT_EQ(scene->Display().Height(), 480);
    const std::string json = Json(*scene);
    const auto ys = Numbers(json, "y");
    ASSERT_EQ(static_cast<int>(ys.size()), c.atoms);
    // A smaller y lies further back. Equal neighbours are allowed because several atoms can share
    // one depth.
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_LE(ys[i - 1], ys[i]);
    // Exactly one match is required before element 0 is read below.
    ASSERT_EQ(Numbers(json, "maxRadius").size(), 1u);
    EXPECT_NEAR(Numbers(json, "maxRadius")[0], c.maxRadius, 0.005);
    const auto sizes = Numbers(json, "sizeClass");
    for (double s : sizes) {
        EXPECT_GE(s, 1);
        EXPECT_LE(s, 9);
    }
}

// The atom counts follow from the shapes: water has 3 atoms, a cube has 8 corners, a body centre
// makes 9, six face centres make 14, and the NaCl block is 3 x 3 x 3 = 27.
INSTANTIATE_TEST_SUITE_P(Views, ModelSceneTest,
                         ::testing::Values(ViewCase{"Water", 2, 1, 1, 3, 58.31},
                                           ViewCase{"Methane", 2, 2, 1, 5, 104.82},
                                           ViewCase{"Ethane", 2, 3, 1, 8, 148.66},
                                           ViewCase{"Benzene", 2, 4, 1, 12, 178.13},
                                           ViewCase{"SimpleCubic", 8, 1, 1, 8, 173.21},
                                           ViewCase{"BodyCentred", 8, 1, 2, 9, 173.21},
                                           ViewCase{"FaceCentred", 8, 1, 3, 14, 173.21},
                                           ViewCase{"NaCl", 9, 1, 1, 27, 173.21}),
                         [](const auto& info) { return info.param.name; });

TEST(ModelScene, DragActionsTurnTheModel) {
    auto scene = Make(ModelOptions(2, 1));
    const std::string before = Json(*scene);
    // Apply returns an empty string on success and the problem as text otherwise.
    ASSERT_EQ(scene->Apply({"press", {"100", "100"}}), "");
    ASSERT_EQ(scene->Apply({"move", {"110", "100"}}), "");
    ASSERT_EQ(scene->Apply({"release", {}}), "");
    const std::string turned = Json(*scene);
    EXPECT_NE(turned, before);
    // After the release a move turns nothing.
    ASSERT_EQ(scene->Apply({"move", {"300", "10"}}), "");
    EXPECT_EQ(Json(*scene), turned);
}

TEST(ModelScene, MoveWithoutPressTurnsNothing) {
    auto scene = Make(ModelOptions(9));
    const std::string before = Json(*scene);
    // The negative coordinate must be accepted too, as a drag can leave the display.
    ASSERT_EQ(scene->Apply({"move", {"50", "-20"}}), "");
    EXPECT_EQ(Json(*scene), before);
}

struct BadAction {
    std::string name;
    Action action;
    // Only a fragment of the message, so the wording around it may change without breaking the
    // test.
    std::string mentions;
};

class ModelSceneErrorTest : public ::testing::TestWithParam<BadAction> {};

// Experiment actions and malformed drags are reported, not ignored.
TEST_P(ModelSceneErrorTest, IsReported) {
    const BadAction& c = GetParam();
    // A valid view, so that the complaint can come only from the action. The action goes straight
    // to Apply without passing through ParseActions.
    auto scene = Make(ModelOptions(8, 1, 2));
    const std::string problem = scene->Apply(c.action);
    EXPECT_NE(problem.find(c.mentions), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ModelSceneErrorTest,
    ::testing::Values(BadAction{"Steps", {"steps", {"10"}}, "experiment action"},
                      BadAction{"Volume", {"volume", {"40"}}, "experiment action"},
                      BadAction{"Barrier", {"barrier", {}}, "experiment action"},
                      BadAction{"PressWithOneValue", {"press", {"10"}}, "X:Y"},
                      BadAction{"MoveNotANumber", {"move", {"a", "3"}}, "whole pixel"},
                      BadAction{"ReleaseWithValue", {"release", {"1"}}, "no value"},
                      BadAction{"Unknown", {"spin", {}}, "unknown action"}),
    [](const auto& info) { return info.param.name; });

TEST(ModelScene, RefusesAChapterWithoutAModel) {
    Options o = ModelOptions(4);
    std::string error;
    // Calls MakeModelScene directly, since Make would count the expected null as a failure.
    EXPECT_EQ(MakeModelScene(o, error), nullptr);
    EXPECT_NE(error.find("--chapter"), std::string::npos);
}

TEST(ModelScene, ChangeOfLookRedrawsAtOnce) {
    // Like the "3D" button in a model view: the model is redrawn in the new
    // look, or the PNG keeps the old one.
    auto scene = Make(ModelOptions(9, 1, 1));
    // Nothing else is applied between this call and reading the display, so SetLook itself has to
    // redraw.
    scene->SetLook(false);
    const Image& display = scene->Display();
    const std::string json = Json(*scene);
    const auto px = Numbers(json, "px");
    const auto py = Numbers(json, "py");
    const auto colour = Numbers(json, "colour");
    // Guards the back() calls below, which are undefined on an empty vector.
    ASSERT_FALSE(px.empty());
    // The last atom listed is the front one, so no other ball covers its centre. Its colour value
    // is an index into the flat colours, and the OR sets the top byte to make the pixel opaque:
    // 0x00112233 would become 0xFF112233.
    const Color expected = 0xFF000000u | FlatBallColours[static_cast<std::size_t>(colour.back())];
    EXPECT_EQ(display.GetBitmap().At(static_cast<int>(px.back()), static_cast<int>(py.back())),
              expected);
}

// The executable end to end: files written on success, exit status 2 and
// nothing written on a bad action.
TEST(RenderTool, WritesPictureAndStateForADrag) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "starts the native command-line program";
#endif
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "models_render_test";
    fs::create_directories(dir);
    const fs::path png = dir / "nacl.png", json = dir / "nacl.json";
    // Files left by an earlier run would otherwise pass the existence checks.
    fs::remove(png);
    fs::remove(json);
    // The relative path means the test must run in the directory that holds the executable. The
    // drag goes 30 pixels right and 10 up.
    const std::string ok =
        "./partivo-render --chapter 9 --do press:10:10,move:40:0,release "
        "--png " +
        png.string() + " --json " + json.string();
    EXPECT_EQ(std::system(ok.c_str()), 0);
    EXPECT_TRUE(fs::exists(png));
    std::ifstream in(json);
    std::stringstream text;
    text << in.rdbuf();
    // One px for each of the 27 NaCl atoms. A missing or empty JSON file would give 0.
    EXPECT_EQ(Numbers(text.str(), "px").size(), 27u);

    const fs::path bad = dir / "bad.png";
    fs::remove(bad);
    const std::string fail =
        "./partivo-render --chapter 2 --do steps:5 --png " + bad.string() + " 2>/dev/null";
    // On POSIX systems this is a wait status, not the plain exit code: exit 2 arrives as 512. The
    // check is therefore only for a value other than zero.
    const int status = std::system(fail.c_str());
    EXPECT_NE(status, 0);
    EXPECT_FALSE(fs::exists(bad));
}

}  // namespace
}  // namespace partivo::render
