// Shared set-up for the simulation tests: the metrics of a display, the
// images an experiment and its picture draw with and the generator the
// experiment draws from.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Image.h"
#include "platform/Random.h"
#include "base/Metrics.h"
#include "simulation/ExperimentPicture.h"
#include "simulation/Sistemi.h"

namespace partivo::test {

// A display of width x height on a wide screen, a blank sprite sheet and
// plain gauge faces. Physics does not depend on the display image's size, so
// a test may shrink the image to skip the drawing cost.
struct Stage {
    explicit Stage(int width = 1031, int height = 480)
        : Stage(width, height, width, height) {}
    Stage(int width, int height, int imageWidth, int imageHeight)
        : metrics(MetricsFor(1920, width, height)),
          display(imageWidth, imageHeight),
          sheet(289, 556),
          thermometerFace(43, 163),
          manometerFace(100, 89),
          manometer(100, 89) {}
    GaugeFaces Faces() { return {&thermometerFace, &manometerFace, &manometer}; }

    // An experiment from the stage's generator seeded with `seed`; the
    // experiments of one stage share it, as the window's do.
    template <class Experiment>
    std::unique_ptr<Experiment> Make(std::uint32_t seed) {
        random.SetSeed(seed);
        return TSistem::Create<Experiment>(display, metrics, Faces(), random);
    }
    // The picture of an experiment made on this stage.
    ExperimentPicture PictureOf(const TSistem& experiment) { return {experiment, display, sheet}; }

    DisplayMetrics metrics;
    Image display;
    Image sheet;
    Image thermometerFace;
    Image manometerFace;
    Image manometer;
    Random random;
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
