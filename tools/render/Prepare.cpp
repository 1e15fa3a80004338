/*
 * Resets the globals and starts the random generator, then builds a world laid out for the
 * options' screen.
 */
#include "base/Globali.h"
#include "platform/Random.h"
#include "shell/Layout.h"
#include "tools/render/Scene.h"

namespace partivo::render {

void PrepareWorld(const Options& options) {
    InitGlobals();
    // Tests for presence, not value: seed 0 counts as given.
    if (options.seed) {
        SetRandomSeed(*options.seed);
    } else {
        RandomizeFromClock();
    }
}

WindowLayout CreateWorld(World& world, const Options& options) {
    WindowLayout layout = LayoutForScreen(options.screenWidth, options.screenHeight);
    world.CreateObjects(layout, options.scale);
    return layout;
}

}  // namespace partivo::render
