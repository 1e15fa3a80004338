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
    const int row = NavigatorHeightOf(l);
    l.TitleBar() = B(0, 0, w, TitleHeightOf(l));
    l.DisplayPanel() = B(0, l.TitleBar().Bottom(), w, l.DisplayPanel().height);
    l.InstructionPanel() = B(0, l.DisplayPanel().Bottom(), w, l.InstructionPanel().height);
    l.NavigationBar() = B(0, l.InstructionPanel().Bottom(), w, 2 * row);
    l.DescriptionPanel() = B(0, l.NavigationBar().Bottom(), w, l.DescriptionPanel().height);
    l.clientHeight = l.DescriptionPanel().Bottom();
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
    const int title = TitleHeightOf(l);
    const int navigator = NavigatorHeightOf(l);
    l.TitleBar() = B(0, 0, l.clientWidth, title);
    l.NavigationBar() = B(0, l.clientHeight - navigator, l.clientWidth, navigator);
    const int column = l.DescriptionPanel().width;
    const int left = l.clientWidth - column;
    const int bottom = l.NavigationBar().top;
    l.InstructionPanel() = B(left, title, column, l.InstructionPanel().height);
    l.DescriptionPanel() =
        B(left, l.InstructionPanel().Bottom(), column, bottom - l.InstructionPanel().Bottom());
    l.DisplayPanel() = B(0, title, left, bottom - title);
}

// The largest length up to `pixels` that the display's zoom shows whole.
int ZoomedFloor(const WindowLayout& l, int pixels) {
    if (l.zoomTimes == l.zoomPer) return pixels;
    const int unit = l.zoomPer / std::gcd(l.zoomTimes, l.zoomPer);
    const int layoutPixels = pixels * l.zoomPer / l.zoomTimes / unit * unit;
    return layoutPixels * l.zoomTimes / l.zoomPer;
}

}  // namespace

namespace {

// Placed from the right end of a header leftwards, in the table's order:
// the buttons of `parent` in a header `width` wide, each `height` high.
// For a finger or in a narrow column, a row that reaches the header's
// caption (at most `captionRoom` from its left end) goes on in a row below.
// Returns the rows.
int PlaceHeaderButtons(WindowLayout& l, Role header, int width, int height, int captionRoom) {
    // Room for the header's buttons ("Graph", "Clear") in the window's font of the screen class.
    static constexpr int kGraphButtonWidth[] = {96, 84, 68};
    const int buttonWidth = kGraphButtonWidth[l.screenClass >= 0 && l.screenClass <= 2 ? l.screenClass : 2];
    const int gap = l.coarse ? kFingerGap : 4;
    const int closer = l.coarse ? kFingerGap : 2;
    int right = width - 3;
    int top = l.coarse ? kFingerGap / 2 : 2;
    int rows = 1;
    int room = captionRoom;
    const std::string_view parent = RowOf(header).control;
    for (const ControlRow& row : ControlTable()) {
        if (row.parent != parent || row.box == nullptr) continue;
        const bool fold = RoleOf(row) == Role::DescriptionButton;
        if (fold && !l.narrow) {
            l.DescriptionButton() = {};
            continue;
        }
        const bool square = row.caption.empty() && row.kind != ControlKind::List;
        // "Description" is the longer word.
        const int w = fold ? buttonWidth * 3 / 2
                      : row.kind == ControlKind::List    ? 2 * height + 2
                      : square                           ? height
                                                         : buttonWidth;
        if ((l.coarse || l.narrow) && right - w < room && right < width - 3) {
            ++rows;
            right = width - 3;
            top += HeaderRowOf(l);
            room = 3;
        }
        l.*row.box = B(right - w, top, w, height);
        right -= w + (square || row.kind == ControlKind::List ? closer : gap);
    }
    return rows;
}

// What a header's caption takes at its left end: some twelve letters in its font.
int CaptionRoom(const FontStyle& font) { return font.PixelSize() * 7; }

}  // namespace

