#include "shell/Layout.h"

#include <algorithm>
#include <vector>

#include "drawing/Pomozno.h"
#include "platform/Font.h"
#include "simulation/Controls.h"
#include "graphs/PressureGraph.h"

namespace partivo {

int FontStyle::PixelSize() const { return points ? PointsToPixels(size) : size; }

namespace {

constexpr Box B(int left, int top, int width, int height) { return {left, top, width, height}; }

void MoveBy(Box& b, int dx, int dy) {
    b.left += dx;
    b.top += dy;
}

#define PARTIVO_BOX(name) #name, &WindowLayout::name

constexpr Placement kPlacements[] = {
    {PARTIVO_BOX(NaslovPanel), ""},
    {PARTIVO_BOX(Izgled3DGumb), "NaslovPanel"},
    {PARTIVO_BOX(OProgramuGumb), "NaslovPanel"},
    {PARTIVO_BOX(NavigatorPanel), ""},
    {PARTIVO_BOX(BitBtn1), "NavigatorPanel"},
    {PARTIVO_BOX(Label3), "NavigatorPanel"},
    {PARTIVO_BOX(SekvencaCombo), "NavigatorPanel"},
    {PARTIVO_BOX(NazajGumb), "NavigatorPanel"},
    {PARTIVO_BOX(NaprejGumb), "NavigatorPanel"},
    {PARTIVO_BOX(OpisPanel), ""},
    {PARTIVO_BOX(OpisLabelP), "OpisPanel"},
    {PARTIVO_BOX(OpisMemo), "OpisPanel"},
    {PARTIVO_BOX(PrikazPanel), ""},
    {PARTIVO_BOX(PrikazNotebook), "PrikazPanel"},
    // The image fills the display's one page; chapter 1's buttons and
    // chapter 8's panel lie on it.
    {PARTIVO_BOX(PrikazImage), "PrikazNotebook"},
    {PARTIVO_BOX(SnoviGumb), "PrikazImage", -1, Give::Keeps, 1},
    {PARTIVO_BOX(TekocineGumb), "PrikazImage", -1, Give::Keeps, 1},
    {PARTIVO_BOX(TrdnineGumb), "PrikazImage", -1, Give::Keeps, 1},
    {PARTIVO_BOX(KapljevineGumb), "PrikazImage", -1, Give::Keeps, 1},
    {PARTIVO_BOX(PliniGumb), "PrikazImage", -1, Give::Keeps, 1},
    {PARTIVO_BOX(KMPanel), "PrikazImage", -1, Give::Keeps, 8},
    {PARTIVO_BOX(KMNaslovPanel), "KMPanel"},
    {PARTIVO_BOX(EKMGumb), "KMPanel"},
    {PARTIVO_BOX(PrCKMGumb), "KMPanel"},
    {PARTIVO_BOX(PlCKMGumb), "KMPanel"},
    {PARTIVO_BOX(NalogaPanel), ""},
    {PARTIVO_BOX(NavodiloLabelP), "NalogaPanel"},
    // The graph's buttons at the right end of the instruction header.
    {PARTIVO_BOX(GrafGumb), "NavodiloLabelP"},
    {PARTIVO_BOX(PocistiGumb), "NavodiloLabelP"},
    {PARTIVO_BOX(NalogaNotebook), "NalogaPanel"},

    {PARTIVO_BOX(LabelS1L1), "NalogaNotebook", 0, Give::PageText},

    {PARTIVO_BOX(LabelS2L1), "NalogaNotebook", 1, Give::PageText},
    {PARTIVO_BOX(VodaGumb), "NalogaNotebook", 1},
    {PARTIVO_BOX(MetanGumb), "NalogaNotebook", 1},
    {PARTIVO_BOX(EtanGumb), "NalogaNotebook", 1},
    {PARTIVO_BOX(BenzenGumb), "NalogaNotebook", 1},
    {PARTIVO_BOX(LegendaMolPanel), "NalogaNotebook", 1},
    {PARTIVO_BOX(LegendaMolImage), "LegendaMolPanel"},

    {PARTIVO_BOX(LabelS3L1), "NalogaNotebook", 2, Give::PageText},
    {PARTIVO_BOX(BevelS3B1), "NalogaNotebook", 2, Give::Frame},
    {PARTIVO_BOX(LabelS3L2), "NalogaNotebook", 2, Give::Label},
    {PARTIVO_BOX(BrownTemSpin), "NalogaNotebook", 2},

    {PARTIVO_BOX(LabelS4L1), "NalogaNotebook", 3, Give::PageText},
    {PARTIVO_BOX(BevelS4B1), "NalogaNotebook", 3, Give::Frame},
    {PARTIVO_BOX(LabelS4L2), "NalogaNotebook", 3, Give::Label},
    {PARTIVO_BOX(OGMTemSpin), "NalogaNotebook", 3},

    {PARTIVO_BOX(LabelS5L1), "NalogaNotebook", 4, Give::PageText},
    {PARTIVO_BOX(BevelS5B1), "NalogaNotebook", 4, Give::Frame},
    {PARTIVO_BOX(LabelS5L2), "NalogaNotebook", 4, Give::Label},
    {PARTIVO_BOX(TlakTemSpin), "NalogaNotebook", 4},
    {PARTIVO_BOX(LabelS5L3), "NalogaNotebook", 4, Give::Label},
    {PARTIVO_BOX(TlakVolumenSB), "NalogaNotebook", 4, Give::Narrows},
    {PARTIVO_BOX(TlakTlakImage), "NalogaNotebook", 4},

    {PARTIVO_BOX(LabelS6L1), "NalogaNotebook", 5, Give::PageText},
    {PARTIVO_BOX(BevelS6B1), "NalogaNotebook", 5, Give::Frame},
    {PARTIVO_BOX(LabelS6L2), "NalogaNotebook", 5, Give::Label},
    {PARTIVO_BOX(DifuzijaTemSpin), "NalogaNotebook", 5},
    {PARTIVO_BOX(DifuzijaStenaGumb), "NalogaNotebook", 5, Give::NarrowsCentred},

    {PARTIVO_BOX(LabelS7L1), "NalogaNotebook", 6, Give::PageText},
    {PARTIVO_BOX(BevelS7B1), "NalogaNotebook", 6, Give::Frame},
    {PARTIVO_BOX(LabelS7L2), "NalogaNotebook", 6, Give::Label},
    {PARTIVO_BOX(GravitacijaSpin), "NalogaNotebook", 6},
    {PARTIVO_BOX(BevelS7B2), "NalogaNotebook", 6, Give::Frame},
    {PARTIVO_BOX(LabelS7L3), "NalogaNotebook", 6, Give::Label},
    {PARTIVO_BOX(TekocinaTemSpin), "NalogaNotebook", 6},

    {PARTIVO_BOX(LabelS8L1), "NalogaNotebook", 7, Give::PageText},

    {PARTIVO_BOX(LabelS9L1), "NalogaNotebook", 8, Give::PageText},
    {PARTIVO_BOX(LegendaNaClPanel), "NalogaNotebook", 8},
    {PARTIVO_BOX(LegendaNaClImage), "LegendaNaClPanel"},

    {PARTIVO_BOX(LabelS10L1), "NalogaNotebook", 9, Give::PageText},
    {PARTIVO_BOX(NazajGumbKS), "NalogaNotebook", 9, Give::NarrowsCentred},
};

#undef PARTIVO_BOX

}  // namespace

std::span<const Placement> Placements() { return kPlacements; }

ClientSize FitClientArea(int areaWidth, int areaHeight, int frameWidth, int frameHeight) {
    return {std::max(areaWidth - frameWidth, kMinimumClientWidth),
            std::max(areaHeight - frameHeight, kMinimumClientHeight)};
}

WindowLayout DesignLayout() {
    WindowLayout l;
    l.NaslovPanel = B(0, 0, 632, kTitleHeight);
    l.Izgled3DGumb = B(572, 6, 25, 25);
    l.OProgramuGumb = B(600, 6, 25, 25);

    l.NavigatorPanel = B(0, 452 - kNavigatorHeight, 632, kNavigatorHeight);
    l.BitBtn1 = B(6, 4, 89, 25);
    // Right-aligned up to x = 163 as designed (84, 79 wide), but starting
    // right of the Exit button instead of under it.
    l.Label3 = B(97, 8, 66, 19);
    l.SekvencaCombo = B(174, 7, 251, 19);
    l.NazajGumb = B(424, 4, 97, 25);
    l.NaprejGumb = B(529, 4, 95, 25);

    l.PrikazPanel = B(0, kTitleHeight, 385, 227);
    l.SnoviGumb = B(78, 12, 147, 43);
    l.TekocineGumb = B(6, 84, 139, 37);
    l.TrdnineGumb = B(162, 84, 139, 37);
    l.KapljevineGumb = B(12, 150, 139, 37);
    l.PliniGumb = B(198, 150, 139, 37);
    l.KMPanel = B(0, 0, 370, 200);
    l.KMNaslovPanel = B(5, 5, 360, 25);

    l.NalogaPanel = B(0, 264, 385, 181);
    l.OpisPanel = B(385, kTitleHeight, 247, 381);

    l.LabelS1L1 = B(6, 24, 361, 49);

    l.LabelS2L1 = B(6, 6, 355, 61);
    // The four molecule buttons meet edge to edge: each a pixel further right
    // or down than designed (102), where they would share a pixel.
    l.VodaGumb = B(6, 78, 97, 25);
    l.MetanGumb = B(6, 103, 97, 25);
    l.EtanGumb = B(103, 78, 97, 25);
    l.BenzenGumb = B(103, 103, 97, 25);
    l.LegendaMolPanel = B(202, 66, 136, 73);
    l.LegendaMolImage = B(4, 4, 128, 65);

    l.LabelS3L1 = B(6, 6, 337, 49);
    l.BevelS3B1 = B(22, 60, 235, 79);
    l.LabelS3L2 = B(32, 78, 161, 55);
    l.BrownTemSpin = B(196, 66, 50, 67);

    l.LabelS4L1 = B(6, 6, 337, 49);
    l.BevelS4B1 = B(22, 60, 235, 79);
    l.LabelS4L2 = B(32, 78, 161, 55);
    l.OGMTemSpin = B(196, 66, 50, 67);

    l.LabelS5L1 = B(0, 0, 361, 49);
    l.BevelS5B1 = B(8, 42, 201, 55);
    l.LabelS5L2 = B(14, 48, 155, 43);
    l.TlakTemSpin = B(168, 48, 25, 43);
    l.LabelS5L3 = B(12, 100, 97, 25);
    l.TlakVolumenSB = B(12, 120, 211, 19);
    l.TlakTlakImage = B(234, 48, 100, 89);

    l.LabelS6L1 = B(6, 18, 361, 49);
    l.BevelS6B1 = B(170, 84, 166, 55);
    l.LabelS6L2 = B(176, 90, 145, 43);
    l.DifuzijaTemSpin = B(308, 90, 25, 43);
    l.DifuzijaStenaGumb = B(3, 96, 163, 31);

    l.LabelS7L1 = B(6, 6, 343, 67);
    l.BevelS7B1 = B(6, 84, 163, 56);
    l.LabelS7L2 = B(12, 90, 109, 49);
    l.GravitacijaSpin = B(120, 96, 43, 30);
    l.BevelS7B2 = B(172, 84, 165, 56);
    l.LabelS7L3 = B(176, 90, 129, 43);
    l.TekocinaTemSpin = B(308, 90, 25, 43);

    l.LabelS8L1 = B(12, 18, 351, 67);

    l.LabelS9L1 = B(6, 6, 355, 61);
    l.LegendaNaClPanel = B(132, 66, 121, 73);
    l.LegendaNaClImage = B(4, 4, 113, 65);

    l.LabelS10L1 = B(6, 6, 355, 61);
    l.NazajGumbKS = B(54, 96, 253, 39);

    AlignPanels(l);
    return l;
}

void AlignPanels(WindowLayout& l) {
    const int headerHeight = l.OpisLabelP.height > 0 ? l.OpisLabelP.height : kHeaderHeight;
    const int instructionHeaderHeight =
        l.NavodiloLabelP.height > 0 ? l.NavodiloLabelP.height : kHeaderHeight;

    l.NaslovPanel = B(0, 0, l.clientWidth, kTitleHeight);
    l.NavigatorPanel = B(0, l.clientHeight - kNavigatorHeight, l.clientWidth, kNavigatorHeight);
    // The description panel hangs on the right edge between the two bars.
    l.OpisPanel.left = l.clientWidth - l.OpisPanel.width;
    l.OpisPanel.top = kTitleHeight;
    l.OpisPanel.height = l.NavigatorPanel.top - kTitleHeight;

    l.OpisLabelP = B(kFrame, kFrame, l.OpisPanel.width - 2 * kFrame, headerHeight);
    l.OpisMemo = B(kFrame, l.OpisLabelP.Bottom(), l.OpisPanel.width - 2 * kFrame,
                   l.OpisPanel.height - 2 * kFrame - headerHeight);

    l.PrikazNotebook =
        B(kFrame, kFrame, l.PrikazPanel.width - 2 * kFrame, l.PrikazPanel.height - 2 * kFrame);
    l.PrikazImage = B(0, 0, l.PrikazNotebook.width, l.PrikazNotebook.height);

    l.NavodiloLabelP = B(kFrame, kFrame, l.NalogaPanel.width - 2 * kFrame, instructionHeaderHeight);
    l.NalogaNotebook = B(kFrame, l.NavodiloLabelP.Bottom(), l.NalogaPanel.width - 2 * kFrame,
                         l.NalogaPanel.height - 2 * kFrame - instructionHeaderHeight);

    // Room for "Graph" and "Clear" in the window's font of the screen class.
    static constexpr int kGraphButtonWidth[] = {96, 84, 68};
    const int buttonWidth = kGraphButtonWidth[l.screenClass >= 0 && l.screenClass <= 2 ? l.screenClass : 2];
    const int buttonHeight = l.NavodiloLabelP.height - 4;
    l.GrafGumb = B(l.NavodiloLabelP.width - buttonWidth - 3, 2, buttonWidth, buttonHeight);
    l.PocistiGumb = B(l.GrafGumb.left - buttonWidth - 4, 2, buttonWidth, buttonHeight);
}

void FormCreateLayout(WindowLayout& l, int clientWidth, int clientHeight) {
    l.clientWidth = clientWidth;
    l.clientHeight = clientHeight;
    AlignPanels(l);
}

int WindowFontPoints(int screenClass) {
    switch (screenClass) {
        case 0: return 14;
        case 1: return 12;
        default: return 10;
    }
}

DisplayMetrics DisplayMetricsOf(const WindowLayout& l) {
    DisplayMetrics m;
    m.width = l.PrikazImage.width;
    m.height = l.PrikazImage.height;
    m.screenClass = l.screenClass;
    m.smallScreen = l.smallScreen;
    return m;
}

void SetUpLayout(WindowLayout& l, int clientWidth, int clientHeight, int screenClass) {
    l.screenClass = screenClass;
    // The larger grains and atoms go with the largest class's room.
    l.smallScreen = screenClass != 0;

    // 3..5: the display takes a fixed share of the client area, the
    // instruction area the rest of its column, the description the rest of
    // the width.
    l.PrikazPanel.width = RoundHalfEven(static_cast<Extended>(clientWidth) * 0.54L);
    l.PrikazPanel.height = RoundHalfEven(static_cast<Extended>(clientHeight) * 0.45L);
    l.NalogaPanel.top = l.PrikazPanel.height + l.NaslovPanel.height;
    l.NalogaPanel.height = l.NavigatorPanel.top - l.NalogaPanel.top;
    l.NalogaPanel.width = l.PrikazPanel.width;
    l.OpisPanel.left = l.PrikazPanel.width;
    l.OpisPanel.width = clientWidth - l.PrikazPanel.width;
    AlignPanels(l);

    // 6, 7: the buttons at the right ends of the two bars.
    l.NaprejGumb.left = l.NavigatorPanel.width - l.NaprejGumb.width - 8;
    l.NazajGumb.left = l.NaprejGumb.left - l.NazajGumb.width - 8;
    l.OProgramuGumb.left = l.clientWidth - l.OProgramuGumb.width - 10;
    l.Izgled3DGumb.left = l.OProgramuGumb.left - l.Izgled3DGumb.width - 3;

    // 8, 9: the display's size makes the design-unit scaling valid, and
    // with it the piston's range.
    l.VolumeMaximum = VolumeMaximum(DisplayMetricsOf(l));

    // 10, 11.
    l.WindowFont = FontStyle{"MS Sans Serif", WindowFontPoints(screenClass), true};
    l.NalogaNotebookFont = l.WindowFont;
    l.OpisLabelPFont = l.WindowFont;
    l.NavodiloLabelPFont = l.WindowFont;
    if (screenClass == 2) {
        const FontStyle system{"System", 10, true, true};
        l.NalogaNotebookFont = system;
        l.OpisLabelPFont = system;
        l.NavodiloLabelPFont = system;
        l.OpisLabelP.height = kSmallHeaderHeight;
        l.NavodiloLabelP.height = kSmallHeaderHeight;
        AlignPanels(l);
    }

    // 12.
    ArrangeInstructionPages(l, screenClass);
    l.pagesFit = FitInstructionPages(l);
}

int ScreenClassForClient(int clientWidth, int clientHeight) {
    // A class's larger fonts need its larger pages: where they do not fit
    // (a wide but low window), the next smaller class is taken.
    for (int screenClass = ScreenClassFor(clientWidth); screenClass < 2; ++screenClass) {
        if (LayoutForScreen(clientWidth, clientHeight, screenClass).pagesFit) return screenClass;
    }
    return 2;
}

void ArrangeInstructionPages(WindowLayout& l, int screenClass) {
    const int w = l.NalogaNotebook.width;

    for (Box* label : {&l.LabelS1L1, &l.LabelS2L1, &l.LabelS3L1, &l.LabelS4L1, &l.LabelS5L1,
                       &l.LabelS6L1, &l.LabelS7L1, &l.LabelS8L1, &l.LabelS9L1, &l.LabelS10L1}) {
        label->width = w - 20;
    }
    l.NazajGumbKS.left = w / 2 - l.NazajGumbKS.width / 2;
    l.LegendaNaClPanel.left = w / 2 - l.LegendaNaClPanel.width / 2;

    if (screenClass == 1) {
        for (Box* b : {&l.LabelS5L2, &l.TlakTemSpin, &l.BevelS5B1}) b->top += 20;
        for (Box* b : {&l.LabelS5L3, &l.TlakVolumenSB}) b->top += 40;
        l.TlakTlakImage.left += 40;
    }

    if (screenClass != 0) return;

    // Large screens: everything moves down and out into the bigger pages.
    for (Box* b : {&l.LabelS2L1, &l.LabelS3L1, &l.LabelS4L1, &l.LabelS5L1, &l.LabelS7L1}) b->top += 20;
    l.LabelS8L1.top = l.LabelS7L1.top + 20;
    l.LabelS9L1.top = l.LabelS7L1.top + 20;
    l.LabelS10L1.top += 20;

    for (Box* b : {&l.VodaGumb, &l.EtanGumb, &l.MetanGumb, &l.BenzenGumb, &l.LegendaMolPanel}) b->top += 65;
    l.LegendaMolPanel.left += 65;

    for (Box* b : {&l.LabelS3L2, &l.BrownTemSpin, &l.BevelS3B1}) MoveBy(*b, 90, 65);
    for (Box* b : {&l.LabelS4L2, &l.OGMTemSpin, &l.BevelS4B1}) MoveBy(*b, 90, 65);

    // Page 4 copies the sizes of page 3's temperature group, up and to the left of it.
    const Box* page3[] = {&l.LabelS4L2, &l.OGMTemSpin, &l.BevelS4B1};
    Box* page4[] = {&l.LabelS5L2, &l.TlakTemSpin, &l.BevelS5B1};
    for (int i = 0; i < 3; ++i) {
        *page4[i] = B(page3[i]->left - 100, page3[i]->top - 50, page3[i]->width, page3[i]->height);
    }
    l.TlakVolumenSB.top += 104;
    l.TlakVolumenSB.width = 500;
    l.LabelS5L3.top += 100;
    MoveBy(l.TlakTlakImage, 100, 50);

    // Page 5 takes page 3's group a little higher.
    Box* page5[] = {&l.LabelS6L2, &l.DifuzijaTemSpin, &l.BevelS6B1};
    for (int i = 0; i < 3; ++i) {
        *page5[i] = B(page3[i]->left, page3[i]->top - 20, page3[i]->width, page3[i]->height);
    }
    l.DifuzijaStenaGumb = B(w / 2 - 250, 230, 500, 40);

    for (Box* b : {&l.LabelS7L2, &l.LabelS7L3, &l.GravitacijaSpin, &l.TekocinaTemSpin}) b->top += 80;
    for (Box* b : {&l.BevelS7B1, &l.BevelS7B2}) b->top += 70;
    for (Box* b : {&l.LabelS7L3, &l.BevelS7B2}) b->left += 70;
    l.TekocinaTemSpin.left += 90;
    l.BevelS7B1.width = 200;
    l.BevelS7B1.height = 80;
    l.LabelS7L2.height = 60;
    l.GravitacijaSpin.left += 20;
    l.BevelS7B2.width = 200;
    l.BevelS7B2.height = 80;
    l.LabelS7L3.height = 60;
    l.TekocinaTemSpin.height = 50;

    l.LegendaNaClPanel.top = 150;
    l.NazajGumbKS = B(w / 2 - 250, 150, 500, 40);
}

namespace {

// A stretch [begin, end) of one axis that a control covers.
struct Span {
    int begin;
    int end;
};

// Takes room out of the gaps between the stretches that controls cover (and
// before the first), so that the last ends at `limit`: each gap gives in
// proportion to what it has beyond kMinimumGap. Covered stretches keep their
// lengths, so controls apart on this axis stay apart, and a control inside
// another stays inside it.
class Squeeze {
  public:
    // False when even gaps of kMinimumGap leave no room.
    bool ToFit(std::vector<Span> spans, int limit) {
        gaps_.clear();
        std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.begin < b.begin; });
        int end = 0;
        std::vector<Span> gaps;
        for (const Span& s : spans) {
            if (s.begin > end) gaps.push_back({end, s.begin});
            end = std::max(end, s.end);
        }
        const int excess = end - limit;
        if (excess <= 0) return true;
        int spare = 0;
        for (const Span& g : gaps) spare += std::max(0, g.end - g.begin - kMinimumGap);
        if (spare < excess) return false;
        // Rounded on the running sums, so the shares add up to the excess.
        int before = 0;
        int given = 0;
        for (const Span& g : gaps) {
            before += std::max(0, g.end - g.begin - kMinimumGap);
            const int total = (excess * before + spare / 2) / spare;
            gaps_.push_back({g.end, total - given});
            given = total;
        }
        return true;
    }

