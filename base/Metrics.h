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
    // Pixels of the display in the layout (the window's logical pixels); the
    // 1000 x 620 design space covers it. The physics and the layout reckon
    // in these.
    int width = 0;
    int height = 0;
    int screenClass = 0;
    bool smallScreen = false;
    bool look3D = true;  // shaded sprites, or flat circles
    // Pixels of the display image per layout pixel: 1, or 2 or 3 on a
    // high-DPI screen, where the image is drawn at the screen's own pixels
    // with the artwork of that scale.
    int pixelScale = 1;
    // The large display's magnification, zoomTimes / zoomPer: on the screen
    // the display is that many times its size in layout pixels, and the
    // image has pixelScale pixels for each of those, so that a magnified
    // display is drawn from the artwork of its scale, not blown up. The
    // physics keeps the layout's size: the motion is the same at any zoom.
    int zoomTimes = 1;
    int zoomPer = 1;

    // Pixels of the display image per pixel of the display on the screen
    // (the screen's device pixel ratio, rounded as PixelScaleFor rounds it).
    int ViewScale() const { return pixelScale * zoomPer / zoomTimes; }
    // A length of the display on the screen in layout pixels, and back.
    int OnScreen(int layoutPixels) const { return layoutPixels * zoomTimes / zoomPer; }

    int ImageWidth() const { return width * pixelScale; }
    int ImageHeight() const { return height * pixelScale; }

    // Pixels per design unit on each axis, in the extended precision the
    // scaling is worked in.
    Extended XScale() const { return static_cast<Extended>(width) * 0.001L; }
    Extended YScale() const { return static_cast<Extended>(height) * (1.0L / 620.0L); }
    // One scale for both axes, for pictures that must keep their proportions
    // (the models): the smaller of the two, so that what fits one way fits both.
    Extended UniformScale() const { return XScale() < YScale() ? XScale() : YScale(); }
    // The same in pixels of the display image.
    Extended ImageXScale() const { return static_cast<Extended>(ImageWidth()) * 0.001L; }
    Extended ImageYScale() const { return static_cast<Extended>(ImageHeight()) * (1.0L / 620.0L); }
    Extended ImageUniformScale() const {
        return ImageXScale() < ImageYScale() ? ImageXScale() : ImageYScale();
    }

    friend bool operator==(const DisplayMetrics&, const DisplayMetrics&) = default;
};

// A display image of w x h pixels on a screen `screenWidth` pixels wide.
DisplayMetrics MetricsFor(int screenWidth, int width, int height);

}  // namespace partivo
