/*
 * Blends a straight stroke into a bitmap and keeps covers so that a repeated line can be played
 * back. BlendSegment takes its loop bounds from StrokeBox, derives each pixel's cover from its
 * centre's distance to the segment, and calls Mix where the cover is partial. The list it records
 * can be stored in StrokeMemo under a key and found again.
 */
#include "drawing/Stroke.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace partivo {

// The 128 rounds the division by 256 to nearest: from 0 to 255 at alpha 128 gives 32768 >> 8 =
// 128, and alpha 256 gives `over` exactly.
Color Mix(Color under, Color over, int alpha) {
    const auto mix = [alpha](int a, int b) { return a + (((b - a) * alpha + 128) >> 8); };
    return Rgb(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)),
               mix(BlueOf(under), BlueOf(over)));
}

Rect StrokeBox(double x1, double y1, double x2, double y2, double width) {
    const double reach = width / 2.0 + 1.0;
    return {static_cast<int>(std::floor(std::min(x1, x2) - reach)),
            static_cast<int>(std::floor(std::min(y1, y2) - reach)),
            static_cast<int>(std::ceil(std::max(x1, x2) + reach)),
            static_cast<int>(std::ceil(std::max(y1, y2) + reach))};
}

void BlendSegment(Bitmap& bitmap, const Rect& clip, double x1, double y1, double x2, double y2,
                  Color color, double width, std::vector<BlendCover>* record) {
    const double half = width / 2.0;
    const auto [left, top, right, bottom] = Intersection(StrokeBox(x1, y1, x2, y2, width), clip);
    const double dx = x2 - x1, dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    // Pixels nearer than `inner` are covered whole, farther than `outer` not at all.
    const double outer = half + 0.5, inner = std::max(0.0, half - 0.5);
    const double outer2 = outer * outer, inner2 = inner * inner;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Distance from the pixel's centre to the segment.
            const double px = x + 0.5 - x1, py = y + 0.5 - y1;
            // Clamping to the ends gives round caps; a segment of no length keeps t at 0 and
            // becomes a dot.
            const double t =
                length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
            const double ex = px - t * dx, ey = py - t * dy;
            const double d2 = ex * ex + ey * ey;
            if (d2 >= outer2) continue;
            Color& pixel = bitmap.At(x, y);
            // With width 2 the cover falls from 256 at distance 0.5 to 0 at 1.5, so distance 1
            // gives 128.
            const int alpha =
                d2 <= inner2 ? 256 : static_cast<int>((outer - std::sqrt(d2)) * 256.0);
            pixel = alpha >= 256 ? color : Mix(pixel, color, alpha);
            if (record) record->push_back({x, y, alpha});
        }
    }
}

const std::vector<BlendCover>* StrokeMemo::Find(const std::vector<double>& key) const {
    for (const Entry& e : entries_) {
        if (!e.key.empty() && e.key == key) return &e.covers;
    }
    return nullptr;
}

void StrokeMemo::Keep(std::vector<double> key, std::vector<BlendCover> covers) {
    // By column; a pixel's blends keep their order, and so their result.
    std::stable_sort(covers.begin(), covers.end(),
                     [](const BlendCover& a, const BlendCover& b) { return a.x < b.x; });
    // The two slots are overwritten in turn, which ends the use of a pointer Find returned into
    // that slot.
    entries_[next_] = {std::move(key), std::move(covers)};
    next_ = (next_ + 1) % entries_.size();
}

}  // namespace partivo
