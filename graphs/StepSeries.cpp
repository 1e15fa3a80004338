/*
 * Averages a value added at every step into points of kStepsPerPoint steps each and keeps the
 * latest of them in a ring. Add writes at next_, over the oldest point once the ring is full.
 * Points and RecentMean find their way back from next_ and count_, so the point still being summed
 * shows in neither.
 */
#include "graphs/StepSeries.h"

#include <algorithm>
#include <limits>

namespace partivo {

StepSeries::StepSeries(int seconds)
    : points_(static_cast<std::size_t>(seconds) * kStepsPerSecond / kStepsPerPoint) {}

void StepSeries::Add(double value) {
    sum_ += value;
    ++steps_;
    if (steps_ % kStepsPerPoint != 0) return;
    points_[next_] = sum_ / kStepsPerPoint;
    next_ = (next_ + 1) % points_.size();
    count_ = std::min(count_ + 1, points_.size());
    sum_ = 0.0;
}

void StepSeries::Clear() {
    next_ = 0;
    count_ = 0;
    sum_ = 0.0;
    steps_ = 0;
}

std::vector<double> StepSeries::Points() const {
    // The ring's oldest points up to its end, then those from its start.
    const std::size_t oldest = (next_ + points_.size() - count_) % points_.size();
    const std::size_t first = std::min(count_, points_.size() - oldest);
    std::vector<double> out(points_.begin() + static_cast<std::ptrdiff_t>(oldest),
                            points_.begin() + static_cast<std::ptrdiff_t>(oldest + first));
    out.insert(out.end(), points_.begin(),
               points_.begin() + static_cast<std::ptrdiff_t>(count_ - first));
    return out;
}

double StepSeries::RecentMean(int points, int skip) const {
    const std::size_t from = static_cast<std::size_t>(std::max(skip, 0));
    if (from >= count_) return std::numeric_limits<double>::quiet_NaN();
    const std::size_t n = std::min(count_ - from, static_cast<std::size_t>(std::max(points, 0)));
    if (n == 0) return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    for (std::size_t i = from + 1; i <= from + n; ++i) {
        // i counts back from next_, so i = 1 is the newest point. Adding the size first keeps the
        // unsigned difference from wrapping: with 50 points, next_ = 2 and i = 5, this reads index
        // 47.
        sum += points_[(next_ + points_.size() - i) % points_.size()];
    }
    return sum / static_cast<double>(n);
}

}  // namespace partivo