    // How far a control that starts at `position` moves back.
    int Shift(int position) const {
        int shift = 0;
        for (const Gap& g : gaps_) {
            if (g.end <= position) shift += g.taken;
        }
        return shift;
    }

  private:
    struct Gap {
        int end;    // where the gap ends
        int taken;  // room taken out of it
    };
    std::vector<Gap> gaps_;
};

bool Overlap(int aBegin, int aEnd, int bBegin, int bEnd) { return aBegin < bEnd && bBegin < aEnd; }

bool FitPage(WindowLayout& l, int page) {
    const int w = l.NalogaNotebook.width;
    const int h = l.NalogaNotebook.height;
    std::vector<const Placement*> places;
    for (const Placement& p : kPlacements) {
        if (p.page == page) places.push_back(&p);
    }

    // A label's box ends where a control below it or on its right starts
    // (its text is shorter than the box it was given).
    for (const Placement* p : places) {
        if (p->give != Give::PageText && p->give != Give::Label) continue;
        Box& label = l.*p->box;
        for (const Placement* q : places) {
            const Box& other = l.*q->box;
            if (q == p ||
                !Overlap(label.left, label.left + label.width, other.left,
                         other.left + other.width) ||
                !Overlap(label.top, label.Bottom(), other.top, other.Bottom())) {
                continue;
            }
            // Of a control below and one on the right, whichever end keeps
            // more of the label.
            const int height = other.top > label.top ? other.top - label.top : 0;
            const int width = other.left > label.left ? other.left - label.left : 0;
            if (height == 0 && width == 0) continue;  // the frame round it
            if (height * label.width >= width * label.height) {
                label.height = height;
            } else {
                label.width = width;
            }
        }
    }

    // Wide controls narrow to the page, keeping as much room on their right
    // as on their left, or staying centred.
    for (const Placement* p : places) {
        Box& b = l.*p->box;
        if (p->give == Give::Narrows && b.left + b.width > w) b.width = std::max(0, w - 2 * b.left);
        if (p->give == Give::NarrowsCentred && (b.left < 0 || b.left + b.width > w)) {
            b.width = std::max(0, std::min(b.width, w - 2 * kMinimumGap));
            b.left = (w - b.width) / 2;
        }
    }

    // Then the room between them shrinks: across (the page's text already
    // follows the page's width), then down.
    std::vector<Span> across, down;
    for (const Placement* p : places) {
        const Box& b = l.*p->box;
        if (p->give != Give::PageText) across.push_back({b.left, b.left + b.width});
        down.push_back({b.top, b.Bottom()});
    }
    Squeeze x, y;
    if (!x.ToFit(across, w) || !y.ToFit(down, h)) return false;
    for (const Placement* p : places) {
        Box& b = l.*p->box;
        b.left -= x.Shift(b.left);
        b.top -= y.Shift(b.top);
    }
    for (const Placement* p : places) {
        const Box& b = l.*p->box;
        if (b.left < 0 || b.top < 0 || b.left + b.width > w || b.Bottom() > h) return false;
    }
    return true;
}

}  // namespace

