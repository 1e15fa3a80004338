/*
 * Filters the control table down to the rows with their own font.
 */
#include "layout/Fonts.h"

#include <vector>

#include "layout/Controls.h"

namespace partivo::fonts {

std::span<const ControlFont> ControlFonts() {
    // Built on the first call and kept, so returned spans stay valid.
    static const std::vector<ControlFont> all = [] {
        std::vector<ControlFont> fonts;
        for (const ControlRow& row : ControlTable()) {
            if (row.font) fonts.push_back({row.control, *row.font});
        }
        return fonts;
    }();
    return all;
}

}  // namespace partivo::fonts
