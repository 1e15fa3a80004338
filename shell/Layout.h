// Where every control of the main window sits, computed without a window
// toolkit: the design places, the one-time set-up for the screen and the
// rearrangement of the instruction pages for the three screen classes.
//
// Coordinates are relative to the control's parent, as the window toolkit
// places them: panels' children to the panel, page controls to their page,
// chapter 1's buttons and the lattice panel to the display image.
#pragma once

#include <span>
#include <string_view>

#include "base/Metrics.h"
#include "platform/Types.h"

namespace partivo {

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int Bottom() const { return top + height; }
    friend bool operator==(Box, Box) = default;
};

// A font as the window asks for it. "MS Sans Serif" stands for the plain
// sans-serif, "System" for the bold one.
struct FontStyle {
    std::string_view face = "MS Sans Serif";
    int size = 16;        // pixels, or points when `points` is set
    bool points = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = kBlack;
    int PixelSize() const;  // points at 96 dots per inch
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

inline constexpr int kFrame = 3;  // a lowered frame: bevel, border, bevel
inline constexpr int kTitleHeight = 37;
inline constexpr int kNavigatorHeight = 34;
inline constexpr int kHeaderHeight = 28;       // " Description:", " Instruction:"
inline constexpr int kSmallHeaderHeight = 22;  // the same on the smallest screens

struct WindowLayout {
    int clientWidth = 632;
    int clientHeight = 452;
    // The screen class the set-up laid the window out for (the design is the smallest).
    int screenClass = 2;
    bool smallScreen = true;

    // Title bar.
    Box NaslovPanel, Izgled3DGumb, OProgramuGumb;
    // Navigation bar.
    Box NavigatorPanel, BitBtn1, Label3, SekvencaCombo, NazajGumb, NaprejGumb;
    // Description area.
    Box OpisPanel, OpisLabelP, OpisMemo;
    // At the right end of the description's header: full screen and Help.
    Box CelZaslonGumb, PomocGumb;
    // Display area; the image fills the page control, which fills the panel.
    Box PrikazPanel, PrikazNotebook, PrikazImage;
    Box SnoviGumb, TekocineGumb, TrdnineGumb, KapljevineGumb, PliniGumb;
    Box KMPanel, KMNaslovPanel, EKMGumb, PrCKMGumb, PlCKMGumb;
    // Instruction area. The graph's buttons sit at the right end of the
    // instruction header, "Clear" left of "Graph".
    Box NalogaPanel, NavodiloLabelP, NalogaNotebook;
    Box GrafGumb, PocistiGumb;
    // The clock, left of the graph's buttons: Pause / Play, Step, the speed
    // choice and Restart.
    Box PavzaGumb, KorakGumb, HitrostCombo, ZnovaGumb;
    // Pages 0..9 of the instruction page control.
    Box LabelS1L1;
    Box LabelS2L1, VodaGumb, MetanGumb, EtanGumb, BenzenGumb, LegendaMolPanel, LegendaMolImage;
    Box LabelS3L1, BevelS3B1, LabelS3L2, BrownTemSpin;
    Box LabelS4L1, BevelS4B1, LabelS4L2, OGMTemSpin;
    Box LabelS5L1, BevelS5B1, LabelS5L2, TlakTemSpin, LabelS5L3, TlakVolumenSB, TlakTlakImage;
    Box LabelS6L1, BevelS6B1, LabelS6L2, DifuzijaTemSpin, DifuzijaStenaGumb;
    Box LabelS7L1, BevelS7B1, LabelS7L2, GravitacijaSpin, BevelS7B2, LabelS7L3, TekocinaTemSpin;
    Box LabelS8L1;
    Box LabelS9L1, LegendaNaClPanel, LegendaNaClImage;
    Box LabelS10L1, NazajGumbKS;

    // Fonts the set-up changes.
    FontStyle WindowFont{"MS Sans Serif", 16};
    FontStyle NalogaNotebookFont{"MS Sans Serif", 16};
    FontStyle OpisLabelPFont{"MS Sans Serif", 16};
    FontStyle NavodiloLabelPFont{"MS Sans Serif", 16};

