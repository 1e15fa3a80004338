#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/Assert.h"
#include "platform/Fill.h"

namespace partivo {
namespace {

// Whether the nib of a pen `width` pixels wide, put on a point, covers the
// pixel (dx, dy) from it: a square nib for 2 pixels, a round one for wider pens.
bool NibCovers(int dx, int dy, int width) {
    if (width <= 2) return true;
    const int lo = -(width / 2);
    const double centre = (lo + lo + width - 1) / 2.0;
    const double r2 = (width / 2.0) * (width / 2.0);
    const double ex = dx - centre, ey = dy - centre;
    return ex * ex + ey * ey <= r2;
}

}  // namespace

Rect Canvas::ClipRect() const {
    const Rect all{0, 0, Width(), Height()};
    return clipped_ ? Intersection(clip_, all) : all;
}

void Canvas::SetPixel(int x, int y, Color c) {
    const Rect clip = ClipRect();
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) target_->At(x, y) = c;
}

void Canvas::FillSpan(const Rect& clip, int y, int x0, int x1, Color c) {
    // Half-open [x0, x1).
    if (y < clip.top || y >= clip.bottom) return;
    x0 = std::max(x0, clip.left);
    x1 = std::min(x1, clip.right);
    if (x0 >= x1) return;
    // White (a graph's plot, cleared five times a second) goes to memset.
    FillPixels(target_->Row(y) + x0, static_cast<std::size_t>(x1 - x0), c);
}

void Canvas::Stamp(const Rect& clip, int x, int y, int width, Color c) {
    const auto put = [&](int px, int py) {
        if (px >= clip.left && px < clip.right && py >= clip.top && py < clip.bottom) {
            target_->At(px, py) = c;
        }
    };
    if (width <= 1) {
        put(x, y);
        return;
    }
    const int lo = -(width / 2);
    const int hi = lo + width - 1;
    for (int dy = lo; dy <= hi; ++dy) {
        for (int dx = lo; dx <= hi; ++dx) {
            if (NibCovers(dx, dy, width)) put(x + dx, y + dy);
        }
    }
}

void Canvas::AxisLine(const Rect& clip, Point from, Point to, int width, Color c) {
    // The points stamped run from `from` up to `to`, which is left out; the nib
    // is convex, so each of its columns (or rows) sweeps one unbroken span.
    const int lo = width <= 1 ? 0 : -(width / 2);
    const int hi = width <= 1 ? 0 : lo + width - 1;
    const bool vertical = from.x == to.x;
    const int a = vertical ? from.y : from.x;
    const int b = vertical ? to.y : to.x;
    const int first = a < b ? a : b + 1;
    const int last = a < b ? b - 1 : a;
    for (int across = lo; across <= hi; ++across) {
        int along0 = hi + 1, along1 = lo - 1;
        for (int d = lo; d <= hi; ++d) {
            const bool covered = width <= 1 || (vertical ? NibCovers(across, d, width) : NibCovers(d, across, width));
            if (covered) {
                along0 = std::min(along0, d);
                along1 = std::max(along1, d);
            }
        }
        if (along0 > along1) continue;
        if (vertical) {
            const int x = from.x + across;
            if (x < clip.left || x >= clip.right) continue;
            const int y0 = std::max(first + along0, clip.top);
            const int y1 = std::min(last + along1, clip.bottom - 1);
            for (int y = y0; y <= y1; ++y) target_->At(x, y) = c;
        } else {
            FillSpan(clip, from.y + across, first + along0, last + along1 + 1, c);
        }
    }
}

