// What the main window's dialog handlers do, without a window toolkit. Both
// front ends call these, so the rules live once. (The navigation handlers
// change where the pupil is: they are the world's, app/World.h.)
#pragma once

#include <optional>
#include <string>

#include "text/Description.h"

namespace partivo {

// The substance dialog of class k (0..4): its header and its text; nothing
// for any other k.
struct SubstanceDialogText {
    std::string header;
    DescriptionText text;
};
std::optional<SubstanceDialogText> SubstanceDialogFor(int k);

}  // namespace partivo
