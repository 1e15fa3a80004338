/*
 * Converts a window font to the canvas's, resolving its size to pixels.
 */
#include "layout/FontStyle.h"

#include <string>

namespace partivo {

int FontStyle::PixelSize() const { return points ? PointsToPixels(size) : size; }

// `underline` is not carried over to the result.
Font ToCanvasFont(const FontStyle& style) {
    Font font;
    font.face = std::string(style.face);
    font.pixelHeight = style.PixelSize();
    font.bold = style.Bold();
    font.italic = style.italic;
    font.color = style.color;
    return font;
}

}  // namespace partivo
