#include "layout/GraphPlace.h"

#include <algorithm>
#include <vector>

#include "layout/Controls.h"
#include "graphs/PressureGraph.h"

namespace partivo {

namespace {

constexpr Box B(int left, int top, int width, int height) { return {left, top, width, height}; }

// The controls of an experiment page: its instruction text first.
std::vector<Box> PageControls(const WindowLayout& l, int page) {
    std::vector<Box> boxes;
    if (page < 2 || page > 6) return boxes;
    for (const Placement& p : Placements()) {
        if (p.page == page) boxes.push_back(l.*p.box);
    }
    return boxes;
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
    place.memo = l.DescriptionText();
    if (controls.empty()) return place;

    // The instruction text spans the page; the other controls stand below it.
    const int w = l.InstructionPages().width, h = l.InstructionPages().height;
    int right = 0, bottom = controls.front().Bottom();
    for (std::size_t i = 1; i < controls.size(); ++i) {
        right = std::max(right, controls[i].left + controls[i].width);
        bottom = std::max(bottom, controls[i].Bottom());
    }
    const int textBottom = controls.front().Bottom();
    const Box beside = FitGraph(
        B(right + kGap, textBottom + kGap, w - right - 2 * kGap, h - textBottom - 2 * kGap));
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
    const Box& memo = l.DescriptionText();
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
    v.place.memo = l.DescriptionText();
    // The experiments are chapters 3 to 7, on pages 2 to 6; elsewhere the
    // text takes the readings' buttons' strip too.
    if (c < 3 || c > 7) {
        v.place.memo.height += ReadingsStripHeightOf(l);
        return v;
    }
    v.readings = true;
    v.button = true;
    v.pressed = graphShown;
    v.shown = graphShown;
    v.clear = graphShown && c == 5;
    v.page = c - 1;
    if (graphShown) v.place = PlaceGraph(l, v.page);
    return v;
}

}  // namespace partivo
