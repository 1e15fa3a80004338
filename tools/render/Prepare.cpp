/*
 * Supplies the seed and the laid-out world that scenes start from.
 */
#include "platform/Random.h"
#include "layout/Layout.h"
#include "tools/render/Scene.h"

namespace partivo::render {

// A given 0 is used as it is; without a seed, each call asks the clock again.
std::uint32_t SeedOf(const Options& options) { return options.seed ? *options.seed : ClockSeed(); }

WindowLayout CreateWorld(World& world, const Options& options) {
    WindowLayout layout = LayoutForScreen(options.screenWidth, options.screenHeight);
    world.CreateObjects(layout, options.scale, SeedOf(options));
    return layout;
}

}  // namespace partivo::render
