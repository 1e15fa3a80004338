/*
 * Builds the About box's list of keys from one fixed table. Each row names an action, whose keys
 * come from the key table, and what they do, which is either written in the row or borrowed from
 * the tooltip of the control those keys click. KeyHelpTexts gives the English with its labels and
 * is built once; KeyHelp adds the keys and translates afresh at each call. Rows are matched to
 * labels and columns by their position, so their order matters.
 */
#include "text/KeyHelp.h"

#include <array>

#include "i18n/Catalogue.h"
#include "input/Keys.h"
#include "layout/AboutPlace.h"
#include "layout/Controls.h"

namespace partivo {

namespace {

// The lines of the About box's list: the action whose keys they show (None:
// keys that are not the table's), what they do (empty: the tooltip of the
// control the keys click), and where it is for the translators.
struct HelpLine {
    KeyAction action;
    std::string_view what;
    std::string_view where;
};
constexpr HelpLine kHelpLines[] = {
    {KeyAction::Back, "The chapter before", "About box, list of keys: what Alt+Left and Page Up do"},
    {KeyAction::Forward, "The next chapter", "About box, list of keys: what Alt+Right and Page Down do"},
    {KeyAction::TemperatureUp, "Warmer, colder", "About box, list of keys: what + and \u2212 do"},
    {KeyAction::Barrier, {}, "About box, list of keys: what B does"},
    {KeyAction::Look, {}, "About box, list of keys: what D does"},
    {KeyAction::Graph, {}, "About box, list of keys: what G does"},
    {KeyAction::Choose, "Choose the molecule or the lattice", "About box, list of keys: what 1 to 4 do"},
    {KeyAction::Turn, "Turn the model on the display; Shift: further",
     "About box, list of keys: what the arrow keys do while the display has the focus"},
    {KeyAction::None, "The next or the previous control",
     "About box, list of keys: what Tab and Shift+Tab do"},
    {KeyAction::None, "Close a dialog", "About box, list of keys: what Esc does"},
    // The second column: the clock's keys and the window's.
    {KeyAction::Pause, "Pause or play", "About box, list of keys: what Space and P do"},
    {KeyAction::Step, {}, "About box, list of keys: what . does"},
    {KeyAction::Slower, "Slower, faster", "About box, list of keys: what [ and ] do"},
    {KeyAction::Restart, {}, "About box, list of keys: what R does"},
    {KeyAction::FullScreen, {}, "About box, list of keys: what F11 does"},
    {KeyAction::LargeDisplay, {}, "About box, list of keys: what L does"},
    {KeyAction::Help, "The teacher's guide", "About box, list of keys: what F1 does"},
};

// Matched to the rows above by index alone: a row moved there shows up in another label.
constexpr std::string_view kHelpLabels[] = {
    "LabelKeysWhat1",  "LabelKeysWhat2",  "LabelKeysWhat3",  "LabelKeysWhat4",  "LabelKeysWhat5",
    "LabelKeysWhat6",  "LabelKeysWhat7",  "LabelKeysWhat8",  "LabelKeysWhat9",  "LabelKeysWhat10",
    "LabelKeysWhat11", "LabelKeysWhat12", "LabelKeysWhat13", "LabelKeysWhat14", "LabelKeysWhat15",
    "LabelKeysWhat16", "LabelKeysWhat17"};
static_assert(std::size(kHelpLabels) == std::size(kHelpLines));
static_assert(std::size(kHelpLines) == kAboutKeyLines, "the About box places this many lines");

// The tooltip of the control that `action`'s keys click.
std::string_view TipOf(KeyAction action) {
    // The first row with these keys and a tooltip wins, since several controls may share an
    // action. Without a match the text is empty, and so would be the line in the list.
    for (const ControlRow& row : ControlTable()) {
        if (row.keys == action && !row.tip.empty()) return row.tip;
    }
    return {};
}

// Two actions' first keys on one line: "+, \u2212", "[, ]".
std::string KeysOfBoth(KeyAction one, KeyAction other) {
    // Takes the first key of each action, so both must have at least one: front() of an empty list
    // is undefined.
    const std::array<KeyPress, 2> keys = {KeysOf(one).front(), KeysOf(other).front()};
    return KeysText(keys);
}

std::string KeysTextOf(const HelpLine& line, std::size_t index) {
    switch (line.action) {
        case KeyAction::TemperatureUp:
            // One key each way: the spin's arrows are named by the tooltips.
            return KeysOfBoth(KeyAction::TemperatureUp, KeyAction::TemperatureDown);
        case KeyAction::Slower:
            return KeysOfBoth(KeyAction::Slower, KeyAction::Faster);
        case KeyAction::None:
            // The two rows without an action are told apart by place: the one that ends the first
            // column is for Esc, the other for Tab. Moving either row, or changing the column's
            // length, needs a change here too.
            return index + 1 == kAboutFirstColumnLines ? KeyLabel("Esc")
                                                       : KeyLabel("Tab") + ", " + KeyLabel("Shift+Tab");
        default:
            return KeysText(KeysOf(line.action));
    }
}

}  // namespace

// Counts from 1 so that 0 can mean "none"; Pause, at index 10, gives 11. TemperatureDown and
// Faster give 0, because their shared lines are listed under TemperatureUp and Slower. None is
// refused, as two rows carry it.
int KeyHelpLineOf(KeyAction action) {
    for (std::size_t i = 0; i < std::size(kHelpLines); ++i) {
        if (kHelpLines[i].action == action && action != KeyAction::None) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::span<const KeyHelpText> KeyHelpTexts() {
    // Built at the first call and not changed afterwards, so the span handed out stays valid for
    // the rest of the run.
    static const std::vector<KeyHelpText> texts = [] {
        std::vector<KeyHelpText> all;
        for (std::size_t i = 0; i < std::size(kHelpLines); ++i) {
            const HelpLine& line = kHelpLines[i];
            all.push_back({kHelpLabels[i], line.what.empty() ? TipOf(line.action) : line.what,
                           line.where, static_cast<int>(i)});
        }
        return all;
    }();
    return texts;
}

std::vector<KeyHelpLine> KeyHelp() {
    std::vector<KeyHelpLine> lines;
    for (std::size_t i = 0; i < std::size(kHelpLines); ++i) {
        // Translated here and not in the cached texts, so the list follows a change of language.
        lines.push_back({KeysTextOf(kHelpLines[i], i), std::string(Translate(KeyHelpTexts()[i].what))});
    }
    return lines;
}

}  // namespace partivo
