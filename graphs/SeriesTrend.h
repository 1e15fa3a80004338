// The trend of a graph's series under the fluctuations of a few molecules.
#pragma once

#include <cstdint>
#include <vector>

namespace partivo {

// Each point of a series the mean of the points within `half` of it
// (numbers only), to show the trend under the fluctuations of a few
// molecules. Kept from drawing to drawing: as new points come and old ones
// go, only the means near the ends are worked out again.
class SeriesTrend {
  public:
    explicit SeriesTrend(int half) : half_(half) {}
    // For `points`, of which `first` came before points[0] since the series began.
    const std::vector<double>& Of(const std::vector<double>& points, std::int64_t first);
    void Forget() { points_.clear(); }

  private:
    int half_;
    std::int64_t first_ = 0;
    std::vector<double> points_, means_;
};

}  // namespace partivo