void AlignPanels(WindowLayout& l) {
    // For a finger, the headers as tall as their buttons need.
    const int fingerHeader = kFingerTarget + kFingerGap;
    const int headerHeight = l.coarse ? fingerHeader
                             : l.DescriptionHeader().height > 0 ? l.DescriptionHeader().height
                                                                 : kHeaderHeight;
    int instructionHeaderHeight =
        l.InstructionHeader().height > 0 ? l.InstructionHeader().height : kHeaderHeight;
    if (l.coarse || l.narrow) {
        instructionHeaderHeight =
            HeaderRowOf(l) * PlaceHeaderButtons(l, Role::InstructionHeader,
                                                l.InstructionPanel().width - 2 * kFrame,
                                                HeaderButtonHeightOf(l),
                                                CaptionRoom(l.NavodiloLabelPFont));
    }

    if (l.narrow) {
        AlignColumn(l);
    } else if (l.large) {
        AlignLarge(l);
    } else {
        const int title = TitleHeightOf(l);
        const int navigator = NavigatorHeightOf(l);
        l.TitleBar() = B(0, 0, l.clientWidth, title);
        l.DisplayPanel().top = title;
        l.NavigationBar() = B(0, l.clientHeight - navigator, l.clientWidth, navigator);
        // The description panel hangs on the right edge between the two bars.
        l.DescriptionPanel().left = l.clientWidth - l.DescriptionPanel().width;
        l.DescriptionPanel().top = title;
        l.DescriptionPanel().height = l.NavigationBar().top - title;
    }

    l.DescriptionHeader() =
        B(kFrame, kFrame, l.DescriptionPanel().width - 2 * kFrame, headerHeight);
    // The text leaves a strip at the bottom for the readings' buttons; where
    // they are hidden (outside the experiments) the text takes it back (GraphViewFor).
    l.DescriptionText() =
        B(kFrame, l.DescriptionHeader().Bottom(), l.DescriptionPanel().width - 2 * kFrame,
          l.DescriptionPanel().height - 2 * kFrame - headerHeight - ReadingsStripHeightOf(l));
    for (Box* b : {&l.ValuesButton(), &l.RecordButton(), &l.SaveButton()}) {
        b->top = l.DescriptionText().Bottom() + 2;
    }
    if (l.coarse) {
        // Each as tall as a finger needs, with room between them.
        int left = l.ValuesButton().left;
        for (Box* b : {&l.ValuesButton(), &l.RecordButton(), &l.SaveButton()}) {
            b->height = kFingerTarget;
            b->top = l.DescriptionText().Bottom() + kFingerGap / 2;
            b->left = left;
            left += b->width + kFingerGap;
        }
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

    // The graph's buttons at the right end of the instruction header, then
    // the clock's square picture buttons and its speed list, closer
    // together; the description's header has full screen and Help so.
    const bool rows = l.coarse || l.narrow;
    PlaceHeaderButtons(l, Role::InstructionHeader, l.InstructionHeader().width,
                       rows ? HeaderButtonHeightOf(l) : l.InstructionHeader().height - 4,
                       CaptionRoom(l.NavodiloLabelPFont));
    PlaceHeaderButtons(l, Role::DescriptionHeader, l.DescriptionHeader().width,
                       rows ? HeaderButtonHeightOf(l) : l.DescriptionHeader().height - 4,
                       CaptionRoom(l.OpisLabelPFont));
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

// What a finger presses, drags or types into.
bool IsTarget(ControlKind kind) {
    switch (kind) {
        case ControlKind::Spin:
        case ControlKind::NumberField:
        case ControlKind::Button:
        case ControlKind::Toggle:
        case ControlKind::Choice:
        case ControlKind::List:
        case ControlKind::ScrollBar:
            return true;
        default:
            return false;
    }
}

// The least box a finger hits of a control: a target at least kFingerTarget
// square, a spin's two arrows each that tall with room between them, the
// gravity field with its two buttons in a row under it; others keep theirs.
Box FingerBox(ControlKind kind, Box b) {
    constexpr int t = kFingerTarget;
    switch (kind) {
        case ControlKind::Spin:
            return B(b.left, b.top, std::max(b.width, t), std::max(b.height, 2 * t + kFingerGap));
        case ControlKind::NumberField:
            return B(b.left, b.top, std::max(b.width, t), 2 * t + kFingerGap);
        default:
            return IsTarget(kind) ? B(b.left, b.top, std::max(b.width, t), std::max(b.height, t)) : b;
    }
}

std::vector<NamedBox> DialogPlaces(bool coarse) {
    std::vector<NamedBox> places;
    for (const ControlRow& row : ControlTable()) {
        if (row.box == nullptr && row.at[2].box.width > 0) places.push_back({row.control, row.at[2].box});
    }
    if (!coarse) return places;
    const auto find = [&](std::string_view name) -> NamedBox* {
        for (NamedBox& p : places) {
            if (p.name == name) return &p;
        }
        return nullptr;
    };
    for (const ControlRow& row : ControlTable()) {
        NamedBox* target = find(row.control);
        NamedBox* panel = find(row.parent);
        if (target == nullptr || !IsTarget(row.kind)) continue;
        target->box = FingerBox(row.kind, target->box);
        const ControlRow* parent = FindControl(row.parent);
        if (panel == nullptr || parent == nullptr || parent->kind != ControlKind::Panel) continue;
        // The panel grows round its target; what lay under the panel moves down with it.
        const Box before = panel->box;
        panel->box.height = std::max(before.height, target->box.height + kFingerGap);
        target->box.top = (panel->box.height - target->box.height) / 2;
        for (NamedBox& p : places) {
            const ControlRow* r = FindControl(p.name);
            if (r != nullptr && r->parent == parent->parent && p.box.top >= before.Bottom()) {
                p.box.top += panel->box.height - before.height;
            }
        }
    }
    return places;
}

namespace {

bool Overlap(int aBegin, int aEnd, int bBegin, int bEnd) { return aBegin < bEnd && bBegin < aEnd; }

// A control of a page while it makes room for fingers.
struct Piece {
    Box box;     // where it is
    Box finger;  // its size for a finger (a target's FingerBox)
    bool target = false;
    bool frame = false;  // a bevel: it stretches round what grew inside it
    bool fixed = false;  // on this axis it keeps its place (the page's text, a centred control)
};

// Along one axis (`pos`, `len` of a Box; `crossPos`, `crossLen` the other):
// every target takes its finger's length, and whatever starts at or after a
// target's end, and shares the other axis with it, moves on by what that
// target grew and kFingerGap, after what moved the target itself; the
// longest such chain decides. A frame's end moves as a control that started
// there would, and what lies beyond the frame moves as far.
void Spread(std::vector<Piece>& pieces, int Box::*pos, int Box::*len, int Box::*crossPos,
            int Box::*crossLen, bool fixable) {
    const auto end = [&](const Box& b) { return b.*pos + b.*len; };
    const auto crosses = [&](const Box& a, const Box& b) {
        return Overlap(a.*crossPos, a.*crossPos + a.*crossLen, b.*crossPos, b.*crossPos + b.*crossLen);
    };
    // The targets and the frames, by their ends; a frame after what ends with it.
    std::vector<std::size_t> movers;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].target || pieces[i].frame) movers.push_back(i);
    }
    std::sort(movers.begin(), movers.end(), [&](std::size_t a, std::size_t b) {
        const int ea = end(pieces[a].box);
        const int eb = end(pieces[b].box);
        return ea != eb ? ea < eb : pieces[a].target > pieces[b].target;
    });
    // What each mover hands on past its end; -1 until worked out.
    std::vector<int> onward(pieces.size(), -1);
    const auto shiftAt = [&](std::size_t c, int at) {
        int shift = 0;
        for (std::size_t m : movers) {
            if (m != c && onward[m] >= 0 && end(pieces[m].box) <= at &&
                crosses(pieces[m].box, pieces[c].box)) {
                shift = std::max(shift, onward[m]);
            }
        }
        return shift;
    };
    // How far a frame's end goes: as far as the ends of what lies in it, or
    // as what lies before it pushes it.
    std::vector<int> moved(pieces.size(), 0);
    const auto frameEnd = [&](std::size_t f) {
        const Box& b = pieces[f].box;
        int shift = shiftAt(f, b.*pos);
        for (std::size_t m : movers) {
            const Box& in = pieces[m].box;
            if (m != f && onward[m] >= 0 && in.*pos >= b.*pos && end(in) <= end(b) && crosses(in, b)) {
                shift = std::max(shift, moved[m]);
            }
        }
        return shift;
    };
    for (std::size_t m : movers) {
        const Piece& p = pieces[m];
        moved[m] = p.target ? shiftAt(m, p.box.*pos) + (p.finger.*len - p.box.*len) : frameEnd(m);
        onward[m] = moved[m] + (p.target ? kFingerGap : 0);
    }
    std::vector<Box> boxes;
    for (std::size_t c = 0; c < pieces.size(); ++c) {
        const Piece& p = pieces[c];
        Box b = p.box;
        const int start = fixable && p.fixed ? 0 : shiftAt(c, b.*pos);
        b.*pos += start;
        if (p.target) b.*len = p.finger.*len;
        if (p.frame) b.*len += moved[c] - start;
        boxes.push_back(b);
    }
    for (std::size_t c = 0; c < pieces.size(); ++c) pieces[c].box = boxes[c];
}

