// The fonts of the controls that have one of their own, for every front end:
// the desktop window sets them on its widgets, the page on its elements,
// and the test of the texts' room measures with them. The window's, the
// instruction pages' and the panel headers' fonts change with the screen
// class and come with the layout (WindowLayout::WindowFont ...).
#pragma once

#include <span>
#include <string_view>

#include "layout/FontStyle.h"

namespace partivo::fonts {

inline constexpr int kKeyPixels = 12;  // the About box's list of keys

// The main window.
inline constexpr FontStyle kWindow{"MS Sans Serif", 16};
inline constexpr FontStyle kTitle{"MS Sans Serif", 19, false, false, false, false, kBlue};
inline constexpr FontStyle kLook{"System", 19, false, true, true, false, kBlue};
inline constexpr FontStyle kNavigator{"System", 16, false, true};
inline constexpr FontStyle kChapterList{"MS Sans Serif", 11, false, false, false, false, kNavy};
inline constexpr FontStyle kClassButton{"MS Sans Serif", 19, false, true, false, false, kBlue};
inline constexpr FontStyle kLatticeTitle{"MS Sans Serif", 16, false, true, false, false, kNavy};
inline constexpr FontStyle kOwnLabel{"MS Sans Serif", 13};
inline constexpr FontStyle kBarrier{"System", 13, false, true};

// The substance dialog.
inline constexpr FontStyle kSubstanceDialog{"MS Sans Serif", 11, false, true};
inline constexpr FontStyle kSubstanceHeader{"MS Sans Serif", 19, false, true, false, false, kNavy};
inline constexpr FontStyle kSubstanceClose{"MS Sans Serif", 13, false, true};
inline constexpr FontStyle kSubstanceText{"MS Sans Serif", 16};

// The About box.
inline constexpr FontStyle kAboutDialog{"System", 13, false, true};
inline constexpr FontStyle kAboutName{"MS Sans Serif", 19, false, true, false, false, kNavy};
inline constexpr FontStyle kAboutVersion{"MS Sans Serif", 16, false, true, false, false, kNavy};
inline constexpr FontStyle kAboutText{"MS Sans Serif", 13};
inline constexpr FontStyle kAboutMail{"MS Sans Serif", 13, false, true, false, true, kBlue};
inline constexpr FontStyle kAboutWeb{"MS Sans Serif", 19, false, true, false, true, kBlue};
inline constexpr FontStyle kKeysHeading{"MS Sans Serif", 13, false, true, false, false, kNavy};
inline constexpr FontStyle kKeys{"MS Sans Serif", kKeyPixels, false, true};
inline constexpr FontStyle kKeysWhat{"MS Sans Serif", kKeyPixels};
inline constexpr FontStyle kLanguageLabel{"MS Sans Serif", 13, false, true};
inline constexpr FontStyle kLanguageList{"MS Sans Serif", 13};
inline constexpr FontStyle kAboutOk{"MS Sans Serif", 11, false, true};

struct ControlFont {
    // The control's object name; a name ending in "#" stands for the
    // numbered ones (LabelKeys1, LabelKeys2 ...).
    std::string_view control;
    FontStyle font;
};

// Every control with a font of its own by its object name, in the order of
// the control table (layout/Controls).
std::span<const ControlFont> ControlFonts();

}  // namespace partivo::fonts
