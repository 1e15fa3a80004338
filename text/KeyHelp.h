// The "Keys" list of the About box: which keys do what, in the current
// language. What a line's keys do is the tooltip of the control they click
// unless the line says otherwise, so the list reads the control table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/Keys.h"

namespace partivo {

// One line of the "Keys" list in the About box: the keys and what they do,
// both in the current language.
struct KeyHelpLine {
    std::string keys;
    std::string what;
};
std::vector<KeyHelpLine> KeyHelp();
// The English of what each line's keys do, the label that shows it, and
// where it is for the translators; in the order of the list.
struct KeyHelpText {
    std::string_view label;  // LabelKeysWhat1 ...
    std::string_view what;
    std::string_view where;
    int line = 0;  // from 0, for its place (layout/AboutPlace)
};
std::span<const KeyHelpText> KeyHelpTexts();
// The line (from 1) that shows `action`'s keys; 0 where none does.
int KeyHelpLineOf(KeyAction action);

}  // namespace partivo