bool FitInstructionPages(WindowLayout& l) {
    bool fits = true;
    for (int page = 0; page < 10; ++page) fits = FitPage(l, page) && fits;
    return fits;
}

void PlaceSubstanceButtons(WindowLayout& l) {
    const int w = l.PrikazImage.width;
    const int h = l.PrikazImage.height;
    l.SnoviGumb.left = w / 2 - l.SnoviGumb.width / 2;
    l.TekocineGumb.left = w / 4 - l.TekocineGumb.width / 2;
    l.TrdnineGumb.left = (3 * w) / 4 - l.TrdnineGumb.width / 2;
    l.TekocineGumb.top = h / 2 - l.TekocineGumb.height / 2;
    l.TrdnineGumb.top = l.TekocineGumb.top;
    l.KapljevineGumb.top = h - l.KapljevineGumb.height - 20;
    l.PliniGumb.top = l.KapljevineGumb.top;
}

void PlaceLatticePanel(WindowLayout& l) {
    const int w = l.PrikazImage.width;
    const int h = l.PrikazImage.height;
    const DisplayMetrics m = DisplayMetricsOf(l);
    l.KMPanel.width = ScaleX(m, 970);
    l.KMPanel.height = ScaleY(m, 600);
    l.KMPanel.left = (w - l.KMPanel.width) / 2;
    l.KMPanel.top = (h - l.KMPanel.height) / 2;
    l.KMNaslovPanel.left = 5;
    l.KMNaslovPanel.top = 5;
    l.KMNaslovPanel.width = l.KMPanel.width - 10;
    const int a = (l.KMPanel.width - 20) / 3;
    const int buttonTop = l.KMNaslovPanel.height + 10;
    const int buttonHeight = l.KMPanel.height - l.KMNaslovPanel.height - 15;
    l.EKMGumb = B(5, buttonTop, a, buttonHeight);
    l.PrCKMGumb = B(a + 10, buttonTop, a, buttonHeight);
    l.PlCKMGumb = B(2 * a + 15, buttonTop, a, buttonHeight);
}

