// Basic value types shared by every layer of the core.
#pragma once

#include <cstdint>

namespace partivo {

// Every physics quantity. The program's arithmetic is kept in double; the few
// places that need extended precision say so and use Extended (Extended.h).
using Real = double;

// A pixel: 0xFFRRGGBB. The top byte is always 0xFF so the pixels can be shown
// as an opaque 32-bit image without conversion.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<Color>(r & 0xFF) << 16) |
           (static_cast<Color>(g & 0xFF) << 8) | static_cast<Color>(b & 0xFF);
}
constexpr int RedOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>(c & 0xFF); }

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kNavy = Rgb(0, 0, 128);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kFuchsia = Rgb(255, 0, 255);
constexpr Color kGrey = Rgb(128, 128, 128);
constexpr Color kSilver = Rgb(192, 192, 192);
constexpr Color kYellow = Rgb(255, 255, 0);

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// Half-open: covers left..right-1 and top..bottom-1.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Empty() const { return left >= right || top >= bottom; }
    friend bool operator==(Rect, Rect) = default;
};

// The pixels both rectangles cover (empty when they do not meet).
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}
constexpr bool Overlap(const Rect& a, const Rect& b) { return !Intersection(a, b).Empty(); }
// The smallest rectangle holding both; an empty one adds nothing.
constexpr Rect Bounds(const Rect& a, const Rect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
            a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

}  // namespace partivo
