// Filling a run of pixels with one colour: the display image is cleared
// this way a hundred times a second.
#pragma once

#include <cstddef>

#include "platform/Types.h"

namespace partivo {

void FillPixels(Color* first, std::size_t count, Color colour);

}  // namespace partivo
