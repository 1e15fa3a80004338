/*
 * Gathers changed rectangles cheaply and merges them only on reading: Add clips each one and
 * splits it into a span per band, and Banded sorts the spans and joins them in one sweep. The
 * spans stay until Reset.
 */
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
    // The bottom is exclusive, hence the - 1: rows 30 to 70 touch bands 0 to 2 and are stored as
    // 30-32, 32-64 and 64-70.
    for (int band = c.top / kBandHeight; band <= (c.bottom - 1) / kBandHeight; ++band) {
        const int top = band * kBandHeight;
        spans_.push_back({band, c.left, c.right, std::max(c.top, top),
                          std::min(c.bottom, top + kBandHeight)});
    }
}

std::vector<Rect> BandRegion::Rects() { return Banded().bands; }

BandedRects BandRegion::Banded() {
    std::vector<Span>& spans = spans_;
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        return a.band != b.band ? a.band < b.band : a.left < b.left;
    });
    BandedRects out;
    out.bands.reserve(spans.size());
    out.rows.reserve(spans.size());
    for (std::size_t i = 0; i < spans.size();) {
        const int band = spans[i].band;
        Span merged = spans[i];
        // Touching spans join too: [0, 10) and [10, 20) become [0, 20). Their rows become one
        // range, including any gap between.
        for (++i; i < spans.size() && spans[i].band == band && spans[i].left <= merged.right; ++i) {
            merged.right = std::max(merged.right, spans[i].right);
            merged.top = std::min(merged.top, spans[i].top);
            merged.bottom = std::max(merged.bottom, spans[i].bottom);
        }
        const int top = band * kBandHeight;
        out.bands.push_back({merged.left, top, merged.right, std::min(top + kBandHeight, height_)});
        out.rows.push_back({merged.left, merged.top, merged.right, merged.bottom});
    }
    return out;
}

}  // namespace partivo
