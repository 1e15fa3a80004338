// What the experiments, models and drawing helpers know of the display they
// draw on. Their owner hands it in and may hand in another later (another
// size, the other look); they keep their own state across the change.
#pragma once

#include "base/Extended.h"

namespace partivo {

// Screen class of a screen `width` pixels wide: 0 wider than 800, 1 641..800,
// 2 up to 640. It chooses fonts, layout shifts and the molecules' sprite size.
int ScreenClassFor(int width);
// 800 pixels wide or less: the smaller grains and atoms.
bool SmallScreenFor(int width);

struct DisplayMetrics {
    int width = 0;  // pixels of the display image; the 1000 x 620 design space covers it
    int height = 0;
    int screenClass = 0;
    bool smallScreen = false;
    bool look3D = true;  // shaded sprites, or flat circles

    // Pixels per design unit on each axis, in the extended precision the
    // scaling is worked in.
    Extended XScale() const { return static_cast<Extended>(width) * 0.001L; }
    Extended YScale() const { return static_cast<Extended>(height) * (1.0L / 620.0L); }
    // One scale for both axes, for pictures that must keep their proportions
    // (the models): the smaller of the two, so that what fits one way fits both.
    Extended UniformScale() const { return XScale() < YScale() ? XScale() : YScale(); }

    friend bool operator==(const DisplayMetrics&, const DisplayMetrics&) = default;
};

// A display image of w x h pixels on a screen `screenWidth` pixels wide.
DisplayMetrics MetricsFor(int screenWidth, int width, int height);

}  // namespace partivo
