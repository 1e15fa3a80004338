#include "graphs/SeriesTrend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace partivo {

const std::vector<double>& SeriesTrend::Of(const std::vector<double>& points, std::int64_t first) {
    const auto n = static_cast<std::int64_t>(points.size());
    const auto held = static_cast<std::int64_t>(points_.size());
    // points[i] was points_[i + shift], for i in [lo, hi), if they are the same.
    const std::int64_t shift = first - first_;
    std::int64_t lo = std::max<std::int64_t>(0, -shift), hi = std::min(n, held - shift);
    if (hi <= lo || std::memcmp(points.data() + lo, points_.data() + lo + shift,
                                static_cast<std::size_t>(hi - lo) * sizeof(double)) != 0) {
        lo = hi = 0;
    }
    // The means over the same points as before, added in the same order,
    // are the same: those of [from, to) are taken over.
    std::int64_t from = lo + span_ - 1, to = hi;
    std::vector<double> means(points.size(), std::numeric_limits<double>::quiet_NaN());
    if (from < to) {
        std::copy(means_.begin() + (from + shift), means_.begin() + (to + shift),
                  means.begin() + from);
    } else {
        from = to = n;
    }
    const auto work = [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            if (!std::isfinite(points[static_cast<std::size_t>(i)])) continue;
            double sum = 0.0;
            int count = 0;
            for (std::int64_t j = std::max<std::int64_t>(0, i - span_ + 1); j <= i; ++j) {
                const double x = points[static_cast<std::size_t>(j)];
                if (!std::isfinite(x)) continue;
                sum += x;
                ++count;
            }
            means[static_cast<std::size_t>(i)] = sum / count;
        }
    };
    work(0, from);
    work(to, n);
    first_ = first;
    points_ = points;
    means_ = std::move(means);
    return means_;
}

}  // namespace partivo
