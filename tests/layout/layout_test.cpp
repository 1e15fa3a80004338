#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/Globali.h"
#include "layout/Layout.h"

namespace partivo {
namespace {

WindowLayout SetUpFor(int w, int h) { return LayoutForScreen(w, h); }

// The instruction pages as the rearrangement for the screen class makes
// them, before they are fitted to their room.
WindowLayout ArrangedFor(int w, int h) {
    const WindowLayout set = SetUpFor(w, h);
    WindowLayout l = DesignLayout();
    l.NalogaNotebook = set.NalogaNotebook;
    ArrangeInstructionPages(l, set.screenClass);
    return l;
}

struct ScreenCase {
    const char* name;
    int width, height;
    Box prikazImage;     // in the display panel's page
    Box nalogaPanel;
    Box opisPanel;
    int naprejLeft, nazajLeft, oProgramuLeft, izgled3DLeft;
    int windowPoints;
    int headerHeight;
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class SetUpGeometry : public ::testing::TestWithParam<ScreenCase> {};

// Catches a wrong share of the screen, a frame forgotten in the display size,
// or buttons anchored to the wrong edge.
TEST_P(SetUpGeometry, PanelsButtonsAndFontsFollowTheScreen) {
    const ScreenCase& c = GetParam();
    const WindowLayout l = SetUpFor(c.width, c.height);
    EXPECT_EQ(l.PrikazImage, c.prikazImage);
    EXPECT_EQ(l.PrikazPanel.width - 6, l.PrikazImage.width);
    // The display's metrics are the image's size and the screen's class.
    const DisplayMetrics m = DisplayMetricsOf(l);
    EXPECT_EQ(m.width, c.prikazImage.width);
    EXPECT_EQ(m.height, c.prikazImage.height);
    // 14 points on class 0, 12 on class 1, 10 on class 2; only class 0 is not small.
    EXPECT_EQ(m.screenClass, (14 - c.windowPoints) / 2);
    EXPECT_EQ(m.smallScreen, c.windowPoints != 14);
    EXPECT_EQ(l.NalogaPanel, c.nalogaPanel);
    EXPECT_EQ(l.OpisPanel, c.opisPanel);
    EXPECT_EQ(l.NavigatorPanel, (Box{0, c.height - 34, c.width, 34}));
    EXPECT_EQ(l.NaprejGumb.left, c.naprejLeft);
    EXPECT_EQ(l.NazajGumb.left, c.nazajLeft);
    EXPECT_EQ(l.OProgramuGumb.left, c.oProgramuLeft);
    EXPECT_EQ(l.Izgled3DGumb.left, c.izgled3DLeft);
    EXPECT_EQ(l.WindowFont.size, c.windowPoints);
    EXPECT_TRUE(l.WindowFont.points);
    EXPECT_EQ(l.OpisLabelP.height, c.headerHeight);
    EXPECT_EQ(l.NavodiloLabelP.height, c.headerHeight);
    // The instruction page control fills the rest of its panel under the header.
    EXPECT_EQ(l.NalogaNotebook.top, 3 + c.headerHeight);
    EXPECT_EQ(l.NalogaNotebook.Bottom(), l.NalogaPanel.height - 3);
    EXPECT_EQ(l.NalogaNotebook.width, l.NalogaPanel.width - 6);
    // Every page's first label spans the page less 20 pixels.
    EXPECT_EQ(l.LabelS1L1.width, l.NalogaNotebook.width - 20);
    EXPECT_EQ(l.LabelS10L1.width, l.NalogaNotebook.width - 20);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SetUpGeometry,
    ::testing::Values(
        ScreenCase{"s640x480", 640, 480, {0, 0, 340, 210}, {0, 253, 346, 193}, {346, 37, 294, 409}, 537, 432,
                   605, 577, 10, 22},
        ScreenCase{"s800x600", 800, 600, {0, 0, 426, 264}, {0, 307, 432, 259}, {432, 37, 368, 529}, 697, 592,
                   765, 737, 12, 28},
        ScreenCase{"s1920x1080", 1920, 1080, {0, 0, 1031, 480}, {0, 523, 1037, 523}, {1037, 37, 883, 1009},
                   1817, 1712, 1885, 1857, 14, 28}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the smallest screens switch the instruction and description headers to
// the bold system face; a class mix-up would show here.
TEST(SetUpFonts, SmallestScreenUsesBoldSystemHeaders) {
    const WindowLayout small = SetUpFor(640, 480);
    for (const FontStyle& f : {small.NalogaNotebookFont, small.OpisLabelPFont, small.NavodiloLabelPFont}) {
        EXPECT_EQ(f.face, "System");
        EXPECT_EQ(f.size, 10);
        EXPECT_TRUE(f.points);
        EXPECT_TRUE(f.bold);
    }
    const WindowLayout medium = SetUpFor(800, 600);
    EXPECT_EQ(medium.NalogaNotebookFont, medium.WindowFont);
    EXPECT_EQ(medium.NalogaNotebookFont.face, "MS Sans Serif");
}

// Medium screens move only page 4's controls; large screens rework every page.
TEST(ArrangeInstructionPages, MediumScreenShiftsOnlyThePressurePage) {
    const WindowLayout design = DesignLayout();
    const WindowLayout l = ArrangedFor(800, 600);
    EXPECT_EQ(l.LabelS5L2, (Box{14, 68, 155, 43}));
    EXPECT_EQ(l.TlakTemSpin, (Box{168, 68, 25, 43}));
    EXPECT_EQ(l.BevelS5B1, (Box{8, 62, 201, 55}));
    EXPECT_EQ(l.LabelS5L3, (Box{12, 140, 97, 25}));
    EXPECT_EQ(l.TlakVolumenSB, (Box{12, 160, 211, 19}));
    EXPECT_EQ(l.TlakTlakImage, (Box{274, 48, 100, 89}));
    // Centred on the 426-pixel page.
    EXPECT_EQ(l.NazajGumbKS, (Box{213 - 126, 96, 253, 39}));
    EXPECT_EQ(l.LegendaNaClPanel, (Box{213 - 60, 66, 121, 73}));
    // Everything else keeps its design place.
    EXPECT_EQ(l.VodaGumb, design.VodaGumb);
    EXPECT_EQ(l.OGMTemSpin, design.OGMTemSpin);
    EXPECT_EQ(l.DifuzijaStenaGumb, design.DifuzijaStenaGumb);
    EXPECT_EQ(l.GravitacijaSpin, design.GravitacijaSpin);
    EXPECT_EQ(l.LabelS2L1.top, design.LabelS2L1.top);
}

TEST(ArrangeInstructionPages, SmallestScreenKeepsDesignPlaces) {
    const WindowLayout design = DesignLayout();
    const WindowLayout l = ArrangedFor(640, 480);
    EXPECT_EQ(l.LabelS5L2, design.LabelS5L2);
    EXPECT_EQ(l.TlakVolumenSB, design.TlakVolumenSB);
    EXPECT_EQ(l.TekocinaTemSpin, design.TekocinaTemSpin);
    EXPECT_EQ(l.LegendaMolPanel, design.LegendaMolPanel);
    EXPECT_EQ(l.NazajGumbKS.left, 170 - 126);
}

// The large-screen steps depend on each other (page 4 and 5 copy page 3
// after it has moved); doing them out of order gives other numbers.
TEST(ArrangeInstructionPages, LargeScreenRearrangesEveryPage) {
    const WindowLayout l = ArrangedFor(1920, 1080);
    const int w = 1031;
    EXPECT_EQ(l.LabelS2L1.top, 26);
    EXPECT_EQ(l.LabelS8L1.top, 46);
    EXPECT_EQ(l.LabelS9L1.top, 46);
    EXPECT_EQ(l.LabelS10L1.top, 26);
    EXPECT_EQ(l.LabelS6L1.top, 18);
    EXPECT_EQ(l.VodaGumb, (Box{6, 143, 97, 25}));
    EXPECT_EQ(l.BenzenGumb, (Box{103, 168, 97, 25}));
    EXPECT_EQ(l.LegendaMolPanel, (Box{267, 131, 136, 73}));
    EXPECT_EQ(l.LabelS3L2, (Box{122, 143, 161, 55}));
    EXPECT_EQ(l.BrownTemSpin, (Box{286, 131, 50, 67}));
    EXPECT_EQ(l.BevelS4B1, (Box{112, 125, 235, 79}));
    EXPECT_EQ(l.LabelS5L2, (Box{22, 93, 161, 55}));
    EXPECT_EQ(l.TlakTemSpin, (Box{186, 81, 50, 67}));
    EXPECT_EQ(l.BevelS5B1, (Box{12, 75, 235, 79}));
    EXPECT_EQ(l.TlakVolumenSB, (Box{12, 224, 500, 19}));
    EXPECT_EQ(l.LabelS5L3, (Box{12, 200, 97, 25}));
    EXPECT_EQ(l.TlakTlakImage, (Box{334, 98, 100, 89}));
    EXPECT_EQ(l.LabelS6L2, (Box{122, 123, 161, 55}));
    EXPECT_EQ(l.DifuzijaTemSpin, (Box{286, 111, 50, 67}));
    EXPECT_EQ(l.BevelS6B1, (Box{112, 105, 235, 79}));
    EXPECT_EQ(l.DifuzijaStenaGumb, (Box{w / 2 - 250, 230, 500, 40}));
    EXPECT_EQ(l.LabelS7L2, (Box{12, 170, 109, 60}));
    EXPECT_EQ(l.LabelS7L3, (Box{246, 170, 129, 60}));
    EXPECT_EQ(l.GravitacijaSpin, (Box{140, 176, 43, 30}));
    EXPECT_EQ(l.TekocinaTemSpin, (Box{398, 170, 25, 50}));
    EXPECT_EQ(l.BevelS7B1, (Box{6, 154, 200, 80}));
    EXPECT_EQ(l.BevelS7B2, (Box{242, 154, 200, 80}));
    EXPECT_EQ(l.LegendaNaClPanel, (Box{w / 2 - 60, 150, 121, 73}));
    EXPECT_EQ(l.NazajGumbKS, (Box{w / 2 - 250, 150, 500, 40}));
}

// Integer halves truncate: an odd display width must not drift the buttons.
TEST(PlaceSubstanceButtons, CentresAndQuartersOfTheDisplay) {
    const WindowLayout l = SetUpFor(1920, 1080);  // display 1031 x 480
    EXPECT_EQ(l.SnoviGumb, (Box{515 - 73, 12, 147, 43}));
    EXPECT_EQ(l.TekocineGumb, (Box{257 - 69, 240 - 18, 139, 37}));
    EXPECT_EQ(l.TrdnineGumb, (Box{773 - 69, 240 - 18, 139, 37}));
    EXPECT_EQ(l.KapljevineGumb, (Box{12, 480 - 37 - 20, 139, 37}));
    EXPECT_EQ(l.PliniGumb, (Box{198, 480 - 37 - 20, 139, 37}));
}

// Controls placed at set-up, one row a control and screen. Chapter 2's page
// keeps its design places on small and medium screens (the molecule buttons
// a pixel apart, so that they meet edge to edge) and moves 65 down on large
// ones (the legend 65 right as well), its label spanning the page less 20
// pixels and ending above the legend. The lattice panel is ScaleX(970) x ScaleY(600), centred, its
// three buttons sharing its width less 20 pixels of gaps under the 25-pixel caption.
struct PlaceCase {
    std::string name;
    int width, height;
    Box WindowLayout::*control;
    Box expected;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class ControlPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ControlPlaces, FollowTheScreen) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(SetUpFor(c.width, c.height).*c.control, c.expected);
}

std::vector<PlaceCase> Places() {
    using L = WindowLayout;
    struct Screen {
        const char* name;
        int width, height;
    };
    const Screen small{"s640x480", 640, 480}, medium{"s800x600", 800, 600},
        large{"s1920x1080", 1920, 1080};
    std::vector<PlaceCase> rows;
    const auto add = [&rows](const Screen& s, const char* control, Box L::*member, Box expected) {
        rows.push_back({std::string(s.name) + "_" + control, s.width, s.height, member, expected});
    };
    for (const Screen& s : {small, medium}) {
        add(s, "VodaGumb", &L::VodaGumb, {6, 78, 97, 25});
        add(s, "MetanGumb", &L::MetanGumb, {6, 103, 97, 25});
        add(s, "EtanGumb", &L::EtanGumb, {103, 78, 97, 25});
        add(s, "BenzenGumb", &L::BenzenGumb, {103, 103, 97, 25});
        add(s, "LegendaMolPanel", &L::LegendaMolPanel, {202, 66, 136, 73});
    }
    add(large, "VodaGumb", &L::VodaGumb, {6, 143, 97, 25});
    add(large, "MetanGumb", &L::MetanGumb, {6, 168, 97, 25});
    add(large, "EtanGumb", &L::EtanGumb, {103, 143, 97, 25});
    add(large, "BenzenGumb", &L::BenzenGumb, {103, 168, 97, 25});
    add(large, "LegendaMolPanel", &L::LegendaMolPanel, {267, 131, 136, 73});
    // Pages 340, 426 and 1031 pixels wide.
    add(small, "LabelS2L1", &L::LabelS2L1, {6, 6, 320, 60});
    add(medium, "LabelS2L1", &L::LabelS2L1, {6, 6, 406, 60});
    add(large, "LabelS2L1", &L::LabelS2L1, {6, 26, 1011, 61});
    // Display 340 x 210: 329.8 -> 330 wide, 203.2 -> 203 high; a = 310 div 3 = 103.
    add(small, "KMPanel", &L::KMPanel, {5, 3, 330, 203});
    add(small, "KMNaslovPanel", &L::KMNaslovPanel, {5, 5, 320, 25});
    add(small, "EKMGumb", &L::EKMGumb, {5, 35, 103, 163});
    add(small, "PrCKMGumb", &L::PrCKMGumb, {113, 35, 103, 163});
    add(small, "PlCKMGumb", &L::PlCKMGumb, {221, 35, 103, 163});
    // Display 426 x 264: 413.22 -> 413, 255.48 -> 255; a = 131.
    add(medium, "KMPanel", &L::KMPanel, {6, 4, 413, 255});
    add(medium, "KMNaslovPanel", &L::KMNaslovPanel, {5, 5, 403, 25});
    add(medium, "EKMGumb", &L::EKMGumb, {5, 35, 131, 215});
    add(medium, "PrCKMGumb", &L::PrCKMGumb, {141, 35, 131, 215});
    add(medium, "PlCKMGumb", &L::PlCKMGumb, {277, 35, 131, 215});
    // Display 1031 x 480: 1000.07 -> 1000, 464.52 -> 465; a = 326.
    add(large, "KMPanel", &L::KMPanel, {15, 7, 1000, 465});
    add(large, "KMNaslovPanel", &L::KMNaslovPanel, {5, 5, 990, 25});
    add(large, "EKMGumb", &L::EKMGumb, {5, 35, 326, 425});
    add(large, "PrCKMGumb", &L::PrCKMGumb, {336, 35, 326, 425});
    add(large, "PlCKMGumb", &L::PlCKMGumb, {667, 35, 326, 425});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlPlaces, ::testing::ValuesIn(Places()),
                         [](const auto& info) { return info.param.name; });

// The volume bar's maximum keeps the piston 70 pixels short of the vessel's end.
TEST(SetUpLayout, VolumeMaximumDependsOnTheDisplayWidth) {
    EXPECT_EQ(SetUpFor(1920, 1080).VolumeMaximum, 980 - 68);  // 70 px of 1031 = 67.9 units
    EXPECT_EQ(SetUpFor(800, 600).VolumeMaximum, 980 - 164);   // 70 px of 426 = 164.3 units
}


// The names of the page controls that stick out of their page.
std::vector<std::string> OutsideTheirPage(const WindowLayout& l) {
    std::vector<std::string> outside;
    for (const Placement& c : Placements()) {
        if (c.page < 0) continue;
        const Box b = l.*c.box;
        if (b.left < 0 || b.top < 0 || b.left + b.width > l.NalogaNotebook.width ||
            b.Bottom() > l.NalogaNotebook.height) {
            outside.emplace_back(c.name);
        }
    }
    return outside;
}

// The minimum client area is where the smallest screen class's pages hold
// their designed places: from there on nothing needs to give way, below it
// the legend of chapter 2 (202 + 136 = 338 pixels wide) or the two frames of
// chapter 7 (84 + 56 = 140 high) would not fit a page round(0.54 W) - 6
// wide and H - 34 - round(0.45 H) - 37 - 6 - 22 high.
TEST(MinimumClientArea, SmallestClassFitsItsDesignedPlacesFromThereOn) {
    ASSERT_EQ(ScreenClassForClient(kMinimumClientWidth, kMinimumClientHeight), 2);
    EXPECT_EQ(OutsideTheirPage(ArrangedFor(kMinimumClientWidth, kMinimumClientHeight)), std::vector<std::string>{});
    EXPECT_EQ(OutsideTheirPage(ArrangedFor(kMinimumClientWidth - 1, kMinimumClientHeight)),
              std::vector<std::string>{"LegendaMolPanel"});
    EXPECT_EQ(OutsideTheirPage(ArrangedFor(kMinimumClientWidth, kMinimumClientHeight - 1)),
              (std::vector<std::string>{"BevelS7B1", "BevelS7B2"}));
}

struct FitCase {
    const char* name;
    int areaWidth, areaHeight, frameWidth, frameHeight;
    ClientSize client;
};

class FitClientAreaTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitClientAreaTest, FrameComesOffTheAreaDownToTheMinimum) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitClientArea(c.areaWidth, c.areaHeight, c.frameWidth, c.frameHeight), c.client);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, FitClientAreaTest,
    ::testing::Values(FitCase{"NoFrame", 1024, 768, 0, 0, {1024, 768}},
                      FitCase{"OpenboxAt800x600WithPanel", 800, 570, 2, 21, {798, 549}},
                      FitCase{"WideFrame", 1920, 1040, 8, 31, {1912, 1009}},
                      FitCase{"TooNarrow", 640, 480, 8, 31, {637, 449}},
                      FitCase{"TooLow", 800, 450, 2, 21, {798, 434}},
                      FitCase{"TooSmall", 320, 200, 0, 0, {637, 434}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace partivo
