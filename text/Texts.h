// Every English text the program shows, where it shows it and how much room
// it has there. The translators' template is made from this list (with the
// room of each text at each screen class), and the tests check against it
// that the code shows no text the template lacks and that every translation
// fits its room.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "layout/Layout.h"
#include "layout/Controls.h"
#include "layout/TextRoom.h"

namespace partivo {

// One place a text is shown.
struct TextPlace {
    std::string_view control;  // the widget's object name, or the picture drawn into
    std::string_view where;    // for translators: what the text is there
    RoomRule room = nullptr;   // nullptr: Fit::Free
    // Another text drawn right before this one in the same room (chapter 2's
    // title before a molecule's subtitle); the room is for both together.
    std::string_view after = {};
    // A control of the table: the room is its caption's (RowRoom).
    const ControlRow* row = nullptr;
};

struct UiText {
    std::string_view msgid;
    std::string_view source;  // the file that holds the English
    std::vector<TextPlace> places;
    std::string_view note = {};     // more advice for translators
    std::string_view context = {};  // msgctxt, where the English alone is ambiguous
    std::string_view plural = {};   // msgid_plural: the English for a number other than 1
};

// In the order of the template: main window, dialogs, pictures.
const std::vector<UiText>& UiTexts();
// The entry for an English text, or nullptr.
const UiText* FindUiText(std::string_view msgid, std::string_view context = {});

struct ScreenSize {
    int width = 0;
    int height = 0;
};
// The smallest common screen of each screen class: the layout leaves the
// least room there.
inline constexpr std::array<ScreenSize, 3> kRoomScreens = {{{1024, 768}, {800, 600}, {640, 480}}};

// The room of a place on the screen of class `screenClass` (kRoomScreens).
TextRoom RoomAt(const TextPlace& place, int screenClass);
// The room of a place in any layout.
TextRoom RoomIn(const TextPlace& place, const WindowLayout& layout);

// How many lines of the font fit into `height` pixels.
int LinesFitting(const FontStyle& font, int height);

// How a text sits in a room, measured with the shipped fonts. Wrapped text
// breaks at blanks only (the window may break at more places, never at
// fewer), and a "\n" starts a new line; an "&" that marks an access key is
// not drawn and not measured.
struct TextFit {
    bool fits = true;
    int width = 0;  // of the widest line
    int lines = 0;
    int linesAllowed = 0;  // Fit::Wrapped only
    int pixels = 0;        // the font size it fits in (below the room's, where it may shrink)
};
TextFit FitText(const TextRoom& room, std::string_view text);

// The substance dialog's text area, which has no scroll bar: every
// description of a substance class must fit it.
TextRoom SubstanceDescriptionRoom();

// The translators' template, data/po/partivo.pot.
std::string MakeTemplate();

}  // namespace partivo
