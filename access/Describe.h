// What the display shows, in words, for pupils who cannot see it: the
// desktop program's screen reader hears it as the display's description,
// the browser page reads it from a live region. Made from the experiment's
// and the model's state, in the current language.
#pragma once

#include <string>

#include "app/World.h"

namespace partivo {

// The display's name: the chapter's title without its framing blanks.
std::string DisplayName(int c, int m, int L);

// A few sentences on what the view (c, m, L) shows now. The world must be
// set up.
std::string DescribeDisplay(const World& world, int c, int m, int L);

// The legend's two balls and what they stand for (legend 0..2).
std::string DescribeLegend(int legend);

// Chapter 5's manometer and its reading.
std::string DescribeManometer(const World& world);

// Where a point of a model lies on the screen, as a phrase ("at the upper
// left"); (right, up) are its offsets from the model's centre as parts of the
// model's largest radius.
std::string PlaceOnScreen(double right, double up);

// How the description follows the display: at once after the pupil did
// something, and while the display animates at most once per interval, so
// that a screen reader is not flooded.
class DescriptionTimer {
  public:
    static constexpr double kInterval = 1.0;  // seconds

    // Whether the description is to be made again now; `seconds` is any
    // clock that does not go back. The first call is always due.
    bool Due(double seconds, bool pupilActed);

  private:
    bool started_ = false;
    double last_ = 0.0;
};

}  // namespace partivo
