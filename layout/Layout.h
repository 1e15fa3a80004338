// Where every control of the main window sits, computed without a window
// toolkit: the design places (from the control table, layout/Controls), the
// one-time set-up for the screen and the rearrangement of the instruction
// pages for the three screen classes.
#pragma once

#include <string_view>
#include <vector>

#include "base/Metrics.h"
#include "platform/Assets.h"
#include "layout/Controls.h"
#include "layout/GraphPlace.h"
#include "layout/WindowLayout.h"

namespace partivo {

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

// The design layout (the window laid out for a 640 x 480 screen).
WindowLayout DesignLayout();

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
// For a finger (`coarse`), the pages as they are laid out for one.
int ScreenClassForClient(int clientWidth, int clientHeight, bool coarse = false);

// The display image's metrics in this layout: its size and the screen class.
DisplayMetrics DisplayMetricsOf(const WindowLayout& layout);

// Adapts the instruction pages to the screen class: every control takes its
// place for the class from the control table, the pages' texts span the page
// and the controls centred on their page stay centred.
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

// Chapter 8's lattice pictures grow with their buttons: each is shown
// `zoom` times its plain size (the same for the three, so that the largest,
// 96 x 124, fits its button with a margin; from 1 up to the artwork's
// largest scale), from the artwork of `scale`, the least whose pixels are
// as fine as the screen's at that size, so it is drawn sharp, not enlarged.
struct PictureFit {
    double zoom = 1;
    int scale = 1;
    friend bool operator==(const PictureFit&, const PictureFit&) = default;
};
inline constexpr int kLatticePictureWidth = 96;
inline constexpr int kLatticePictureHeight = 124;
PictureFit LatticePictureFit(const Box& button, int deviceScale);

// What a finger presses, drags or types into, and the least box it hits of
// a control of that kind (the box itself for anything else).
bool IsTarget(ControlKind kind);
Box FingerBox(ControlKind kind, Box box);

// The places of the dialogs' controls, which keep them on every screen; for
// a finger (`coarse`), their targets grown and the panel round one as tall
// as it needs, what lies below it moved down.
struct NamedBox {
    std::string_view name;
    Box box;
};
std::vector<NamedBox> DialogPlaces(bool coarse);

// Window font size in points for a screen class.
int WindowFontPoints(int screenClass);

// The page's layout for a narrow or portrait client area (NarrowClient): one
// column as wide as the client, never narrower than kMinimumNarrowWidth
// (the smallest class's widest page and its frames), as tall as it needs.
inline constexpr int kMinimumNarrowWidth = 320;
bool NarrowClient(int clientWidth, int clientHeight);
WindowLayout NarrowLayout(int clientWidth, int clientHeight, bool coarse = false);
// The page's layout for its client area: the column where it is narrow,
// else the window's, never smaller than the window's minimum (the page
// scrolls). Where the pointer is coarse (a finger), every target is at
// least kFingerTarget square and the rest makes room for it; pages that
// cannot hold such targets in the window's layout go to the column.
WindowLayout LayoutForPage(int clientWidth, int clientHeight, bool coarse = false);

// The large display (full screen, or the pupil's choice in a window): the
// display takes the room left of a column of the instruction area and the
// description, magnified so that the experiments keep a display of at least
// kLargeMinimumWidth x kLargeMinimumHeight layout pixels, drawn at up to
// kMaxArtworkScale image pixels each (the artwork's largest scale) on a
// screen of `deviceScale` (PixelScaleFor). On a screen too small for the
// column to leave the display more room, the window's own layout.
// The column takes a share of the width, no less than room for the
// instruction header's caption beside the clock's and the graph's buttons.
inline constexpr int kLargeColumnPercent = 24;
inline constexpr int kLargeColumnMostPercent = 30;
inline constexpr int kLargeColumnMinimum = 400;
inline constexpr int kLargeMinimumWidth = 460;
inline constexpr int kLargeMinimumHeight = 280;
inline constexpr int kLargeDescriptionMinimum = 160;
inline constexpr int kLargePageMargin = 8;
WindowLayout LargeLayout(int clientWidth, int clientHeight, int deviceScale, bool coarse = false);

// The complete layout the window ends its set-up with, for its client area,
// in the screen class chosen for it or in the class given.
WindowLayout LayoutForScreen(int clientWidth, int clientHeight);
WindowLayout LayoutForScreen(int clientWidth, int clientHeight, int screenClass,
                             bool coarse = false);

}  // namespace partivo
