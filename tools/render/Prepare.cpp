#include "base/Globali.h"
#include "platform/Random.h"
#include "shell/Layout.h"
#include "tools/render/Scene.h"

namespace partivo::render {

void PrepareWorld(const Options& options) {
    InitGlobals();
    if (options.seed) {
        SetRandomSeed(*options.seed);
    } else {
        RandomizeFromClock();
    }
}

void CreateWorld(World& world, const Options& options) {
    world.CreateObjects(LayoutForScreen(options.screenWidth, options.screenHeight), options.scale);
}

}  // namespace partivo::render
