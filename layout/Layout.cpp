#include "layout/Layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "drawing/Pomozno.h"
#include "graphs/PressureGraph.h"
#include "simulation/Controls.h"

namespace partivo {

namespace {

constexpr Box B(int left, int top, int width, int height) { return {left, top, width, height}; }


}  // namespace

ClientSize FitClientArea(int areaWidth, int areaHeight, int frameWidth, int frameHeight) {
    return {std::max(areaWidth - frameWidth, kMinimumClientWidth),
            std::max(areaHeight - frameHeight, kMinimumClientHeight)};
}

WindowLayout DesignLayout() {
    WindowLayout l;
    for (const ControlRow& row : ControlTable()) {
        if (row.box != nullptr) l.*row.box = row.at[2].box;
    }
    AlignPanels(l);
    return l;
}

namespace {

// The column: every panel as wide as the client, one under the other, the
// navigation bar's list on a row of its own above its buttons.
void AlignColumn(WindowLayout& l) {
    const int w = l.clientWidth;
    l.TitleBar() = B(0, 0, w, kNarrowTitleHeight);
    l.DisplayPanel() = B(0, l.TitleBar().Bottom(), w, l.DisplayPanel().height);
    l.InstructionPanel() = B(0, l.DisplayPanel().Bottom(), w, l.InstructionPanel().height);
    l.NavigationBar() = B(0, l.InstructionPanel().Bottom(), w, 2 * kNavigatorHeight);
    l.DescriptionPanel() = B(0, l.NavigationBar().Bottom(), w, l.DescriptionPanel().height);
    l.clientHeight = l.DescriptionPanel().Bottom();
    const int row = kNavigatorHeight;
    Box& label = l.ChapterLabel();
    Box& list = l.ChapterList();
    label.top = (row - label.height) / 2;
    list.top = (row - list.height) / 2;
    list.left = label.left + label.width + 4;
    list.width = w - list.left - 8;
    for (Box* button : {&l.ExitButton(), &l.BackButton(), &l.ForwardButton()}) {
        button->top = row + (row - button->height) / 2;
    }
    l.ExitButton().left = 8;
    l.ForwardButton().left = w - l.ForwardButton().width - 8;
    l.BackButton().left = l.ForwardButton().left - l.BackButton().width - 8;
}

// The large display's arrangement: the display left, as high as the bars
// leave; on the right a column with the instruction area (as high as its
// pages need) above the description.
void AlignLarge(WindowLayout& l) {
    l.TitleBar() = B(0, 0, l.clientWidth, kTitleHeight);
    l.NavigationBar() = B(0, l.clientHeight - kNavigatorHeight, l.clientWidth, kNavigatorHeight);
    const int column = l.DescriptionPanel().width;
    const int left = l.clientWidth - column;
    const int bottom = l.NavigationBar().top;
    l.InstructionPanel() = B(left, kTitleHeight, column, l.InstructionPanel().height);
    l.DescriptionPanel() =
        B(left, l.InstructionPanel().Bottom(), column, bottom - l.InstructionPanel().Bottom());
    l.DisplayPanel() = B(0, kTitleHeight, left, bottom - kTitleHeight);
}

// The largest length up to `pixels` that the display's zoom shows whole.
int ZoomedFloor(const WindowLayout& l, int pixels) {
    if (l.zoomTimes == l.zoomPer) return pixels;
    const int unit = l.zoomPer / std::gcd(l.zoomTimes, l.zoomPer);
    const int layoutPixels = pixels * l.zoomPer / l.zoomTimes / unit * unit;
    return layoutPixels * l.zoomTimes / l.zoomPer;
}

}  // namespace

void AlignPanels(WindowLayout& l) {
    const int headerHeight =
        l.DescriptionHeader().height > 0 ? l.DescriptionHeader().height : kHeaderHeight;
    const int instructionHeaderHeight =
        l.InstructionHeader().height > 0 ? l.InstructionHeader().height : kHeaderHeight;

    if (l.narrow) {
        AlignColumn(l);
    } else if (l.large) {
        AlignLarge(l);
    } else {
        l.TitleBar() = B(0, 0, l.clientWidth, kTitleHeight);
        l.NavigationBar() =
            B(0, l.clientHeight - kNavigatorHeight, l.clientWidth, kNavigatorHeight);
        // The description panel hangs on the right edge between the two bars.
        l.DescriptionPanel().left = l.clientWidth - l.DescriptionPanel().width;
        l.DescriptionPanel().top = kTitleHeight;
        l.DescriptionPanel().height = l.NavigationBar().top - kTitleHeight;
    }

    l.DescriptionHeader() =
        B(kFrame, kFrame, l.DescriptionPanel().width - 2 * kFrame, headerHeight);
    // The text leaves a strip at the bottom for the readings' buttons; where
    // they are hidden (outside the experiments) the text takes it back (GraphViewFor).
    l.DescriptionText() =
        B(kFrame, l.DescriptionHeader().Bottom(), l.DescriptionPanel().width - 2 * kFrame,
          l.DescriptionPanel().height - 2 * kFrame - headerHeight - kReadingsStripHeight);
    for (Box* b : {&l.VrednostiGumb, &l.SnemajGumb, &l.ShraniGumb}) {
        b->top = l.DescriptionText().Bottom() + 2;
    }

    l.DisplayPages() = B(kFrame, kFrame, l.DisplayPanel().width - 2 * kFrame,
                         l.DisplayPanel().height - 2 * kFrame);
    // A magnified display is a whole number of its layout pixels.
    l.Display() = B(0, 0, ZoomedFloor(l, l.DisplayPages().width), ZoomedFloor(l, l.DisplayPages().height));

    l.InstructionHeader() =
        B(kFrame, kFrame, l.InstructionPanel().width - 2 * kFrame, instructionHeaderHeight);
    l.InstructionPages() =
        B(kFrame, l.InstructionHeader().Bottom(), l.InstructionPanel().width - 2 * kFrame,
          l.InstructionPanel().height - 2 * kFrame - instructionHeaderHeight);

    // Room for the header's buttons ("Graph", "Clear") in the window's font of the screen class.
    static constexpr int kGraphButtonWidth[] = {96, 84, 68};
    const int buttonWidth = kGraphButtonWidth[l.screenClass >= 0 && l.screenClass <= 2 ? l.screenClass : 2];
    const int buttonHeight = l.InstructionHeader().height - 4;
    // At the right end of the instruction header, one after the other
    // leftwards in the table's order: the graph's buttons, then the clock's
    // square picture buttons and its speed list, closer together. The
    // description's header has full screen and Help so at its right end.
    const auto rightToLeft = [&](std::string_view parent, int width, int height) {
        int right = width - 3;
        for (const ControlRow& row : ControlTable()) {
            if (row.parent != parent || row.box == nullptr) continue;
            if (row.box == &WindowLayout::OpisGumb && !l.narrow) {
                l.DescriptionButton() = {};
                continue;
            }
            const bool square = row.caption.empty() && row.kind != ControlKind::List;
            // "Description" is the longer word.
            const int w = row.box == &WindowLayout::OpisGumb ? buttonWidth * 3 / 2
                          // A narrow column's header is short of room.
                          : row.kind == ControlKind::List    ? (l.narrow ? height + 10 : 2 * height + 2)
                          : square                           ? height
                                                             : buttonWidth;
            l.*row.box = B(right - w, 2, w, height);
            right -= w + (square || row.kind == ControlKind::List ? 2 : 4);
        }
    };
    rightToLeft(kInstructionHeaderName, l.InstructionHeader().width, buttonHeight);
    rightToLeft("OpisLabelP", l.OpisLabelP.width, l.OpisLabelP.height - 4);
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
    m.width = l.Display().width * l.zoomPer / l.zoomTimes;
    m.height = l.Display().height * l.zoomPer / l.zoomTimes;
    m.zoomTimes = l.zoomTimes;
    m.zoomPer = l.zoomPer;
    m.screenClass = l.screenClass;
    m.smallScreen = l.smallScreen;
    return m;
}

void SetUpLayout(WindowLayout& l, int clientWidth, int clientHeight, int screenClass) {
    l.screenClass = screenClass;
    // The larger grains and atoms go with the largest class's room.
    l.smallScreen = screenClass != 0;

    if (l.narrow) {
        // The column keeps the heights NarrowLayout gives; the fonts and
        // pages follow the class.
        l.DisplayPanel().width = clientWidth;
        l.InstructionPanel().width = clientWidth;
        l.DescriptionPanel().width = clientWidth;
    } else if (l.large) {
        // The column's width and the instruction area's height are the
        // caller's (LargeLayout); the rest follows from them.
    } else {
        // 3..5: the display takes a fixed share of the client area, the
        // instruction area the rest of its column, the description the rest
        // of the width.
        l.DisplayPanel().width = RoundHalfEven(static_cast<Extended>(clientWidth) * 0.54L);
        l.DisplayPanel().height = RoundHalfEven(static_cast<Extended>(clientHeight) * 0.45L);
        l.InstructionPanel().top = l.DisplayPanel().height + l.TitleBar().height;
        l.InstructionPanel().height = l.NavigationBar().top - l.InstructionPanel().top;
        l.InstructionPanel().width = l.DisplayPanel().width;
        l.DescriptionPanel().left = l.DisplayPanel().width;
        l.DescriptionPanel().width = clientWidth - l.DisplayPanel().width;
    }
    AlignPanels(l);

    // 6, 7: the buttons at the right ends of the two bars.
    l.ForwardButton().left = l.NavigationBar().width - l.ForwardButton().width - 8;
    l.BackButton().left = l.ForwardButton().left - l.BackButton().width - 8;
    l.AboutButton().left = l.clientWidth - l.AboutButton().width - 10;
    l.LookButton().left = l.AboutButton().left - l.LookButton().width - 3;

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
        l.DescriptionHeader().height = kSmallHeaderHeight;
        l.InstructionHeader().height = kSmallHeaderHeight;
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
    const int w = l.InstructionPages().width;
    const auto c = static_cast<std::size_t>(std::clamp(screenClass, 0, 2));
    for (const ControlRow& row : ControlTable()) {
        if (row.box == nullptr || row.page < 0) continue;
        Box& b = l.*row.box;
        b = row.at[c].box;
        if (row.give == Give::PageText) b.width = w - 20;
        if (row.at[c].centred) b.left = w / 2 - b.width / 2;
    }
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
    const int w = l.InstructionPages().width;
    const int h = l.InstructionPages().height;
    std::vector<const Placement*> places;
    for (const Placement& p : Placements()) {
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
    const int w = l.Display().width;
    const int h = l.Display().height;
    l.SubstancesButton().left = w / 2 - l.SubstancesButton().width / 2;
    l.FluidsButton().left = w / 4 - l.FluidsButton().width / 2;
    l.SolidsButton().left = (3 * w) / 4 - l.SolidsButton().width / 2;
    l.FluidsButton().top = h / 2 - l.FluidsButton().height / 2;
    l.SolidsButton().top = l.FluidsButton().top;
    l.LiquidsButton().top = h - l.LiquidsButton().height - 20;
    l.GasesButton().top = l.LiquidsButton().top;
}

void PlaceLatticePanel(WindowLayout& l) {
    const int w = l.Display().width;
    const int h = l.Display().height;
    // In the display's pixels on the screen: the panel is a control, not
    // part of the magnified picture.
    DisplayMetrics m = DisplayMetricsOf(l);
    m.width = w;
    m.height = h;
    l.LatticePanel().width = ScaleX(m, 970);
    l.LatticePanel().height = ScaleY(m, 600);
    l.LatticePanel().left = (w - l.LatticePanel().width) / 2;
    l.LatticePanel().top = (h - l.LatticePanel().height) / 2;
    l.LatticeTitle().left = 5;
    l.LatticeTitle().top = 5;
    l.LatticeTitle().width = l.LatticePanel().width - 10;
    const int a = (l.LatticePanel().width - 20) / 3;
    const int buttonTop = l.LatticeTitle().height + 10;
    const int buttonHeight = l.LatticePanel().height - l.LatticeTitle().height - 15;
    l.SimpleCubicButton() = B(5, buttonTop, a, buttonHeight);
    l.BodyCentredButton() = B(a + 10, buttonTop, a, buttonHeight);
    l.FaceCentredButton() = B(2 * a + 15, buttonTop, a, buttonHeight);
}

PictureFit LatticePictureFit(const Box& button, int deviceScale) {
    constexpr int kMargin = 12;  // the button's frame and its focus mark
    const double across = static_cast<double>(button.width - kMargin) / kLatticePictureWidth;
    const double down = static_cast<double>(button.height - kMargin) / kLatticePictureHeight;
    PictureFit fit;
    fit.zoom = std::clamp(std::min(across, down), 1.0, static_cast<double>(kLargeMaxImageScale));
    // A hair of rounding must not ask for the next scale.
    const double pixels = fit.zoom * std::max(deviceScale, 1);
    fit.scale = std::clamp(static_cast<int>(std::ceil(pixels - 1e-6)), 1, kLargeMaxImageScale);
    return fit;
}

WindowLayout LayoutForScreen(int clientWidth, int clientHeight, int screenClass) {
    WindowLayout l = DesignLayout();
    FormCreateLayout(l, clientWidth, clientHeight);
    SetUpLayout(l, clientWidth, clientHeight, screenClass);
    PlaceSubstanceButtons(l);
    PlaceLatticePanel(l);
    return l;
}

bool NarrowClient(int clientWidth, int clientHeight) {
    return clientWidth < kMinimumClientWidth || clientHeight > clientWidth;
}

WindowLayout NarrowLayout(int clientWidth, int clientHeight) {
    const int w = std::max(clientWidth, kMinimumNarrowWidth);
    // The display as wide as the column and at most as tall as wide; what
    // the title, the instruction area and the navigation bar leave of the
    // screen, but not less than half its width.
    constexpr int kInstructionRoom[] = {230, 200, 170};
    const auto column = [&](int screenClass) {
        WindowLayout l = DesignLayout();
        l.narrow = true;
        l.clientWidth = w;
        l.InstructionPanel().height = kInstructionRoom[screenClass];
        const int left = clientHeight - kNarrowTitleHeight - l.InstructionPanel().height - 2 * kNavigatorHeight;
        l.DisplayPanel().height = std::clamp(left, w / 2, w);
        // Tall enough for chapter 5's graph, its two panels above each other.
        constexpr int kGraphRoom = PressureGraph::kStackedHeight + kHeaderHeight +
                                   kReadingsStripHeight + 2 * kFrame;
        l.DescriptionPanel().height = std::max(clientHeight * 2 / 3, kGraphRoom);
        SetUpLayout(l, w, l.clientHeight, screenClass);
        PlaceSubstanceButtons(l);
        PlaceLatticePanel(l);
        return l;
    };
    // The largest class a column this wide allows whose pages fit it.
    for (int screenClass = ScreenClassFor(w * 100 / 54); screenClass < 2; ++screenClass) {
        WindowLayout l = column(screenClass);
        if (l.pagesFit) return l;
    }
    return column(2);
}

WindowLayout LayoutForPage(int clientWidth, int clientHeight) {
    if (NarrowClient(clientWidth, clientHeight)) return NarrowLayout(clientWidth, clientHeight);
    return LayoutForScreen(std::max(clientWidth, kMinimumClientWidth),
                           std::max(clientHeight, kMinimumClientHeight));
}

WindowLayout LayoutForScreen(int clientWidth, int clientHeight) {
    return LayoutForScreen(clientWidth, clientHeight,
                           ScreenClassForClient(clientWidth, clientHeight));
}

namespace {

// The large display's layout with a column `column` pixels wide, at the
// class, magnified `imageScale` / `deviceScale` times.
WindowLayout LargeAt(int clientWidth, int clientHeight, int column, int screenClass,
                     int imageScale, int deviceScale) {
    WindowLayout l = DesignLayout();
    l.large = true;
    if (imageScale != deviceScale) {
        l.zoomTimes = imageScale;
        l.zoomPer = deviceScale;
    }
    l.DescriptionPanel().width = column;
    // First as high as the column allows, to see how high the pages reach.
    l.InstructionPanel().height = clientHeight - kTitleHeight - kNavigatorHeight;
    FormCreateLayout(l, clientWidth, clientHeight);
    SetUpLayout(l, clientWidth, clientHeight, screenClass);
    int reach = 0;
    for (const Placement& p : Placements()) {
        if (p.page >= 0) reach = std::max(reach, (l.*p.box).Bottom());
    }
    const int frame = l.InstructionPanel().height - l.InstructionPages().height;
    // The description keeps room for a few lines, the graph and its buttons.
    const int most = clientHeight - kTitleHeight - kNavigatorHeight - kLargeDescriptionMinimum;
    l.InstructionPanel().height = std::min(reach + kLargePageMargin + frame, most);
    FormCreateLayout(l, clientWidth, clientHeight);
    SetUpLayout(l, clientWidth, clientHeight, screenClass);
    PlaceSubstanceButtons(l);
    PlaceLatticePanel(l);
    return l;
}

}  // namespace

WindowLayout LargeLayout(int clientWidth, int clientHeight, int deviceScale) {
    const int w = std::max(clientWidth, kMinimumClientWidth);
    const int h = std::max(clientHeight, kMinimumClientHeight);
    const int p = std::clamp(deviceScale, 1, kLargeMaxImageScale);
    // The narrowest column from a share of the width up in which the pages
    // of the largest class the width allows fit; where that would take too
    // much of the display's room, the next smaller class.
    const int least = std::max(kLargeColumnMinimum, w * kLargeColumnPercent / 100);
    const int most = std::max(least, w * kLargeColumnMostPercent / 100);
    int screenClass = ScreenClassFor(w);
    int column = least;
    for (;; ++screenClass) {
        column = least;
        while (column < most && !LargeAt(w, h, column, screenClass, p, p).pagesFit) {
            column = std::min(most, column + 10);
        }
        if (screenClass == 2 || LargeAt(w, h, column, screenClass, p, p).pagesFit) break;
    }
    // The largest magnification that leaves the experiments a display no
    // smaller than the least a window of the largest class gives them.
    const Box room = LargeAt(w, h, column, screenClass, p, p).DisplayPages();
    int imageScale = kLargeMaxImageScale;
    while (imageScale > p && (room.width * p / imageScale < kLargeMinimumWidth ||
                              room.height * p / imageScale < kLargeMinimumHeight)) {
        --imageScale;
    }
    WindowLayout large = LargeAt(w, h, column, screenClass, imageScale, p);
    // On a small screen the column leaves the display less than the
    // window's own arrangement gives it: that one is the largest there.
    WindowLayout normal = LayoutForScreen(w, h);
    return large.Display().width >= normal.Display().width ? large : normal;
}

}  // namespace partivo
