/*
 * Helpers the graphs share: filling translated sentences, rounding numbers to text, and placing a
 * series' points on a time axis.
 */
#include "graphs/GraphSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "drawing/ChartScale.h"
#include "i18n/Catalogue.h"

namespace partivo::graph_support {

std::string Sentence(std::string_view pattern, std::initializer_list<std::string> args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    return FormatMessage(Translate(pattern), views);
}

std::string Whole(double v) { return TickText(std::round(v), 0); }

Rect Whole(const Image& image) { return {0, 0, image.Width(), image.Height()}; }

TimeWindow WindowOf(const StepSeries& series, int seconds, std::size_t points) {
    TimeWindow w;
    const double now = static_cast<double>(series.Steps()) / kStepsPerSecond;
    // The axis shows 0 to `seconds` at first, then moves on ten seconds at a time: for 60 seconds,
    // a time of 61.2 gives 10 to 70.
    w.hi = std::max(static_cast<double>(seconds), std::ceil(now / 10.0) * 10.0);
    w.lo = w.hi - seconds;
    const std::int64_t finished = series.Steps() / StepSeries::kStepsPerPoint;
    // The number of the oldest point still kept, counted from the start of the series.
    const std::int64_t first = finished - static_cast<std::int64_t>(points);
    constexpr double kPointSeconds =
        static_cast<double>(StepSeries::kStepsPerPoint) / kStepsPerSecond;
    w.times.reserve(points);
    for (std::size_t i = 0; i < points; ++i) {
        // The half puts each point at the middle of the steps it covers.
        w.times.push_back((static_cast<double>(first) + static_cast<double>(i) + 0.5) *
                          kPointSeconds);
    }
    return w;
}

}  // namespace partivo::graph_support
