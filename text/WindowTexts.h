// The texts of the main window's controls and of its dialogs, by the
// controls' object names: what each shows, what a screen reader calls it and
// says of it, and its tooltip with the keys that do the same. The browser
// page shows every one of them through the core, in the current language.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "input/Keys.h"

namespace partivo {

struct ControlText {
    std::string_view control;
    std::string_view caption = {};      // shown on it; "&" marks an access key
    std::string_view name = {};         // for a screen reader, where the caption is not the name
    std::string_view description = {};  // what a screen reader says after the name
    std::string_view tip = {};          // the tooltip, before its keys
    KeyAction keys = KeyAction::None;   // the keys the tooltip names
    int choice = -1;                    // KeyAction::Choose: which of its keys
};

// In the order of the window, then the substance dialog, the About box and
// the exit question.
std::span<const ControlText> ControlTexts();

// A control's texts in the current language; the tooltip with its keys.
struct ShownTexts {
    std::string caption, name, description, tip;
};
ShownTexts Shown(const ControlText& text);

// "&Yes" shown where no access key is drawn: "Yes"; "&&" is one "&".
std::string WithoutAccessKey(std::string_view text);

}  // namespace partivo
