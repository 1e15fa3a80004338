/*
 * Derives a DisplayMetrics: class and small flag come from the screen's width, the size from the
 * image's. A width of 800 gives class 1 and still counts as small.
 */
#include "base/Metrics.h"

namespace partivo {

int ScreenClassFor(int width) {
    int screenClass = 2;
    if (width > 640) screenClass = 1;
    if (width > 800) screenClass = 0;
    return screenClass;
}

bool SmallScreenFor(int width) { return width <= 800; }

DisplayMetrics MetricsFor(int screenWidth, int width, int height) {
    DisplayMetrics m;
    m.width = width;
    m.height = height;
    m.screenClass = ScreenClassFor(screenWidth);
    m.smallScreen = SmallScreenFor(screenWidth);
    return m;
}

}  // namespace partivo
