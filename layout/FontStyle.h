// A font as the window asks for it, and the same font for the core's canvas.
#pragma once

#include <string_view>

#include "platform/Font.h"
#include "platform/Types.h"

namespace partivo {

// "MS Sans Serif" stands for the plain sans-serif, "System" for the bold one.
struct FontStyle {
    std::string_view face = "MS Sans Serif";
    int size = 16;  // pixels, or points when `points` is set
    bool points = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = kBlack;
    int PixelSize() const;  // points at 96 dots per inch
    // Drawn bold: asked for bold, or the "System" face, which has no other weight.
    constexpr bool Bold() const { return bold || face == "System"; }
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// The font the core's canvas draws and measures it with.
Font ToCanvasFont(const FontStyle& style);

}  // namespace partivo
