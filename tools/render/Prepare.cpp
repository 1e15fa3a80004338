#include <cmath>

#include "drawing/Pomozno.h"
#include "platform/Random.h"
#include "shell/Globali.h"
#include "tools/render/Scene.h"

namespace partivo::render {

void PrepareWorld(const Options& options) {
    InitGlobals(options.screenWidth);
    // The display image is the display panel less its 3-pixel frame.
    DisplayWidth = RoundHalfEven(static_cast<Extended>(options.screenWidth) * 0.54L) - 6;
    DisplayHeight = RoundHalfEven(static_cast<Extended>(options.screenHeight) * 0.45L) - 6;
    if (options.seed) {
        SetRandomSeed(*options.seed);
    } else {
        RandomizeFromClock();
    }
}

void CreateWorld(World& world) {
    // The legend images of the instruction pages.
    world.CreateObjects(DisplayWidth, DisplayHeight, 128, 65, 113, 65);
}

}  // namespace partivo::render
