// The control table: every control of the main window and of its dialogs is
// one row, and what every front end needs of a control comes from that row:
// the layout's placements and design places at each screen class, the
// control's own font, its texts (caption, screen-reader name and
// description, tooltip and the keys it names), the translators' notes and
// the room its caption has, its place in the reading order, what it is for
// the keys (FocusKind) and the handler a click on it calls.
//
// Adding a control is a row here (and a box in WindowLayout, when the
// layout places it) and its action in each front end.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "input/Keys.h"
#include "layout/TextRoom.h"
#include "layout/WindowLayout.h"

namespace partivo {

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

// What a control is, as far as a front end makes it and the keys treat it.
enum class ControlKind {
    Panel,        // a bevelled panel, maybe with a caption
    Pages,        // a page control without tabs
    Display,      // the display image: it takes the focus and the drag
    Picture,      // an image the core draws (legend, manometer)
    Button,       // a push button
    Toggle,       // a button that stays pressed ("3D", "Graph")
    Choice,       // one of a group of buttons of which one is pressed (the molecules)
    Label,        // a word-wrapped text
    List,         // a drop-down list
    Text,         // a read-only text with a scroll bar
    Bevel,        // a frame drawn round other controls
    Spin,         // the temperature arrows, up and down
    Arrow,        // one arrow of every temperature spin ("Up", "Down")
    ScrollBar,    // the volume bar
    NumberField,  // the gravity field
    Group,        // a group of buttons a screen reader names together
    Dialog,       // a dialog window
    Message,      // a text or a button of a question box
};

// What a click on the control (or a change of its value) asks the window to do.
enum class ControlAction {
    None,
    Forward,
    Back,
    ChapterItem,    // the chapter list's item
    Molecule,       // `arg`: 1..4
    Lattice,        // `arg`: 0..3
    Look,           // the "3D" button: shaded or flat
    TemperatureUp,  // the arrows of the chapter's spin
    TemperatureDown,
    Volume,   // the piston where the bar stands
    Gravity,  // the gravity field's text
    Barrier,
    Graph,
    ClearGraph,
    Substance,      // the substance dialog of class `arg`
    About,          // the About box
    Exit,           // the exit question
    ExitConfirmed,  // its "Yes"
    Description,    // the page's fold of the description on a narrow screen
    Values,         // the gauges' numbers shown or hidden
    Record,         // recording the readings started or stopped
    SaveData,       // the recorded readings saved as a spreadsheet file
    Pause,          // Pause / Play
    Step,           // one step, paused
    Speed,          // the speed list's item `arg`: 0..3
    Restart,        // the experiment's start with a fresh seed, a model's first view
    FullScreen,     // full screen and back
    Help,           // the teacher's guide
    LargeDisplay,   // the large display in the window and back
};
// The action's name for a front end that is not C++ ("forward", "chapterItem" ...).
std::string_view ActionName(ControlAction action);
// Every action in the order of its number, from None.
std::span<const ControlAction> Actions();

// How much room a control's caption has, worked out from the layout.
enum class Room {
    Free,          // none of its own
    Line,          // one line over the whole control (tool buttons, the "3D" button)
    Button,        // one line inside a push button's frame, beside its picture (`icon`)
    Wrapped,       // word-wrapped lines over the whole control
    Header,        // one line inside a panel's bevel
    Clipped,       // a list's items, cut off beyond the list's arrow
    ToFirstChild,  // a panel's caption, up to the first control on it
    AfterSibling,  // a right-aligned label: from the control left of it to its right end
    Custom,        // worked out by the row's `rule`
};

// One place of a control at a screen class: its box, or centred on its page.
struct Spot {
    Box box;
    bool centred = false;  // left := (page width) / 2 - width / 2
    friend bool operator==(const Spot&, const Spot&) = default;
};

// The dialogs' controls the code addresses, by what they are.
enum class DialogPart {
    None,
    SubstanceHeader,  // the substance dialog's title panel
    SubstanceClose,   // its Close button
    SubstanceText,    // its description
    AboutVersion,     // the About box's version line
    AboutSupport,     // the caption before the support address
};

struct ControlRow {
    std::string_view control;  // the object name every front end gives it
    // Its box in the layout; nullptr for the dialogs' controls and the parts
    // of others, which the layout does not place.
    Box WindowLayout::*box = nullptr;
    // What the code knows a dialog's control by (the window's are known by their box's role).
    DialogPart part = DialogPart::None;
    std::string_view parent = {};  // "" for the client area (or no parent)
    int page = -1;                 // 0..9 on the instruction pages, else -1
    Give give = Give::Keeps;
    int chapter = 0;  // shown only in this chapter; 0: whenever its parent is
    ControlKind kind = ControlKind::Panel;
    // Where it sits by design at screen classes 0, 1 and 2 (the design is
    // class 2's); only the instruction pages' controls differ by class.
    // A dialog's control: its fixed place in the dialog.
    std::array<Spot, 3> at = {};

