// The graph in the window: where it goes for each screen and page, what the
// "Graph" and "Clear" buttons show, and that showing it leaves the
// experiments' motion exactly as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "base/Globali.h"
#include "i18n/Catalogue.h"
#include "platform/Random.h"
#include "layout/Layout.h"
#include "navigation/Navigation.h"
#include "app/World.h"
#include "simulation/Controls.h"
#include "graphs/GraphTexts.h"
#include "graphs/PressureGraph.h"
#include "support/StateHash.h"

namespace partivo {
namespace {

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.Bottom() &&
           b.top < a.Bottom();
}

// Every control of an experiment page.
std::vector<Box> Controls(const WindowLayout& l, int page) {
    switch (page) {
        case 2:
            return {l.LabelS3L1, l.BevelS3B1, l.LabelS3L2, l.BrownTemSpin};
        case 3:
            return {l.LabelS4L1, l.BevelS4B1, l.LabelS4L2, l.OGMTemSpin};
        case 4:
            return {l.LabelS5L1, l.BevelS5B1,     l.LabelS5L2,    l.TlakTemSpin,
                    l.LabelS5L3, l.TlakVolumenSB, l.TlakTlakImage};
        case 5:
            return {l.LabelS6L1, l.BevelS6B1, l.LabelS6L2, l.DifuzijaTemSpin, l.DifuzijaStenaGumb};
        default:
            return {l.LabelS7L1, l.BevelS7B1, l.LabelS7L2,      l.GravitacijaSpin,
                    l.BevelS7B2, l.LabelS7L3, l.TekocinaTemSpin};
    }
}

struct PlaceCase {
    const char* name;
    int width, height;
    GraphHost hosts[5];  // pages 2..6
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class GraphPlaces : public ::testing::TestWithParam<PlaceCase> {};

// On the page the graph keeps clear of every control and inside the page;
// in the description area it takes the top over the text's width and the text
// keeps the rest, or all of it when only a few lines would be left. On the
// page it is no smaller than readable and no larger than useful.
TEST_P(GraphPlaces, FreeRoomOnThePageOrTheTopOfTheDescription) {
    const PlaceCase& c = GetParam();
    const WindowLayout l = LayoutForScreen(c.width, c.height);
    for (int page = 2; page <= 6; ++page) {
        SCOPED_TRACE(page);
        const GraphPlace place = PlaceGraph(l, page);
        const Box& g = place.image;
        EXPECT_EQ(place.host, c.hosts[page - 2]);
        if (place.host == GraphHost::InstructionPage) {
            EXPECT_LE(g.width, kGraphMaxWidth);
            EXPECT_LE(g.height, kGraphMaxHeight);
            EXPECT_GE(g.width, kGraphMinWidth);
            EXPECT_GE(g.height, kGraphMinHeight);
            EXPECT_GE(g.left, 0);
            EXPECT_GE(g.top, 0);
            EXPECT_LE(g.left + g.width, l.NalogaNotebook.width);
            EXPECT_LE(g.Bottom(), l.NalogaNotebook.height);
            for (const Box& control : Controls(l, page)) EXPECT_FALSE(Overlap(g, control));
            EXPECT_EQ(place.memo, l.OpisMemo);
        } else {
            // The text area gives up its top; together they cover it as before.
            EXPECT_EQ(g.left, l.OpisMemo.left);
            EXPECT_EQ(g.width, l.OpisMemo.width);
            EXPECT_EQ(g.top, l.OpisMemo.top);
            EXPECT_EQ(place.memo.top, g.Bottom());
            EXPECT_EQ(place.memo.Bottom(), l.OpisMemo.Bottom());
            EXPECT_TRUE(place.memo.height == 0 || place.memo.height >= 80) << place.memo.height;
            EXPECT_GE(g.height, kGraphMinHeight);
        }
    }
}

constexpr GraphHost P = GraphHost::InstructionPage;
constexpr GraphHost D = GraphHost::Description;

INSTANTIATE_TEST_SUITE_P(Screens, GraphPlaces,
                         ::testing::Values(
                             // The two small classes have no room on their pages.
                             PlaceCase{"s640x480", 640, 480, {D, D, D, D, D}},
                             PlaceCase{"s800x600", 800, 600, {D, D, D, D, D}},
                             // 1024 x 768 leaves less than a readable graph beside the controls.
                             PlaceCase{"s1024x768", 1024, 768, {D, D, D, D, D}},
                             PlaceCase{"s1366x768", 1366, 768, {P, P, D, D, D}},
                             PlaceCase{"s1280x1024", 1280, 1024, {P, P, P, P, P}},
                             PlaceCase{"s1920x1080", 1920, 1080, {P, P, P, P, P}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Chapter 5's two panels need height where they stand above each other:
// on the smallest screen the graph takes the whole description area.
TEST(GraphPlace, PressureGraphTakesTheDescriptionOnTheSmallestScreen) {
    const WindowLayout l = LayoutForScreen(640, 480);
    const GraphPlace place = PlaceGraph(l, 4);
    EXPECT_EQ(place.image, l.OpisMemo);
    EXPECT_EQ(place.memo.height, 0);
    // The other graphs leave the text most of its room.
    EXPECT_GT(PlaceGraph(l, 3).memo.height, l.OpisMemo.height / 3);
}

// Chapter 5's graph shows both its panels wherever it is placed: on every
// desktop screen, in the page's column on a phone or a portrait tablet, and
// on a page zoomed to 200 % or 400 % (a page of W/Z x H/Z pixels). Each
// panel is large enough to read.
TEST(GraphPlace, PressureGraphShowsBothPanelsInEveryLayout) {
    struct Screen {
        int width, height;
        bool page;
    };
    for (const Screen s : {Screen{640, 480, false}, {800, 600, false}, {1024, 600, false},
                           {1366, 768, false}, {1920, 1080, false}, {390, 844, true},
                           {768, 1024, true}, {1024, 768, true}, {640, 400, true},
                           {320, 200, true}, {360, 640, true}}) {
        SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height << (s.page ? " page" : ""));
        const WindowLayout l =
            s.page ? LayoutForPage(s.width, s.height) : LayoutForScreen(s.width, s.height);
        const Box& g = PlaceGraph(l, 4).image;
        for (const double scale : {1.0, 1.5, 2.0}) {
            const int w = static_cast<int>(std::lround(g.width * scale));
            const int h = static_cast<int>(std::lround(g.height * scale));
            for (const Rect& panel : PressureGraph::Panels(w, h, scale)) {
                EXPECT_GE(panel.Width(), 140 * scale) << scale;
                EXPECT_GE(panel.Height(), 140 * scale) << scale;
                EXPECT_LE(panel.right, w);
                EXPECT_LE(panel.bottom, h);
            }
        }
    }
}

// The buttons sit at the right end of the instruction header, inside it.
TEST(GraphPlace, ButtonsInTheInstructionHeader) {
    for (const auto& [w, h] : {std::pair{640, 480}, {800, 600}, {1920, 1080}}) {
        const WindowLayout l = LayoutForScreen(w, h);
        const Box& header = l.NavodiloLabelP;
        EXPECT_GT(l.GrafGumb.left, l.PocistiGumb.left + l.PocistiGumb.width) << w;
        EXPECT_LE(l.GrafGumb.left + l.GrafGumb.width, header.width) << w;
        EXPECT_GE(l.GrafGumb.top, 0) << w;
        EXPECT_LE(l.GrafGumb.Bottom(), header.height) << w;
        EXPECT_EQ(l.PocistiGumb.top, l.GrafGumb.top) << w;
    }
}

struct ViewCase {
    const char* name;
    int chapter;
    bool shown;
    bool button, clear, image;
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
};

class GraphViews : public ::testing::TestWithParam<ViewCase> {};

TEST_P(GraphViews, ButtonsFollowTheChapterAndTheToggle) {
    const ViewCase& c = GetParam();
    const WindowLayout l = LayoutForScreen(1920, 1080);
    const GraphView v = GraphViewFor(l, c.chapter, c.shown);
    EXPECT_EQ(v.button, c.button);
    EXPECT_EQ(v.pressed, c.button && c.shown);
    EXPECT_EQ(v.clear, c.clear);
    EXPECT_EQ(v.shown, c.image);
    // The readings' buttons stand with "Graph", in every experiment.
    EXPECT_EQ(v.readings, c.button);
    if (v.shown) {
        EXPECT_EQ(v.page, c.chapter - 1);
        EXPECT_EQ(v.place, PlaceGraph(l, c.chapter - 1));
    } else {
        // Hidden, the description keeps its whole room: above the readings'
        // buttons in an experiment, down to the panel's frame elsewhere.
        Box memo = l.OpisMemo;
        if (!v.readings) memo.height += kReadingsStripHeight;
        EXPECT_EQ(v.place.memo, memo);
        EXPECT_EQ(memo.Bottom() + (v.readings ? kReadingsStripHeight : 0),
                  l.OpisPanel.height - kFrame);
        if (v.readings) {
            EXPECT_EQ(l.ShraniGumb.top, memo.Bottom() + 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, GraphViews,
                         ::testing::Values(ViewCase{"substances", 1, true, false, false, false},
                                           ViewCase{"molecules", 2, true, false, false, false},
                                           ViewCase{"brownianHidden", 3, false, true, false, false},
                                           ViewCase{"brownianShown", 3, true, true, false, true},
                                           ViewCase{"motionShown", 4, true, true, false, true},
                                           ViewCase{"pressureHidden", 5, false, true, false, false},
                                           ViewCase{"pressureShown", 5, true, true, true, true},
                                           ViewCase{"diffusionShown", 6, true, true, false, true},
                                           ViewCase{"aggregationShown", 7, true, true, false, true},
                                           ViewCase{"lattices", 8, true, false, false, false},
                                           ViewCase{"salt", 9, true, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the world -----------------------------------------------------------------

using test::Hash;
using test::StateHash;

// A world run through every experiment chapter with the same controls,
// once with the graph shown (drawn and described after every tick, as the
// window would at most) and once without: the experiments end in the same
// state, bit for bit, and the display shows the same picture.
TEST(GraphInTheWorld, ShowingTheGraphLeavesTheMotionAsItIs) {
    const WindowLayout layout = LayoutForScreen(1024, 768);
    std::uint64_t hashes[2][kExperimentCount] = {};
    std::uint64_t pictures[2] = {};
    for (int run = 0; run < 2; ++run) {
        World world;
        world.CreateObjects(layout, 1, 20260101);
        const bool shown = run == 1;
        if (shown) world.ToggleGraph();
        ASSERT_EQ(world.GraphShown(), shown);
        for (int c = 3; c <= 7; ++c) {
            world.SetChapter(c);
            const ExperimentId id = ExperimentOfChapter(c);
            if (shown) {
                const Box box = PlaceGraph(layout, c - 1).image;
                world.SizeGraph(box.width, box.height);
            }
            for (int i = 0; i < 400; ++i) {
                if (i == 100) {
                    world.TemperatureUp(id);
                    if (c == 5) world.VolumeChange(500);
                    if (c == 6) world.ToggleBarrier();
                    if (c == 7) world.GravityText("3");
                }
                if (c == 5 && i == 250 && shown) world.ClearGraph();
                world.Tick();
                if (shown) {
                    world.DrawGraph(id);
                    EXPECT_FALSE(world.GraphDescription(id).empty());
                }
            }
            hashes[run][Index(id)] = Hash(world.Experiment(id));
        }
        StateHash picture;
        const Bitmap& display = world.Display.GetBitmap();
        for (int i = 0; i < display.Width() * display.Height(); ++i)
            picture.Add(static_cast<std::uint64_t>(display.Data()[i]));
        pictures[run] = picture.Value();
    }
    for (int i = 0; i < kExperimentCount; ++i) EXPECT_EQ(hashes[0][i], hashes[1][i]) << i;
    EXPECT_EQ(pictures[0], pictures[1]);
}

TEST(GraphInTheWorld, StartsHiddenAndToggles) {
    World world;
    EXPECT_FALSE(world.GraphShown());
    EXPECT_TRUE(world.ToggleGraph());
    EXPECT_TRUE(world.GraphShown());
    EXPECT_FALSE(world.ToggleGraph());
    // Before the set-up there is nothing to draw or describe.
    world.DrawGraph(ExperimentId::Motion);
    EXPECT_EQ(world.GraphDescription(ExperimentId::Motion), "");
    world.ClearGraph();
}

// The sentence a screen reader says names what the graph shows now.
TEST(GraphInTheWorld, DescriptionsSayWhatEachGraphShows) {
    World world;
    const WindowLayout layout = LayoutForScreen(800, 600);
    world.CreateObjects(layout, 1, 9);
    // Nothing recorded yet in chapter 4.
    EXPECT_EQ(world.GraphDescription(ExperimentId::Motion),
              "Graph of the molecules' speeds: nothing measured yet.");
    // Every molecule at speed 22: all in the bin 20..25, and the curve's
    // peak at sqrt(22^2 / 2) = 15.6; in m/s (17.25 each) 388 and 268.
    for (auto& p : world.MotionExperiment->Particles) {
        p->VX = 22.0 * 0.6;
        p->VY = 22.0 * 0.8;
    }
    world.Graph(ExperimentId::Motion).Record();
    EXPECT_EQ(world.GraphDescription(ExperimentId::Motion),
              "Graph of the molecules' speeds over the last 5 seconds: most move at about 388 m/s, "
              "and the curve for this temperature peaks at 268 m/s.");
    EXPECT_EQ(
        world.GraphDescription(ExperimentId::Diffusion),
        "Graph of the blue molecules on the left half: the barrier stands, and all of them are "
        "on the left.");
    world.ToggleBarrier();
    world.SetChapter(6);
    for (int i = 0; i < 300; ++i) world.Tick();
    const std::string mixing = world.GraphDescription(ExperimentId::Diffusion);
    EXPECT_EQ(
        mixing.rfind("Graph of the blue molecules on the left half: 3 s after the barrier was "
                     "removed, ",
                     0),
        0u)
        << mixing;
    world.SetChapter(5);
    for (int i = 0; i < 150; ++i) world.Tick();
    const std::string pressure = world.GraphDescription(ExperimentId::Pressure);
    EXPECT_EQ(pressure.rfind(
                  "Graph of pressure against volume: now the volume is 100 % and the pressure ", 0),
              0u)
        << pressure;
    EXPECT_NE(pressure.find("; earlier states marked: 0."), std::string::npos) << pressure;
    for (int i = 0; i < 40; ++i) world.TemperatureDown(ExperimentId::Aggregation);
    world.SetChapter(7);
    for (int i = 0; i < 300; ++i) world.Tick();
    const std::string aggregation = world.GraphDescription(ExperimentId::Aggregation);
    EXPECT_EQ(aggregation.rfind("Graph over time: the temperature is ", 0), 0u) << aggregation;
    EXPECT_NE(aggregation.find(" and falling; "), std::string::npos) << aggregation;
}

// The sentences come from the current language, their numbers and words
// filled into the translation.
TEST(GraphInTheWorld, DescriptionsInTheCurrentLanguage) {
    World world;
    world.CreateObjects(LayoutForScreen(800, 600), 1, 9);
    Catalogue german;
    german.Add(graph_text::kSpeedEmptySentence, {"Noch nichts gemessen."});
    german.Add(graph_text::kAggregationSentence, {"T %s (%s), gebunden %s %% (%s)."});
    german.Add(graph_text::kSteady, {"gleich"});
    SetCatalogue(std::move(german));
    EXPECT_EQ(world.GraphDescription(ExperimentId::Motion), "Noch nichts gemessen.");
    const std::string aggregation = world.GraphDescription(ExperimentId::Aggregation);
    SetCatalogue(Catalogue{});
    EXPECT_EQ(aggregation.rfind("T ", 0), 0u) << aggregation;
    EXPECT_NE(aggregation.find("(gleich), gebunden "), std::string::npos) << aggregation;
    EXPECT_NE(aggregation.find(" % (gleich)."), std::string::npos) << aggregation;
}

}  // namespace
}  // namespace partivo