namespace {

// The controls of an experiment page: its instruction text first.
std::vector<Box> PageControls(const WindowLayout& l, int page) {
    switch (page) {
        case 2: return {l.LabelS3L1, l.BevelS3B1, l.LabelS3L2, l.BrownTemSpin};
        case 3: return {l.LabelS4L1, l.BevelS4B1, l.LabelS4L2, l.OGMTemSpin};
        case 4:
            return {l.LabelS5L1, l.BevelS5B1,     l.LabelS5L2,    l.TlakTemSpin,
                    l.LabelS5L3, l.TlakVolumenSB, l.TlakTlakImage};
        case 5: return {l.LabelS6L1, l.BevelS6B1, l.LabelS6L2, l.DifuzijaTemSpin, l.DifuzijaStenaGumb};
        case 6:
            return {l.LabelS7L1, l.BevelS7B1,  l.LabelS7L2,      l.GravitacijaSpin,
                    l.BevelS7B2, l.LabelS7L3, l.TekocinaTemSpin};
        default: return {};
    }
}

// A graph fitted into a free region: as wide as it allows up to the largest
// size, two thirds as high as wide; an empty box when it is too small.
Box FitGraph(const Box& region) {
    const int width = std::min(region.width, kGraphMaxWidth);
    const int height = std::min({region.height, kGraphMaxHeight, width * 2 / 3});
    if (width < kGraphMinWidth || height < kGraphMinHeight) return {};
    return B(region.left, region.top, width, height);
}

constexpr int Area(const Box& b) { return b.width * b.height; }

}  // namespace