void Canvas::LineTo(int x, int y) {
    const Point from = penPos_;
    penPos_ = {x, y};
    if (pen.style == PenStyle::Clear) return;
    const int w = std::clamp(pen.width, 1, kMaxPenWidth);
    const Color c = pen.color;
    const Rect clip = ClipRect();
    // Nothing to do where the nib cannot reach the clip (a frame redrawn in
    // many small parts meets most walls in few of them).
    const int lo = -(w / 2), hi = lo + w - 1;
    if (!Overlap({std::min(from.x, x) + lo, std::min(from.y, y) + lo, std::max(from.x, x) + hi + 1,
                  std::max(from.y, y) + hi + 1},
                 clip)) {
        return;
    }
    if ((from.x == x) != (from.y == y)) {
        // Vertical or horizontal: the same pixels as the stamps, span by span.
        AxisLine(clip, from, penPos_, w, c);
        return;
    }
    int x0 = from.x, y0 = from.y;
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        Stamp(clip, x0, y0, w, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::FillRect(const Rect& r) {
    const Rect clip = ClipRect();
    const Rect c = Intersection(r, clip);
    for (int y = c.top; y < c.bottom; ++y) FillSpan(clip, y, c.left, c.right, brush.color);
}

void Canvas::FillWhite(const Rect& r) {
    const Rect c = Intersection(r, ClipRect());
    if (c.Empty()) return;
    if (c.left == 0 && c.right == Width()) {
        // Whole rows lie end to end: one fill.
        FillPixels(target_->Row(c.top), static_cast<std::size_t>(c.Height()) * Width(), kWhite);
        return;
    }
    // A frame drawn in parts clears many short rows: each one memset, as
    // FillPixels would, without its call and test per row.
    static_assert(kWhite == 0xFFFFFFFFu);
    const std::size_t bytes = static_cast<std::size_t>(c.Width()) * sizeof(Color);
    for (int y = c.top; y < c.bottom; ++y) std::memset(target_->Row(y) + c.left, 0xFF, bytes);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (brush.style == BrushStyle::Solid) FillRect({x1, y1, x2, y2});
    if (pen.style == PenStyle::Clear) return;
    const int w = std::clamp(pen.width, 1, kMaxPenWidth);
    const Color saved = brush.color;
    brush.color = pen.color;
    FillRect({x1, y1, x2, std::min(y1 + w, y2)});
    FillRect({x1, std::max(y2 - w, y1), x2, y2});
    FillRect({x1, y1, std::min(x1 + w, x2), y2});
    FillRect({std::max(x2 - w, x1), y1, x2, y2});
    brush.color = saved;
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    // Pixel (i, j) belongs to the ellipse when its centre lies inside the
    // ellipse inscribed in [x1, x2) x [y1, y2).
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
    const bool outline = pen.style == PenStyle::Solid;
    const double w = outline ? std::clamp(pen.width, 1, kMaxPenWidth) : 0;
    const double irx = rx - w, iry = ry - w;
    auto span = [](double dy, double ry_, double rx_, double c) -> std::pair<double, double> {
        const double t = 1.0 - (dy * dy) / (ry_ * ry_);
        if (t < 0 || rx_ <= 0 || ry_ <= 0) return {1, 0};
        const double half = rx_ * std::sqrt(t);
        return {c - half, c + half};
    };
    const Rect clip = ClipRect();
    const int top = std::max(y1, clip.top), bottom = std::min(y2, clip.bottom);
    for (int j = top; j < bottom; ++j) {
        const double dy = j + 0.5 - cy;
        auto [ol, orr] = span(dy, ry, rx, cx);
        // Pixel centres i + 0.5 within [ol, orr].
        const int o0 = static_cast<int>(std::ceil(ol - 0.5));
        const int o1 = static_cast<int>(std::floor(orr - 0.5)) + 1;
        if (o0 >= o1) continue;
        if (!outline) {
            if (brush.style == BrushStyle::Solid) FillSpan(clip, j, o0, o1, brush.color);
            continue;
        }
        auto [il, ir] = span(dy, iry, irx, cx);
        int i0 = static_cast<int>(std::ceil(il - 0.5));
        int i1 = static_cast<int>(std::floor(ir - 0.5)) + 1;
        if (i0 >= i1) {
            FillSpan(clip, j, o0, o1, pen.color);
            continue;
        }
        FillSpan(clip, j, o0, i0, pen.color);
        if (brush.style == BrushStyle::Solid) FillSpan(clip, j, i0, i1, brush.color);
        FillSpan(clip, j, i1, o1, pen.color);
    }
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    const Rect clip = ClipRect();
    if (backgroundMode == BackgroundMode::Opaque && brush.style == BrushStyle::Solid) {
        const TextMetrics m = MeasureText(font, utf8);
        FillRect({x, y, x + m.width, y + m.height});
    }
    DrawText(*target_, clip, x, y, font, utf8);
}

int Canvas::TextHeight(std::string_view utf8) const { return MeasureText(font, utf8).height; }
int Canvas::TextWidth(std::string_view utf8) const { return MeasureText(font, utf8).width; }

namespace {

// A copy of w x h pixels from (sx, sy) to (dx, dy), clipped to where the
// destination may change and to the source bitmap.
// The destination is never the sheet, so the rows do not overlap.
void MaskRow(Color* __restrict d, const Color* __restrict s, const Color* __restrict m, int width) {
    int x = 0;
#ifdef __EMSCRIPTEN__
    // WebAssembly without SIMD has 64-bit words: two pixels a time, the
    // same as one by one (a native build vectorizes the plain loop itself).
    for (; x + 1 < width; x += 2) {
        std::uint64_t dd, mm, ss;
        std::memcpy(&dd, d + x, sizeof dd);
        std::memcpy(&mm, m + x, sizeof mm);
        std::memcpy(&ss, s + x, sizeof ss);
        dd = ((dd & mm) ^ ss) | 0xFF000000FF000000u;
        std::memcpy(d + x, &dd, sizeof dd);
    }
#endif
    for (; x < width; ++x) d[x] = ((d[x] & m[x]) ^ s[x]) | 0xFF000000u;
}

struct CopySpan {
    int dx, dy, sx, sy, w, h;
};

bool ClipCopy(const Rect& dest, const Rect& clip, const Rect& src, const Bitmap& from,
              CopySpan& out) {
    int w = std::min(dest.Width(), src.Width());
    int h = std::min(dest.Height(), src.Height());
    int dx = dest.left, dy = dest.top, sx = src.left, sy = src.top;
    // Clip the two rectangles together, so source and destination stay aligned.
    const int shiftX = std::max({0, clip.left - dx, -sx});
    const int shiftY = std::max({0, clip.top - dy, -sy});
    dx += shiftX, sx += shiftX, w -= shiftX;
    dy += shiftY, sy += shiftY, h -= shiftY;
    w = std::min({w, clip.right - dx, from.Width() - sx});
    h = std::min({h, clip.bottom - dy, from.Height() - sy});
    out = {dx, dy, sx, sy, w, h};
    return w > 0 && h > 0;
}

}  // namespace

void Canvas::CopyRect(const Rect& dest, const Canvas& source, const Rect& src) {
    const Bitmap& from = source.Target();
    CopySpan c;
    if (!ClipCopy(dest, ClipRect(), src, from, c)) return;
    const bool self = &from == target_;
    for (int row = 0; row < c.h; ++row) {
        // Within one bitmap, copy bottom-up when the rows overlap downward.
        const int r = (self && c.dy > c.sy) ? c.h - 1 - row : row;
        const Color* s = from.Row(c.sy + r) + c.sx;
        Color* d = target_->Row(c.dy + r) + c.dx;
        switch (copyMode) {
            case CopyMode::SrcCopy:
                std::memmove(d, s, static_cast<std::size_t>(c.w) * sizeof(Color));
                break;
            case CopyMode::SrcAnd:
                for (int i = 0; i < c.w; ++i) d[i] &= s[i];
                break;
            case CopyMode::SrcInvert:
                // XOR the colour; the opaque top byte stays set.
                for (int i = 0; i < c.w; ++i) d[i] = (d[i] ^ s[i]) | 0xFF000000u;
                break;
        }
    }
}

void Canvas::CopyMasked(const Rect& dest, const Canvas& source, Point sprite, Point mask) {
    // Plain copy afterwards, also when nothing of the sprite is inside.
    copyMode = CopyMode::SrcCopy;
    const Bitmap& from = source.Target();
    PARTIVO_ASSERT(&from != target_);
    const int w = dest.Width(), h = dest.Height();
    const Rect clip = ClipRect();
    CopySpan cs, cm;
    if (!ClipCopy(dest, clip, {sprite.x, sprite.y, sprite.x + w, sprite.y + h}, from, cs)) return;
    if (!ClipCopy(dest, clip, {mask.x, mask.y, mask.x + w, mask.y + h}, from, cm)) return;
    // Only the part where both copies reach is the same in one pass and in two.
    const int dx = std::max(cs.dx, cm.dx), dy = std::max(cs.dy, cm.dy);
    const int right = std::min(cs.dx + cs.w, cm.dx + cm.w), bottom = std::min(cs.dy + cs.h, cm.dy + cm.h);
    if (dx >= right || dy >= bottom) return;
    // From the first pixel each row reads, a row further each time: the loop
    // keeps to three pointers (a sprite drawn in many small parts runs it for
    // many short rows).
    const int width = right - dx;
    const std::ptrdiff_t into = target_->Width(), along = from.Width();
    Color* const d = target_->Row(dy) + dx;
    const Color* const s = from.Row(cs.sy + (dy - cs.dy)) + cs.sx + (dx - cs.dx);
    const Color* const m = from.Row(cm.sy + (dy - cm.dy)) + cm.sx + (dx - cm.dx);
    for (std::ptrdiff_t row = 0; row < bottom - dy; ++row) {
        MaskRow(d + row * into, s + row * along, m + row * along, width);
    }
}

}  // namespace partivo
