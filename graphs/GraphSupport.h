// What the graphs share in drawing and describing themselves: their
// sentences, whole numbers, the image's whole area and the time axis of a
// series over the last seconds.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "graphs/StepSeries.h"
#include "platform/Image.h"
#include "platform/Types.h"

namespace partivo::graph_support {

// A sentence of the current language with its numbers and words filled in.
std::string Sentence(std::string_view pattern, std::initializer_list<std::string> args);

// A number as a whole number is written.
std::string Whole(double v);

// All of an image.
Rect Whole(const Image& image);

// The last `seconds` of a series: the seconds the axis spans and the time
// of each of its last `points` points.
struct TimeWindow {
    double lo = 0.0;
    double hi = 0.0;
    std::vector<double> times;
};
TimeWindow WindowOf(const StepSeries& series, int seconds, std::size_t points);

}  // namespace partivo::graph_support