    // Its own font; else a font of the layout's, which changes with the
    // screen class; else its parent's.
    std::optional<FontStyle> font = {};
    FontStyle WindowLayout::*layoutFont = nullptr;

    // Its texts, English; "&" marks an access key.
    std::string_view caption = {};      // shown on it
    std::string_view name = {};         // for a screen reader, where the caption is not the name
    std::string_view description = {};  // what a screen reader says after the name
    std::string_view tip = {};          // the tooltip, before its keys
    KeyAction keys = KeyAction::None;   // the keys the tooltip names, the keys that click it
    int choice = 0;                     // KeyAction::Choose: which of its keys, from 1

    // For the translators: where each text is shown, the caption's room,
    // and more advice about the caption.
    std::string_view captionWhere = {};
    Room room = Room::Free;
    int icon = 0;             // Room::Button: the width of the picture beside the caption
    RoomRule rule = nullptr;  // Room::Custom
    std::string_view note = {};
    std::string_view nameWhere = {};
    std::string_view descriptionWhere = {};
    std::string_view tipWhere = {};
    // The caption it takes in its other state (the barrier's button once the
    // barrier is gone), for the translators.
    std::string_view otherCaption = {};
    std::string_view otherWhere = {};

    // The picture it shows (an asset's name), and whether it has words on
    // it, so that every language has its own.
    std::string_view picture = {};
    bool pictureWords = false;
    bool pictureRight = false;  // the picture right of the caption

    // For the page: the element and classes it is made as where the kind's
    // own is not enough ("header.panel.framed"); the control a label names
    // (its buddy on the desktop); a sign before the caption where the
    // desktop shows a picture of the toolkit's own.
    std::string_view element = {};
    std::string_view labels = {};
    std::string_view sign = {};

    bool tabStop = false;  // visited by Tab, in the order of the table
    ControlAction action = ControlAction::None;
    int arg = 0;
};

// Every control, each after its parent; the title bar, the display, the
// instruction area, the description and the navigation bar, in the order Tab
// visits them; then the substance dialog, the About box and the exit
// question.
std::span<const ControlRow> ControlTable();
// The row of the control with this object name, or nullptr.
const ControlRow* FindControl(std::string_view name);
// The row of the control of this role (every role has one).
const ControlRow& RowOf(Role role);
// The row of this part of a dialog (every part but None has one).
const ControlRow& RowOf(DialogPart part);
// The role of a row's control, where the code addresses it by one.
std::optional<Role> RoleOf(const ControlRow& row);
// A role's name ("Display"), for a front end that is not C++.
std::string_view RoleName(Role role);

// The kind's name for a front end that is not C++ ("button", "scrollBar" ...).
std::string_view KindName(ControlKind kind);
// Whether the control lies in one of the dialogs.
bool InDialog(const ControlRow& row);

// The font a control is drawn in, in this layout.
FontStyle FontOf(const ControlRow& row, const WindowLayout& layout);
// What a control is for the keys.
FocusKind FocusKindOf(const ControlRow& row);

// What has the focus for the keys, from the object names of the focused
// control and of the controls it lies in, nearest first: the first that
// the table knows decides.
FocusKind FocusKindOfNames(std::span<const std::string_view> names);

// The control a key command clicks, as the pupil would, so that it shows
// what the key did: its object name, and for a temperature spin which of
// its arrows. None for a command that clicks nothing (Turn, None).
struct CommandTarget {
    std::string_view control;
    std::string_view arrow;  // "Up" or "Down" of a spin; else empty
    friend bool operator==(const CommandTarget&, const CommandTarget&) = default;
};
CommandTarget TargetOf(const KeyCommand& command, const ChapterView& view);

// Where a control sits: in which control (its parent), on which instruction
// page, and how it gives way.
struct Placement {
    std::string_view name;  // the control's object name
    Box WindowLayout::*box;
    std::string_view parent;  // "" for the client area; the instruction pages' for a page's controls
    int page = -1;            // 0..9 on the instruction pages, else -1
    Give give = Give::Keeps;
    int chapter = 0;  // shown only in this chapter; 0: whenever its parent is
    ControlKind kind = ControlKind::Panel;
};

// Every control the layout places, each after its parent.
std::span<const Placement> Placements();

// The controls in the order Tab visits them: the title bar, the display
// with the buttons on it, the instruction pages, the description and the
// navigation bar. Names are the controls' object names; a temperature
// spin button stands for both its arrows, up first. A front end skips the
// ones hidden in the view.
std::span<const std::string_view> ReadingOrder();


}  // namespace partivo