GraphPlace PlaceGraph(const WindowLayout& l, int page) {
    constexpr int kGap = 8;
    const std::vector<Box> controls = PageControls(l, page);
    GraphPlace place;
    place.memo = l.OpisMemo;
    if (controls.empty()) return place;

    // The instruction text spans the page; the other controls stand below it.
    const int w = l.NalogaNotebook.width, h = l.NalogaNotebook.height;
    int right = 0, bottom = controls.front().Bottom();
    for (std::size_t i = 1; i < controls.size(); ++i) {
        right = std::max(right, controls[i].left + controls[i].width);
        bottom = std::max(bottom, controls[i].Bottom());
    }
    const int textBottom = controls.front().Bottom();
    const Box beside = FitGraph(B(right + kGap, textBottom + kGap, w - right - 2 * kGap,
                                  h - textBottom - 2 * kGap));
    const Box below = FitGraph(B(kGap, bottom + kGap, w - 2 * kGap, h - bottom - 2 * kGap));
    const Box best = Area(beside) >= Area(below) ? beside : below;
    if (Area(best) > 0) {
        place.image = best;
        return place;
    }

    // Too little room on the page: the graph takes the top of the description
    // area, and all of it when the text would keep only a few lines.
    // Chapter 5 shows two panels, side by side on a wide area, above each
    // other on a narrow one.
    const Box& memo = l.OpisMemo;
    const bool stacked = page == 4 && memo.width < PressureGraph::kSideBySideWidth;
    int height = stacked ? std::max(PressureGraph::kStackedHeight, memo.width * 11 / 10)
                         : memo.width * 2 / 3;
    if (page == 4 && !stacked) height = memo.width * 3 / 5;
    height = std::min(height, memo.height);
    constexpr int kFewLines = 80;
    if (memo.height - height < kFewLines) height = memo.height;
    place.host = GraphHost::Description;
    place.image = B(memo.left, memo.top, memo.width, height);
    place.memo = B(memo.left, memo.top + height, memo.width, memo.height - height);
    return place;
}

GraphView GraphViewFor(const WindowLayout& l, int c, bool graphShown) {
    GraphView v;
    v.place.memo = l.OpisMemo;
    // The experiments are chapters 3 to 7, on pages 2 to 6.
    if (c < 3 || c > 7) return v;
    v.button = true;
    v.pressed = graphShown;
    v.shown = graphShown;
    v.clear = graphShown && c == 5;
    v.page = c - 1;
    if (graphShown) v.place = PlaceGraph(l, v.page);
    return v;
}

WindowLayout LayoutForScreen(int clientWidth, int clientHeight, int screenClass) {
    WindowLayout l = DesignLayout();
    FormCreateLayout(l, clientWidth, clientHeight);
    SetUpLayout(l, clientWidth, clientHeight, screenClass);
    PlaceSubstanceButtons(l);
    PlaceLatticePanel(l);
    return l;
}

WindowLayout LayoutForScreen(int clientWidth, int clientHeight) {
    return LayoutForScreen(clientWidth, clientHeight,
                           ScreenClassForClient(clientWidth, clientHeight));
}

}  // namespace partivo
