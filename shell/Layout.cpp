#include "shell/Layout.h"

#include <algorithm>
#include <vector>

#include "drawing/Pomozno.h"
#include "platform/Font.h"
#include "simulation/Controls.h"
#include "simulation/Graphs.h"

namespace partivo {

int FontStyle::PixelSize() const { return points ? PointsToPixels(size) : size; }

namespace {

constexpr Box B(int left, int top, int width, int height) { return {left, top, width, height}; }

void MoveBy(Box& b, int dx, int dy) {
    b.left += dx;
    b.top += dy;
}

}  // namespace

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
    l.Label3 = B(84, 8, 79, 19);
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
    l.VodaGumb = B(6, 78, 97, 25);
    l.MetanGumb = B(6, 102, 97, 25);
    l.EtanGumb = B(102, 78, 97, 25);
    l.BenzenGumb = B(102, 102, 97, 25);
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

void SetUpLayout(WindowLayout& l, int clientWidth, int clientHeight) {
    // The client area's width chooses the screen class: a window 800 pixels
    // wide inside its frame gets the medium class even on a wider screen.
    const int screenClass = ScreenClassFor(clientWidth);
    l.screenClass = screenClass;
    l.smallScreen = SmallScreenFor(clientWidth);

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

WindowLayout LayoutForScreen(int clientWidth, int clientHeight) {
    WindowLayout l = DesignLayout();
    FormCreateLayout(l, clientWidth, clientHeight);
    SetUpLayout(l, clientWidth, clientHeight);
    PlaceSubstanceButtons(l);
    PlaceLatticePanel(l);
    return l;
}

}  // namespace partivo
