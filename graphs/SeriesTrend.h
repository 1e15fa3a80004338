// The trend of a graph's series under the fluctuations of a few molecules.
#pragma once

#include <cstdint>
#include <vector>

namespace partivo {

// Each point of a series the mean of it and the `span` - 1 points before it
// (numbers only), to show the trend under the fluctuations of a few
// molecules. Only points already measured: a mean centred on a point would
// move before what it stands for happened. Kept from drawing to drawing: as
// new points come and old ones go, only the means near the ends are worked
// out again.
class SeriesTrend {
  public:
    explicit SeriesTrend(int span) : span_(span) {}
    // For `points`, of which `first` came before points[0] since the series began.
    const std::vector<double>& Of(const std::vector<double>& points, std::int64_t first);
    void Forget() { points_.clear(); }

  private:
    int span_;
    std::int64_t first_ = 0;
    std::vector<double> points_, means_;
};

}  // namespace partivo