    int VolumeMaximum = 800;  // of the volume scroll bar; its minimum stays 300
    // Whether every instruction page holds its controls (a class chosen for
    // the client area always does; a class forced on too small an area may not).
    bool pagesFit = true;
};

// The smallest client area the layout is made for: the smallest screen
// class's pages hold their controls from here on (its widest page needs an
// instruction page 338 pixels wide, its tallest one 140 pixels high under the
// 22-pixel header). A window never gets less, even where the screen is
// smaller.
inline constexpr int kMinimumClientWidth = 637;
inline constexpr int kMinimumClientHeight = 434;

struct ClientSize {
    int width = 0;
    int height = 0;
    friend bool operator==(ClientSize, ClientSize) = default;
};

// The client area of a window whose frame (the window manager's border and
// title bar) takes `frameWidth` x `frameHeight` in an area of the screen of
// `areaWidth` x `areaHeight` (the screen less its panels): what the frame
// leaves, but never less than the minimum.
ClientSize FitClientArea(int areaWidth, int areaHeight, int frameWidth, int frameHeight);

// Where the graph of an experiment page is shown: in the free part of the
// page, or at the top of the description area, whose text then gets the rest.
enum class GraphHost { InstructionPage, Description };
struct GraphPlace {
    GraphHost host = GraphHost::InstructionPage;
    Box image;  // GrafImage, in the page or in the description panel
    Box memo;   // OpisMemo while the graph is shown; height 0: hidden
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
    int page = 0;  // of the instruction page control, when shown there
    GraphPlace place;
    friend bool operator==(const GraphView&, const GraphView&) = default;
};
GraphView GraphViewFor(const WindowLayout& layout, int c, bool graphShown);

// The design layout (the window laid out for a 640 x 480 screen).
WindowLayout DesignLayout();

// How a control of an instruction page gives way when its page is smaller
// than the places designed for its screen class.
enum class Give {
    Keeps,     // keeps its size; only the room around it shrinks
    Frame,     // a bevel drawn round controls that lie wholly inside it
    PageText,  // the page's word-wrapped text, as wide as the page; ends above a control below it
    Label,     // a label that ends above a control below it, or left of one on its right
    Narrows,   // a wide control that may be narrowed to the page, its left edge kept
    NarrowsCentred,  // the same, and stays centred on the page
};

// Where a control sits: in which control (its parent), on which instruction
// page, and how it gives way.
struct Placement {
    std::string_view name;  // the control's object name
    Box WindowLayout::*box;
    std::string_view parent;  // "" for the client area; "NalogaNotebook" for a page's controls
    int page = -1;            // 0..9 on the instruction pages, else -1
    Give give = Give::Keeps;
    int chapter = 0;  // shown only in this chapter; 0: whenever its parent is
};

// Every control the layout places, each after its parent.
std::span<const Placement> Placements();

// Window creation and every later change of the client area: the panels
// aligned to an edge follow the new size.
void FormCreateLayout(WindowLayout& layout, int clientWidth, int clientHeight);

// Re-derives the places of the panels aligned to an edge and of the controls
// that fill their parent, after a size has changed.
void AlignPanels(WindowLayout& layout);

// Steps 3 to 12 of the set-up for a client area of the given size (the
// window's inside, less the frame and the screen's panels) and a screen
// class: panels, navigation buttons, title-bar buttons, the volume bar's
// range, fonts and the instruction pages, each page fitted to its room.
void SetUpLayout(WindowLayout& layout, int clientWidth, int clientHeight, int screenClass);

// The screen class for a client area: the largest whose instruction pages
// fit it, but never above the class its width alone gives (ScreenClassFor).
int ScreenClassForClient(int clientWidth, int clientHeight);

// The display image's metrics in this layout: its size and the screen class.
DisplayMetrics DisplayMetricsOf(const WindowLayout& layout);

// Adapts the instruction pages to the screen class.
void ArrangeInstructionPages(WindowLayout& layout, int screenClass);
// Fits the controls of every instruction page into the page, as they give
// way: labels end above the control below them, wide controls narrow to the
// page, and the room between controls shrinks (to no less than
// kMinimumGap), across and down. Returns whether every page fits.
bool FitInstructionPages(WindowLayout& layout);
inline constexpr int kMinimumGap = 4;
// Chapter 1's five class buttons on the display image.
void PlaceSubstanceButtons(WindowLayout& layout);
// Chapter 8's lattice panel centred on the display image.
void PlaceLatticePanel(WindowLayout& layout);

// Window font size in points for a screen class.
int WindowFontPoints(int screenClass);

// The complete layout the window ends its set-up with, for its client area,
// in the screen class chosen for it or in the class given.
WindowLayout LayoutForScreen(int clientWidth, int clientHeight);
WindowLayout LayoutForScreen(int clientWidth, int clientHeight, int screenClass);

}  // namespace partivo
