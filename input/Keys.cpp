/*
 * Maps keys to commands and actions back to keys. CommandForKey settles a press in steps:
 * modifiers first, then the keys the focused control keeps, then the arrows of the display and the
 * spin button, and last a table that depends on the view. The helpers above it check what the view
 * offers and give an empty command otherwise. In the other direction, KeysOf lists an action's
 * presses, KeyName and KeyLabel turn each into text, and KeysText and WithKeys join them for
 * display. The two directions are separate tables, so a changed key has to be changed in both.
 * Nothing here keeps state between calls.
 */
#include "input/Keys.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "i18n/Catalogue.h"

namespace partivo {

namespace {

constexpr bool IsArrow(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

constexpr bool IsPage(Key key) { return key == Key::PageUp || key == Key::PageDown; }

// Keys that type something: a text field takes them as text.
constexpr bool IsTyped(Key key) {
    // The digits are tested as a range, which relies on Digit1 to Digit4 standing next to each
    // other in Key. F1 and F11 type nothing and are left out, so they still work from a text
    // field. A new command on a printable key has to be added here, or typing it in the field
    // would run the command.
    return key == Key::Plus || key == Key::Minus || key == Key::B || key == Key::D ||
           key == Key::G || key == Key::V || (key >= Key::Digit1 && key <= Key::Digit4) ||
           key == Key::Space || key == Key::P || key == Key::Period || key == Key::BracketLeft ||
           key == Key::BracketRight || key == Key::R || key == Key::L;
}

// Whether the focused control does something with the key itself; then the
// table leaves it alone.
bool KeptByFocus(Key key, FocusKind focus) {
    // Space presses a button, opens a list, scrolls a text: Pause there is P.
    if (key == Key::Space && focus != FocusKind::Display && focus != FocusKind::None &&
        focus != FocusKind::ScrollBar) {
        // Taken by Button, SpinButton, TextField, List and Text. With the other three kinds Space
        // goes on to the switch, which does not keep it either, and so reaches Pause.
        return true;
    }
    switch (focus) {
        case FocusKind::ScrollBar:
        case FocusKind::List:
        case FocusKind::Text:
            // Only the movement keys are kept, so letters still work here: G with the focus in the
            // list shows or hides the graph.
            return IsArrow(key) || IsPage(key);
        case FocusKind::TextField:
            return IsArrow(key) || IsPage(key) || IsTyped(key);
        // Display and SpinButton also end here: their arrows are not kept, because CommandForKey
        // gives them a meaning of its own right after this test.
        default:
            return false;
    }
}

// comboIndex counts from 0 and chapters from 1, so index 1 is chapter 2.
constexpr int ChapterOf(const ChapterView& view) { return view.comboIndex + 1; }

KeyCommand Act(KeyAction action) { return KeyCommand{action}; }

KeyCommand ChooseIn(const ChapterView& view, int choice) {
    const int chapter = ChapterOf(view);
    // The number of choices is the upper limit for the digit. In chapter 8 the digit 4 fails as 4
    // > 3; in a chapter without choices even 1 fails as 1 > 0. There is no lower check: callers
    // pass 1 to 4.
    const int choices = chapter == 2 ? 4 : chapter == 8 ? 3 : 0;
    if (choice > choices) return {};
    return KeyCommand{KeyAction::Choose, choice};
}

KeyCommand TemperatureIn(const ChapterView& view, KeyAction action) {
    return view.experiment != ExperimentId::None ? Act(action) : KeyCommand{};
}

// The clock's keys act in a view with an experiment; Restart also with a model.
KeyCommand ClockIn(const ChapterView& view, KeyAction action) {
    const bool experiment = view.experiment != ExperimentId::None;
    // Restart is tested first because it is the one clock key that a view with a model but no
    // experiment accepts; Pause there gives an empty command.
    if (action == KeyAction::Restart) return experiment || view.model != ModelId::None ? Act(action) : KeyCommand{};
    return experiment ? Act(action) : KeyCommand{};
}

KeyCommand TurnIn(const ChapterView& view, KeyPress press) {
    if (view.model == ModelId::None) return {};
    // Shift changes only the length of the drag. Shift+Up gives dragY = -20 and plain Up gives -5,
    // negative because screen y grows downwards.
    const int step = press.shift ? kBigTurnPixels : kTurnPixels;
    switch (press.key) {
        case Key::Left:
            // The second value is `choice`, which Turn does not use; the last two are dragX and
            // dragY.
            return {KeyAction::Turn, 0, -step, 0};
        case Key::Right:
            return {KeyAction::Turn, 0, step, 0};
        case Key::Up:
            return {KeyAction::Turn, 0, 0, -step};
        case Key::Down:
            return {KeyAction::Turn, 0, 0, step};
        default:
            return {};
    }
}

}  // namespace

KeyCommand CommandForKey(KeyPress press, FocusKind focus, const ChapterView& view) {
    // Control shortcuts are the toolkit's (copying from the description...).
    if (press.control) return {};
    // Every press with Alt ends in this block, so Alt+P does not pause. It stands before the focus
    // test, so Alt+Left goes back even from a text field, where a plain Left is kept.
    if (press.alt) {
        if (press.key == Key::Left && view.backEnabled) return Act(KeyAction::Back);
        if (press.key == Key::Right && view.forwardEnabled) return Act(KeyAction::Forward);
        return {};
    }
    // This has to come before the table, or a letter typed in the text field would run its command
    // and Page Down in the list would change the chapter view.
    if (KeptByFocus(press.key, focus)) return {};
    // Arrows on the display end here even when the view has no model; TurnIn then returns the
    // empty command.
    if (focus == FocusKind::Display && IsArrow(press.key)) return TurnIn(view, press);
    // With Shift, or with Left and Right, the press falls through to the table, which has no arrow
    // keys, and gives None.
    if (focus == FocusKind::SpinButton && !press.shift) {
        if (press.key == Key::Up) return TemperatureIn(view, KeyAction::TemperatureUp);
        if (press.key == Key::Down) return TemperatureIn(view, KeyAction::TemperatureDown);
    }
    // Control and Alt are ruled out by now, and Shift is not looked at, so Shift+P pauses just as
    // P does.
    switch (press.key) {
        case Key::PageUp:
            return view.backEnabled ? Act(KeyAction::Back) : KeyCommand{};
        case Key::PageDown:
            return view.forwardEnabled ? Act(KeyAction::Forward) : KeyCommand{};
        // "+" is a shifted key on many keyboards: Shift does not matter here.
        case Key::Plus:
            return TemperatureIn(view, KeyAction::TemperatureUp);
        case Key::Minus:
            return TemperatureIn(view, KeyAction::TemperatureDown);
        case Key::B:
            return view.experiment == ExperimentId::Diffusion ? Act(KeyAction::Barrier)
                                                              : KeyCommand{};
        case Key::D:
            return view.show3D ? Act(KeyAction::Look) : KeyCommand{};
        case Key::G:
            return view.experiment != ExperimentId::None ? Act(KeyAction::Graph) : KeyCommand{};
        case Key::V:
            return view.experiment != ExperimentId::None ? Act(KeyAction::Values) : KeyCommand{};
        case Key::Digit1:
            return ChooseIn(view, 1);
        case Key::Digit2:
            return ChooseIn(view, 2);
        case Key::Digit3:
            return ChooseIn(view, 3);
        case Key::Digit4:
            return ChooseIn(view, 4);
        case Key::Space:
        // P gets here from buttons, lists and the description as well, where Space has been kept
        // by the control.
        case Key::P:
            return ClockIn(view, KeyAction::Pause);
        case Key::Period:
            return ClockIn(view, KeyAction::Step);
        case Key::BracketLeft:
            return ClockIn(view, KeyAction::Slower);
        case Key::BracketRight:
            return ClockIn(view, KeyAction::Faster);
        case Key::R:
            return ClockIn(view, KeyAction::Restart);
        // Help, full screen and the large display do not depend on the view. L is still kept by a
        // text field, while F1 and F11 are not.
        case Key::F1:
            return Act(KeyAction::Help);
        case Key::F11:
            return Act(KeyAction::FullScreen);
        case Key::L:
            return Act(KeyAction::LargeDisplay);
        default:
            return {};
    }
}

// The span only points at its presses, so the arrays are static: they outlive the call and callers
// may hold on to the result. The order within an array is the order shown.
std::span<const KeyPress> KeysOf(KeyAction action) {
    // The values after the key are shift, then alt, so this is Alt+Left.
    static constexpr std::array<KeyPress, 2> back = {KeyPress{Key::Left, false, true},
                                                     KeyPress{Key::PageUp}};
    static constexpr std::array<KeyPress, 2> forward = {KeyPress{Key::Right, false, true},
                                                        KeyPress{Key::PageDown}};
    // Plus works from most controls, but Up needs the focus on a spin button, as CommandForKey
    // tests.
    static constexpr std::array<KeyPress, 2> up = {KeyPress{Key::Plus}, KeyPress{Key::Up}};
    static constexpr std::array<KeyPress, 2> down = {KeyPress{Key::Minus}, KeyPress{Key::Down}};
    static constexpr std::array<KeyPress, 1> barrier = {KeyPress{Key::B}};
    static constexpr std::array<KeyPress, 1> look = {KeyPress{Key::D}};
    static constexpr std::array<KeyPress, 1> graph = {KeyPress{Key::G}};
    static constexpr std::array<KeyPress, 1> values = {KeyPress{Key::V}};
    // All four digits are listed whatever the chapter; the press for choice n is at index n - 1.
    static constexpr std::array<KeyPress, 4> choose = {
        KeyPress{Key::Digit1}, KeyPress{Key::Digit2}, KeyPress{Key::Digit3}, KeyPress{Key::Digit4}};
    static constexpr std::array<KeyPress, 2> pause = {KeyPress{Key::Space}, KeyPress{Key::P}};
    static constexpr std::array<KeyPress, 1> step = {KeyPress{Key::Period}};
    static constexpr std::array<KeyPress, 1> slower = {KeyPress{Key::BracketLeft}};
    static constexpr std::array<KeyPress, 1> faster = {KeyPress{Key::BracketRight}};
    static constexpr std::array<KeyPress, 1> restart = {KeyPress{Key::R}};
    static constexpr std::array<KeyPress, 1> fullScreen = {KeyPress{Key::F11}};
    static constexpr std::array<KeyPress, 1> help = {KeyPress{Key::F1}};
    static constexpr std::array<KeyPress, 1> large = {KeyPress{Key::L}};
    static constexpr std::array<KeyPress, 4> turn = {KeyPress{Key::Left}, KeyPress{Key::Right},
                                                     KeyPress{Key::Up}, KeyPress{Key::Down}};
    // There is no default, so a compiler can warn when a new action has no case here.
    switch (action) {
        case KeyAction::Back:
            return back;
        case KeyAction::Forward:
            return forward;
        case KeyAction::TemperatureUp:
            return up;
        case KeyAction::TemperatureDown:
            return down;
        case KeyAction::Barrier:
            return barrier;
        case KeyAction::Look:
            return look;
        case KeyAction::Choose:
            return choose;
        case KeyAction::Turn:
            return turn;
        case KeyAction::Graph:
            return graph;
        case KeyAction::Values:
            return values;
        case KeyAction::Pause:
            return pause;
        case KeyAction::Step:
            return step;
        case KeyAction::Slower:
            return slower;
        case KeyAction::Faster:
            return faster;
        case KeyAction::Restart:
            return restart;
        case KeyAction::FullScreen:
            return fullScreen;
        case KeyAction::Help:
            return help;
        case KeyAction::LargeDisplay:
            return large;
        case KeyAction::None:
            break;
    }
    return {};
}

// The names are string literals, so the returned view stays valid. Alt counts only with Left and
// Right; Shift and Control do not show in the name.
std::string_view KeyName(KeyPress press) {
    // The arrows as arrows: short, and a screen reader names them.
    if (press.alt && press.key == Key::Left) return "Alt+\u2190";
    if (press.alt && press.key == Key::Right) return "Alt+\u2192";
    switch (press.key) {
        case Key::Left:
            return "\u2190";
        case Key::Right:
            return "\u2192";
        case Key::Up:
            return "\u2191";
        case Key::Down:
            return "\u2193";
        case Key::PageUp:
            return "Page Up";
        case Key::PageDown:
            return "Page Down";
        case Key::Plus:
            return "+";
        case Key::Minus:
            // The typographic minus sign, not the hyphen that the keyboard types.
            return "\u2212";
        case Key::Digit1:
            return "1";
        case Key::Digit2:
            return "2";
        case Key::Digit3:
            return "3";
        case Key::Digit4:
            return "4";
        case Key::B:
            return "B";
        case Key::D:
            return "D";
        case Key::G:
            return "G";
        case Key::V:
            return "V";
        case Key::Space:
            return "Space";
        case Key::P:
            return "P";
        case Key::Period:
            return ".";
        case Key::BracketLeft:
            return "[";
        case Key::BracketRight:
            return "]";
        case Key::R:
            return "R";
        case Key::F1:
            return "F1";
        case Key::F11:
            return "F11";
        case Key::L:
            return "L";
        case Key::Other:
            break;
    }
    return {};
}

std::string KeyLabel(std::string_view name) {
    // Arrows, digits, letters and signs read alike in every language; the
    // names in words are translated.
    const bool words =
        name.size() > 1 && std::all_of(name.begin(), name.end(), [](char c) {
            // "Page Up" passes and is translated; "F1" fails on its digit and stays as it is, and
            // "P" is already ruled out by its length. The cast is needed because isalpha is
            // undefined for negative values, which the bytes of an arrow have where char is
            // signed.
            return std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '+';
        });
    // The context "key" lets a translator treat "Space" as a key apart from other uses of the
    // word.
    return std::string(words ? TranslateContext("key", name) : name);
}

std::string KeysText(std::span<const KeyPress> keys) {
    std::string text;
    for (const KeyPress press : keys) {
        // Testing the text so far puts the comma between names and not before the first. An empty
        // span gives an empty string.
        if (!text.empty()) text += ", ";
        text += KeyLabel(KeyName(press));
    }
    return text;
}

std::string WithKeys(std::string_view text, std::span<const KeyPress> keys) {
    // `text` is translated here, so callers pass the English message. The pattern is translated
    // too, which lets a language move the keys or change the brackets.
    return FormatMessage(Translate("%1$s (%2$s)"), {Translate(text), KeysText(keys)});
}

}  // namespace partivo
