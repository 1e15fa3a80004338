// The layout on every common screen, in every screen class that may be
// chosen there: each control inside the control it is placed in, no two
// controls of one view overlapping, the pages' designed places kept where
// they fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/ClientAreas.h"
#include "layout/Layout.h"

namespace partivo {
namespace {

std::string Describe(const Box& b) {
    std::ostringstream out;
    out << '(' << b.left << ',' << b.top << ' ' << b.width << 'x' << b.height << ')';
    return out.str();
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.Bottom() &&
           b.top < a.Bottom();
}

bool Contains(const Box& outer, const Box& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width && inner.Bottom() <= outer.Bottom();
}

// Everything wrong with a layout's geometry, one line a fault.
std::vector<std::string> Faults(const WindowLayout& l) {
    std::vector<std::string> faults;
    std::map<std::string_view, const Placement*> byName;
    for (const Placement& p : Placements()) byName[p.name] = &p;
    const auto size = [&](std::string_view parent) {
        if (parent.empty()) return Box{0, 0, l.clientWidth, l.clientHeight};
        const Box& b = l.*byName.at(parent)->box;
        return Box{0, 0, b.width, b.height};
    };
    for (const Placement& p : Placements()) {
        // The description's fold is the page's narrow column's only.
        if (p.box == &WindowLayout::OpisGumb && !l.narrow) continue;
        const Box& b = l.*p.box;
        if (b.width <= 0 || b.height <= 0)
            faults.push_back(std::string(p.name) + " is empty " + Describe(b));
        if (!Contains(size(p.parent), b)) {
            faults.push_back(
                std::string(p.name) + " " + Describe(b) + " outside " +
                (p.parent.empty() ? std::string("the client area") : std::string(p.parent)) + " " +
                Describe(size(p.parent)));
        }
    }
    // Controls shown together in one parent: neither may cover the other,
    // except a frame round what lies wholly inside it.
    const auto& all = Placements();
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Placement& a = all[i];
            const Placement& c = all[j];
            if (a.parent != c.parent || a.page != c.page) continue;
            if (a.chapter != 0 && c.chapter != 0 && a.chapter != c.chapter) continue;
            const Box& ba = l.*a.box;
            const Box& bc = l.*c.box;
            if (!Overlap(ba, bc)) continue;
            if (a.give == Give::Frame && Contains(ba, bc)) continue;
            if (c.give == Give::Frame && Contains(bc, ba)) continue;
            faults.push_back(std::string(a.name) + " " + Describe(ba) + " overlaps " +
                             std::string(c.name) + " " + Describe(bc));
        }
    }
    return faults;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

using test::Client;
using test::Screen;

class EveryScreen : public ::testing::TestWithParam<Client> {};

// The chosen class and every smaller one: the smaller classes' fonts are
// smaller and their pages more compact, so where a class fits they do too.
TEST_P(EveryScreen, EveryControlInsideItsParentAndNoneOverlapping) {
    const Client& c = GetParam();
    const int chosen = ScreenClassForClient(c.width, c.height);
    for (int screenClass = chosen; screenClass <= 2; ++screenClass) {
        const WindowLayout l = LayoutForScreen(c.width, c.height, screenClass);
        SCOPED_TRACE("screen class " + std::to_string(screenClass));
        EXPECT_TRUE(l.pagesFit);
        const std::vector<std::string> faults = Faults(l);
        EXPECT_TRUE(faults.empty())
            << "client " << c.width << "x" << c.height << ":" << Join(faults);
    }
}

// The width gives the class as it always did (wider than 800: 0, wider than
// 640: 1); a class is given up only where its pages do not fit.
TEST_P(EveryScreen, ClassByWidthUnlessItsPagesDoNotFit) {
    const Client& c = GetParam();
    const int chosen = ScreenClassForClient(c.width, c.height);
    const int byWidth = ScreenClassFor(c.width);
    EXPECT_GE(chosen, byWidth);
    for (int larger = byWidth; larger < chosen; ++larger) {
        EXPECT_FALSE(LayoutForScreen(c.width, c.height, larger).pagesFit)
            << "class " << larger << " was given up";
    }
    const WindowLayout l = LayoutForScreen(c.width, c.height);
    EXPECT_EQ(l.screenClass, chosen);
    EXPECT_EQ(l.smallScreen, chosen != 0);
}

// The large display on every screen, plain and at twice the pixels: the
// controls inside their parents, the pages fitting the column, the display
// a whole number of its magnified pixels, drawn at no finer a scale than the
// artwork has, and larger than the window's own display.
TEST_P(EveryScreen, LargeDisplayKeepsEveryControlInside) {
    const Client& c = GetParam();
    for (const int deviceScale : {1, 2}) {
        SCOPED_TRACE("device scale " + std::to_string(deviceScale));
        const WindowLayout l = LargeLayout(c.width, c.height, deviceScale);
        const WindowLayout normal = LayoutForScreen(std::max(c.width, kMinimumClientWidth),
                                                    std::max(c.height, kMinimumClientHeight));
        // The column leaves the display more room but on the smallest screens.
        EXPECT_TRUE(l.large || c.width < 1024);
        EXPECT_TRUE(l.pagesFit);
        const std::vector<std::string> faults = Faults(l);
        EXPECT_TRUE(faults.empty()) << "client " << c.width << "x" << c.height << ":" << Join(faults);
        // The image's pixels per layout pixel: a whole number of the
        // screen's, up to the artwork's largest.
        const int imageScale = deviceScale * l.zoomTimes / l.zoomPer;
        EXPECT_EQ(imageScale * l.zoomPer, deviceScale * l.zoomTimes);
        EXPECT_GE(imageScale, deviceScale);
        EXPECT_LE(imageScale, kMaxArtworkScale);
        const DisplayMetrics m = DisplayMetricsOf(l);
        EXPECT_EQ(m.OnScreen(m.width), l.Display().width);
        EXPECT_EQ(m.OnScreen(m.height), l.Display().height);
        // Magnified only where the experiments keep a display of their size.
        if (l.zoomTimes > l.zoomPer) {
            EXPECT_GE(m.width, kLargeMinimumWidth);
            EXPECT_GE(m.height, kLargeMinimumHeight);
        }
        EXPECT_GE(l.Display().width, normal.Display().width);
        if (c.width >= 1024) {
            EXPECT_GT(l.Display().width, normal.Display().width);
            EXPECT_GT(l.Display().height, normal.Display().height);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, ::testing::ValuesIn(test::ClientAreas()),
                         [](const auto& info) { return info.param.name; });

// The classes the common screens get, framed under a window manager with a
// taskbar: the netbook's 1024 x 600 is too low for the large class's pages.
TEST(ScreenClassForClient, CommonScreensUnderAWindowManager) {
    const auto framed = [](int w, int h) {
        const ClientSize c = FitClientArea(w, h - 30, 2, 21);
        return ScreenClassForClient(c.width, c.height);
    };
    EXPECT_EQ(framed(640, 480), 2);
    EXPECT_EQ(framed(800, 600), 1);
    EXPECT_EQ(framed(1024, 600), 1);
    EXPECT_EQ(framed(1024, 768), 0);
    EXPECT_EQ(framed(1366, 768), 0);
    EXPECT_EQ(framed(1920, 1080), 0);
    // A window 800 pixels wide inside its frame gets the medium class even on
    // a wider screen.
    EXPECT_EQ(ScreenClassForClient(800, 1000), 1);
    EXPECT_EQ(ScreenClassForClient(801, 1000), 0);
}

// Where the designed places fit, they are kept: the pages of the reference
// sizes come out as the rearrangement for their class made them (a label
// may only end sooner, above or left of the control next to it).
TEST(FitInstructionPages, KeepsDesignedPlacesWhereTheyFit) {
    for (const Screen s : {Screen{"640x480", 640, 480}, Screen{"800x600", 800, 600},
                           Screen{"1366x768", 1366, 768}, Screen{"1920x1080", 1920, 1080}}) {
        SCOPED_TRACE(s.name);
        const WindowLayout fitted = LayoutForScreen(s.width, s.height);
        ASSERT_EQ(fitted.screenClass, ScreenClassFor(s.width));
        WindowLayout arranged = DesignLayout();
        arranged.NalogaNotebook = fitted.NalogaNotebook;
        ArrangeInstructionPages(arranged, fitted.screenClass);
        for (const Placement& p : Placements()) {
            if (p.page < 0) continue;
            const Box& f = fitted.*p.box;
            const Box& a = arranged.*p.box;
            EXPECT_EQ(f.left, a.left) << p.name;
            EXPECT_EQ(f.top, a.top) << p.name;
            const bool label = p.give == Give::Label || p.give == Give::PageText;
            if (label) {
                EXPECT_LE(f.width, a.width) << p.name;
                EXPECT_LE(f.height, a.height) << p.name;
            } else {
                EXPECT_EQ(f.width, a.width) << p.name;
                EXPECT_EQ(f.height, a.height) << p.name;
            }
        }
    }
}

// On a page too low for its class, the room between the controls shrinks and
// the controls keep their sizes and their order.
TEST(FitInstructionPages, SqueezesTheRoomBetweenControlsNotTheControls) {
    const WindowLayout tall = LayoutForScreen(1024, 768, 0);
    const WindowLayout low = LayoutForScreen(1024, 640, 0);
    ASSERT_LT(low.NalogaNotebook.height, tall.NalogaNotebook.height);
    ASSERT_TRUE(low.pagesFit);
    // Chapter 6's page: its text, the temperature frame, the barrier button.
    for (Box WindowLayout::*box : {&WindowLayout::BevelS6B1, &WindowLayout::DifuzijaStenaGumb}) {
        EXPECT_EQ((low.*box).width, (tall.*box).width);
        EXPECT_EQ((low.*box).height, (tall.*box).height);
    }
    EXPECT_LT(low.DifuzijaStenaGumb.top, tall.DifuzijaStenaGumb.top);
    EXPECT_LE(low.DifuzijaStenaGumb.Bottom(), low.NalogaNotebook.height);
    EXPECT_GE(low.DifuzijaStenaGumb.top - low.BevelS6B1.Bottom(), kMinimumGap);
    EXPECT_GE(low.BevelS6B1.top - low.LabelS6L1.Bottom(), kMinimumGap);
    // The frame keeps its label and spin button where they were inside it.
    EXPECT_EQ(low.LabelS6L2.top - low.BevelS6B1.top, tall.LabelS6L2.top - tall.BevelS6B1.top);
    EXPECT_EQ(low.DifuzijaTemSpin.top - low.BevelS6B1.top,
              tall.DifuzijaTemSpin.top - tall.BevelS6B1.top);
}

// The large class's 500-pixel controls narrow to a page narrower than
// themselves, the volume bar keeping its left edge, the buttons centred.
TEST(FitInstructionPages, WideControlsNarrowToThePage) {
    const WindowLayout l = LayoutForScreen(900, 900, 0);
    const int w = l.NalogaNotebook.width;
    ASSERT_LT(w, 512);
    EXPECT_EQ(l.TlakVolumenSB.left, 12);
    EXPECT_EQ(l.TlakVolumenSB.width, w - 24);
    EXPECT_EQ(l.DifuzijaStenaGumb.width, w - 2 * kMinimumGap);
    EXPECT_EQ(l.DifuzijaStenaGumb.left, kMinimumGap);
    EXPECT_EQ(l.NazajGumbKS.left, (w - l.NazajGumbKS.width) / 2);
    EXPECT_LE(l.NazajGumbKS.left + l.NazajGumbKS.width, w);
}


// The large display in full screen on the screens a class is taught with:
// at 1920 x 1080 at least three quarters of the width, all three at least
// 70 %, magnified, with the column's pages in the largest class that fits.
struct FullScreenCase {
    const char* name;
    int width, height, deviceScale;
    int zoomTimes, zoomPer, screenClass;
    friend void PrintTo(const FullScreenCase& c, std::ostream* os) { *os << c.name; }
};

class LargeFullScreen : public ::testing::TestWithParam<FullScreenCase> {};

TEST_P(LargeFullScreen, DisplayFillsMostOfTheScreen) {
    const FullScreenCase& c = GetParam();
    const WindowLayout l = LargeLayout(c.width, c.height, c.deviceScale);
    EXPECT_EQ(l.zoomTimes, c.zoomTimes);
    EXPECT_EQ(l.zoomPer, c.zoomPer);
    EXPECT_EQ(l.screenClass, c.screenClass);
    EXPECT_GE(l.Display().width * 100, c.width * 70);
    if (c.width == 1920) {
        EXPECT_GE(l.Display().width, 1440);
    }
    // The display's panel runs from the title bar to the navigation bar; the
    // column beside it holds the instruction area above the description.
    EXPECT_EQ(l.DisplayPanel().top, l.TitleBar().Bottom());
    EXPECT_EQ(l.DisplayPanel().Bottom(), l.NavigationBar().top);
    EXPECT_EQ(l.InstructionPanel().left, l.DisplayPanel().width);
    EXPECT_EQ(l.DescriptionPanel().top, l.InstructionPanel().Bottom());
    EXPECT_EQ(l.DescriptionPanel().Bottom(), l.NavigationBar().top);
    EXPECT_EQ(l.DescriptionPanel().left + l.DescriptionPanel().width, c.width);
    EXPECT_GE(l.DescriptionPanel().height, kLargeDescriptionMinimum);
    EXPECT_TRUE(Faults(l).empty()) << Join(Faults(l));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LargeFullScreen,
    ::testing::Values(FullScreenCase{"1366x768", 1366, 768, 1, 2, 1, 1},
                      FullScreenCase{"1920x1080", 1920, 1080, 1, 3, 1, 0},
                      FullScreenCase{"3840x2160", 3840, 2160, 1, 3, 1, 0},
                      // A 4K screen at twice the pixels: 1.5 times, from the 3x artwork.
                      FullScreenCase{"1920x1080at2x", 1920, 1080, 2, 3, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Chapter 8's pictures grow with their buttons, from the artwork whose
// pixels are as fine as the screen's, and never shrink below their size.
TEST(LatticePictureFit, GrowsWithTheButtonFromFinerArtwork) {
    struct Case {
        Box button;
        int deviceScale;
        PictureFit fit;
    };
    const Case cases[] = {
        {{0, 0, 100, 130}, 1, {1.0, 1}},      // the smallest screens' buttons
        {{0, 0, 60, 80}, 1, {1.0, 1}},        // never below the plain size
        {{0, 0, 204, 400}, 1, {2.0, 2}},      // twice: the 2x artwork
        {{0, 0, 300, 500}, 1, {3.0, 3}},      // three times: the 3x
        {{0, 0, 600, 900}, 1, {3.0, 3}},      // no larger than the artwork's largest
        {{0, 0, 156, 1000}, 1, {1.5, 2}},     // between: the finer one, shown smaller
        {{0, 0, 156, 1000}, 2, {1.5, 3}},     // a screen at twice the pixels
        {{0, 0, 108, 136}, 3, {1.0, 3}},
    };
    for (const Case& c : cases) {
        const PictureFit fit = LatticePictureFit(c.button, c.deviceScale);
        EXPECT_DOUBLE_EQ(fit.zoom, c.fit.zoom) << c.button.width << "x" << c.button.height;
        EXPECT_EQ(fit.scale, c.fit.scale) << c.button.width << "x" << c.button.height;
    }
    // The window's lattice buttons at 1920 x 1080: the pictures more than
    // twice as large as the plain ones, which were lost in them.
    const WindowLayout l = LayoutForScreen(1920, 1080);
    EXPECT_GT(LatticePictureFit(l.SimpleCubicButton(), 1).zoom, 2.0);
}

// Pages for a finger on the touch screens pupils have, from a phone to a
// touch laptop (CSS pixels): every control inside its parent and none
// overlapping, as above; every target at least kFingerTarget square (a
// spin's two arrows each) and apart from the targets beside it; the gravity
// field's buttons on its page, clear of everything else on it.
struct TouchScreen {
    const char* name;
    int width;
    int height;
};
class ForAFinger : public ::testing::TestWithParam<TouchScreen> {};

TEST_P(ForAFinger, TargetsLargeAndApartAndTheLayoutSound) {
    const TouchScreen& s = GetParam();
    const WindowLayout l = LayoutForPage(s.width, s.height, true);
    EXPECT_TRUE(l.coarse);
    EXPECT_TRUE(l.pagesFit);
    const std::vector<std::string> faults = Faults(l);
    EXPECT_TRUE(faults.empty()) << Join(faults);
    std::vector<const Placement*> targets;
    for (const Placement& p : Placements()) {
        if (!IsTarget(p.kind) || (p.box == &WindowLayout::OpisGumb && !l.narrow)) continue;
        targets.push_back(&p);
        const Box& b = l.*p.box;
        const int least = p.kind == ControlKind::Spin ? 2 * kFingerTarget + kFingerGap : kFingerTarget;
        EXPECT_GE(b.width, kFingerTarget) << p.name << " " << Describe(b);
        EXPECT_GE(b.height, least) << p.name << " " << Describe(b);
    }
    for (const Placement* a : targets) {
        for (const Placement* c : targets) {
            if (a >= c || a->parent != c->parent || a->page != c->page) continue;
            const Box& ba = l.*a->box;
            const Box& bc = l.*c->box;
            const int apart = std::max({bc.left - (ba.left + ba.width), ba.left - (bc.left + bc.width),
                                        bc.top - ba.Bottom(), ba.top - bc.Bottom()});
            EXPECT_GE(apart, kMinimumGap) << a->name << " " << Describe(ba) << " and " << c->name
                                          << " " << Describe(bc);
        }
    }
    const Box page{0, 0, l.InstructionPages().width, l.InstructionPages().height};
    for (const Box& button : {l.GravityLess, l.GravityMore}) {
        EXPECT_EQ(button.width, kFingerTarget);
        EXPECT_EQ(button.height, kFingerTarget);
        EXPECT_TRUE(Contains(page, button)) << Describe(button);
        for (const Placement& p : Placements()) {
            if (p.page == 6 && p.give != Give::Frame && Overlap(l.*p.box, button)) {
                ADD_FAILURE() << "the gravity stepper " << Describe(button) << " overlaps " << p.name;
            }
        }
    }
    EXPECT_GE(l.GravityLess.left + kFingerTarget + kMinimumGap, 0);
    EXPECT_LE(l.GravityLess.left + kFingerTarget + kMinimumGap, l.GravityMore.left);
}

// The page's one column on narrow screens, a 400 % zoom's 320 CSS pixels
// among them (mouse and finger): exactly as wide as the screen, nothing
// sticking out of its parent, the headers' buttons in rows that leave the
// caption's first words clear, the speed list as wide as the window's.
struct NarrowScreen {
    const char* name;
    int width;
    int height;
    bool coarse;
};
class NarrowColumn : public ::testing::TestWithParam<NarrowScreen> {};

TEST_P(NarrowColumn, AsWideAsTheScreenAndTheHeadersClear) {
    const NarrowScreen& s = GetParam();
    const WindowLayout l = LayoutForPage(s.width, s.height, s.coarse);
    ASSERT_TRUE(l.narrow);
    EXPECT_EQ(l.clientWidth, s.width);
    EXPECT_TRUE(l.pagesFit);
    const std::vector<std::string> faults = Faults(l);
    EXPECT_TRUE(faults.empty()) << Join(faults);
    const WindowLayout window = LayoutForScreen(640, 480, l.screenClass, s.coarse);
    EXPECT_GE(l.HitrostCombo.width, window.HitrostCombo.width);
    for (const auto& [header, font] : {std::pair{Role::InstructionHeader, l.NavodiloLabelPFont},
                                       {Role::DescriptionHeader, l.OpisLabelPFont}}) {
        // "Instruction:" in the header's bold font, with a letter's room.
        const Box caption{0, 0, font.PixelSize() * 6, font.PixelSize() * 3 / 2};
        const std::string_view parent = RowOf(header).control;
        for (const Placement& p : Placements()) {
            if (p.parent == parent && Overlap(l.*p.box, caption)) {
                ADD_FAILURE() << p.name << " " << Describe(l.*p.box) << " covers the caption of " << parent;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, NarrowColumn,
    ::testing::Values(NarrowScreen{"zoom400_320x200", 320, 200, false},
                      NarrowScreen{"zoom400_320x256", 320, 256, false},
                      NarrowScreen{"touch320x568", 320, 568, true},
                      NarrowScreen{"phone360x740", 360, 740, false},
                      NarrowScreen{"phone390x844", 390, 844, true},
                      NarrowScreen{"portrait768x1024", 768, 1024, false}),
    [](const auto& info) { return std::string(info.param.name); });

// For a mouse the page keeps the window's layout: no stepper, the desktop's sizes.
TEST(ForAFinger, AMouseKeepsTheWindowsLayout) {
    for (const auto& [w, h] : {std::pair{1366, 768}, {1024, 768}, {390, 844}}) {
        const WindowLayout mouse = LayoutForPage(w, h, false);
        EXPECT_FALSE(mouse.coarse);
        EXPECT_EQ(mouse.GravityLess, Box{});
        EXPECT_EQ(mouse.LookButton().height, 25);
        if (!mouse.narrow) {
            EXPECT_EQ(mouse.TitleBar().height, kTitleHeight);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ForAFinger,
    ::testing::Values(TouchScreen{"phone390x844", 390, 844}, TouchScreen{"phone360x740", 360, 740},
                      TouchScreen{"phoneLandscape844x390", 844, 390},
                      TouchScreen{"tablet768x1024", 768, 1024}, TouchScreen{"tablet1024x768", 1024, 768},
                      TouchScreen{"chromebook1366x768", 1366, 768}, TouchScreen{"netbook1024x600", 1024, 600},
                      TouchScreen{"smallest637x434", 637, 434}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace partivo
