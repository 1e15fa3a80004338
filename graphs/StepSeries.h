// A value of a graph recorded at every step of its experiment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "simulation/Sistem.h"

namespace partivo {

// The graphs' trends and their sentences: the last second of tenths.
inline constexpr int kTrendPoints = 10;

// A value recorded every step, kept as the means of whole tenths of a
// second for the last `seconds`.
class StepSeries {
  public:
    static constexpr int kStepsPerPoint = kStepsPerSecond / 10;
    explicit StepSeries(int seconds);

    void Add(double value);
    void Clear();
    // Means of the finished tenths, oldest first.
    std::vector<double> Points() const;
    // Steps added since the last Clear.
    std::int64_t Steps() const { return steps_; }
    // The finished tenths since the last Clear before the oldest of Points().
    std::int64_t Dropped() const {
        return steps_ / kStepsPerPoint - static_cast<std::int64_t>(count_);
    }
    // The mean of `points` finished tenths, leaving out the newest `skip`
    // (fewer if there are not so many), or NaN with none.
    double RecentMean(int points, int skip = 0) const;

  private:
    std::vector<double> points_;  // a ring
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    double sum_ = 0.0;  // of the tenth being filled
    std::int64_t steps_ = 0;
};

}  // namespace partivo
