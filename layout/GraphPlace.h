// Where the graph of an experiment page goes, and what the graph's controls
// show in a chapter: worked out from the layout, so it follows every new
// client area.
#pragma once

#include "layout/WindowLayout.h"

namespace partivo {

// Where the graph of an experiment page is shown: in the free part of the
// page, or at the top of the description area, whose text then gets the rest.
enum class GraphHost { InstructionPage, Description };
struct GraphPlace {
    GraphHost host = GraphHost::InstructionPage;
    Box image;  // GrafImage, in the page or in the description panel
    Box memo;   // the description's text while the graph is shown; height 0: hidden
    friend bool operator==(GraphPlace, GraphPlace) = default;
};
// The smallest graph that is still readable, and the largest worth the room.
inline constexpr int kGraphMinWidth = 280;
inline constexpr int kGraphMinHeight = 160;
inline constexpr int kGraphMaxWidth = 620;
inline constexpr int kGraphMaxHeight = 400;
// For the experiment pages 2..6.
GraphPlace PlaceGraph(const WindowLayout& layout, int page);

// What the graph's controls show in chapter `c`: "Graph" on every experiment
// page, pressed while the graph is shown; "Clear" beside it only while chapter
// 5's graph is shown; and where the graph goes.
struct GraphView {
    bool button = false;
    bool pressed = false;
    bool clear = false;
    bool shown = false;
    bool readings = false;  // "Values", "Record" and "Save data..." under the description
    int page = 0;  // of the instruction page control, when shown there
    GraphPlace place;
    friend bool operator==(const GraphView&, const GraphView&) = default;
};
GraphView GraphViewFor(const WindowLayout& layout, int c, bool graphShown);

}  // namespace partivo
