// Palette copy: keeps the sprites' colours on an indexed display.
#pragma once

#include "platform/Bitmap.h"

namespace partivo {

// Gives `dest` a copy of up to 500 entries of the source's palette. A source
// without a palette leaves `dest` as it was.
void CopyPalette(Bitmap& dest, const Bitmap& source);

}  // namespace partivo
