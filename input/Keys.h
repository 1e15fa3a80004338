// The keyboard, for every front end: what a key does where the focus is and
// in the view on show and the keys each action is shown with. A front end turns its key event into
// a KeyPress and its focused control into a FocusKind, and applies the
// command it gets back as the click on the matching control would.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/Navigation.h"

namespace partivo {

enum class Key {
    Other,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Plus,  // also "=", the unshifted plus key
    Minus,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    B,  // the barrier
    D,  // the 3D look
    G,  // the graph
    V,  // the gauges' numbers
    // The clock and the window; appended, so that the numbers above stay.
    Space,         // Pause / Play where the focused control does not take it
    P,             // Pause / Play everywhere
    Period,        // Step
    BracketLeft,   // slower
    BracketRight,  // faster
    R,             // Restart
    F1,            // Help: the teacher's guide
    F11,           // full screen
    L,             // the large display
};

struct KeyPress {
    Key key = Key::Other;
    bool shift = false;
    bool alt = false;
    bool control = false;  // also the Command key of a Mac
    friend bool operator==(KeyPress, KeyPress) = default;
};

// What has the focus, as far as it matters for the keys it keeps.
enum class FocusKind {
    None,        // nothing, or a control that keeps no key of the table
    Button,      // push and toggle buttons
    Display,     // the display image
    SpinButton,  // one of the temperature arrows
    ScrollBar,   // the volume bar: arrows and Page Up/Down move it
    TextField,   // the gravity field: it takes what is typed, arrows step it
    List,        // the chapter list: arrows and Page Up/Down pick a chapter
    Text,        // the description: arrows and Page Up/Down scroll it
};

enum class KeyAction {
    None,  // the key is the focused control's, or does nothing here
    Back,
    Forward,
    TemperatureUp,
    TemperatureDown,
    Barrier,  // remove or restore the diffusion barrier
    Look,     // the "3D" button
    Choose,   // a molecule (chapter 2) or a lattice (chapter 8): `choice`
    Turn,     // the model on show, as a drag of (`dragX`, `dragY`) pixels
    Graph,    // the "Graph" button: the experiment's graph shown or hidden
    Values,   // the "Values" button: the gauges' numbers shown or hidden
    Pause,    // "Pause" / "Play"
    Step,     // one step of the experiment, paused
    Slower,   // the speed choice one down
    Faster,   // the speed choice one up
    Restart,  // the experiment's start with a fresh seed, a model's first view
    FullScreen,  // full screen and back, with the large display
    Help,        // the teacher's guide
    LargeDisplay,  // the large display in the window and back
};

struct KeyCommand {
    KeyAction action = KeyAction::None;
    int choice = 0;  // Choose: 1..4 molecules, 1..3 lattices
    int dragX = 0;   // Turn: pixels, right positive
    int dragY = 0;   // Turn: pixels, down positive (screen y)
    friend bool operator==(KeyCommand, KeyCommand) = default;
};

// One arrow key turns the model as a drag of this many pixels; with Shift
// the step is bigger.
inline constexpr int kTurnPixels = 5;
inline constexpr int kBigTurnPixels = 20;

// What the key does with the focus on a control of that kind in the view.
// Actions the view does not offer (no experiment, no model, Back in
// chapter 1...) give None, so the key goes to the toolkit as it would
// without this table.
KeyCommand CommandForKey(KeyPress press, FocusKind focus, const ChapterView& view);

// The key presses shown for an action in tooltips and in the About box, in
// the order shown; empty for None. Each of them gives the action in a view
// that offers it (Turn and the spin's arrows: with the focus on the display
// and the spin button).
std::span<const KeyPress> KeysOf(KeyAction action);

// The English name of a key press ("Alt+\u2190", "Page Up", "+").
std::string_view KeyName(KeyPress press);
// A key's name as shown: a name in words ("Page Up", "Shift+Tab") in the
// current language, arrows, digits, letters and signs as they are.
std::string KeyLabel(std::string_view name);
// Keys as shown, "Alt+Left, Page Up".
std::string KeysText(std::span<const KeyPress> keys);
// A tooltip: the control's text followed by its keys, "Back (Alt+Left, Page Up)".
std::string WithKeys(std::string_view text, std::span<const KeyPress> keys);

}  // namespace partivo
