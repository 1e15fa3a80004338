#include "platform/BandRegion.h"

#include <algorithm>

namespace partivo {

BandRegion::BandRegion(int width, int height) { Reset(width, height); }

void BandRegion::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    spans_.clear();
}

void BandRegion::Add(const Rect& r) {
    const Rect c = Intersection(r, {0, 0, width_, height_});
    if (c.Empty()) return;
    for (int band = c.top / kBandHeight; band <= (c.bottom - 1) / kBandHeight; ++band) {
        spans_.push_back({band, c.left, c.right});
    }
}

std::vector<Rect> BandRegion::Rects() {
    std::vector<Span>& spans = spans_;
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        return a.band != b.band ? a.band < b.band : a.left < b.left;
    });
    std::vector<Rect> rects;
    rects.reserve(spans.size());
    for (std::size_t i = 0; i < spans.size();) {
        const int band = spans[i].band;
        int left = spans[i].left, right = spans[i].right;
        for (++i; i < spans.size() && spans[i].band == band && spans[i].left <= right; ++i) {
            right = std::max(right, spans[i].right);
        }
        const int top = band * kBandHeight;
        rects.push_back({left, top, right, std::min(top + kBandHeight, height_)});
    }
    return rects;
}

}  // namespace partivo