// A page's targets grown for a finger, the rest moved out of their way
// (down first, then across); FitInstructionPages then fits the page.
void MakeRoomForFingers(WindowLayout& l, int page) {
    const int w = l.InstructionPages().width;
    const auto c = static_cast<std::size_t>(std::clamp(l.screenClass, 0, 2));
    std::vector<const ControlRow*> rows;
    std::vector<Piece> pieces;
    for (const ControlRow& row : ControlTable()) {
        if (row.box == nullptr || row.page != page) continue;
        const Box b = l.*row.box;
        rows.push_back(&row);
        pieces.push_back({b, FingerBox(row.kind, b), IsTarget(row.kind), row.give == Give::Frame,
                          row.give == Give::PageText || row.at[c].centred});
    }
    Spread(pieces, &Box::top, &Box::height, &Box::left, &Box::width, false);
    // A target with a label on its left (the temperature arrows, the gravity
    // field) grows into it: the label's words wrap in what is left.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& t = pieces[i];
        const int grow = t.finger.width - t.box.width;
        if (!t.target || grow <= 0) continue;
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            Piece& label = pieces[j];
            // A label's box may reach under the target: its words end before.
            const int right = label.box.left + label.box.width;
            const int width = std::min(label.box.width, t.box.left - grow - label.box.left);
            if (rows[j]->give != Give::Label || label.box.left >= t.box.left ||
                right > t.box.left + t.box.width || right < t.box.left - kFingerGap ||
                width < kFingerTarget ||
                !Overlap(label.box.top, label.box.Bottom(), t.box.top, t.box.Bottom())) {
                continue;
            }
            label.box.width = width;
            t.box.left -= grow;
            t.box.width += grow;
            t.finger.left = t.box.left;
            break;
        }
    }
    Spread(pieces, &Box::left, &Box::width, &Box::top, &Box::height, true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Box& b = l.*rows[i]->box;
        b = pieces[i].box;
        if (rows[i]->at[c].centred) b.left = w / 2 - b.width / 2;
    }
}

