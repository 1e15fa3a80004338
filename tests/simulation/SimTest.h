// Shared set-up for the simulation tests: the globals of a screen and display
// size, and the images an experiment draws with.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Image.h"
#include "platform/Random.h"
#include "shell/Globali.h"
#include "simulation/Sistemi.h"

namespace partivo::test {

inline void SetWorld(int screenWidth, int displayWidth, int displayHeight) {
    InitGlobals(screenWidth);
    DisplayWidth = displayWidth;
    DisplayHeight = displayHeight;
}

// The display, a blank sprite sheet and plain gauge faces. Physics does not
// depend on the display image's size, so a tiny one skips the drawing cost.
struct Stage {
    explicit Stage(int width = 1031, int height = 480)
        : display(width, height),
          sheet(289, 556),
          thermometerFace(43, 163),
          manometerFace(100, 89),
          manometer(100, 89) {}
    GaugeFaces Faces() { return {&thermometerFace, &manometerFace, &manometer}; }

    template <class Experiment>
    std::unique_ptr<Experiment> Make(std::uint32_t seed) {
        SetRandomSeed(seed);
        return std::make_unique<Experiment>(display, sheet, 0, 0, Faces());
    }

    Image display;
    Image sheet;
    Image thermometerFace;
    Image manometerFace;
    Image manometer;
};

inline long double KineticEnergy(const TSistem& e) {
    long double sum = 0;
    for (const auto& p : e.Particles) {
        sum += static_cast<long double>(p->Mass) *
               (static_cast<long double>(p->VX) * p->VX + static_cast<long double>(p->VY) * p->VY);
    }
    return sum;
}

}  // namespace partivo::test