// The gravity field's finger box holds the field and, under it at its
// right end, its two buttons: split once the page is fitted.
void PlaceGravityStepper(WindowLayout& l) {
    for (const ControlRow& row : ControlTable()) {
        if (row.kind != ControlKind::NumberField || row.box == nullptr) continue;
        Box& field = l.*row.box;
        const int right = field.left + field.width;
        const int top = field.top + kFingerTarget + kFingerGap;
        field.height = kFingerTarget;
        l.GravityMore = B(right - kFingerTarget, top, kFingerTarget, kFingerTarget);
        l.GravityLess = B(std::max(0, right - 2 * kFingerTarget - kFingerGap), top, kFingerTarget,
                          kFingerTarget);
        // A label beside the field ends above its buttons.
        for (const ControlRow& label : ControlTable()) {
            if (label.page != row.page || label.give != Give::Label || label.box == nullptr) continue;
            Box& b = l.*label.box;
            if (b.Bottom() > top && b.top < top && b.left < right && b.left + b.width > l.GravityLess.left) {
                b.height = top - b.top;
            }
        }
    }
}

// For a finger: the bars' buttons and the chapter list as tall as a target,
// in the middle of their rows, the title bar's buttons square.
void FingerBars(WindowLayout& l) {
    const int title = TitleHeightOf(l);
    const int row = NavigatorHeightOf(l);
    for (Box* b : {&l.LookButton(), &l.AboutButton()}) {
        *b = B(b->left, (title - kFingerTarget) / 2, kFingerTarget, kFingerTarget);
    }
    for (Box* b : {&l.ExitButton(), &l.BackButton(), &l.ForwardButton(), &l.ChapterList()}) {
        b->height = kFingerTarget;
        b->top = (row - kFingerTarget) / 2;
    }
    l.ChapterLabel().top = (row - l.ChapterLabel().height) / 2;
}

}  // namespace

void SetUpLayout(WindowLayout& l, int clientWidth, int clientHeight, int screenClass) {
    l.screenClass = screenClass;
    // The larger grains and atoms go with the largest class's room.
    l.smallScreen = screenClass != 0;
    if (l.coarse) FingerBars(l);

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
    l.LookButton().left = l.AboutButton().left - l.LookButton().width - (l.coarse ? kFingerGap : 3);
    if (l.coarse && !l.narrow) {
        Box& list = l.ChapterList();
        list.width = std::min(list.width, l.BackButton().left - kFingerGap - list.left);
    }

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

    // The headers' rows for a finger follow their fonts.
    if (l.coarse) AlignPanels(l);

    // 12.
    ArrangeInstructionPages(l, screenClass);
    if (l.coarse) {
        for (int page = 0; page < 10; ++page) MakeRoomForFingers(l, page);
    }
    l.pagesFit = FitInstructionPages(l);
    if (l.coarse) PlaceGravityStepper(l);
}

int ScreenClassForClient(int clientWidth, int clientHeight, bool coarse) {
    // A class's larger fonts need its larger pages: where they do not fit
    // (a wide but low window), the next smaller class is taken.
    for (int screenClass = ScreenClassFor(clientWidth); screenClass < 2; ++screenClass) {
        if (LayoutForScreen(clientWidth, clientHeight, screenClass, coarse).pagesFit) return screenClass;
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

bool Within(const Box& outer, const Box& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width && inner.Bottom() <= outer.Bottom();
}

// A narrow column's page too narrow for its controls side by side: each that
// reaches past the page's right end (a frame with what lies in it) goes
// under the rest, at the left end of the leftmost control that stays.
void WrapPage(WindowLayout& l, const std::vector<const Placement*>& places, int w) {
    const auto frameOf = [&](const Placement* p) -> const Placement* {
        for (const Placement* q : places) {
            if (q != p && q->give == Give::Frame && Within(l.*q->box, l.*p->box)) return q;
        }
        return nullptr;
    };
    std::vector<const Placement*> staying, going;
    for (const Placement* p : places) {
        if (frameOf(p) != nullptr) continue;
        const Box& b = l.*p->box;
        (b.left + b.width > w && p->give != Give::PageText ? going : staying).push_back(p);
    }
    if (going.empty()) return;
    int left = w;
    int bottom = 0;
    for (const Placement* p : staying) {
        const Box& b = l.*p->box;
        if (p->give != Give::PageText) left = std::min(left, b.left);
        bottom = std::max(bottom, b.Bottom());
    }
    if (left == w) left = kMinimumGap;
    std::sort(going.begin(), going.end(), [&](const Placement* a, const Placement* b) {
        return (l.*a->box).left < (l.*b->box).left;
    });
    for (const Placement* p : going) {
        std::vector<const Placement*> moving{p};
        for (const Placement* q : places) {
            if (frameOf(q) == p) moving.push_back(q);
        }
        const Box was = l.*p->box;
        for (const Placement* q : moving) {
            Box& b = l.*q->box;
            b.left += left - was.left;
            b.top += bottom + 2 * kMinimumGap - was.top;
        }
        bottom = (l.*p->box).Bottom();
    }
}

bool FitPage(WindowLayout& l, int page) {
    // For a finger nothing ends at the page's edge, against the frame.
    const int w = l.InstructionPages().width - (l.coarse ? kMinimumGap : 0);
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
    const auto spans = [&](std::vector<Span>& across, std::vector<Span>& down) {
        across.clear();
        down.clear();
        for (const Placement* p : places) {
            const Box& b = l.*p->box;
            if (p->give != Give::PageText) across.push_back({b.left, b.left + b.width});
            down.push_back({b.top, b.Bottom()});
        }
    };
    std::vector<Span> across, down;
    spans(across, down);
    Squeeze x, y;
    if (!x.ToFit(across, w) && l.narrow) {
        WrapPage(l, places, w);
        spans(across, down);
    }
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
    if (l.coarse) {
        for (Box* b : {&l.SubstancesButton(), &l.FluidsButton(), &l.SolidsButton(),
                       &l.LiquidsButton(), &l.GasesButton()}) {
            b->height = std::max(b->height, kFingerTarget);
        }
    }
    l.SubstancesButton().left = w / 2 - l.SubstancesButton().width / 2;
    l.FluidsButton().left = w / 4 - l.FluidsButton().width / 2;
    l.SolidsButton().left = (3 * w) / 4 - l.SolidsButton().width / 2;
    l.FluidsButton().top = h / 2 - l.FluidsButton().height / 2;
    l.SolidsButton().top = l.FluidsButton().top;
    l.LiquidsButton().top = h - l.LiquidsButton().height - 20;
    if (l.coarse) {
        // A low display keeps a finger's room between the rows.
        l.FluidsButton().top = std::max(l.FluidsButton().top, l.SubstancesButton().Bottom() + kFingerGap);
        l.SolidsButton().top = l.FluidsButton().top;
        l.LiquidsButton().top = std::max(l.LiquidsButton().top, l.FluidsButton().Bottom() + kFingerGap);
    }
    l.GasesButton().top = l.LiquidsButton().top;
    // A narrow column's display: as far from its right edge as "LIQUIDS" from its left.
    if (l.narrow) {
        l.GasesButton().left =
            std::min(l.GasesButton().left, w - l.LiquidsButton().left - l.GasesButton().width);
    }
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
    fit.zoom = std::clamp(std::min(across, down), 1.0, static_cast<double>(kMaxArtworkScale));
    // A hair of rounding must not ask for the next scale.
    const double pixels = fit.zoom * std::max(deviceScale, 1);
    fit.scale = std::clamp(static_cast<int>(std::ceil(pixels - 1e-6)), 1, kMaxArtworkScale);
    return fit;
}

WindowLayout LayoutForScreen(int clientWidth, int clientHeight, int screenClass, bool coarse) {
    WindowLayout l = DesignLayout();
    l.coarse = coarse;
    FormCreateLayout(l, clientWidth, clientHeight);
    SetUpLayout(l, clientWidth, clientHeight, screenClass);
    PlaceSubstanceButtons(l);
    PlaceLatticePanel(l);
    return l;
}

bool NarrowClient(int clientWidth, int clientHeight) {
    return clientWidth < kMinimumClientWidth || clientHeight > clientWidth;
}

WindowLayout NarrowLayout(int clientWidth, int clientHeight, bool coarse) {
    const int w = std::max(clientWidth, kMinimumNarrowWidth);
    // The display as wide as the column and at most as tall as wide; what
    // the title, the instruction area and the navigation bar leave of the
    // screen, but not less than half its width.
    constexpr int kInstructionRoom[] = {230, 200, 170};
    const auto column = [&](int screenClass, int instructionRoom) {
        WindowLayout l = DesignLayout();
        l.narrow = true;
        l.coarse = coarse;
        l.clientWidth = w;
        l.InstructionPanel().height = instructionRoom;
        const int left = clientHeight - TitleHeightOf(l) - l.InstructionPanel().height -
                         2 * NavigatorHeightOf(l);
        // For a finger, room for chapter 1's three rows of class buttons.
        const int least = coarse ? std::max(w / 2, 3 * (kFingerTarget + kFingerGap) + 32) : w / 2;
        l.DisplayPanel().height = std::clamp(left, least, w);
        // Tall enough for chapter 5's graph, its two panels above each other.
        constexpr int kGraphRoom = PressureGraph::kStackedHeight + kHeaderHeight +
                                   kReadingsStripHeight + 2 * kFrame;
        l.DescriptionPanel().height = std::max(clientHeight * 2 / 3, kGraphRoom);
        SetUpLayout(l, w, l.clientHeight, screenClass);
        PlaceSubstanceButtons(l);
        PlaceLatticePanel(l);
        return l;
    };
    // The largest class a column this wide allows whose pages fit it; the
    // instruction area grows until they do (the column scrolls).
    const int first = ScreenClassFor(w * 100 / 54);
    for (int room = 0; room <= 320; room += 20) {
        for (int screenClass = first; screenClass <= 2; ++screenClass) {
            WindowLayout l = column(screenClass, kInstructionRoom[screenClass] + room);
            if (l.pagesFit) return l;
        }
    }
    return column(2, kInstructionRoom[2]);
}

WindowLayout LayoutForPage(int clientWidth, int clientHeight, bool coarse) {
    if (NarrowClient(clientWidth, clientHeight)) return NarrowLayout(clientWidth, clientHeight, coarse);
    const int w = std::max(clientWidth, kMinimumClientWidth);
    const int h = std::max(clientHeight, kMinimumClientHeight);
    WindowLayout l = LayoutForScreen(w, h, ScreenClassForClient(w, h, coarse), coarse);
    // Where a finger's pages cannot fit the window's, the column holds them.
    if (coarse && !l.pagesFit) return NarrowLayout(clientWidth, clientHeight, coarse);
    return l;
}

WindowLayout LayoutForScreen(int clientWidth, int clientHeight) {
    return LayoutForScreen(clientWidth, clientHeight,
                           ScreenClassForClient(clientWidth, clientHeight));
}

namespace {

// The large display's layout with a column `column` pixels wide, at the
// class, magnified `imageScale` / `deviceScale` times.
WindowLayout LargeAt(int clientWidth, int clientHeight, int column, int screenClass,
                     int imageScale, int deviceScale, bool coarse) {
    WindowLayout l = DesignLayout();
    l.large = true;
    l.coarse = coarse;
    if (imageScale != deviceScale) {
        l.zoomTimes = imageScale;
        l.zoomPer = deviceScale;
    }
    l.DescriptionPanel().width = column;
    // First as high as the column allows, to see how high the pages reach.
    const int bars = TitleHeightOf(l) + NavigatorHeightOf(l);
    l.InstructionPanel().height = clientHeight - bars;
    FormCreateLayout(l, clientWidth, clientHeight);
    SetUpLayout(l, clientWidth, clientHeight, screenClass);
    int reach = 0;
    for (const Placement& p : Placements()) {
        if (p.page >= 0) reach = std::max(reach, (l.*p.box).Bottom());
    }
    const int frame = l.InstructionPanel().height - l.InstructionPages().height;
    // The description keeps room for a few lines, the graph and its buttons.
    const int most = clientHeight - bars - kLargeDescriptionMinimum;
    l.InstructionPanel().height = std::min(reach + kLargePageMargin + frame, most);
    FormCreateLayout(l, clientWidth, clientHeight);
    SetUpLayout(l, clientWidth, clientHeight, screenClass);
    PlaceSubstanceButtons(l);
    PlaceLatticePanel(l);
    return l;
}

}  // namespace

WindowLayout LargeLayout(int clientWidth, int clientHeight, int deviceScale, bool coarse) {
    const int w = std::max(clientWidth, kMinimumClientWidth);
    const int h = std::max(clientHeight, kMinimumClientHeight);
    const int p = std::clamp(deviceScale, 1, kMaxArtworkScale);
    // The narrowest column from a share of the width up in which the pages
    // of the largest class the width allows fit; where that would take too
    // much of the display's room, the next smaller class.
    const int least = std::max(kLargeColumnMinimum, w * kLargeColumnPercent / 100);
    const int most = std::max(least, w * kLargeColumnMostPercent / 100);
    int screenClass = ScreenClassFor(w);
    int column = least;
    for (;; ++screenClass) {
        column = least;
        while (column < most && !LargeAt(w, h, column, screenClass, p, p, coarse).pagesFit) {
            column = std::min(most, column + 10);
        }
        if (screenClass == 2 || LargeAt(w, h, column, screenClass, p, p, coarse).pagesFit) break;
    }
    // The largest magnification that leaves the experiments a display no
    // smaller than the least a window of the largest class gives them.
    const Box room = LargeAt(w, h, column, screenClass, p, p, coarse).DisplayPages();
    int imageScale = kMaxArtworkScale;
    while (imageScale > p && (room.width * p / imageScale < kLargeMinimumWidth ||
                              room.height * p / imageScale < kLargeMinimumHeight)) {
        --imageScale;
    }
    WindowLayout large = LargeAt(w, h, column, screenClass, imageScale, p, coarse);
    // On a small screen the column leaves the display less than the
    // window's own arrangement gives it: that one is the largest there.
    WindowLayout normal = coarse ? LayoutForPage(w, h, true) : LayoutForScreen(w, h);
    return large.Display().width >= normal.Display().width ? large : normal;
}

}  // namespace partivo
